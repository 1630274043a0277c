// The pattern every trap and mechanism follows: a cycle counted in game
// steps that stands still while paused, a rest timer and a wrench block that
// both hold it idle, the wand's speed toggle, the wrench block with its
// countdown marker, and the lesson sparkle. A family holds only its own
// cycle and answers which tools it takes (ToolTarget).
#pragma once

#include <cmath>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/tool_target.h"

namespace cm {

class Trap : public ToolTarget<> {
 public:
  void on_step() final;
  void on_draw(rt::Painter& p) override;
  void on_destroy() override;
  void describe(FieldList& f) const override;

  int var_cd = 0;                         // rests until this game step; 0: not resting
  int var_blocked = 0;                    // blocked by the wrench until this game step; 0: not blocked
  double var_screwdriver = 16;            // seconds of one wrench block
  double var_speed1 = 0, var_speed2 = 0;  // the wand's two settings, the first the faster
  double var_speed = 0;
  int var_step = 0;  // position in the cycle
  SoundHandle var_snd, var_snd_wrench;
  rt::Handle var_smoke;  // the countdown marker of the block
  int var_orientation = 1;

  bool resting() const { return var_cd != 0; }
  bool blocked() const { return var_blocked != 0; }
  bool idle() const { return resting() || blocked(); }

 protected:
  // One step of the cycle, when neither resting nor blocked.
  virtual void cycle() = 0;
  // A step while resting or blocked (what stays live then).
  virtual void idle_step() {}

  // Rests for this many seconds from now (rounded up to whole steps).
  void rest_seconds(double s);
  void rest_steps(int n) { var_cd = g().gamestep + n; }

  // The common wrench block: refused while a block has more than a second
  // left. `marker` is where the countdown marker stands, from the position.
  bool wrench_ready() const { return var_blocked <= g().gamestep + g().stepspersec; }
  void wrench_block(rt::Vec2 marker);
  // Ends the block at once (the marker goes in the same step).
  void end_block();
  // The cycle sound through a block: paused by default.
  virtual void block_sound();
  virtual void unblock_sound();

  // The wand's toggle between `first` (faster) and `second`, shown by a
  // speed icon at `icon` from the position. Returns true when it slowed.
  bool toggle(double& current, double first, double second, rt::Vec2 icon);
  bool toggle_speed(rt::Vec2 icon) { return toggle(var_speed, var_speed1, var_speed2, icon); }
  // After a toggle: traps whose cycle sound follows the speed set its pitch.
  virtual void speed_changed() {}

  // Lesson levels: the tools this trap sparkles for, its tint and offset.
  virtual bool sparkles_with(int) const { return false; }
  virtual rt::Color sparkle_tint() const { return {255, 160, 60}; }
  virtual rt::Vec2 sparkle_offset() const { return {0, 0}; }
  // Draws the trap itself (its art by default).
  virtual void draw_trap(rt::Painter& p) { draw_self(p); }

 private:
  bool held_by_block_ = false;  // the block paused the cycle sound
};

// The countdown marker beside a blocked trap: its calm look, its last-third
// look, and the digits 3, 2, 1 in the last three seconds.
class obj_blockedtrap : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_blockedtrap";
  static constexpr int kFrames = 35;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override {
    f.add("var_parent", var_parent), f.add("var_step", var_step), f.add("var_countdown_step", var_countdown_step),
        f.add("var_late", var_late);
  }
  rt::Handle var_parent;
  int var_step = 0;
  int var_countdown_step = -1;
  bool var_late = false;  // in the block's last third: the second look

 private:
  const rt::Art* calm_ = nullptr;
  const rt::Art* late_ = nullptr;
};

// A level token that only holds a trap's parameters: at the start of the
// level's first frame it makes the working trap at its place and goes.
class TrapSpawner : public LevelEntity {
 public:
  void on_create() override { set_collidable(false), visible = false; }
  void on_begin_step() final;

 protected:
  virtual void spawn() = 0;
};

void register_trap_kinds(rt::Kinds& k);

}  // namespace cm
