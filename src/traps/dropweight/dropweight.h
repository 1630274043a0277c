// The drop weight: an iron weight under a ceiling housing that sinks a
// little, holds as a warning, crashes 55 units onto whoever is below (shield
// or not), stays down briefly and winds back up. The weight is a wall to
// dragons and an obstacle to fireballs; a press on it counts as one on its
// trap.
#pragma once

#include "dragon/drake_effects.h"
#include "traps/trap.h"

namespace cm {

class obj_dropweight : public Trap {
 public:
  static constexpr const char* kName = "obj_dropweight";
  // The cycle: sink to 4, the warning hold, crash to 11, down to 20, climb to 100.
  static constexpr int kHold = 4, kCrashEnd = 11, kDownEnd = 20, kTop = 100;
  static constexpr int kKillFirst = 8, kKillLast = 20;         // the crushing window
  static constexpr int kWandLowFirst = 10, kWandLowLast = 50;  // low enough to be pulled up
  static constexpr double kDrop = 55;
  // Points from the position (the base's top left).
  static constexpr rt::Vec2 kKillA{20, 85}, kKillB{40, 85};
  static constexpr rt::Vec2 kMarker{38, 23};
  static constexpr rt::Vec2 kDust{-55, 55}, kPuff{18, 55};

  void on_create() override;
  void on_destroy() override;
  void on_level_placed() override { place_weight(); }
  void describe(FieldList& f) const override;

  // The drop of cycle position s, in whole units (0 at the top).
  static double drop_at(int s);
  double drop() const { return drop_; }

  double var_sleeptime = 2.5;  // seconds of rest after each cycle
  double var_warntime = 0.8;   // seconds of the warning hold
  rt::Handle var_weight;
  const rt::Art* var_chain = nullptr;

 protected:
  void cycle() override;
  void idle_step() override { show_state(); }
  bool accepts(int tool) const override;
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override { return rt::Vec2{x() + kMarker.x, y() + kMarker.y}; }
  void draw_trap(rt::Painter& p) override;

 private:
  void place_weight();
  void crush();
  // The base's lamp and the weight's paint say what comes next.
  void show_state();
  double drop_ = 0;
};

// The hanging weight: a wall to dragons; hands presses to its trap.
class obj_dropweight_weight : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_dropweight_weight";
  void on_create() override;
  void on_press() override;
  void describe(FieldList& f) const override { f.add("var_parent", var_parent); }
  rt::Handle var_parent;
};

// The dust the crash throws up along the floor; it is made as the crash
// begins and bursts when the weight lands.
class obj_dropweight_smoke : public TimedEffect {
 public:
  static constexpr const char* kName = "obj_dropweight_smoke";

 protected:
  const char* art_name() const override { return "spr_dropweight_smoke"; }
  int life() const override { return 30; }
  int last_frame() const override { return 29; }
};

}  // namespace cm
