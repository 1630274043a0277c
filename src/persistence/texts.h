// The two built-in text tables and the choice between them.
#pragma once

#include <string>
#include <string_view>

#include "core/text_table.h"

namespace cm {

// Reads lines `KEY "TEXT"`; blank lines and lines starting with ';' are skipped.
// Malformed lines are reported through `error` (the built-in tables are
// checked by a test, so the game itself never sees one).
TextTable parse_text_table(std::string language, std::string_view source, std::string* error = nullptr);

TextTable lang_en();
TextTable lang_de();
// The table named lang_ followed by the code, or English for any other code.
TextTable choose_text_table(const std::string& language_code);

}  // namespace cm
