#include "traps/families.h"

namespace cm {

void register_dropweight_kinds(rt::Kinds&) {}

}  // namespace cm
