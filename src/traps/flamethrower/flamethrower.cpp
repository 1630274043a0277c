#include "traps/flamethrower/flamethrower.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "dragon/terrain.h"
#include "level/level_room.h"
#include "traps/families.h"
#include "widgets/clickarea.h"

namespace cm {

namespace {

struct Facing {
  const char* art;   // the thrower itself: placed by the level row, tapped
  const char* port;  // its furnace port in the wall's face, drawn behind it
  const char* heat;  // the glow of a coming shot, drawn over it
  rt::Vec2 marker;   // the countdown marker, from the thrower
};
// By orientation 1 to 4.
constexpr Facing kFacing[] = {
    {"spr_flamethrower_left", "spr_flamethrower_left_port", "spr_flamethrower_left_heat", {11, 29}},
    {"spr_flamethrower_right", "spr_flamethrower_right_port", "spr_flamethrower_right_heat", {0, 29}},
    {"spr_flamethrower_top", "spr_flamethrower_top_port", "spr_flamethrower_top_heat", {32, 8}},
    {"spr_flamethrower_bottom", "spr_flamethrower_bottom_port", "spr_flamethrower_bottom_heat", {32, 0}},
};
const Facing& facing(int orientation) { return kFacing[std::clamp(orientation, 1, 4) - 1]; }

// Where fireballs, muzzle flashes and warnings start, from the thrower, and
// how the unturned art meets the other orientations.
constexpr rt::Vec2 kShot{0, 25};
constexpr rt::Vec2 kMuzzle{0, 26}, kMuzzleFacingLeft{-5, 26};
constexpr rt::Vec2 kWarning{7, 24};

// A steady heat in the last seconds before a shot and a short afterglow.
constexpr int kHeatSteps = 90, kAfterglowSteps = 30;

// Turns an effect drawn facing right to the orientation: mirrored for 2, a
// quarter turn either way for 3 and 4, moved by `down` or `up` as its art's
// origin needs.
void turn(rt::Entity& e, int orientation, rt::Vec2 down, rt::Vec2 up) {
  switch (orientation) {
    case flame_left: e.set_scale(-1, 1); break;
    case flame_down: e.set_angle(270), e.move_by(down.x, down.y); break;
    case flame_up: e.set_angle(90), e.move_by(up.x, up.y); break;
    default: break;
  }
}

}  // namespace

const char* flamethrower_art(int orientation) { return facing(orientation).art; }

// --- The thrower -----------------------------------------------------------------

void obj_flamethrower::on_create() {
  var_screwdriver = 24;
  var_sleeptime = var_sleeptime1;
  depth = depth::normal;
  frame_speed = 0;
  set_facing(flame_right);
}

void obj_flamethrower::set_facing(int orientation) {
  var_orientation = orientation;
  const Facing& f = facing(orientation);
  set_art(f.art);
  port_ = world().art(f.port);
  heat_ = world().art(f.heat);
  world().destroy(var_clickarea);
  // A tap target larger than the art, 40 across the wall and 75 along it,
  // around the nozzle (a floor or ceiling thrower lies along its wall).
  const bool upright = orientation == flame_right || orientation == flame_left;
  const rt::Vec2 c = upright ? rt::Vec2{6, 29} : rt::Vec2{32, 7};
  var_clickarea = add_clickarea(*this, c.x, c.y, upright ? 40 : 75, upright ? 75 : 40)->handle();
}

void obj_flamethrower::on_destroy() {
  Trap::on_destroy();
  world().destroy(var_clickarea);
}

void obj_flamethrower::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime1", var_sleeptime1);
  f.add("var_sleeptime2", var_sleeptime2);
  f.add("var_sleeptime", var_sleeptime);
  f.add("var_fireballspeed", var_fireballspeed);
  f.add("var_warnobj", world().get(var_warnobj) ? var_warnobj : rt::Handle{});  // none once it is gone
  f.add("var_clickarea", var_clickarea);
}

int obj_flamethrower::wait() const {
  const int now = g().gamestep;
  return std::max(var_cd != 0 ? var_cd - now : 0, var_blocked != 0 ? var_blocked - now : 0);
}

