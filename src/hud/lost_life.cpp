/*
 * Lifts the heart faster and faster, keeps it opaque for six steps, then fades it and asks for the
 * map screen.
 */
#include "hud/lost_life.h"

#include <algorithm>

#include "core/screen_names.h"
#include "widgets/text_outline.h"

namespace cm {

void obj_lost_life::describe(FieldList& f) const {
  f.add("var_step", var_step);
  f.add("var_shadow_angle", var_shadow_angle);
  f.add("var_vspeed", var_vspeed);
  f.add("var_alpha", var_alpha);
}

void obj_lost_life::on_create() {
  set_art("spr_lost_life");
  set_scale(kScale, kScale);
  set_collidable(false);
  depth = depth::dialog_button - 10;  // over the dialog that made it
}

void obj_lost_life::on_step() {
  // Runs paused or not: the dialogs under it hold the level.
  ++var_step;
  var_vspeed += 0.5;
  // The speed grows before the move, so the first steps rise 0.5, 1 and 1.5 units.
  move_by(0, -var_vspeed);
  var_shadow_angle += 1.6;
  if (var_step < 7) return;
  if (var_alpha > 0) {
    // Fourteen steps, 7 to 20, bring alpha from 1 to about -0.05; step 21 then changes the screen.
    var_alpha -= 0.075;
  } else if (!leaving_) {
    // Set first, so further steps cannot request the screen change again.
    leaving_ = true;
    world().goto_screen(rm_menu);
  }
}

void obj_lost_life::on_draw(rt::Painter& p) {
  // The fade ends slightly below zero, which must not reach the drawing calls.
  const double a = std::max(0.0, var_alpha);
  if (art()) {
    draw_shadow(p, art(), 0, x(), y(), kScale * 0.9, kScale * 0.9, 0, rt::kWhite, a, var_shadow_angle, 8,
                rt::Color::rgb(0x0A0E1C), 0.4 * a);
    rt::ArtDraw d;
    d.xscale = d.yscale = kScale;
    d.alpha = a;
    p.draw_art(art(), 0, x(), y(), d);
  }
  const TextStyle style(p, font_large);
  draw_text_outline(p, x(), y() + 2, "-1", 2, rt::kWhite, a, rt::Color::rgb(0x3A0A0A), 0.8 * a);
}

}  // namespace cm
