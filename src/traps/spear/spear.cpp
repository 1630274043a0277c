#include "traps/spear/spear.h"

#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_ties.h"
#include "traps/families.h"

namespace cm {

// --- Spear trap ------------------------------------------------------------------

void obj_speertrap::on_create() {
  set_art("spr_speertrap_left");  // the spawner gives the right kind its own
  frame_speed = 0;                // the frame is the cycle position
  depth = depth::normal;          // on the back wall: dragons pass in front
  cold_lamp_ = world().art("spr_speertrap_lamp_cold");
}

void obj_speertrap::describe(FieldList& f) const {
  Trap::describe(f);
  f.add("var_sleeptime1", var_sleeptime1);
  f.add("var_sleeptime2", var_sleeptime2);
  f.add("var_sleeptime3", var_sleeptime3);
  f.add("var_smash", var_smash);
}

rt::Vec2 obj_speertrap::marker_point() const { return var_orientation == 1 ? rt::Vec2{10, 35} : rt::Vec2{65, 35}; }

rt::Vec2 obj_speertrap::feedback_point() const {
  const double h = art() ? art()->h : 75;
  return {var_orientation == 1 ? 10.0 : 65.0, h / 2};
}

void obj_speertrap::cycle() {
  const int s = ++var_step;
  if (s == 2) {
    // A thrust sound a block left paused belongs to a thrust that never came.
    var_snd = stop_sound(world(), var_snd);
    var_snd = play_sound(world(), Snd::spear_thrust, 0);
  }
  var_smash = false;
  if (s == kReady) rest_seconds(var_sleeptime2);
  if (s == kThrust) var_smash = true;
  if (s == kOut) var_smash = true, rest_seconds(var_sleeptime3);
  if (s == kEnd) var_step = 0, rest_seconds(var_sleeptime1);
  set_frame(var_step);
  strike();
}

void obj_speertrap::strike() {
  if (!var_smash) return;
  // Against the bounding box. A shielded dragon is no shelter for another in
  // the zone: the first unshielded one by creation order dies.
  hits_.clear();
  const rt::Vec2 a{x() + kZoneA.x, y() + kZoneA.y}, b{x() + kZoneB.x, y() + kZoneB.y};
  world().collide_segment_all(world().kinds().id_of<obj_drake>(), a, b, false, hits_);
  obj_drake* victim = nullptr;
  for (rt::Entity* e : hits_) {
    auto* d = static_cast<obj_drake*>(e);
    if (d->var_shielded != 0) continue;
    if (!victim || d->serial() < victim->serial()) victim = d;
  }
  if (victim) victim->die(death_cut);
}

bool obj_speertrap::accepts(int tool) const { return tool == tool_wand || (tool == tool_wrench && wrench_ready()); }

void obj_speertrap::apply(int tool) {
  if (tool == tool_wand) {
    // The next step it acts ends the cycle; a spear already out stays deadly.
    var_step = kEnd - 1;
    play_sound(world(), Snd::wand, 0);
    var_snd = stop_sound(world(), var_snd);
  } else if (tool == tool_wrench) {
    // Starts over after the block; the frame and the spear stay as they are.
    var_step = 0;
    wrench_block(marker_point());
  }
}

void obj_speertrap::draw_trap(rt::Painter& p) {
  draw_self(p);
  // Cold while it cannot strike: jammed, or the wand dropped the thrust.
  const bool dropped = var_step == kEnd - 1 && resting();
  if (!(blocked() || dropped) || var_smash || !cold_lamp_) return;
  p.draw_art(cold_lamp_, 0, x() + (var_orientation == 1 ? 12 : 63), y() + 16.5, rt::ArtDraw{});
}

std::optional<rt::Vec2> obj_speertrap::feedback_at() const {
  const rt::Vec2 p = feedback_point();
  return rt::Vec2{x() + p.x, y() + p.y};
}

// --- Spawners --------------------------------------------------------------------

void SpeertrapSpawner::on_create() {
  TrapSpawner::on_create();
  set_art(art_name());  // so level construction places it by the trap's origin
  set_collidable(false);
}

void SpeertrapSpawner::describe(FieldList& f) const {
  f.add("sleeptime1", sleeptime1);
  f.add("sleeptime2", sleeptime2);
  f.add("sleeptime3", sleeptime3);
  f.add("screwdriver", screwdriver);
  f.add("start_cd", start_cd);
}

void SpeertrapSpawner::spawn() {
  auto* t = world().create<obj_speertrap>(x(), y());
  t->set_art(art_name());
  t->var_orientation = orientation();
  t->var_sleeptime1 = sleeptime1;
  t->var_sleeptime2 = sleeptime2;
  t->var_sleeptime3 = sleeptime3;
  t->var_screwdriver = screwdriver;
  t->var_cd = int(std::ceil(start_cd * g().stepspersec - 1e-9));
}

// --- Registration ----------------------------------------------------------------

void register_spear_kinds(rt::Kinds& k) {
  k.add<obj_speertrap>();
  k.add<obj_speertrap_left>();
  k.add<obj_speertrap_right>();
  std::vector<std::string> spike = floor_groups(Floor::spike);
  spike.push_back(kTerrainCeiling);
  spike.push_back(kFireballObstacle);
  k.add<obj_spike>("", spike);
}

}  // namespace cm
