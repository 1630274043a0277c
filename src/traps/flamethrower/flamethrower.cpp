#include "traps/families.h"

namespace cm {

void register_flamethrower_kinds(rt::Kinds&) {}

}  // namespace cm
