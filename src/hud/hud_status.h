// The HUD column under the tool bar: the star progress bar, the coin balance
// and the decoration at the bottom.
#pragma once

#include "core/game_entity.h"

namespace cm {

// The frame of the bar; it builds the bar's other parts.
class obj_lvlstatus : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlstatus";
  void describe(FieldList& f) const override { f.add("bar", bar); }
  void on_create() override;
  void on_step() override;
  rt::Handle bar;
};

// The fill: its horizontal scale is the filled fraction of the bar.
class obj_lvlstatus_progress : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlstatus_progress";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

// A marker of the 1-star or 2-star threshold on the bar.
class obj_lvlstatus_beam : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlstatus_beam";
  void on_create() override;
};

class obj_lvlstatus_frame : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlstatus_frame";
  void on_create() override;
};

// Frame 0 dark, 1 lit; lights once its threshold is reached, with the star sound.
class obj_lvlstatus_star : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlstatus_star";
  void describe(FieldList& f) const override { f.add("goal_index", goal_index); }
  void on_create() override;
  void on_step() override;
  int goal_index = 1;
};

class obj_coinstatus : public GameEntity {
 public:
  static constexpr const char* kName = "obj_coinstatus";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

class obj_hud_deco : public GameEntity {
 public:
  static constexpr const char* kName = "obj_hud_deco";
  void on_create() override;
};

// Filled fraction for `rescued` dragons: rescued / thresholds[3], at most 1.
double bar_fraction(const Globals& g, int rescued);

void register_status_kinds(rt::Kinds& k);

}  // namespace cm
