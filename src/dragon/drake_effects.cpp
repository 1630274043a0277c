#include "dragon/drake_effects.h"

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/terrain.h"
#include "hud/text_outline.h"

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

void DyingAnimation::on_create() {
  set_art(art_name());
  set_collidable(false);
  depth = depth::normal - 1;
  set_frame(0);
  play_sound(world(), sound(), 0);
}

void DyingAnimation::set_dir(int dir) {
  var_dir = dir;
  set_scale(dir == 2 ? -1 : 1, 1);
}

void DyingAnimation::on_step() {
  if (g().pause) return;
  if (++var_step >= length()) return destroy();
  set_frame(var_step);
}

DyingAnimation* spawn_dying_animation(rt::World& w, int dieani, double x, double y, int dir) {
  DyingAnimation* d = nullptr;
  switch (dieani) {
    case 2: d = w.create<obj_drake_dying2>(x, y); break;
    case 3: d = w.create<obj_drake_dying1>(x, y); break;
    case 4: d = w.create<obj_drake_dying4>(x, y); break;
    default: d = w.create<obj_drake_dying3>(x, y); break;
  }
  d->set_dir(dir);
  // A dragon that died against walls (stuck between two, or killed beside
  // one) falls apart inside its gap: the posts stay in front of it. The probe
  // is its body, clear of the floor under its feet.
  const rt::KindId walls = rt::kinds().id(kTerrainWall);
  const rt::Rect body{x - 22, y - obj_drake::kClickH, x + 22, y - 4};
  if (walls >= 0 && w.collide_rect(walls, body, true)) d->depth = depth::behind_terrain;
  return d;
}

void register_drake_effect_kinds() {
  auto& k = rt::kinds();
  k.add<obj_shield>();
  k.add<obj_drake_shadow>();
  k.add<obj_icecrush>();
  k.add<obj_landing>();
  k.add<obj_effects_smoke1>();
  k.add<obj_effects_xplosion1>();
  k.add<obj_drake_dying1>();
  k.add<obj_drake_dying2>();
  k.add<obj_drake_dying3>();
  k.add<obj_drake_dying4>();
}

}  // namespace cm
