// Blade traps: a mount under the ceiling with a long pendulum blade that
// lifts to one side, rests, winds up a little further and swings back
// through the bottom. The blade kills by contact: every dragon tests it
// itself, whatever the trap is doing. Two mirrored kinds share one class.
#pragma once

#include "traps/trap.h"

namespace cm {

class BladeTrap : public Trap {
 public:
  // Phases of the cycle.
  enum Phase : int {
    lift = 1,    // rising to 80 degrees
    windup = 2,  // on to 100 degrees, after the rest at 80
    strike = 3,  // swinging back to -20 degrees, after the rest at 100
  };

  void on_create() override;
  void on_level_placed() override;
  void on_destroy() override;
  void describe(FieldList& f) const override;

  double var_sleeptime1_1 = 2.5, var_sleeptime1_2 = 5;    // rest after the lift, fast / slow (seconds)
  double var_sleeptime3_1 = 0.2, var_sleeptime3_2 = 0.4;  // rest after the wind-up
  double var_sleeptime2_1 = 0.4, var_sleeptime2_2 = 0.8;  // rest after the strike
  int var_phase = lift;
  double var_angle = 0;               // the blade's rotation, in this kind's own sign
  bool var_snd_played = false;        // this wind-up's swing sound has started
  bool var_first_snd_played = false;  // the start sound, once per trap
  rt::Handle bladeobj;

  bool fast() const { return var_speed == var_speed1; }
  // The trap's art frame, its cog turned by the blade.
  int mount_frame() const;
  // Whether the blade shows its hot edge: winding up, poised or striking.
  bool about_to_strike() const;

  // The blade's pivot from the trap's position.
  virtual rt::Vec2 pivot() const = 0;

  static constexpr double kPitchFast = 3.25, kPitchSlow = 1;
  static constexpr int kCogFrames = 8;

 protected:
  // 1 for the left kind, -1 for its mirror image.
  virtual double sign() const = 0;
  virtual const char* art_name() const = 0;

  void cycle() override;
  void idle_step() override { swing_ = 0; }
  bool accepts(int tool) const override;
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;
  void speed_changed() override;
  bool sparkles_with(int tool) const override { return tool == tool_wand || tool == tool_wrench; }
  rt::Color sparkle_tint() const override { return {255, 120, 70}; }
  void draw_trap(rt::Painter& p) override;

 private:
  void turn_blade();
  double swing_ = 0;  // degrees the blade swung back in the last step (its smear)
  const rt::Art* swoosh_ = nullptr;
};

class obj_trap1_left : public BladeTrap {
 public:
  static constexpr const char* kName = "obj_trap1_left";
  rt::Vec2 pivot() const override { return {14, 6}; }

 protected:
  double sign() const override { return 1; }
  const char* art_name() const override { return "spr_trap1_left"; }
};

class obj_trap1_right : public BladeTrap {
 public:
  static constexpr const char* kName = "obj_trap1_right";
  rt::Vec2 pivot() const override { return {53, 6}; }

 protected:
  double sign() const override { return -1; }
  const char* art_name() const override { return "spr_trap1_right"; }
};

// The blade: its art is its kill shape, turned about the pivot. A press on
// it is a press on its trap.
class obj_trap1_blade : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_trap1_blade";
  static constexpr int kFrameCold = 0, kFrameHot = 1;
  void on_create() override;
  void on_press() override;
  void describe(FieldList& f) const override { f.add("trapobj", trapobj); }
  rt::Handle trapobj;
};

}  // namespace cm
