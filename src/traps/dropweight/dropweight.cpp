#include "traps/dropweight/dropweight.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/terrain.h"
#include "traps/families.h"

namespace cm {

namespace {

// Looks of the base (its lamp) and of the weight, by frame.
enum BaseLook { base_jammed = 0, base_resting = 1, base_moving = 2, base_striking = 3 };
enum WeightLook { weight_calm = 0, weight_hot = 1 };

// Drawn a little in front of walking dragons, behind a dragon's dying, and
// the base over its weight and chain.
constexpr double kWeightDepth = depth::normal - 0.5;
constexpr double kBaseDepth = depth::normal - 0.7;

// Whole units, rounded up, so a drop just past a unit shows the next one.
double whole_up(double v) { return std::ceil(v - 1e-9); }

}  // namespace

double obj_dropweight::drop_at(int s) {
  if (s <= kCrashEnd) return whole_up(kDrop * std::pow(s / double(kCrashEnd), 1.75));
  if (s > kDownEnd) return whole_up(kDrop * (kTop - s) / 80.0);
  return kDrop;
}

void obj_dropweight::on_create() {
  var_cd = 75;  // the weight first moves in game step 76
  set_art("spr_dropweight");
  depth = kBaseDepth;
  var_chain = world().art("spr_dropweight_chain");
  auto* w = world().create<obj_dropweight_weight>(x(), y());
  w->var_parent = handle();
  var_weight = w->handle();
  place_weight();
  show_state();
}

void obj_dropweight::on_destroy() {
  world().destroy(var_weight);
  Trap::on_destroy();
}

void obj_dropweight::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime", var_sleeptime);
  f.add("var_warntime", var_warntime);
  f.add("var_weight", var_weight);
}

void obj_dropweight::place_weight() {
  if (rt::Entity* w = world().get(var_weight)) w->set_pos(x() + std::ceil(art()->w / 2.0), y() + drop_);
}

void obj_dropweight::cycle() {
  const int s = ++var_step;
  if (s == 2) {
    // A cycle sound of a cycle the wand cut short may still be going.
    var_snd = stop_sound(world(), var_snd);
    var_snd = play_sound(world(), Snd::dropweight_cycle, 0);
  }
  if (s == kHold) rest_seconds(var_warntime);
  drop_ = drop_at(s);
  place_weight();
  // Only after the wand cut the whole-cycle sound: its parts.
  if (var_snd.none()) {
    if (s == 15) var_snd = play_sound(world(), Snd::dropweight_impact, 0);
    if (s == 75) var_snd = play_sound(world(), Snd::dropweight_rise, 0);
  }
  if (s == kTop) {
    rest_seconds(var_sleeptime);
    var_step = 1;  // the next cycle goes on with 2
  }
  if (s == 5) world().create<obj_dropweight_smoke>(x() + kDust.x, y() + kDust.y);
  if (s >= kKillFirst && s <= kKillLast) crush();
  show_state();
}

// One dragon a step: the first whose box touches the segment; the shield
// does not help against a falling weight.
void obj_dropweight::crush() {
  const rt::Vec2 a{x() + kKillA.x, y() + kKillA.y}, b{x() + kKillB.x, y() + kKillB.y};
  if (auto* d = world().collide_segment<obj_drake>(a, b, false)) d->die(death_crushed);
}

bool obj_dropweight::accepts(int tool) const {
  if (tool == tool_wand) return idle() || (var_step >= kWandLowFirst && var_step <= kWandLowLast);
  if (tool == tool_wrench) return wrench_ready();
  return false;
}

void obj_dropweight::apply(int tool) {
  if (tool == tool_wrench) return wrench_block(kMarker);
  play_sound(world(), Snd::wand, 0);
  var_snd = stop_sound(world(), var_snd);
  if (idle()) {
    // Acts in this very step: a held weight crashes, a resting one starts over.
    var_cd = 0;
    end_block();
    return;
  }
  // Straight to the climb at the drop of s = 75.
  var_step = 74;
  world().create<obj_effects_smoke1>(x() + kPuff.x, y() + kPuff.y);
}

void obj_dropweight::show_state() {
  const int s = var_step;
  const bool striking = s >= kHold && s <= kKillLast;
  int base = base_moving;
  if (blocked())
    base = base_jammed;
  else if (striking)
    base = base_striking;
  else if (resting())
    base = base_resting;
  set_frame(base);
  if (rt::Entity* w = world().get(var_weight)) w->set_frame(striking && !blocked() ? weight_hot : weight_calm);
}

void obj_dropweight::draw_trap(rt::Painter& p) {
  // The chain shows as the weight comes out from under the base.
  if (const rt::Entity* w = world().get(var_weight); w && var_chain) {
    const double h = w->y() - y();
    if (h > 15) p.draw_art(var_chain, 1, w->x(), w->y() - 13, {});
    if (h > 34) p.draw_art(var_chain, 0, w->x(), w->y() - 31.5, {});
  }
  draw_self(p);
}

void obj_dropweight_weight::on_create() {
  set_art("spr_dropweight_weight");
  depth = kWeightDepth;
}

void obj_dropweight_weight::on_press() {
  if (rt::Entity* t = world().get(var_parent)) t->on_press();
}

void register_dropweight_kinds(rt::Kinds& k) {
  k.add<obj_dropweight>();
  k.add<obj_dropweight_weight>("", {kTerrainWall, kFireballObstacle});
  k.add<obj_dropweight_smoke>();
}

}  // namespace cm
