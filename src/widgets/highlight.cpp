/*
 * Scatters sparkles over an entity's art and animates them. Movement, ageing and removal all
 * happen in on_draw, so a sparkle advances once per draw and has no step handler.
 */
#include "widgets/highlight.h"

#include <algorithm>

namespace cm {

void obj_tutorial_highlight::on_create() {
  set_art("spr_tutorial_highlight");
  set_collidable(false);
  depth = depth::effects;
  var_dir = world().random.integer(1, 2);
  if (art()) set_frame(world().random.integer(0, art()->frames - 1));
}

void obj_tutorial_highlight::on_draw(rt::Painter& p) {
  if (g().pause) return;
  // The tint is varied on the first draw, not in on_create, because spawn_highlight sets var_color
  // only after the entity exists.
  if (var_step == 0) {
    // A little variety in the colour of each sparkle.
    for (uint8_t* c : {&var_color.r, &var_color.g, &var_color.b})
      if (*c > 10) *c = uint8_t(std::clamp(int(*c) + world().random.integer(-5, 4), 0, 255));
  }
  ++var_step;
  const double opacity = 1 - var_step * 0.025;
  // The fortieth draw brings 1 - 40 * 0.025 to zero; the small margin catches a rounding
  // remainder.
  if (opacity <= 1e-9) return destroy();
  move_by(0, -1);
  var_rot += var_dir == 1 ? 4 : -4;
  if (!art()) return;
  rt::ArtDraw d;
  // Size grows from 0.28 on the first draw to full on the fifth: 0.1 + 5 * 0.18 = 1.
  d.xscale = d.yscale = std::min(1.0, 0.1 + var_step * 0.18);
  d.angle = var_rot;
  d.tint = var_color;
  d.alpha = opacity;
  p.draw_art(art(), frame_index(), x(), y(), d);
}

obj_tutorial_highlight* spawn_highlight(GameEntity& e, rt::Color tint, double dx, double dy) {
  double left = e.x(), top = e.y(), w = 1, h = 1;
  if (const rt::Art* a = e.art()) {
    left = e.x() - a->ox * std::abs(e.xscale());
    top = e.y() - a->oy * std::abs(e.yscale());
    w = std::max(1.0, a->w * std::abs(e.xscale()));
    h = std::max(1.0, a->h * std::abs(e.yscale()));
  }
  rt::Random& r = e.world().random;
  // A width of 20.7 gives offsets 0 to 19; the minimum of 1 above keeps the upper bound from
  // falling below 0.
  const double x = std::floor(left + dx) + r.integer(0, int(w) - 1);
  const double y = std::floor(top + dy) + r.integer(0, int(h) - 1);
  auto* s = e.world().create<obj_tutorial_highlight>(x, y);
  s->var_color = tint;
  return s;
}

bool highlight_due(const Globals& g) { return !g.pause && g.gamestep % 4 == 0; }

void register_highlight_kinds(rt::Kinds& k) { k.add<obj_tutorial_highlight>(); }

}  // namespace cm
