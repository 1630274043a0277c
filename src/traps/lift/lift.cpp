#include "traps/families.h"

namespace cm {

void register_lift_kinds(rt::Kinds&) {}

}  // namespace cm