void obj_flamethrower::idle_step() {
  if (wait() == kWarnAhead) warn();
}

void obj_flamethrower::cycle() { shoot(); }

void obj_flamethrower::warn() {
  auto* w = world().create<obj_flamethrower_warning>(x() + kWarning.x, y() + kWarning.y);
  w->var_orientation = var_orientation;
  var_warnobj = w->handle();
  var_snd = play_sound(world(), Snd::flame_warning, 0);
}

void obj_flamethrower::shoot() {
  const rt::Vec2 m = var_orientation == flame_left ? kMuzzleFacingLeft : kMuzzle;
  world().create<obj_flamethrower_muzzlefire>(x() + m.x, y() + m.y)->set_facing(var_orientation);
  auto* f = world().create<obj_fireball>(x() + kShot.x, y() + kShot.y);
  f->var_speed = var_fireballspeed;
  f->set_facing(var_orientation);
  rest_seconds(var_sleeptime);
  last_shot_ = g().gamestep;
  // A wrench sound still held was stopped by the step that let the trap act.
}

bool obj_flamethrower::accepts(int tool) const { return tool == tool_wand || (tool == tool_wrench && wrench_ready()); }

void obj_flamethrower::apply(int tool) {
  if (tool == tool_wand) {
    // Not the common toggle: the icon stands upright whichever way the
    // thrower faces.
    play_sound(world(), Snd::wand, 0);
    const bool slower = var_sleeptime == var_sleeptime1;
    var_sleeptime = slower ? var_sleeptime2 : var_sleeptime1;
    play_sound(world(), slower ? Snd::slow_down : Snd::speed_up, 0);
    spawn_speedicon(*this, 10, -10, 1, slower ? 1 : 2);
    stop_warning_sound();
  } else if (tool == tool_wrench) {
    wrench_block(facing(var_orientation).marker);
    world().destroy(var_warnobj);
    var_warnobj = {};
  }
}

void obj_flamethrower::block_sound() { stop_warning_sound(); }

void obj_flamethrower::stop_warning_sound() { var_snd = stop_sound(world(), var_snd); }

rt::Vec2 obj_flamethrower::art_centre() const {
  if (!art()) return {x(), y()};
  return {x() - art()->ox + art()->w / 2.0, y() - art()->oy + art()->h / 2.0};
}

std::optional<rt::Vec2> obj_flamethrower::feedback_at() const { return art_centre(); }

void obj_flamethrower::draw_trap(rt::Painter& p) {
  if (!art()) return;
  // Frame 0 on the short interval, 1 on the long one, 2 while jammed.
  const int look = blocked() ? 2 : var_sleeptime == var_sleeptime1 ? 0 : 1;
  rt::ArtDraw d;
  d.tint = tint;
  d.alpha = alpha;
  if (port_) p.draw_art(port_, look, x(), y(), d);
  p.draw_art(art(), look, x(), y(), d);
  if (!heat_ || blocked()) return;
  const double coming = std::clamp(1.0 - wait() / double(kHeatSteps), 0.0, 1.0);
  const double after = std::clamp(1.0 - (g().gamestep - last_shot_) / double(kAfterglowSteps), 0.0, 1.0);
  const double heat = std::max(coming * coming, after);
  if (heat <= 0) return;
  d.alpha = alpha * heat;
  p.draw_art(heat_, 0, x(), y(), d);
}

// --- Fireball --------------------------------------------------------------------

void obj_fireball::on_create() {
  set_art("spr_fireball");
  depth = depth::normal + 3;  // behind its thrower: it leaves through the mouth
  frame_speed = 0;
  obstacles_ = world().kinds().id(kFireballObstacle);
  drakes_ = world().kinds().id_of<obj_drake>();
}

void obj_fireball::set_facing(int orientation) {
  var_orientation = orientation;
  turn(*this, orientation, {32, -25}, {31, -13});
}

