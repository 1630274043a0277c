/*
 * Runs a statue that sleeps until a dragon crosses its watch line, then swings its sword down and
 * raises it again and again until the wand puts it to sleep. The statue holds the state: one step
 * function, run whether the trap rests or not, moves the angle, then hands it to the sword and the
 * waking state to the eyes, two entities that the statue creates, places and destroys.
 */
#include "traps/statue/statue.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_ties.h"
#include "traps/families.h"

namespace cm {

// --- Sword and eyes ------------------------------------------------------------

void obj_evilstatue_sword::on_create() {
  set_art("spr_evilstatue_sword");
  // In front of the dragons: the blade is seen to cut.
  depth = depth::normal - 3;
}

// The old angle must be read before set_angle replaces it. At the statue's speed of 2.4 a swing
// step covers 16.8 and smears; a climb step covers 2.4 and leaves no smear.
void obj_evilstatue_sword::turn_to(double a) {
  // Only the swing down is fast enough to blur; the climb back is slow.
  smear_from_ = angle() - a > 10 ? angle() : a;
  set_angle(a);
}

void obj_evilstatue_sword::on_draw(rt::Painter& p) {
  if (art() && smear_from_ != angle()) {
    rt::ArtDraw d;
    d.flat = true;
    d.tint = rt::Color{255, 236, 214};
    // Copies at a quarter, half and three quarters of the turn, with alpha 0.12, 0.24 and 0.36, so
    // the trail thickens towards the blade drawn over it.
    for (int i = 1; i <= 3; ++i) {
      d.angle = smear_from_ + (angle() - smear_from_) * i / 4.0;
      d.alpha = 0.12 * i;
      p.draw_art(art(), 0, x(), y(), d);
    }
  }
  draw_self(p);
}

void obj_evilstatue_eyes::on_create() {
  set_art("spr_evilstatue_eyes");
  set_collidable(false);
  depth = depth::normal + 4;
  frame_speed = 0;
}

void obj_evilstatue_eyes::on_step() {
  if (g().pause) return;
  const int f = frame_index();
  // The frame is the only progress kept, so a change of var_open midway reverses from the frame
  // reached.
  set_frame(var_open ? std::min(f + 1, kLastFrame) : std::max(f - 1, 0));
}

// --- Statue --------------------------------------------------------------------

void obj_evilstatue_base::on_create() {
  set_art("spr_evilstatue_base");
  depth = depth::normal + 5;  // the dragons walk in front of it
  var_speed = 2.4;
  swordobj = world().create<obj_evilstatue_sword>(x() + kSwordAt.x, y() + kSwordAt.y)->handle();
  eyeobj = world().create<obj_evilstatue_eyes>(x() + kEyesAt.x, y() + kEyesAt.y)->handle();
}

void obj_evilstatue_base::on_level_placed() { place_parts(); }

void obj_evilstatue_base::place_parts() {
  if (rt::Entity* s = world().get(swordobj)) s->set_pos(x() + kSwordAt.x, y() + kSwordAt.y);
  if (rt::Entity* e = world().get(eyeobj)) e->set_pos(x() + kEyesAt.x, y() + kEyesAt.y);
}

void obj_evilstatue_base::on_destroy() {
  Trap::on_destroy();
  world().destroy(swordobj);
  world().destroy(eyeobj);
}

bool obj_evilstatue_base::dragon_on_watch_line() const {
  const rt::Vec2 a{x() + kWatchX - var_radius, y() + kWatchY}, b{x() + kWatchX + var_radius, y() + kWatchY};
  return world().collide_segment<obj_drake>(a, b, false) != nullptr;
}

void obj_evilstatue_base::statue_step() {
  const int now = g().gamestep;
  // The swing sound leads the swing by a few steps (or starts at once when
  // no rest is left).
  if (var_active && !var_snd_played && var_cd < now + kSoundLead) {
    var_snd = stop_sound(world(), var_snd);
    var_snd = play_sound(world(), Snd::statue_swing, 0);
    var_snd_played = true;
  }
  if (!var_active && !resting() && dragon_on_watch_line()) {
    // The rest must start here, because the swing code below runs in this same step and would
    // otherwise begin at once.
    rest_seconds(var_sleeptime3);
    var_active = true;
  }
  // Asleep, the sword climbs back whatever the rest.
  if (!var_active && var_angle < 0) var_angle = std::min(var_angle + var_speed, 0.0);
  if (var_active && !resting()) {
    if (var_dir == 1) {
      // At speed 2.4, eight steps reach -134.4 and the ninth is held at -150; the climb back takes
      // 63 steps.
      var_angle -= 7 * var_speed;
      if (var_angle <= kDown) {
        var_angle = kDown;
        var_dir = 2;
        rest_seconds(var_sleeptime1);
      }
    } else {
      var_angle += var_speed;
      if (var_angle >= 0) {
        var_angle = 0;
        var_dir = 1;
        rest_seconds(var_sleeptime2);
        var_snd_played = false;
      }
    }
  }
  // Sent every step, even at rest: repeating an angle is what clears the smear.
  if (auto* s = world().get<obj_evilstatue_sword>(swordobj)) s->turn_to(var_angle);
  if (auto* e = world().get<obj_evilstatue_eyes>(eyeobj)) e->var_open = var_active;
}

void obj_evilstatue_base::apply(int) {
  // Put to sleep; the swing picks up where it was when the statue wakes.
  play_sound(world(), Snd::wand, 0);
  var_snd = stop_sound(world(), var_snd);
  // var_dir is kept, so a statue put to sleep while climbing finishes that climb after waking and
  // rests var_sleeptime2 before it swings.
  var_active = false;
  rest_seconds(var_sleeptime4);
}

std::optional<rt::Vec2> obj_evilstatue_base::feedback_at() const {
  if (!art()) return rt::Vec2{x(), y()};
  return rt::Vec2{x() - art()->ox + art()->w / 2.0, y() - art()->oy + art()->h / 2.0};
}

void obj_evilstatue_base::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime1", var_sleeptime1);
  f.add("var_sleeptime2", var_sleeptime2);
  f.add("var_sleeptime3", var_sleeptime3);
  f.add("var_sleeptime4", var_sleeptime4);
  f.add("var_radius", var_radius);
  f.add("var_active", var_active);
  f.add("var_dir", var_dir);
  f.add("var_angle", var_angle);
  f.add("var_snd_played", var_snd_played);
  f.add("swordobj", swordobj);
  f.add("eyeobj", eyeobj);
}

void register_statue_kinds(rt::Kinds& k) {
  k.add<obj_evilstatue_base>();
  // The group makes the sword deadly; the statue itself tests only its watch line.
  k.add<obj_evilstatue_sword>("", {kDrakeKillingPart});
  k.add<obj_evilstatue_eyes>();
  k.add<obj_explosivamphore>();
  k.add<obj_explosivamphore_slub>();
}

}  // namespace cm
