/*
 * Passes one kind registry through all nine trap families in turn, so a caller needs a single
 * call.
 */
#include "traps/families.h"

namespace cm {

void register_trap_families(rt::Kinds& k) {
  register_blade_kinds(k);
  register_flamethrower_kinds(k);
  register_dropweight_kinds(k);
  register_statue_kinds(k);
  register_spear_kinds(k);
  register_ghost_kinds(k);
  register_lift_kinds(k);
  register_portal_kinds(k);
  register_ambient_kinds(k);
}

}  // namespace cm
