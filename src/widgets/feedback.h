// The two short animations a tool effect shows: the click feedback where a
// tool took effect, and the speed icons that follow what the wand sped up or
// slowed down.
#pragma once

#include "core/game_entity.h"

namespace cm {

// A 20-frame burst; it holds still while the level is paused.
class obj_clickfeedback : public LevelEntity {
 public:
  static constexpr const char* kName = "obj_clickfeedback";
  static constexpr int kLength = 20;
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  int var_step = 0;
};

// Shows frame var_step, follows its entity at the offset and is gone after
// 24 frames; it runs on through a pause.
class SpeedIcon : public GameEntity {
 public:
  static constexpr int kLength = 24;
  void describe(FieldList& f) const override {
    f.add("var_follow", var_follow), f.add("var_offset_x", var_offset_x), f.add("var_offset_y", var_offset_y),
        f.add("var_orientation", var_orientation), f.add("var_step", var_step);
  }
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  rt::Handle var_follow;
  double var_offset_x = 0, var_offset_y = 0;
  int var_orientation = 1;  // 1 as drawn, anything else turned by 180 degrees
  int var_step = 0;

 protected:
  virtual const char* art_name() const = 0;
};

class obj_feedback_slowdown : public SpeedIcon {
 public:
  static constexpr const char* kName = "obj_feedback_slowdown";

 protected:
  const char* art_name() const override { return "spr_feedback_slowdown"; }
};

class obj_feedback_speedup : public SpeedIcon {
 public:
  static constexpr const char* kName = "obj_feedback_speedup";

 protected:
  const char* art_name() const override { return "spr_feedback_speedup"; }
};

// A click feedback at (x, y).
obj_clickfeedback* spawn_clickfeedback(rt::World& w, double x, double y);
// Kind 1 a slow-down icon, kind 2 a speed-up icon, following `e` at (dx, dy).
// Returns 1, or 0 (and creates nothing) for any other kind.
int spawn_speedicon(GameEntity& e, double dx, double dy, int orientation, int kind);

void register_feedback_kinds(rt::Kinds& k);

}  // namespace cm
