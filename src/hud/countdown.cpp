#include "hud/countdown.h"

#include <algorithm>
#include <vector>

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "hud/hud_layout.h"
#include "widgets/dim_overlay.h"

namespace cm {

namespace {

// Warm orange in a white outline, raised like the logo: a soft shadow
// falling down-right, a dark rim around a solid ember side, and a face lit
// from above (pale top, orange, a deeper lower edge).
const std::vector<rt::TextLayer>& countdown_layers() {
  using C = rt::Color;
  constexpr double band = 3.5;  // the face's lit top and deep bottom, together
  // dx, dy, extrude, grow, colour, opacity; back to front.
  static const std::vector<rt::TextLayer> layers = {
      {4, 8, 7, 10, C::rgb(0x120806), 0.3},  // shadow, its soft fringe
      {3, 6, 7, 7, C::rgb(0x120806), 0.45},  // shadow
      {0, 0, 7, 6.5, C::rgb(0x2A1208), 1},   // dark rim
      {0, 0, 7, 3, C::rgb(0xA8401A), 1},     // side
      {0, 0, band, 3, rt::kWhite, 1},        // white outline
      {0, band, 0, 0, C::rgb(0xE0521C), 1},  // deep lower edge
      {0, 0, 0, 0, C::rgb(0xFFEFA0), 1},     // lit top
      {0, 2, 0, 0, C::rgb(0xFF8A1C), 1},     // orange face
  };
  return layers;
}

}  // namespace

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

  rt::TextDraw d;
  d.font = font_huge;
  d.halign = rt::HAlign::center;
  d.valign = rt::VAlign::middle;
  d.xscale = d.yscale = var_scale * 1.6;
  d.alpha = var_alpha;
  p.draw_text_layered(g().room_xoffset / g().U + hud::kCountdownX, hud::kCountdownY, text, d, countdown_layers());

  if (var_step >= kPerText * (var_startfrom + 2)) {
    if (auto* black = world().get<obj_pausemenu_black>(var_blackbgobj)) black->release();
    play_music(world(), get_level_music(world()), 1);
    destroy();
  }
}

}  // namespace cm
