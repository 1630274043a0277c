/*
 * Runs two hazards that kill dragons: a wandering ghost and a door that opens in a rhythm. The
 * ghost works in on_step, where fading, drifting and killing follow one another; a wand press only
 * sets the deadline and fade goal that on_step then obeys. The door is split between cycle, which
 * advances frames and kills, and idle_step, which animates its sleep. Spawners create the doors
 * and then overwrite their defaults.
 */
#include "traps/ghost/ghost.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "traps/families.h"
#include "widgets/highlight.h"

namespace cm {

namespace {

// The room box targets stay in, in play-field units.
constexpr double kMinX = 50, kMaxX = 750, kMinY = 30, kMaxY = 740;

// Never oversteps the goal: 10 toward 10.5 by 1 gives exactly 10.5. The ghost's equality test for
// arrival depends on this.
double toward(double from, double to, double by) {
  return to > from ? std::min(from + by, to) : std::max(from - by, to);
}

}  // namespace

// --- Ghost -------------------------------------------------------------------------

void obj_ghost::on_create() {
  set_art("spr_ghost");
  depth = depth::normal - 5;  // over the dragons it haunts
  frame_speed = 0;
  on_level_placed();
}

// Takes the current place as both the centre of the wandering and the first target, so the ghost
// counts as arrived and its next unpaused step picks a real target.
void obj_ghost::on_level_placed() {
  var_start_x = var_target_x = x();
  var_start_y = var_target_y = y();
}

void obj_ghost::on_destroy() { var_snd_loop = stop_sound(world(), var_snd_loop); }

void obj_ghost::on_step() {
  Globals& gl = g();
  if (gl.pause) return;
  set_frame(var_step % kFrames);
  if (var_cd < gl.gamestep) {
    var_fade_to = 1;
    set_sound_gain(world(), var_snd_loop, 1, 500);
  }
  // Fading in takes about 40 steps, fading out about 25. The min and max end it on exactly 1 or 0,
  // as the tests for full opacity need.
  if (opacity != var_fade_to)
    opacity = var_fade_to > opacity ? std::min(1.0, opacity + 0.025) : std::max(0.0, opacity - 0.04);
  if (var_snd_loop.none()) var_snd_loop = play_sound(world(), Snd::ghost_loop, 1);
  if (x() == var_target_x && y() == var_target_y) {
    // The level's seeded generator, not the clock: a run replays the same.
    const double ox = gl.room_xoffset / gl.U;
    // The start includes the room's offset, so it comes off before the clamp to the room box and
    // goes back on afterwards. With sx at 400 and a radius of 150, tx falls between 250 and 549.
    const double sx = var_start_x - ox;
    const double tx = std::floor(sx - var_radius_x) + world().random.integer(0, int(2 * var_radius_x) - 1);
    const double ty = std::floor(var_start_y - var_radius_y) + world().random.integer(0, int(2 * var_radius_y) - 1);
    var_target_x = std::clamp(tx, kMinX, kMaxX) + ox;
    var_target_y = std::clamp(ty, kMinY, kMaxY);
  }
  double nx = x(), ny = y();
  if (var_target_x > nx) facing_left = false;
  if (var_target_x < nx) facing_left = true;
  nx = toward(nx, var_target_x, var_speed);
  ny = toward(ny, var_target_y, var_speed);
  set_pos(nx, ny);
  set_scale(facing_left ? -1 : 1, 1);
  // The fade above runs first, so a banished ghost already stops killing on its next unpaused
  // step.
  if (opacity >= 1)
    if (auto* d = world().collide_segment<obj_drake>({x() - 10, y() - 10}, {x() + 10, y() - 10}, true))
      if (d->var_shielded == 0) d->die(death_ghost);
  ++var_step;
}

void obj_ghost::on_draw(rt::Painter& p) {
  const Globals& gl = g();
  if (!gl.lvl_settings.lvl_tutorial.empty() && highlight_due(gl) && gl.activetool == tool_wand && var_fade_to == 1)
    spawn_highlight(*this, {190, 230, 255}, facing_left ? 45 : 10, 5);
  alpha = opacity;
  if (opacity > 0) draw_self(p);
}

// accepts needs full opacity, so presses cannot extend a banishment under way. The loop is turned
// down, not stopped, and on_step turns the same sound up again.
void obj_ghost::apply(int) {
  play_sound(world(), Snd::wand, 0);
  var_cd = g().gamestep + int(var_sleeptime * g().stepspersec);
  var_fade_to = 0;
  play_sound(world(), Snd::ghost_banished, 0);
  set_sound_gain(world(), var_snd_loop, 0, 500);
}

void obj_ghost::describe(FieldList& f) const {
  f.add("var_speed", var_speed);
  f.add("var_radius_x", var_radius_x);
  f.add("var_radius_y", var_radius_y);
  f.add("var_sleeptime", var_sleeptime);
  f.add("var_step", var_step);
  f.add("var_cd", var_cd);
  f.add("var_start_x", var_start_x);
  f.add("var_start_y", var_start_y);
  f.add("var_target_x", var_target_x);
  f.add("var_target_y", var_target_y);
  f.add("var_fade_to", var_fade_to);
  f.add("opacity", opacity);
}

// --- Demon door ----------------------------------------------------------------------

void obj_demondoor::on_create() {
  awake_art_ = world().art("spr_demondoor");
  sleep_art_ = world().art("spr_demondoor_sleep");
  set_art(awake_art_);
  depth = depth::terrain_back - 5;  // dragons pass in front of it
  frame_speed = 0;
  // Speeds are steps per frame, so 1 is the fast rhythm: 50 frames take 50 steps at 1 and 100 at
  // 2. cycle takes a remainder by the whole part, which must not be 0.
  var_speed1 = 1, var_speed2 = 2, var_speed = 1;
  var_screwdriver = 16;
}

// Called from both cycle and idle_step, since a block can end during a rest or when the door is
// due to run. The opening starts over from frame 0.
void obj_demondoor::wake_if_due() {
  if (!asleep_ || blocked()) return;
  asleep_ = false;
  var_step = 0;
  set_art(awake_art_);
  set_frame(0);
}

void obj_demondoor::cycle() {
  wake_if_due();
  Globals& gl = g();
  if (gl.gamestep % int(var_speed) == 0) {
    ++var_step;
    if (var_step == 2) {
      var_snd = play_sound(world(), Snd::demon_door, 0);
      set_sound_pitch(world(), var_snd, var_speed == var_speed1 ? 2 : 1);
    }
    if (var_step > kFrames - 1) {
      var_step = 0;
      rest_seconds(var_sleeptime);
    }
    set_frame(var_step);
  }
  // Tested on every call, not just when the frame changes, so at speed 2 each deadly frame counts
  // for two steps.
  if (var_step >= 15 && var_step <= 32)
    if (auto* d = world().collide_segment<obj_drake>({x() - 8, y() - 20}, {x() + 8, y() - 20}, true))
      if (d->var_shielded == 0) d->die(death_cut);
}

void obj_demondoor::idle_step() {
  wake_if_due();
  if (!asleep_) return;
  const Globals& gl = g();
  // Works back to the step the sleep began, using the same rounding as apply; var_screwdriver must
  // not change while the door sleeps.
  const int begun = var_blocked - int(var_screwdriver * gl.stepspersec);
  int frame = 4;
  if (gl.gamestep - begun < 20) frame = (gl.gamestep - begun) / 4;
  // The last 20 steps play the frames backwards, four steps each: 19 steps left give 4 - 0 / 4 =
  // 4, 4 left give 4 - 15 / 4 = 1, and 3 left give 0.
  if (var_blocked - gl.gamestep < 20) frame = 4 - (gl.gamestep + 19 - var_blocked) / 4;
  set_frame(std::clamp(frame, 0, 4));
}

void obj_demondoor::speed_changed() { set_sound_pitch(world(), var_snd, var_speed == var_speed1 ? 2 : 1); }

void obj_demondoor::apply(int tool) {
  if (tool == tool_wand) {
    toggle_speed({mirrored ? 20.0 : -15.0, -65});
    return;
  }
  // Its own form: asleep, no wrench sound and no marker.
  var_snd = stop_sound(world(), var_snd);
  var_blocked = g().gamestep + int(var_screwdriver * g().stepspersec);
  asleep_ = true;
  set_art(sleep_art_);
  set_frame(0);
  world().create<obj_effects_smoke1>(x() + (mirrored ? -23 : 23), y() - 25);
}

void obj_demondoor::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime", var_sleeptime);
}

void DemonDoorSpawner::on_create() {
  TrapSpawner::on_create();
  set_art("spr_demondoor");
}

void DemonDoorSpawner::spawn() {
  auto* d = world().create<obj_demondoor>(x(), y());
  d->var_speed1 = speed1, d->var_speed2 = speed2, d->var_speed = speed1;
  d->var_sleeptime = sleeptime;
  d->var_screwdriver = screwdriver;
  d->var_cd = int(start_cd * g().stepspersec);
  d->mirrored = mirrored();
  d->var_orientation = 1;
  if (d->mirrored) d->set_scale(-1, 1);
}

void DemonDoorSpawner::describe(FieldList& f) const {
  f.add("speed1", speed1);
  f.add("speed2", speed2);
  f.add("sleeptime", sleeptime);
  f.add("screwdriver", screwdriver);
  f.add("start_cd", start_cd);
}

void register_ghost_kinds(rt::Kinds& k) {
  k.add<obj_ghost>();
  k.add<obj_demondoor>();
  k.add<obj_demondoor_left>();
  k.add<obj_demondoor_right>();
}

}  // namespace cm
