// The level's HUD controller. It also drives the level: the clock and
// spawning at the start of every frame, the outcome at its end, paused or not.
#pragma once

#include "shell/game_entity.h"

namespace cm {

class obj_stats : public GameEntity {
 public:
  static constexpr const char* kName = "obj_stats";
  void on_create() override;
  void on_begin_step() override;
  void on_end_step() override;
  void on_draw(rt::Painter&) override {}
};

}  // namespace cm
