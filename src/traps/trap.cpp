/*
 * Runs the parts common to the traps, leaving the families to supply cycle() and a few hooks. Both
 * timers hold absolute game steps, so on_step compares them with gamestep instead of counting
 * down, and clears them to 0 once passed. wrench_block() starts a block and creates a marker that
 * holds a handle back to the trap. The marker reads the trap's var_blocked in each unpaused step
 * and destroys itself when that has passed.
 */
#include "traps/trap.h"

#include "audio/sound_manager.h"
#include "traps/families.h"
#include "widgets/feedback.h"
#include "widgets/highlight.h"
#include "widgets/text_outline.h"

namespace cm {

void Trap::on_step() {
  Globals& gl = g();
  if (gl.pause) return;
  // A timer holds through its own step: rest_steps(3) at step 100 gives 103, and the cycle runs
  // again at 104. Clearing comes before idle(), so no further step is lost.
  if (var_cd != 0 && var_cd < gl.gamestep) var_cd = 0;
  if (var_blocked != 0 && var_blocked < gl.gamestep) var_blocked = 0;
  if (idle()) return idle_step();
  // Reached only when neither timer runs, so a rest that outlasts the block also delays the return
  // of the cycle sound.
  if (held_by_block_) {
    held_by_block_ = false;
    var_snd_wrench = stop_sound(world(), var_snd_wrench);
    unblock_sound();
  }
  cycle();
}

void Trap::on_draw(rt::Painter& p) {
  const Globals& gl = g();
  if (!gl.lvl_settings.lvl_tutorial.empty() && highlight_due(gl) && sparkles_with(gl.activetool)) {
    const rt::Vec2 o = sparkle_offset();
    spawn_highlight(*this, sparkle_tint(), o.x, o.y);
  }
  draw_trap(p);
}

void Trap::on_destroy() {
  world().destroy(var_smoke);
  var_snd = stop_sound(world(), var_snd);
  var_snd_wrench = stop_sound(world(), var_snd_wrench);
}

void Trap::describe(FieldList& f) const {
  f.add("var_cd", var_cd);
  f.add("var_blocked", var_blocked);
  f.add("var_screwdriver", var_screwdriver);
  f.add("var_speed1", var_speed1);
  f.add("var_speed2", var_speed2);
  f.add("var_speed", var_speed);
  f.add("var_step", var_step);
  f.add("var_smoke", world().get(var_smoke) ? var_smoke : rt::Handle{});  // none once the marker is gone
  f.add("var_orientation", var_orientation);
  f.add("var_snd", var_snd.index);  // -1 for none
  f.add("var_snd_wrench", var_snd_wrench.index);
}

// The 1e-9 absorbs rounding noise: a product of 48.0000000001 gives 48 steps, while 48.2 still
// gives 49.
void Trap::rest_seconds(double s) { rest_steps(int(std::ceil(s * g().stepspersec - 1e-9))); }

void Trap::wrench_block(rt::Vec2 marker) {
  Globals& gl = g();
  var_snd_wrench = stop_sound(world(), var_snd_wrench);
  var_snd_wrench = play_sound(world(), Snd::wrench, 0);
  block_sound();
  held_by_block_ = true;
  // Replaces what was left of an earlier block instead of adding to it. At step 1000, with 30
  // steps a second, 16 seconds give 1000 + 480 = 1480.
  var_blocked = gl.gamestep + int(std::ceil(var_screwdriver * gl.stepspersec - 1e-9));
  world().destroy(var_smoke);
  auto* m = world().create<obj_blockedtrap>(x() + marker.x, y() + marker.y);
  m->var_parent = handle();
  var_smoke = m->handle();
}

void Trap::block_sound() { pause_sound(world(), var_snd); }
void Trap::unblock_sound() { resume_sound(world(), var_snd); }

// held_by_block_ stays set, so on_step resumes the cycle sound as after a block that ran out.
void Trap::end_block() {
  var_blocked = 0;
  world().destroy(var_smoke);
  var_smoke = {};
}

bool Trap::toggle(double& current, double first, double second, rt::Vec2 icon) {
  play_sound(world(), Snd::wand, 0);
  const bool slower = current == first;
  // Any value other than `first` counts as the slow setting and goes back to `first`. The new
  // speed is stored before speed_changed(), so the hook can read it.
  current = slower ? second : first;
  play_sound(world(), slower ? Snd::slow_down : Snd::speed_up, 0);
  spawn_speedicon(*this, icon.x, icon.y, var_orientation, slower ? 1 : 2);
  speed_changed();
  return slower;
}

// --- Countdown marker ----------------------------------------------------------

void obj_blockedtrap::on_create() {
  calm_ = world().art("spr_blockedtrap");
  late_ = world().art("spr_blockedtrap_late");
  set_art(calm_);
  set_collidable(false);
  depth = depth::effects;
  frame_speed = 0;
}

void obj_blockedtrap::on_step() {
  const Globals& gl = g();
  if (gl.pause) return;
  const auto* parent = dynamic_cast<const Trap*>(world().get(var_parent));
  // A parent that is gone gives 0, which the test below treats as a block that has run out.
  const int b = parent ? parent->var_blocked : 0;
  const double d = parent ? parent->var_screwdriver : 0;
  if (var_countdown_step < 0) {
    // -1 means the digits have not started. With 30 steps a second and a block until 1480, they
    // start at step 1391, the first with 1480 < step + 90.
    if (b < gl.gamestep + 3 * gl.stepspersec) var_countdown_step = 0;
  } else {
    ++var_countdown_step;
  }
  if (b < gl.gamestep) return destroy();
  if (b - gl.gamestep < int(std::ceil(gl.stepspersec * d * 0.33))) {
    var_late = true;
    set_art(late_);
  }
  ++var_step;
  set_frame(var_step % kFrames);
}

void obj_blockedtrap::on_draw(rt::Painter& p) {
  draw_self(p);
  if (var_countdown_step < 0) return;
  const int digit = var_countdown_step < 30 ? 3 : var_countdown_step < 60 ? 2 : 1;
  // Each digit lasts 30 steps. A count of 45 gives digit 2, within 15 and k 0.5, so the factor
  // below is 0.875; the limit of 29 keeps the digit 1 from passing its last value.
  const int within = digit == 1 ? std::min(var_countdown_step - 60, 29) : var_countdown_step % 30;
  const double k = within / 30.0;
  TextStyle style(p, font_large);
  draw_text_outline_transformed(p, x(), y(), std::to_string(digit), 2, rt::kWhite, 1, rt::Color::rgb(0x3A1A08), 0.7,
                                1 - 0.5 * k * k, 0);
}

// --- Spawners ------------------------------------------------------------------

void TrapSpawner::on_begin_step() {
  spawn();
  destroy();
}

void register_trap_kinds(rt::Kinds& k) {
  k.add<obj_blockedtrap>();
  register_trap_families(k);
}

}  // namespace cm
