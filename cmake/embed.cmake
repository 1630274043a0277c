# Turns a data file into a C++ function returning its bytes.
# -DINPUT=file -DOUTPUT=file.cpp -DFUNCTION=name -DNAMESPACE=ns
file(READ "${INPUT}" hex HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(LENGTH "${hex}" hexlen)
math(EXPR len "${hexlen} / 2")
file(WRITE "${OUTPUT}" "// Generated from ${INPUT}; do not edit.\n#include <string_view>\nnamespace ${NAMESPACE} {\nstatic const unsigned char kData[] = {${bytes} 0};\nstd::string_view ${FUNCTION}() { return std::string_view(reinterpret_cast<const char*>(kData), ${len}); }\n}\n")
