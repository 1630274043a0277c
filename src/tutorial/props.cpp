/*
 * Animates the pieces of a lesson's small scene, from pointer and puppet dragons to trap, walls
 * and effects. Prop::on_create switches collision off and sets a default depth, so an override
 * calls it first and changes the depth afterwards. Time is counted in steps, and the counters
 * stand still while held() is true, which also stops the deadlines measured against them. Pieces
 * that belong together look each other up by handle on each step, since either may vanish first.
 * Lower depths lie nearer the front.
 */
#include "tutorial/props.h"

#include <algorithm>
#include <cmath>

#include "dragon/drake_effects.h"
#include "widgets/dim_overlay.h"
#include "widgets/feedback.h"

namespace cm {

namespace {

// One step of `v` toward `target`, never past it.
double approach(double v, double target, double by) {
  // The clamp returns exactly `target` once it is within reach: from 9 toward 10 by 2 gives 10.
  // The finger's equality test for landing relies on this.
  return v < target ? std::min(target, v + by) : std::max(target, v - by);
}

double glide_progress(double to, double from, double now) {
  const double width = std::abs(to - from);
  // Share of the way covered: from 0 to 100, position 25 gives (100 - 75) / 100 = 0.25. An axis
  // with no distance to cover answers 0 instead of dividing by zero.
  return width == 0 ? 0 : (width - std::abs(to - now)) / width;
}

}  // namespace

void Prop::on_create() {
  set_collidable(false);
  depth = kPropDepth;
}

bool Prop::held() const { return level_overlay_open(world()); }

void OneShotProp::on_create() {
  Prop::on_create();
  set_art(art_name());
  set_frame(first_frame());
}

void OneShotProp::on_step() {
  if (held()) return;
  // With five frames and a first frame of 0, steps 1 to 4 show frames 1 to 4 and step 5 destroys
  // the piece. Without art it goes on its first step.
  ++var_step;
  const int f = first_frame() + var_step;
  if (!art() || f >= art()->frames) return destroy();
  set_frame(f);
}

// --- Finger ---------------------------------------------------------------

void obj_tutobj_finger::describe(FieldList& f) const {
  f.add("var_draw", var_draw), f.add("moveto_x", moveto_x), f.add("moveto_y", moveto_y), f.add("arrived", arrived);
  f.add("onposition", onposition), f.add("stay_pressed", stay_pressed), f.add("ppsx", ppsx), f.add("ppsy", ppsy);
}

void obj_tutobj_finger::on_create() {
  Prop::on_create();
  set_art("spr_tutobj_finger");
  depth = kFingerDepth;
  from_x = moveto_x = x();
  from_y = moveto_y = y();
}

// Clearing `arrived` is what sets on_step moving again. The speeds ppsx and ppsy are not reset, so
// they carry over from the last glide.
void obj_tutobj_finger::glide_to(double tx, double ty) {
  from_x = x();
  from_y = y();
  moveto_x = tx;
  moveto_y = ty;
  arrived = 0;
}

void obj_tutobj_finger::on_step() {
  if (held()) return;
  if (arrived == 1) {
    from_x = x();
    from_y = y();
    onposition = 0;
    set_frame(stay_pressed ? 1 : 0);
    return;
  }
  set_pos(approach(x(), moveto_x, ppsx), approach(y(), moveto_y, ppsy));
  if (x() == moveto_x && y() == moveto_y) {
    ++onposition;
    set_frame(1);
    if (onposition >= kRestFrames) {
      arrived = 1;
      if (auto* ring = spawn_clickfeedback(world(), x(), y())) ring->depth = kFingerDepth + 1;
    }
  }
  moved_x = glide_progress(moveto_x, from_x, x());
  moved_y = glide_progress(moveto_y, from_y, y());
  // Slow at both ends of the glide, quick in the middle, each way on its own.
  const double want_x = moved_x < 0.2 ? 6 : moved_x < 0.75 ? 15 : 6;
  const double want_y = moved_y < 0.2 ? 3 : moved_y < 0.75 ? 8 : 3;
  ppsx = approach(ppsx, want_x, 0.2);
  ppsy = approach(ppsy, want_y, 0.1);
}

void obj_tutobj_finger::on_draw(rt::Painter& p) {
  if (var_draw == 1) draw_self(p);
}

// --- Tool picture ---------------------------------------------------------

void obj_tutobj_tool::on_create() {
  Prop::on_create();
  set_tool(1);
}

void obj_tutobj_tool::set_tool(int id) {
  var_toolid = id >= 1 && id <= 8 ? id : 1;
  set_art("spr_tool" + std::to_string(var_toolid));
  set_frame(0);
}

rt::Vec2 obj_tutobj_tool::centre() const {
  if (!art()) return {x(), y()};
  // Back from the origin to the art's edge, then half its size in: x 100, origin 10 and width 60
  // give 120. Scale is not considered.
  return {x() - art()->ox + art()->w / 2.0, y() - art()->oy + art()->h / 2.0};
}

// --- Puppet dragons -------------------------------------------------------

void obj_tutorial_idiotdragon::describe(FieldList& f) const {
  f.add("var_draw", var_draw), f.add("var_counter", var_counter), f.add("var_nextblink", var_nextblink);
  f.add("var_shieldobj", var_shieldobj);
}

void obj_tutorial_idiotdragon::on_create() {
  Prop::on_create();
  blink();
  var_nextblink = world().random.integer(9, 12);
}

void obj_tutorial_idiotdragon::on_destroy() { world().destroy(var_shieldobj); }

void obj_tutorial_idiotdragon::blink() {
  blinking_ = true;
  var_speed = 0;
  set_art("spr_tutorial_idiotdragon");
  set_frame(0);
}

void obj_tutorial_idiotdragon::show(const char* art_name, double speed) {
  // Asking for the art already showing changes only the speed, so repeated calls do not throw the
  // animation back to frame 0. While blinking the switch always goes through, because blinking_
  // has to be cleared.
  if (!blinking_ && art() == world().art(art_name)) {
    var_speed = speed;
    return;
  }
  blinking_ = false;
  var_speed = speed;
  set_art(art_name);
  set_frame(0);
}

void obj_tutorial_idiotdragon::on_step() {
  if (held()) return;
  ++var_counter;
  if (!blinking_) {
    if (var_speed != 0 && art()) set_frame(std::fmod(frame() + var_speed, art()->frames));
    return;
  }
  // With var_nextblink at 20, count 19 shows frame 1, counts 20 to 25 frame 2, count 26 frame 1
  // again, and count 27 frame 0 while the next blink is drawn, measured from 27.
  const int n = var_counter, b = var_nextblink;
  if (n == b - 1 || n == b + 6)
    set_frame(1);
  else if (n >= b && n < b + 6)
    set_frame(2);
  else
    set_frame(0);
  if (n > b + 6) var_nextblink = n + world().random.integer(17, 40);
}

void obj_tutorial_idiotdragon::on_draw(rt::Painter& p) {
  if (var_draw == 1) draw_self(p);
}

void obj_tutorial_idiotdragon_scratching::on_create() {
  Prop::on_create();
  set_art("spr_tutorial_idiotdragon_scratching");
  set_frame(0);
}

void obj_tutorial_idiotdragon_scratching::on_step() {
  if (held()) return;
  if (++var_tick % 2 != 0) return;
  ++var_counter;
  // Counts 1 to 6 show frames 0 to 5. At count 7 a remaining repeat sets the count back to 4, so
  // 3, 4, 5 play again; with none left, counts 7 to 11 show frames 5 down to 1.
  if (var_counter <= 6) {
    set_frame(var_counter - 1);
  } else if (var_counter == 7 && var_repeats > 0) {
    --var_repeats;
    var_counter = 4;
    set_frame(3);
  } else if (var_counter <= 11) {
    set_frame(12 - var_counter);
  } else {
    set_frame(0);
  }
}

// --- Mini blade trap ------------------------------------------------------

void obj_tutorial_trap1::describe(FieldList& f) const {
  f.add("var_step", var_step), f.add("var_blocked", var_blocked), f.add("var_dir", var_dir), f.add("var_cd", var_cd);
  f.add("var_angle", var_angle);
}

void obj_tutorial_trap1::on_create() {
  Prop::on_create();
  set_art("spr_trap1_left");
  set_scale(kScale, kScale);
  auto* blade = world().create<obj_tutorial_trap1_blade>(x(), y());
  // The parent handle must be set before the on_step call below, which uses it to put the blade on
  // its pivot at once instead of one step later.
  blade->var_parent = handle();
  blade->depth = depth - 1;
  var_blade = blade->handle();
  blade->on_step();
}

void obj_tutorial_trap1::on_destroy() { world().destroy(var_blade); }

void obj_tutorial_trap1::block_for(int frames) {
  // Holds the last blocked step, with 0 meaning free: block_for(92) at step 100 gives 192, and
  // step 193 clears it. A negative count sets a step number of about a billion.
  var_blocked = frames < 0 ? 1 << 30 : var_step + frames;
}

void obj_tutorial_trap1::on_step() {
  if (held()) return;
  ++var_step;
  // The two waits run side by side, so a cooldown can expire during a block; the angle stays put
  // until both are 0.
  if (var_cd != 0 && var_cd < var_step) var_cd = 0;
  if (var_blocked != 0 && var_blocked < var_step) var_blocked = 0;
  if (var_cd != 0 || var_blocked != 0) return;
  // At the default speed of 2.1 the rise to 90 degrees takes 43 steps and the strike back 9.
  // Clamping at both ends keeps the swing from drifting, and each turn sets its own rest.
  if (var_dir == 1) {
    var_angle += var_speed;
    if (var_angle >= 90) var_angle = 90, var_dir = 2, var_cd = var_step + 24;
  } else {
    var_angle -= 5 * var_speed;
    if (var_angle <= 0) var_angle = 0, var_dir = 1, var_cd = var_step + 8;
  }
  // The winch's cog turns a tooth for every 3 degrees, as on the real trap.
  set_frame(int(std::floor(var_angle / 3)) % kCogFrames);
}

void obj_tutorial_trap1::on_draw(rt::Painter& p) {
  // The mount hangs on an iron rod from the top of the bubble.
  const double top = y() - kRodLength, bottom = y() + 2;
  p.fill_rect({x() + 9 * kScale, top, x() + 19 * kScale, bottom}, rt::Color::rgb(0x1E2430), 1);
  p.fill_rect({x() + 11 * kScale, top, x() + 14 * kScale, bottom}, rt::Color::rgb(0x5A6478), 1);
  draw_self(p);
}

void obj_tutorial_trap1_blade::on_create() {
  Prop::on_create();
  set_art("spr_trap1_blade");
  set_scale(obj_tutorial_trap1::kScale, obj_tutorial_trap1::kScale);
}

void obj_tutorial_trap1_blade::on_step() {
  const auto* t = world().get<obj_tutorial_trap1>(var_parent);
  if (!t) return;
  const double k = obj_tutorial_trap1::kScale;
  set_pos(t->x() + obj_tutorial_trap1::kPivotDx * k, t->y() + obj_tutorial_trap1::kPivotDy * k);
  set_angle(t->var_angle);
  // The edge glows while it strikes back.
  set_frame(t->var_dir == 2 && t->var_cd == 0 && t->var_blocked == 0 ? 1 : 0);
}

void obj_tutorial_blockedtrap::on_create() {
  Prop::on_create();
  set_art("spr_blockedtrap");
  depth = kPropDepth - 2;
}

void obj_tutorial_blockedtrap::on_step() {
  const auto* t = world().get<obj_tutorial_trap1>(var_parent);
  // A trap that still holds a past step number and one that has reset var_blocked to 0 both
  // compare below var_step, so either of the two may step first.
  if (!t || t->var_blocked < t->var_step) return destroy();
  if (held()) return;
  if (t->var_blocked - t->var_step < 0.33 * t->var_screwdriver) set_art("spr_blockedtrap_late");
  ++var_counter;
  set_frame(var_counter % 35);
}

// --- Pieces ---------------------------------------------------------------

void obj_tutorial_block::on_create() {
  Prop::on_create();
  set_art("spr_blocktool");
  set_frame(0);
  depth = kPropDepth - 3;
}

void obj_tutorial_block::on_draw(rt::Painter& p) {
  alpha = var_placemode == 1 ? 0.5 : 1;
  draw_self(p);
}

void PieceProp::on_create() {
  Prop::on_create();
  set_art(art_name());
  set_frame(0);
  // The ground hides what sinks below the floor line; pieces in the floor row lie over it.
  if (ground()) depth = kPropDepth - 1;
  // Default lower end, fixed from y at creation: a piece at y 100 has its floor line at 221 and
  // ends at 267. Moving it later leaves this value behind.
  ground_bottom = y() + kSceneFloorDy + 46;
}

void PieceProp::on_draw(rt::Painter& p) {
  if (!ground() || !art()) return draw_self(p);
  // Ground: from the floor line down to the scene's lower rim, as wide as
  // the piece is stretched.
  const double top = y() + kSceneFloorDy, w = art()->w * xscale();
  rt::ArtDraw d;
  d.alpha = alpha;
  p.draw_art_stretched(art(), 0, x(), top, w, ground_bottom - top, d);
}

void obj_tutorial_spawn::on_draw(rt::Painter& p) {
  if (!art()) return;
  rt::ArtDraw d;
  d.alpha = alpha;
  // Centres the art on x and puts its lower edge kFloorDy below y, whatever its size; adding ox
  // and oy cancels the art's own origin.
  p.draw_art(art(), 0, x() - art()->w / 2.0 + art()->ox, y() + kFloorDy - art()->h + art()->oy, d);
}

rt::Vec2 obj_tutorial_explosiveamphore::centre() const {
  if (!art()) return {x(), y()};
  return {x() - art()->ox + art()->w / 2.0, y() - art()->oy + art()->h / 2.0};
}

void obj_tutorial_shield::on_create() {
  Prop::on_create();
  set_art("spr_shield");
  depth = kPropDepth - 1;
}

void obj_tutorial_shield::on_step() {
  if (held()) return;
  if (art()) set_frame(std::fmod(frame() + 0.25, art()->frames));
  // If the dragon is gone the shield keeps its last place; removing it is the job of the dragon's
  // on_destroy, through var_shieldobj.
  if (rt::Entity* d = world().get(var_follow)) set_pos(d->x() + obj_shield::kDx, d->y() + obj_shield::kDy);
}

void obj_tutorial_slub::on_create() {
  Prop::on_create();
  set_art("spr_explosivamphore_slub");
  depth = kPropDepth - 1;
  frame_speed = 0.5;
}

void obj_tutorial_fireball::on_create() {
  Prop::on_create();
  set_art("spr_fireball");
  set_scale(-1, 1);  // it flies to the left
  set_frame(0);
}

void obj_tutorial_fireball::on_step() {
  if (held() || !art()) return;
  ++var_step;
  // With 10 frames, steps 1 to 9 show frames 1 to 9 and step 10 returns to frame 4. The minimum of
  // 1 keeps the modulo valid when no frames follow the birth.
  const int loop = std::max(1, art()->frames - kBirth);
  set_frame(var_step < kBirth ? var_step : kBirth + (var_step - kBirth) % loop);
}

void obj_tutorial_ghost::on_create() {
  Prop::on_create();
  set_art("spr_ghost");
  alpha = 0;
}

void obj_tutorial_ghost::on_step() {
  if (held()) return;
  ++var_step;
  if (art()) set_frame(std::fmod(frame() + 0.5, art()->frames));
  if (var_step <= 60) alpha = std::min(1.0, alpha + 0.05);
  // Right and down for 59 steps, mirrored and back up to the left for 60, then up to the right
  // without end: the ghost does not destroy itself.
  if (var_step < 60) {
    move_by(1.5, 0.75);
  } else if (var_step < 120) {
    set_scale(-1, 1);
    move_by(-1, -1);
  } else {
    set_scale(1, 1);
    move_by(1, -0.75);
  }
}

void register_tutorial_prop_kinds(rt::Kinds& k) {
  k.add<obj_tutobj_finger>();
  k.add<obj_tutobj_tool>();
  k.add<obj_tutorial_idiotdragon>();
  k.add<obj_tutorial_idiotdragon_scratching>();
  k.add<obj_tutorial_trap1>();
  k.add<obj_tutorial_trap1_blade>();
  k.add<obj_tutorial_blockedtrap>();
  k.add<obj_tutorial_block>();
  k.add<obj_tutorial_block_crushed>();
  k.add<obj_tutorial_wall>();
  k.add<obj_tutorial_wall_nofloor>();
  k.add<obj_tutorial_wall_blackfillup>();
  k.add<obj_tutorial_wall_v5>();
  k.add<obj_tutorial_wall_breakable>();
  k.add<obj_tutorial_wall_breakable_broken>();
  k.add<obj_tutorial_spawn>();
  k.add<obj_tutorial_explosiveamphore>();
  k.add<obj_tutorial_shield>();
  k.add<obj_tutorial_slub>();
  k.add<obj_tutorial_fireball>();
  k.add<obj_tutorial_xplosion>();
  k.add<obj_tutorial_icecrush>();
  k.add<obj_tutorial_die3>();
  k.add<obj_tutorial_smoke>();
  k.add<obj_tutorial_ghost>();
}

}  // namespace cm
