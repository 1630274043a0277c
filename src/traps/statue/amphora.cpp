#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "traps/statue/statue.h"

namespace cm {

void obj_explosivamphore_slub::on_create() {
  set_art("spr_explosivamphore_slub");
  set_collidable(false);
  depth = depth::effects;
  frame_speed = 0;
}

// Frame 0 shows from its creation; each step after shows the next.
void obj_explosivamphore_slub::on_step() {
  if (g().pause) return;
  if (++var_step == kFrames) return destroy();
  set_frame(var_step);
}

void obj_explosivamphore::on_create() {
  set_art("spr_explosivamphore");
  depth = depth::normal + 5;  // the dragons walk in front of it
  frame_speed = 0;
}

rt::Vec2 obj_explosivamphore::centre() const {
  if (!art()) return {x(), y()};
  return {x() - art()->ox + art()->w / 2.0, y() - art()->oy + art()->h / 2.0};
}

void obj_explosivamphore::cycle() {
  const int now = g().gamestep;
  if (!lit()) {
    // Only a dragon sets it off: a blast next to it does not.
    const rt::Vec2 a{x() + kTriggerX - var_radius, y() + kTriggerY}, b{x() + kTriggerX + var_radius, y() + kTriggerY};
    if (world().collide_segment<obj_drake>(a, b, false)) light();
    return;
  }
  if (var_xplosion < now) {
    const rt::Vec2 c = centre();
    world().create<obj_effects_xplosion1>(c.x, c.y);
    return destroy();
  }
  // Hotter with every step of the fuse.
  const int burnt = now - (var_xplosion - kFuseSteps);
  set_frame(std::min(1 + burnt / 2, kHeatFrames - 1));
}

void obj_explosivamphore::light() {
  var_xplosion = g().gamestep + kFuseSteps;
  world().create<obj_explosivamphore_slub>(x() + kFuseAt.x, y() + kFuseAt.y);
  // Not kept in var_snd: the fuse burns on after the amphora is gone.
  play_sound(world(), Snd::amphora_fuse, 0);
  set_frame(1);
}

void obj_explosivamphore::apply(int) {
  play_sound(world(), Snd::wand, 0);
  light();
}

void obj_explosivamphore::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_radius", var_radius);
  f.add("var_xplosion", var_xplosion);
}

}  // namespace cm
