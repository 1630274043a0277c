#include "traps/families.h"

namespace cm {

void register_portal_kinds(rt::Kinds&) {}

}  // namespace cm
