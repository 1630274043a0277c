/*
 * Turns a portal's swirl and runs its hum. Each unpaused step advances a counter that the entrance
 * and the exit map to a frame in opposite directions; the hum's handle is kept so that destroying
 * the portal can stop it.
 */
#include "traps/portal/portal.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "level/level_room.h"
#include "traps/families.h"

namespace cm {

void Portal::on_create() {
  set_art("spr_portal");
  depth = depth::terrain_back - 10;  // behind the dragon it swallows
  frame_speed = 0;
}

void Portal::on_step() {
  if (g().pause) return;
  ++var_step;
  set_frame(swirl_frame());
  // Checked each step, so the hum starts with the first unpaused step, and a handle already held
  // keeps a second loop from starting.
  if (var_snd_loop.none()) var_snd_loop = play_sound(world(), Snd::portal_hum, 1);
}

void Portal::on_destroy() { var_snd_loop = stop_sound(world(), var_snd_loop); }

void Portal::describe(FieldList& f) const {
  f.add("portal_id", portal_id);
  f.add("var_step", var_step);
  f.add("var_snd_loop", var_snd_loop.index);
}

void obj_portal_exit::describe(FieldList& f) const {
  Portal::describe(f);
  f.add("var_force_dir", var_force_dir);
}

void register_portal_kinds(rt::Kinds& k) {
  k.add<obj_portal_entrance>("", {kPortalEntrance});
  k.add<obj_portal_exit>("", {kPortalExit});
  // The row's fourth field numbers the pair.
  for (const char* kind : {obj_portal_entrance::kName, obj_portal_exit::kName})
    add_special_value(kind, [](rt::Entity& e, double v) { static_cast<Portal&>(e).portal_id = int(std::lround(v)); });
}

}  // namespace cm
