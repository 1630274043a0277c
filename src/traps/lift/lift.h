// The moving parts of the floor: the trapdoor the wand swings open and shut,
// and the lifts (elevator up and down, platform left and right) that shuttle
// on their own, rest at each end, take the wand's two speeds and the
// wrench's 12-second block.
#pragma once

#include "dragon/drake_ties.h"
#include "traps/trap.h"

namespace cm {

class obj_trapdoor_base : public Trap {
 public:
  static constexpr const char* kName = "obj_trapdoor_base";
  static constexpr int kSwing = 12;  // steps of one swing, 7.5 degrees each
  void on_create() override;
  void on_destroy() override;
  void describe(FieldList& f) const override;

  bool var_opened = false;  // open or opening
  int var_moved = kSwing;   // steps of the current swing done
  rt::Handle var_doorobj;
  bool var_first_snd_played = false;
  rt::Handle var_clickarea;

 protected:
  void cycle() override;
  bool accepts(int tool) const override { return tool == tool_wand; }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;
  bool sparkles_with(int tool) const override { return tool == tool_wand; }
};

// The door: a floor while shut, nothing while open; presses go to its trapdoor.
class obj_trapdoor : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_trapdoor";
  void on_create() override;
  void on_press() override;
  void describe(FieldList& f) const override { f.add("var_baseobj", var_baseobj); }
  rt::Handle var_baseobj;
};

// A lift's small gearwheel, turning with its motion.
class obj_gearwheel : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_gearwheel";
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_speed", var_speed), f.add("var_dir", var_dir); }
  double var_speed = 1;  // pixels per step; 0 while the lift stands
  int var_dir = 1;       // 1 counterclockwise, 2 clockwise
};

class Lift : public Trap {
 public:
  void on_create() override;
  void on_destroy() override;
  void on_level_placed() override;
  void describe(FieldList& f) const override;

  double var_distance = 75;
  double var_sleeptime1 = 1.5, var_sleeptime2 = 3;
  int var_dir = 1;  // 1 outward, 2 back
  double var_position = 0;
  int var_mdir = 1;  // on screen: elevator 1 up, 2 down; platform 1 right, 2 left
  rt::Handle gw_obj;
  rt::Handle var_clickarea;
  SoundHandle var_snd_loop;

 protected:
  void cycle() override;
  void idle_step() override;
  void block_sound() override {}  // no cycle sound; the motor stops by itself
  void unblock_sound() override {}
  bool accepts(int tool) const override { return tool == tool_wand || (tool == tool_wrench && wrench_ready()); }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;

  virtual bool vertical() const = 0;
  virtual Snd motor() const = 0;
  virtual rt::Vec2 gear_offset() const = 0;
  virtual rt::Vec2 click_offset() const = 0;  // from the position, to the area's centre
  virtual rt::Vec2 marker_offset() const = 0;
  virtual rt::Vec2 icon_offset() const = 0;
  virtual int icon_orientation() const = 0;
  void place();

  double org_ = 0;  // var_y_org or var_x_org
};

class obj_elevator : public Lift {
 public:
  static constexpr const char* kName = "obj_elevator";
  void describe(FieldList& f) const override;

 protected:
  bool vertical() const override { return true; }
  Snd motor() const override { return Snd::elevator_loop; }
  rt::Vec2 gear_offset() const override { return {13, 5}; }
  rt::Vec2 click_offset() const override;
  rt::Vec2 marker_offset() const override { return click_offset(); }
  rt::Vec2 icon_offset() const override { return {35, -23}; }
  int icon_orientation() const override { return 1; }
};

class obj_plattform : public Lift, public MovingFloor {
 public:
  static constexpr const char* kName = "obj_plattform";
  void describe(FieldList& f) const override;
  bool carrying() const override { return !idle(); }
  double carry_speed() const override { return var_speed; }
  int carry_dir() const override { return var_mdir; }

 protected:
  bool vertical() const override { return false; }
  Snd motor() const override { return Snd::platform_loop; }
  rt::Vec2 gear_offset() const override { return {8, 56}; }
  rt::Vec2 click_offset() const override;
  rt::Vec2 marker_offset() const override { return {38, 60}; }
  rt::Vec2 icon_offset() const override { return {35, 30}; }
  int icon_orientation() const override { return var_dir; }
};

}  // namespace cm
