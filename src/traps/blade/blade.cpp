#include "traps/blade/blade.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake_ties.h"
#include "traps/families.h"

namespace cm {

namespace {
constexpr double kLiftTo = 80, kWindTo = 100, kStrikeTo = -20;
}  // namespace

void BladeTrap::on_create() {
  set_art(art_name());
  swoosh_ = world().art("spr_trap1_swoosh");
  frame_speed = 0;
  depth = depth::normal - 2;  // the mount in front of its blade, the winch always in sight
  var_speed1 = 2.1, var_speed2 = 0.6, var_speed = var_speed1;
  var_screwdriver = 16;
  var_cd = 75;  // 2.5 s: the first movement comes in game step 76
  const rt::Vec2 at = pivot();
  auto* blade = world().create<obj_trap1_blade>(x() + at.x, y() + at.y);
  blade->trapobj = handle();
  bladeobj = blade->handle();
  set_frame(mount_frame());
}

// Construction moves the trap by its art's origin after creating it.
void BladeTrap::on_level_placed() {
  const rt::Vec2 at = pivot();
  if (auto* blade = world().get(bladeobj)) blade->set_pos(x() + at.x, y() + at.y);
}

void BladeTrap::on_destroy() {
  world().destroy(bladeobj);
  Trap::on_destroy();
}

void BladeTrap::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime1_1", var_sleeptime1_1);
  f.add("var_sleeptime1_2", var_sleeptime1_2);
  f.add("var_sleeptime3_1", var_sleeptime3_1);
  f.add("var_sleeptime3_2", var_sleeptime3_2);
  f.add("var_sleeptime2_1", var_sleeptime2_1);
  f.add("var_sleeptime2_2", var_sleeptime2_2);
  f.add("var_phase", var_phase);
  f.add("var_angle", var_angle);
  f.add("var_snd_played", var_snd_played);
  f.add("var_first_snd_played", var_first_snd_played);
  f.add("bladeobj", bladeobj);
}

int BladeTrap::mount_frame() const {
  // The cog advances a frame for every 3 degrees the blade turns.
  const double a = sign() * var_angle - kStrikeTo;
  const int cog = int(std::floor(a / 3)) % kCogFrames;
  return (fast() ? 0 : kCogFrames) + (cog + kCogFrames) % kCogFrames;
}

bool BladeTrap::about_to_strike() const { return var_phase == strike || (var_phase == windup && var_snd_played); }

// Angles below are the left kind's; the mirror kind works on sign() times
// its own angle, so every turn goes the other way.
void BladeTrap::cycle() {
  const bool quick = fast();
  double a = sign() * var_angle;
  const double before = a;
  switch (var_phase) {
    case lift:
      a += var_speed;
      if (a >= kLiftTo) {
        a = kLiftTo;
        var_phase = windup;
        rest_seconds(quick ? var_sleeptime1_1 : var_sleeptime1_2);
        var_snd_played = false;
      }
      if (!var_first_snd_played) {
        var_snd = play_sound(world(), Snd::blade_start, 0);
        var_first_snd_played = true;
      }
      break;
    case windup:
      if (!var_snd_played) {
        var_snd = play_sound(world(), Snd::blade_swing, 0);
        set_sound_pitch(world(), var_snd, quick ? kPitchFast : kPitchSlow);
        var_snd_played = true;
      }
      a += var_speed;
      if (a >= kWindTo) {
        a = kWindTo;
        var_phase = strike;
        rest_seconds(quick ? var_sleeptime3_1 : var_sleeptime3_2);
      }
      break;
    case strike: {
      // Faster towards the bottom of the swing, like a pendulum.
      const double f = 8.5 - std::abs(7 * a / 100);
      a -= var_speed * f;
      if (a <= kStrikeTo) {
        a = kStrikeTo;
        var_phase = lift;
        rest_seconds(quick ? var_sleeptime2_1 : var_sleeptime2_2);
      }
      break;
    }
  }
  swing_ = std::max(0.0, before - a);
  var_angle = sign() * a;
  turn_blade();
}

void BladeTrap::turn_blade() {
  if (auto* blade = world().get(bladeobj)) {
    blade->set_angle(var_angle);
    blade->set_frame(about_to_strike() ? obj_trap1_blade::kFrameHot : obj_trap1_blade::kFrameCold);
  }
  set_frame(mount_frame());
}

bool BladeTrap::accepts(int tool) const { return tool == tool_wand || (tool == tool_wrench && wrench_ready()); }

void BladeTrap::apply(int tool) {
  if (tool == tool_wand) {
    toggle_speed({40, -23});
    set_frame(mount_frame());
  } else if (tool == tool_wrench) {
    wrench_block({30, 10});
    swing_ = 0;
  }
}

void BladeTrap::speed_changed() { set_sound_pitch(world(), var_snd, fast() ? kPitchFast : kPitchSlow); }

std::optional<rt::Vec2> BladeTrap::feedback_at() const {
  const rt::Art* a = art();
  if (!a) return rt::Vec2{x(), y()};
  return rt::Vec2{x() - a->ox + a->w / 2.0, y() - a->oy + a->h / 2.0};
}

void BladeTrap::draw_trap(rt::Painter& p) {
  draw_self(p);
  // The smear behind a blade swinging back, as strong as the swing is fast.
  if (swing_ > 0 && swoosh_) {
    rt::ArtDraw d;
    d.xscale = sign();
    d.angle = var_angle;
    d.alpha = std::min(0.9, swing_ / 9);
    const rt::Vec2 at = pivot();
    p.draw_art(swoosh_, 0, x() + at.x, y() + at.y, d);
  }
}

// --- The blade ----------------------------------------------------------------

void obj_trap1_blade::on_create() {
  set_art("spr_trap1_blade");
  frame_speed = 0;
  depth = depth::normal - 1;  // in front of the dragons it cuts
}

void obj_trap1_blade::on_press() {
  if (auto* trap = world().get(trapobj)) trap->on_press();
}

void register_blade_kinds(rt::Kinds& k) {
  k.add<obj_trap1_left>();
  k.add<obj_trap1_right>();
  k.add<obj_trap1_blade>("", {kDrakeKillingPart});
}

}  // namespace cm
