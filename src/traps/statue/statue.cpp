#include "traps/families.h"

namespace cm {

void register_statue_kinds(rt::Kinds&) {}

}  // namespace cm
