// Highlight sparkles: in lesson levels they mark what the selected tool can
// act on, rising and fading over 40 frames.
#pragma once

#include "core/game_entity.h"

namespace cm {

class obj_tutorial_highlight : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tutorial_highlight";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  void describe(FieldList& f) const override {
    f.add("var_step", var_step), f.add("var_dir", var_dir), f.add("var_rot", var_rot);
  }

  int var_step = 0;
  int var_dir = 1;
  double var_rot = 180;
  rt::Color var_color{255, 240, 80};
};

// One sparkle at a random whole-unit point of the entity's art area, moved by (dx, dy).
obj_tutorial_highlight* spawn_highlight(GameEntity& e, rt::Color tint, double dx, double dy);

// Every fourth game step of a running level: time for targets to sparkle.
bool highlight_due(const Globals& g);

void register_highlight_kinds(rt::Kinds& k);

}  // namespace cm
