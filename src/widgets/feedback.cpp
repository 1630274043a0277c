/*
 * Plays two short effects by counting steps and showing the frame of the same number. The spawn
 * functions create them; each then removes itself when its count reaches kLength, so callers need
 * not keep the result.
 */
#include "widgets/feedback.h"

namespace cm {

void obj_clickfeedback::on_create() {
  set_art("spr_clickfeedback");
  set_collidable(false);
  depth = depth::effects;
}

void obj_clickfeedback::on_step() {
  if (g().pause) return;
  // Steps 1 to 19 set frames 1 to 19 and the twentieth removes it; paused steps were turned away
  // above and do not count.
  if (++var_step >= kLength) return destroy();
  set_frame(var_step);
}

void SpeedIcon::on_create() {
  set_art(art_name());
  set_collidable(false);
  depth = depth::effects;
}

void SpeedIcon::on_step() {
  // Made by a tap, it shows frame 0 first and steps from the next frame on.
  if (++var_step >= kLength) return destroy();
  set_frame(var_step);
  // If the followed entity can no longer be found, the icon stays at its last place and plays to
  // its end.
  if (rt::Entity* e = world().get(var_follow)) set_pos(e->x() + var_offset_x, e->y() + var_offset_y);
}

void SpeedIcon::on_draw(rt::Painter& p) {
  if (!art()) return;
  rt::ArtDraw d;
  d.angle = var_orientation == 1 ? 0 : 180;
  d.alpha = alpha;
  p.draw_art(art(), frame_index(), x(), y(), d);
}

obj_clickfeedback* spawn_clickfeedback(rt::World& w, double x, double y) { return w.create<obj_clickfeedback>(x, y); }

int spawn_speedicon(GameEntity& e, double dx, double dy, int orientation, int kind) {
  SpeedIcon* icon = nullptr;
  // At its place at once: it is drawn before its first step.
  if (kind == 1)
    icon = e.world().create<obj_feedback_slowdown>(e.x() + dx, e.y() + dy);
  else if (kind == 2)
    icon = e.world().create<obj_feedback_speedup>(e.x() + dx, e.y() + dy);
  // An unknown kind leaves icon null, so the fields below must not be touched.
  if (!icon) return 0;
  icon->var_follow = e.handle();
  icon->var_offset_x = dx;
  icon->var_offset_y = dy;
  icon->var_orientation = orientation;
  return 1;
}

void register_feedback_kinds(rt::Kinds& k) {
  k.add<obj_clickfeedback>();
  k.add<obj_feedback_slowdown>();
  k.add<obj_feedback_speedup>();
}

}  // namespace cm
