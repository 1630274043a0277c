#include "widgets/clickarea.h"

namespace cm {

void obj_clickarea::on_create() {
  // Not a shape of its own: it tests presses itself, so nothing else hits it.
  set_collidable(false);
  visible = false;
}

void obj_clickarea::on_global_press() {
  rt::Entity* owner = world().get(var_owner);
  if (!owner) return;
  const rt::Vec2 p = world().pointer();
  if (p.x >= x() - var_width / 2 && p.x <= x() + var_width / 2 && p.y >= y() - var_height / 2 &&
      p.y <= y() + var_height / 2)
    owner->on_press();
}

obj_clickarea* add_clickarea(GameEntity& owner, double dx, double dy, double width, double height) {
  auto* c = owner.world().create<obj_clickarea>(owner.x() + dx, owner.y() + dy);
  c->var_owner = owner.handle();
  c->var_width = width;
  c->var_height = height;
  return c;
}

}  // namespace cm
