// Every trap family registers its kinds here; each lives in a folder of its
// own beside this one.
#pragma once

#include "runtime/kinds.h"

namespace cm {

void register_blade_kinds(rt::Kinds& k);         // blade traps: obj_trap1_left, obj_trap1_right and their blade
void register_flamethrower_kinds(rt::Kinds& k);  // flamethrowers, their four spawners and fireballs
void register_dropweight_kinds(rt::Kinds& k);    // drop weights and their weight
void register_statue_kinds(rt::Kinds& k);        // evil statues with sword and eyes, and explosive amphoras
void register_spear_kinds(rt::Kinds& k);         // spear traps with their two spawners, and spikes
void register_ghost_kinds(rt::Kinds& k);  // ghosts and demon doors
void register_lift_kinds(rt::Kinds& k);  // trapdoors, elevators and platforms
void register_portal_kinds(rt::Kinds& k);  // portal entrances and exits
void register_ambient_kinds(rt::Kinds& k);  // candles, torches, lanterns, water, fireflies, rats, windows and props

// All of the above, in that order.
void register_trap_families(rt::Kinds& k);

}  // namespace cm