void obj_fireball::on_step() {
  if (g().pause) return;
  set_frame(var_step < kBirthFrames ? var_step : (var_step - kBirthFrames) % kLoopFrames + kBirthFrames);
  switch (var_orientation) {
    case flame_left: move_by(-var_speed, 0); break;
    case flame_down: move_by(0, var_speed); break;
    case flame_up: move_by(0, -var_speed); break;
    default: move_by(var_speed, 0); break;
  }
  if (x() < 0 || x() > world().room_w()) return destroy();
  if (y() < -kLostBeyond || y() > world().room_h() + kLostBeyond) return destroy();
  if (hits_obstacle()) {
    play_sound(world(), world().random.integer(0, 1) == 0 ? Snd::fireball_impact1 : Snd::fireball_impact2, 0);
    return destroy();
  }
  ++var_step;
}

bool obj_fireball::hits_obstacle() {
  return world().collide_point(obstacles_, x(), y(), true, this) || world().collide_point(drakes_, x(), y(), true);
}

void obj_fireball::apply(int) { destroy(); }

void obj_fireball::on_destroy() { world().create<obj_effects_xplosion1>(x(), y()); }

// --- Warning and muzzle flash ------------------------------------------------------

void obj_flamethrower_warning::on_create() {
  set_art("spr_flamethrower_warning");
  set_collidable(false);
  depth = depth::normal - 3;  // a glow over the mouth
  frame_speed = 0;
}

void obj_flamethrower_warning::on_step() {
  if (g().pause) return;
  set_frame(var_step);
  if (++var_step > kFrames) destroy();
}

void obj_flamethrower_warning::on_draw(rt::Painter& p) {
  if (!art()) return;
  rt::ArtDraw d;
  d.alpha = alpha;
  rt::Vec2 at{x(), y()};
  switch (var_orientation) {
    case flame_left: d.angle = 180, at.x += 1; break;
    case flame_down: d.angle = 270, at.x += 26, at.y -= 16; break;
    case flame_up: d.angle = 90, at.x += 24, at.y -= 20; break;
    default: break;
  }
  p.draw_art(art(), frame_index(), at.x, at.y, d);
}

void obj_flamethrower_muzzlefire::on_create() {
  set_art("spr_flamethrower_muzzlefire");
  set_collidable(false);
  depth = depth::normal + 2;  // its root hides in the mouth
  frame_speed = 0;
}

void obj_flamethrower_muzzlefire::set_facing(int orientation) {
  var_orientation = orientation;
  turn(*this, orientation, {29, -25}, {34, -13});
}

void obj_flamethrower_muzzlefire::on_step() {
  if (g().pause) return;
  if (var_step == kFrames) return destroy();
  set_frame(var_step);
  ++var_step;
}

// --- Spawners --------------------------------------------------------------------

void FlamethrowerSpawner::on_create() {
  TrapSpawner::on_create();
  set_art(flamethrower_art(orientation()));  // placed by the thrower's art
}

void FlamethrowerSpawner::spawn() {
  auto* t = world().create<obj_flamethrower>(x(), y());
  t->var_sleeptime1 = sleeptime1;
  t->var_sleeptime2 = sleeptime2;
  t->var_sleeptime = sleeptime1;
  t->var_screwdriver = screwdriver;
  t->var_cd = int(std::ceil(start_cd * g().stepspersec - 1e-9));
  t->var_fireballspeed = fireballspeed;
  t->set_facing(orientation());
}

void register_flamethrower_kinds(rt::Kinds& k) {
  k.add<obj_flamethrower>();
  k.add<obj_fireball>();
  k.add<obj_flamethrower_warning>();
  k.add<obj_flamethrower_muzzlefire>();
  k.add<obj_flamethrower_left>();
  k.add<obj_flamethrower_right>();
  k.add<obj_flamethrower_top>();
  k.add<obj_flamethrower_bottom>();
  // A row's fourth field is the speed of the thrower's fireballs.
  for (const char* spawner : {obj_flamethrower_left::kName, obj_flamethrower_right::kName, obj_flamethrower_top::kName,
                              obj_flamethrower_bottom::kName})
    add_special_value(spawner, [](rt::Entity& e, double v) {
      if (auto* s = dynamic_cast<FlamethrowerSpawner*>(&e)) s->fireballspeed = v;
    });
}

}  // namespace cm
