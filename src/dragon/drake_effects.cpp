#include "dragon/drake_effects.h"

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_ties.h"
#include "dragon/terrain.h"
#include "widgets/text_outline.h"

namespace cm {

void obj_shield::on_create() {
  set_art("spr_shield");
  set_collidable(false);
  depth = depth::normal - 2;  // over its dragon, behind an exit's front
  frame_speed = 0.25;
}

void obj_shield::on_step() {
  if (rt::Entity* d = world().get(drakeobj)) set_pos(d->x() + kDx, d->y() + kDy);
}

void obj_drake_shadow::on_create() {
  set_collidable(false);
  depth = depth::normal + 10;  // behind the dragons, in front of the terrain
}

void obj_drake_shadow::on_draw(rt::Painter& p) {
  const auto* d = world().get<obj_drake>(drakeobj);
  if (!d || !d->art() || !d->visible) return;
  // It fades in and out with its dragon.
  draw_shadow(p, d->art(), d->frame_index(), d->x(), d->y(), d->xscale() * 0.75, d->yscale() * 0.75, d->angle(),
              rt::kWhite, 1, 180, 13, kColor, 0.5 * d->opacity());
}

void TimedEffect::on_create() {
  set_art(art_name());
  set_collidable(false);
  depth = depth::effects;
}

void TimedEffect::on_step() {
  if (g().pause) return;
  if (++var_step >= life()) return destroy();
  set_frame(std::min(var_step, last_frame()));
}

void obj_effects_xplosion1::on_create() {
  TimedEffect::on_create();
  // Its shape is what kills: dragons and boxes test against it.
  set_collidable(true);
}

void obj_drake_dying::on_create() {
  set_art(row_.art);
  set_collidable(false);
  depth = depth::normal - 1;
  set_frame(0);
  play_sound(world(), row_.sound, 0);
}

void obj_drake_dying::set_dir(int dir) {
  var_dir = dir;
  set_scale(dir == 2 ? -1 : 1, 1);
}

void obj_drake_dying::on_step() {
  if (g().pause) return;
  if (++var_step >= length()) return destroy();
  set_frame(var_step);
}

obj_drake_dying* spawn_dying_animation(rt::World& w, int dieani, double x, double y, int dir) {
  const size_t row = dieani >= death_cut && dieani <= death_crushed ? size_t(dieani - 1) : 0;
  auto* d = static_cast<obj_drake_dying*>(w.create(w.kinds().id(kDying[row].kind), x, y));
  d->set_dir(dir);
  // A dragon that died against walls (stuck between two, or killed beside
  // one) falls apart inside its gap: the posts stay in front of it. The probe
  // is its body, clear of the floor under its feet.
  const rt::KindId walls = w.kinds().id(kTerrainWall);
  const rt::Rect body{x - 22, y - obj_drake::kClickH, x + 22, y - 4};
  if (w.collide_rect(walls, body, true)) d->depth = depth::behind_terrain;
  return d;
}

void register_drake_effect_kinds(rt::Kinds& k) {
  k.add<obj_shield>();
  k.add<obj_drake_shadow>();
  k.add<obj_icecrush>();
  k.add<obj_landing>();
  k.add<obj_effects_smoke1>();
  k.add<obj_effects_xplosion1>("", {kDrakeBlast});
  for (const obj_drake_dying::Row& row : kDying)
    k.add(row.kind, [&row] { return std::make_unique<obj_drake_dying>(row); }, "", {kDrakeDying});
}

}  // namespace cm
