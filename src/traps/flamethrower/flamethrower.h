// Flamethrowers on walls, floors and ceilings: a glowing warning, then a
// fireball at a fixed interval. The fireball flies straight until it meets a
// solid piece or a dragon and bursts into an explosion; the explosion, not
// the fireball, is what kills.
#pragma once

#include "traps/trap.h"

namespace cm {

// Which way a thrower shoots, by its orientation.
enum FlameFacing : int {
  flame_right = 1,  // on a wall to its left
  flame_left = 2,   // on a wall to its right
  flame_down = 3,   // on a ceiling
  flame_up = 4,     // on a floor
};

class obj_flamethrower : public Trap {
 public:
  static constexpr const char* kName = "obj_flamethrower";
  static constexpr int kWarnAhead = 20;  // the warning shows while this many steps are left

  void on_create() override;
  void on_destroy() override;
  void describe(FieldList& f) const override;
  // Called once by its spawner: turns the thrower and gives it its tap area.
  void set_facing(int orientation);
  // Steps until the next shot: the later of the rest and the block.
  int wait() const;

  double var_sleeptime1 = 6, var_sleeptime2 = 12;  // seconds between shots, short and long
  double var_sleeptime = 6;
  double var_fireballspeed = 4;  // units per step given to each fireball
  rt::Handle var_warnobj;
  rt::Handle var_clickarea;

 protected:
  void cycle() override;
  void idle_step() override;
  bool accepts(int tool) const override;
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override;
  // The warning sound is stopped, not paused, and never comes back.
  void block_sound() override;
  void unblock_sound() override {}
  bool sparkles_with(int tool) const override { return tool == tool_wand; }
  rt::Color sparkle_tint() const override { return {255, 140, 40}; }
  void draw_trap(rt::Painter& p) override;

 private:
  void warn();
  void shoot();
  void stop_warning_sound();
  rt::Vec2 art_centre() const;

  const rt::Art* port_ = nullptr;  // the furnace port behind it, in the wall's face
  const rt::Art* heat_ = nullptr;  // the hot mouth, drawn over the thrower as a shot nears
  int last_shot_ = -1000;          // game step of the last shot, for the afterglow
};

// A fireball in flight. Presses take the wand: it bursts where it is.
class obj_fireball : public ToolTarget<> {
 public:
  static constexpr const char* kName = "obj_fireball";
  static constexpr int kBirthFrames = 4, kLoopFrames = 20;
  // Vertical fireballs pass the room's edges; this far beyond, nothing can
  // meet them any more and they go.
  static constexpr double kLostBeyond = 768;

  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void describe(FieldList& f) const override {
    f.add("var_orientation", var_orientation), f.add("var_speed", var_speed), f.add("var_step", var_step);
  }
  // Turns it the way its thrower faces (from the unturned shot point).
  void set_facing(int orientation);

  int var_orientation = flame_right;
  double var_speed = 4;
  int var_step = 0;

 protected:
  bool accepts(int tool) const override { return tool == tool_wand; }
  void apply(int tool) override;
  std::optional<rt::Vec2> feedback_at() const override { return rt::Vec2{x(), y()}; }

 private:
  bool hits_obstacle();
  rt::KindId obstacles_ = -1, drakes_ = -1;
};

// The glow and sparks at the mouth in the 20 steps before a shot.
class obj_flamethrower_warning : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_flamethrower_warning";
  static constexpr int kFrames = 20;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override { f.add("var_step", var_step), f.add("var_orientation", var_orientation); }
  int var_step = 0;
  int var_orientation = flame_right;
};

// The burst of flame and smoke at the mouth when a fireball leaves.
class obj_flamethrower_muzzlefire : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_flamethrower_muzzlefire";
  static constexpr int kFrames = 34;
  void on_create() override;
  void on_step() override;
  void describe(FieldList& f) const override { f.add("var_step", var_step), f.add("var_orientation", var_orientation); }
  void set_facing(int orientation);
  int var_step = 0;
  int var_orientation = flame_right;
};

// The level tokens: each holds a thrower's parameters and makes the thrower
// at the start of the level's first frame.
class FlamethrowerSpawner : public TrapSpawner {
 public:
  void on_create() override;
  void describe(FieldList& f) const override {
    f.add("sleeptime1", sleeptime1), f.add("sleeptime2", sleeptime2), f.add("screwdriver", screwdriver),
        f.add("start_cd", start_cd), f.add("fireballspeed", fireballspeed);
  }
  double sleeptime1 = 6, sleeptime2 = 12;  // seconds
  double screwdriver = 24;                 // seconds
  double start_cd = 2;                     // seconds before the first shot
  double fireballspeed = 4;                // units per step; a level row's fourth field

 protected:
  void spawn() override;
  virtual int orientation() const = 0;
};

class obj_flamethrower_left : public FlamethrowerSpawner {
 public:
  static constexpr const char* kName = "obj_flamethrower_left";

 protected:
  int orientation() const override { return flame_right; }
};

class obj_flamethrower_right : public FlamethrowerSpawner {
 public:
  static constexpr const char* kName = "obj_flamethrower_right";

 protected:
  int orientation() const override { return flame_left; }
};

class obj_flamethrower_top : public FlamethrowerSpawner {
 public:
  static constexpr const char* kName = "obj_flamethrower_top";

 protected:
  int orientation() const override { return flame_down; }
};

class obj_flamethrower_bottom : public FlamethrowerSpawner {
 public:
  static constexpr const char* kName = "obj_flamethrower_bottom";

 protected:
  int orientation() const override { return flame_up; }
};

// The art of a thrower facing this way.
const char* flamethrower_art(int orientation);

}  // namespace cm
