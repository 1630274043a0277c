#include "traps/families.h"

namespace cm {

void register_ambient_kinds(rt::Kinds&) {}

}  // namespace cm
