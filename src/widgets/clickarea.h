// Click area: an invisible rectangle that passes every press inside it (edges
// included) to its owner's pressed handler, enlarging the owner's hit region.
#pragma once

#include "core/game_entity.h"

namespace cm {

class obj_clickarea : public GameEntity {
 public:
  static constexpr const char* kName = "obj_clickarea";
  void on_create() override;
  void on_global_press() override;

  rt::Handle var_owner;
  double var_width = 0, var_height = 0;
};

// A click area centred on the owner's position plus (dx, dy). An owner that
// moves sets the area's position itself; one that is removed removes it.
obj_clickarea* add_clickarea(GameEntity& owner, double dx, double dy, double width, double height);

}  // namespace cm
