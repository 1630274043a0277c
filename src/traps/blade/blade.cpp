#include "traps/families.h"

namespace cm {

void register_blade_kinds(rt::Kinds&) {}

}  // namespace cm
