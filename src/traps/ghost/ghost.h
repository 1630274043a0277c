// Ghosts drift about their place and kill what they touch while fully
// visible; the wand banishes one for 24 seconds. Demon doors open in a
// rhythm and kill in the middle of each opening; the wand toggles the
// rhythm, the wrench puts a door to sleep for 16 seconds.
#pragma once

#include "traps/trap.h"

namespace cm {

class obj_ghost : public ToolTarget<> {
 public:
  static constexpr const char* kName = "obj_ghost";
  static constexpr int kFrames = 30;
  void on_create() override;
  void on_destroy() override;
  void on_level_placed() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override;

  double var_speed = 1;
  double var_radius_x = 150, var_radius_y = 100;
  double var_sleeptime = 24;
  int var_step = 0;
  int var_cd = 0;  // end of the banishment
  double var_start_x = 0, var_start_y = 0;
  double var_target_x = 0, var_target_y = 0;
  int var_fade_to = 1;
  double opacity = 1;
  SoundHandle var_snd_loop;
  bool facing_left = false;

 protected:
  bool accepts(int tool) const override { return tool == tool_wand && opacity >= 1; }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override { return rt::Vec2{x(), y()}; }
};

class obj_demondoor : public Trap {
 public:
  static constexpr const char* kName = "obj_demondoor";
  static constexpr int kFrames = 50;
  void on_create() override;
  void describe(FieldList& f) const override;
  double var_sleeptime = 4;
  bool mirrored = false;

 protected:
  void cycle() override;
  void idle_step() override;
  void speed_changed() override;
  bool accepts(int tool) const override { return tool == tool_wand || (tool == tool_wrench && !blocked()); }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override { return rt::Vec2{x(), y() - 28}; }
  bool sparkles_with(int tool) const override { return tool == tool_wand || tool == tool_wrench; }
  rt::Color sparkle_tint() const override { return {255, 90, 60}; }
  rt::Vec2 sparkle_offset() const override { return {mirrored ? 75.0 : 0.0, 5}; }

 private:
  void wake_if_due();
  bool asleep_ = false;
  const rt::Art* awake_art_ = nullptr;
  const rt::Art* sleep_art_ = nullptr;
};

// The level tokens: each makes one demon door at its place, mirrored for
// the right-hand one, at the start of the first frame.
class DemonDoorSpawner : public TrapSpawner {
 public:
  double speed1 = 1, speed2 = 2, sleeptime = 4, screwdriver = 16, start_cd = 1;
  // The door's art, so that level construction places the spawner as the door.
  void on_create() override;
  void describe(FieldList& f) const override;

 protected:
  virtual bool mirrored() const = 0;
  void spawn() override;
};

class obj_demondoor_left : public DemonDoorSpawner {
 public:
  static constexpr const char* kName = "obj_demondoor_left";

 protected:
  bool mirrored() const override { return false; }
};

class obj_demondoor_right : public DemonDoorSpawner {
 public:
  static constexpr const char* kName = "obj_demondoor_right";

 protected:
  bool mirrored() const override { return true; }
};

}  // namespace cm
