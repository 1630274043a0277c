// The "-1" heart that rises and fades when a level is left with a life lost;
// when it has faded the game goes to the level map.
#pragma once

#include "core/game_entity.h"

namespace cm {

class obj_lost_life : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lost_life";
  static constexpr double kScale = 0.75;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;

  int var_step = 0;
  double var_shadow_angle = 140;
  double var_vspeed = 0;  // upward, growing every frame
  double var_alpha = 1;

 private:
  bool leaving_ = false;
};

}  // namespace cm
