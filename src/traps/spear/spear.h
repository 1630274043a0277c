// Spear traps and spikes. A spear trap beside the path makes ready, holds a
// second and thrusts its spear out for half a second, every five seconds; a
// dragon in front of the spear while it is out dies. The wand drops the
// coming thrust, the wrench jams the trap for 16 s. Spikes are a deadly
// floor: the dragon dies standing on them, the trap itself does nothing.
#pragma once

#include <vector>

#include "dragon/terrain.h"
#include "traps/trap.h"

namespace cm {

class obj_speertrap : public Trap {
 public:
  static constexpr const char* kName = "obj_speertrap";
  // Cycle positions that matter; the frame shown is the position.
  static constexpr int kReady = 10;   // the hold before the thrust starts
  static constexpr int kThrust = 11;  // the spear shoots out: deadly from here
  static constexpr int kOut = 12;     // fully out: the deadly hold starts
  static constexpr int kEnd = 15;     // back to 0 and the long rest
  static constexpr int kFrames = 15;
  // The kill segment, from the position: the spear's line when it is out.
  static constexpr rt::Vec2 kZoneA{15, 65}, kZoneB{45, 65};

  void on_create() override;
  void describe(FieldList& f) const override;

  double var_sleeptime1 = 3;    // seconds of rest at the end of each cycle
  double var_sleeptime2 = 1;    // seconds held before the thrust
  double var_sleeptime3 = 0.5;  // seconds held with the spear out
  bool var_smash = false;       // the kill segment is live

  // Where the countdown marker and the click feedback stand, by orientation.
  rt::Vec2 marker_point() const;
  rt::Vec2 feedback_point() const;

 protected:
  void cycle() override;
  void idle_step() override { strike(); }
  bool accepts(int tool) const override;
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;
  // Jammed, or its thrust dropped by the wand: the lamp goes cold.
  void draw_trap(rt::Painter& p) override;

 private:
  // While the spear is out, whatever the trap is doing: one dragon a step.
  void strike();
  std::vector<rt::Entity*> hits_;
  const rt::Art* cold_lamp_ = nullptr;
};

// The level tokens: they hold the trap's parameters and make it at the
// start of the level's first frame.
class SpeertrapSpawner : public TrapSpawner {
 public:
  void on_create() override;
  void describe(FieldList& f) const override;
  double sleeptime1 = 3, sleeptime2 = 1, sleeptime3 = 0.5;  // seconds
  double screwdriver = 16;                                  // seconds
  double start_cd = 1;                                      // seconds before the first cycle

 protected:
  void spawn() override;
  virtual int orientation() const = 0;
  virtual const char* art_name() const = 0;
};

// Mounted on the left, thrusting right.
class obj_speertrap_left : public SpeertrapSpawner {
 public:
  static constexpr const char* kName = "obj_speertrap_left";

 protected:
  int orientation() const override { return 1; }
  const char* art_name() const override { return "spr_speertrap_left"; }
};

// Mounted on the right, thrusting left.
class obj_speertrap_right : public SpeertrapSpawner {
 public:
  static constexpr const char* kName = "obj_speertrap_right";

 protected:
  int orientation() const override { return 2; }
  const char* art_name() const override { return "spr_speertrap_right"; }
};

// Spikes: art only; what they do is the dragon's floor rule.
class obj_spike : public TerrainPiece {
 public:
  static constexpr const char* kName = "obj_spike";
};

}  // namespace cm
