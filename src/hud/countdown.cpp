#include "hud/countdown.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "hud/hud_layout.h"
#include "widgets/dim_overlay.h"
#include "widgets/text_outline.h"

namespace cm {

void obj_startcountdown::describe(FieldList& f) const {
  f.add("var_startfrom", var_startfrom);
  f.add("var_step", var_step);
  f.add("var_substep", var_substep);
  f.add("var_scale", var_scale);
  f.add("var_alpha", var_alpha);
  f.add("var_blackbgobj", var_blackbgobj);
}

void obj_startcountdown::on_create() {
  depth = depth::dialog;
  set_collidable(false);
  g().pause = true;
  auto* black = world().create<obj_pausemenu_black>(0, 0);
  black->var_al = DimOverlay::kMax;  // dark at once, no fade-in
  var_blackbgobj = black->handle();
  play_music(world(), Snd::none, 0);
  play_sound(world(), Snd::countdown, 0);
}

std::string obj_startcountdown::text_now(bool& go) const {
  go = false;
  if (var_step < kPerText) return g().text(txt::ready);
  if (var_step < kPerText * (var_startfrom + 1))
    return std::to_string(var_startfrom - (var_step - kPerText) / kPerText);
  go = true;
  return g().text(txt::go);
}

void obj_startcountdown::on_draw(rt::Painter& p) {
  bool go = false;
  const std::string text = text_now(go);
  if (text != var_lasttxt) {
    var_lasttxt = text;
    var_alpha = 1;
    var_substep = 0;
    var_scale = go ? 0.25 : 1;
  } else {
    if (!go)
      var_scale = std::max(0.1, var_scale - 0.25 * var_substep / 100.0);
    else if (var_substep <= kPerText)
      var_scale = std::max(0.1, 1 - (kPerText - var_substep) * 0.03);
    var_alpha = var_scale;
    ++var_substep;
  }
  ++var_step;

  const TextStyle style(p, font_huge);
  const double cx = g().room_xoffset / g().U + hud::kCountdownX;
  draw_text_outline_transformed(p, cx, hud::kCountdownY, text, 3, rt::Color::rgb(0xFF8A1C), var_alpha, rt::kWhite,
                                var_alpha, var_scale * 1.6, 0);

  if (var_step >= kPerText * (var_startfrom + 2)) {
    if (auto* black = world().get<obj_pausemenu_black>(var_blackbgobj)) black->release();
    play_music(world(), get_level_music(world()), 1);
    destroy();
  }
}

}  // namespace cm
