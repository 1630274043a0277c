#include "traps/families.h"

namespace cm {

void register_spear_kinds(rt::Kinds&) {}

}  // namespace cm
