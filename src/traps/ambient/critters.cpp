// The two living things that move about: fireflies and rats.
#include <algorithm>
#include <cmath>

#include "traps/ambient/ambient.h"

namespace cm {

// --- Firefly -------------------------------------------------------------

void obj_firefly::on_create() {
  AmbientEntity::on_create();
  set_art("spr_firefly");
  depth = ambient::kFlying;
  // Start and target equal the position from the outset, so the first unpaused step picks a real
  // target. Placement calls this again to centre the box on the final position.
  on_level_placed();
}

void obj_firefly::on_level_placed() {
  var_start_x = var_target_x = x();
  var_start_y = var_target_y = y();
}

void obj_firefly::describe(FieldList& f) const {
  f.add("var_speed", var_speed), f.add("var_radius_x", var_radius_x), f.add("var_radius_y", var_radius_y);
  f.add("var_step", var_step);
  f.add("var_start_x", var_start_x), f.add("var_start_y", var_start_y);
  f.add("var_target_x", var_target_x), f.add("var_target_y", var_target_y);
  f.add("image_xscale", xscale());
}

void obj_firefly::pick_target() {
  rt::Random& r = world().random;
  const double tx = std::floor(var_start_x - var_radius_x + r.real(2 * var_radius_x));
  const double ty = std::floor(var_start_y - var_radius_y + r.real(2 * var_radius_y));
  // The clamps hold in the play field, whatever the screen's width.
  const double ox = g().room_xoffset / g().U;
  // The offset comes off before the clamp and goes back on after it. With no offset and a start at
  // x 60, a draw of 20 becomes 50.
  var_target_x = std::clamp(tx - ox, kMinX, kMaxX) + ox;
  var_target_y = std::clamp(ty, kMinY, kMaxY);
}

// One axis towards its target by at most `speed`, landing on it when closer.
static double approach(double at, double target, double speed) {
  // Returning the target itself lets `on_step` detect arrival by exact comparison. From 10 to 12
  // at 0.84 the stops are 10.84, 11.68 and 12.
  if (std::fabs(target - at) <= speed) return target;
  return at + (target > at ? speed : -speed);
}

void obj_firefly::on_step() {
  if (g().pause) return;
  set_frame(var_step % kFrames);
  if (x() == var_target_x && y() == var_target_y) pick_target();
  // A purely vertical move keeps the last facing.
  if (var_target_x != x()) set_scale(var_target_x > x() ? 1 : -1, 1);
  set_pos(approach(x(), var_target_x, var_speed), approach(y(), var_target_y, var_speed));
  ++var_step;
}

// --- Rat -----------------------------------------------------------------

obj_rat::Action obj_rat::choice(int r) {
  // Out of 100 draws 55 walk, 5 go to each idle animation and 35 wait.
  if (r <= 55) return walk;
  if (r <= 60) return idle1;
  if (r <= 65) return idle2;
  return wait;
}

void obj_rat::on_create() {
  AmbientEntity::on_create();
  set_art("spr_rat");
  depth = ambient::kStanding;
  var_xorg = x();
}

void obj_rat::describe(FieldList& f) const {
  f.add("var_maxdistance", var_maxdistance), f.add("var_xorg", var_xorg), f.add("var_position", var_position);
  f.add("var_orientation", var_orientation), f.add("var_action", var_action), f.add("var_step", var_step);
}

void obj_rat::choose() {
  rt::Random& r = world().random;
  var_action = choice(int(std::ceil(r.real(100))));
  var_step = 0;
  // The ends are tested only between walks, and a walk covers 5 strides of 4, or 20 units. With
  // the default 60 the rat stops exactly at 0, 20, 40 or 60; a distance that is no multiple of 20
  // would be overshot.
  if (var_position >= var_maxdistance)
    var_orientation = left;
  else if (var_position <= 0)
    var_orientation = right;
  else if (r.real(100) < 15)
    var_orientation = var_orientation == right ? left : right;
}

void obj_rat::idle(const int* frames, int n) {
  ++var_step;
  // Step 1 shows the first entry; the step after the last one restores frame 0 and frees the rat
  // to choose again.
  if (var_step <= n) return set_frame(frames[var_step - 1]);
  set_frame(0);
  var_action = choosing;
}

void obj_rat::on_step() {
  if (!ambient::acts_now(g())) return;
  // The new action already runs in this same step.
  if (var_action == choosing) choose();
  set_scale(var_orientation == left ? -1 : 1, 1);
  switch (var_action) {
    case walk:
      set_frame(var_step % 4);
      ++var_step;
      var_position += var_orientation == right ? kStride : -kStride;
      if (var_step >= kStrides) var_action = choosing;
      break;
    case wait:
      ++var_step;
      // The chance of ending grows with the wait: about 2% in its first step, 20% in its tenth.
      if (world().random.real(50) < var_step) var_action = choosing;
      break;
    case idle1: idle(kIdle1.data(), int(kIdle1.size())); break;
    case idle2: idle(kIdle2.data(), int(kIdle2.size())); break;
    default: break;
  }
  // The place is rebuilt from the origin, so `var_xorg` must be retaken whenever the rat is placed
  // elsewhere, or it would jump back.
  set_pos(var_xorg + var_position, y());  // walls or not: it only ever paces its own stretch
}

}  // namespace cm
