/*
 * Runs a dragon's life: creation with its shadow and click area, one movement step per unpaused
 * frame, drawing, and removal. A step copies the position into px_ and py_, then goes through exit
 * and traps, portal, sinking, ice, jump or floor, and the walk forward, in that order. The parts
 * from the ice on share one speed, which the walk finally spends. A part that reports the dragon
 * gone ends the step at once. Deaths travel through var_dieani, which the removal handler turns
 * into a dying animation.
 */
#include "dragon/drake.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake_effects.h"
#include "dragon/drake_kinds.h"
#include "widgets/clickarea.h"
#include "widgets/highlight.h"

namespace cm {

namespace {

constexpr const char* kArtWalk = "spr_drake_walk";
constexpr const char* kArtRun = "spr_drake_run";
constexpr const char* kArtFall = "spr_drake_fall";
constexpr const char* kArtJump = "spr_drake_jump";
constexpr const char* kArtFrozen = "spr_drake_frozen";
constexpr const char* kArtPartFrozen = "spr_drake_partfrozen";

constexpr rt::Color kSparkle{237, 200, 73};

}  // namespace

void obj_drake::on_create() {
  arts_ = {world().art(kArtWalk), world().art(kArtRun),    world().art(kArtFall),
           world().art(kArtJump), world().art(kArtFrozen), world().art(kArtPartFrozen)};
  set_art(arts_.walk);
  depth = depth::normal;
  frame_speed = var_imagespeed;
  room_h_ = world().room_h();
  kinds_ = &drake_kinds(world());
  // Dragon and shadow hold each other's handles: the shadow draws itself from the dragon, and the
  // dragon removes it when it goes.
  auto* shadow = world().create<obj_drake_shadow>(x(), y());
  shadow->drakeobj = handle();
  var_shadowobj = shadow->handle();
  var_clickarea = add_clickarea(*this, 0, -kClickH / 2, var_clickarea_w, var_clickarea_h)->handle();
}

void obj_drake::on_destroy() {
  world().destroy(var_shieldobj);
  world().destroy(var_shadowobj);
  world().destroy(var_clickarea);
  // A var_dieani still at 0 means the dragon escaped or fell out, so nothing is left behind.
  if (var_dieani != 0) spawn_dying_animation(world(), var_dieani, x(), y(), var_dir);
  var_snd_loop_slow = stop_sound(world(), var_snd_loop_slow);
  var_snd_loop_fast = stop_sound(world(), var_snd_loop_fast);
  // However it goes (a trap, spikes, the bottom of the screen), its ice
  // stops cracking with it.
  stop_thaw_sound();
}

// The kind must be set before destroy(), because on_destroy reads it to pick the animation.
void obj_drake::die(int kind) {
  var_dieani = kind;
  destroy();
}

// Commits first, since on_destroy places the dying animation at x() and y(), which still hold the
// previous step's position until then.
void obj_drake::die_here(int kind) {
  commit();
  die(kind);
}

// The exit fade wins over the spawn fade. It starts just past 80 at about 0.85 and reaches 0.37 at
// 112, where the dragon is removed. Spawning climbs from 0 by 0.05 a draw, reaching 1 at the
// twentieth count.
double obj_drake::opacity() const {
  if (var_escaped > 80) return 1 - (var_escaped - 70) * 0.015;
  if (var_spawned < 20) return var_spawned * 0.05;
  return 1;
}

void obj_drake::stop_thaw_sound() { var_snd_frozen_free = stop_sound(world(), var_snd_frozen_free); }

void obj_drake::show_moving_art() { set_art(var_running ? arts_.run : arts_.walk); }

void obj_drake::on_step() {
  if (g().pause) return;  // the animation stands still through frozen()
  frame_speed = var_imagespeed;
  if (y() > room_h_) return destroy();  // out of the screen: neither rescued nor dead
  // The step works on its own copy of the position and hands it to the world
  // once, so the overlap grid is updated once a frame, not at every move.
  px_ = x();
  py_ = y();
  kinds_ = &drake_kinds(world());
  if (!exit_and_traps()) return;
  if (portal()) return commit();

  // Sinks even when standing: floor_step finds the floor at the lowered feet and stand() lifts
  // them out again. With var_falling at 10 the drop is 2.5 + 2 = 4.5 units.
  py_ += var_vspeed + var_falling * 0.2;
  double speed = var_running ? var_hspeed_run : var_hspeed_walk;
  frozen_step(speed);
  var_stayonobj = -1;
  bool standing = false;
  if (var_jump > 0)
    jump_step(speed);
  else if (!floor_step(speed, standing))
    return;

  if (!walk(speed, standing)) return;

  commit();
  if (rt::Entity* c = world().get(var_clickarea)) c->set_pos(px_, py_ - var_clickarea_h / 2);
  set_scale(var_dir == 2 ? -1 : 1, 1);
  floor_sounds(standing);
}

// Steps 4 to 6: the exit, the shield's end or trap parts, explosions.
bool obj_drake::exit_and_traps() {
  const DrakeKinds& s = *kinds_;
  Globals& gl = g();
  // Once var_escaped leaves 0 this test is skipped, so a dragon is counted as rescued a single
  // time.
  if (var_escaped == 0 && (s.any(world(), s.exit) || s.any(world(), s.noble_exit))) {
    const rt::Rect probe = exit_probe(px_, py_);
    if (touches(world(), s.exit, probe) || touches(world(), s.noble_exit, probe)) {
      ++gl.rescued;
      var_escaped = 1;
      var_shielded = gl.gamestep + 5 * gl.stepspersec;
    }
  }
  if (var_escaped >= kEscapedGone) {
    destroy();
    return false;
  }

  const rt::Rect body = body_rect(px_, py_);
  if (var_shielded != 0) {
    // Protection still holds in the step equal to var_shielded and ends in the next. That ending
    // step skips the trap parts but does test explosions.
    if (gl.gamestep > var_shielded) {
      var_shielded = 0;
      world().destroy(var_shieldobj);
      var_shieldobj = {};
    }
  } else if (touches(world(), s.killing_part, body)) {
    stop_thaw_sound();
    die_here(death_cut);
    return false;
  }

  if (var_shielded == 0 && touches(world(), s.blast, body)) {
    if (var_frozen == 0) {
      die_here(death_explosion);
      return false;
    }
    // The ice takes the blast: it breaks below, and a moment of protection
    // keeps the same explosion from finishing the job.
    stop_thaw_sound();
    var_frozen = 1;
    var_shielded = gl.gamestep + gl.stepspersec / 2;
  }
  return true;
}

// Steps 18 to 23: forward, walls and low ceilings turn the dragon.
bool obj_drake::walk(double speed, bool standing) {
  const double step = var_dir == 1 ? speed : -speed;
  px_ += step;
  // Exit progress grows with the distance walked: at an unchanged speed of 1.6 it gains 3.2 a
  // step, going from 1 past 112 in 35 steps.
  if (var_escaped != 0) var_escaped += 2 * speed;

  bool wall = touches(world(), kinds_->wall, wall_probe(px_, py_, var_dir));
  // The wall is probed at the new position, so a blocked step is taken back before the turn.
  if (wall) px_ -= step;
  if (!wall && standing) {
    if (world().collide_segment(kinds_->ceiling, {px_, py_ + kHeadBottom}, {px_, py_ + kHeadTop}, true)) {
      // The seventh hit turns the dragon. Moving back 12 steps' worth outweighs the seven taken
      // under the ceiling; at speed 1.6 that is 19.2 units. Steps in the air or against a wall
      // leave the count as it is.
      if (++var_hitceilingcount > 6) {
        px_ += var_dir == 1 ? -12 * speed : 12 * speed;
        wall = true;
        var_hitceilingcount = 0;
      }
    } else {
      var_hitceilingcount = 0;
    }
  }
  if (!wall) {
    var_dchangecount = 0;
  } else if (var_escaped == 0) {  // an escaping dragon walks on into the exit
    var_dir = var_dir == 1 ? 2 : 1;
    ++var_dchangecount;
  }
  // One step without a wall resets the count, so only 13 turns in a row, as in a gap too narrow to
  // walk in, kill the dragon, and only while it stands.
  if (var_dchangecount > 12 && standing) {
    die_here(death_cut);
    return false;
  }
  return true;
}

void obj_drake::on_draw(rt::Painter& p) {
  alpha = opacity();
  if (var_escaped <= 80 && var_spawned < 20) ++var_spawned;  // fades in, paused or not
  const Globals& gl = g();
  if (!gl.lvl_settings.lvl_tutorial.empty() && highlight_due(gl)) {
    const int t = gl.activetool;
    // A pickaxe highlights just the frozen dragons; the other four tools highlight any.
    if (t == tool_wand || t == tool_shield || t == tool_ice || t == tool_jump || (t == tool_pickaxe && var_frozen > 0))
      spawn_highlight(*this, kSparkle, 0, 0);
  }
  draw_self(p);
}

void obj_drake::describe(FieldList& f) const {
  f.add("var_dir", var_dir);
  f.add("var_hspeed_walk", var_hspeed_walk);
  f.add("var_hspeed_run", var_hspeed_run);
  f.add("var_vspeed", var_vspeed);
  f.add("var_imagespeed", var_imagespeed);
  f.add("var_running", var_running);
  f.add("var_jump", var_jump);
  f.add("var_falling", var_falling);
  f.add("var_stayonobj", var_stayonobj);
  f.add("var_dchangecount", var_dchangecount);
  f.add("var_hitceilingcount", var_hitceilingcount);
  f.add("var_portalobj", var_portalobj);
  f.add("var_portalexitobj", var_portalexitobj);
  f.add("var_portalstep", var_portalstep);
  f.add("var_portal_snd_delay", var_portal_snd_delay);
  f.add("var_frozen", var_frozen);
  f.add("var_shielded", var_shielded);
  f.add("var_shieldobj", var_shieldobj);
  f.add("var_dieani", var_dieani);
  f.add("var_escaped", var_escaped);
  f.add("var_spawned", var_spawned);
  f.add("var_ani1", var_ani1);
  f.add("var_ani2", var_ani2);
  f.add("var_shadowobj", var_shadowobj);
  f.add("var_clickarea", var_clickarea);
  f.add("var_clickarea_w", var_clickarea_w);
  f.add("var_clickarea_h", var_clickarea_h);
  f.add("var_snd_jump", var_snd_jump.index);
  f.add("var_snd_frozen_free", var_snd_frozen_free.index);
  f.add("var_snd_loop_slow", var_snd_loop_slow.index);
  f.add("var_snd_loop_fast", var_snd_loop_fast.index);
}

// The effect kinds belong with the dragon's: on_create makes a shadow and on_destroy looks up the
// dying kinds by name.
void register_drake_kinds(rt::Kinds& k) {
  register_drake_groups(k);
  k.add<obj_drake>();
  register_drake_effect_kinds(k);
  register_feedback_kinds(k);
}

}  // namespace cm
