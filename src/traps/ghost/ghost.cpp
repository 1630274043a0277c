#include "traps/families.h"

namespace cm {

void register_ghost_kinds(rt::Kinds&) {}

}  // namespace cm
