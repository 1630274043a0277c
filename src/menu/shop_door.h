// The game shop's place until the shop itself is part of the game: the
// screen every way into the shop leads to, with its door shut, the lives
// (regenerating, with the time to the next one) and coins, and the way back
// to the level map.
#pragma once

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

class obj_igshop_door : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_door";
  void on_create() override;
  void on_step() override;
  void on_back() override;
  void on_draw(rt::Painter& p) override;
};

class obj_igshop_back : public PushButton {
 public:
  static constexpr const char* kName = "obj_igshop_back";
  void on_create() override;

 protected:
  void on_click() override;
};

void enter_igshop(rt::World& w);

}  // namespace cm
