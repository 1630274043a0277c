/*
 * Shows how many stars a locked level still needs. On creation the panel copies the level number
 * and the shortfall from the globals, then adds its dark background and the OK button as parts.
 * Drawing uses those two copies, and the button closes the dialog.
 */
#include "menu/not_enough_stars.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "menu/level_start.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {
constexpr double kHeadingY = 48, kNeedY = 108, kCountY = 160, kUnlockY = 222;
constexpr double kOkX = 130, kOkY = 286, kTextW = 350;
const rt::Color kInk = rt::Color::rgb(0x4A2A14);
const rt::Color kDeepInk = rt::Color::rgb(0x2A160C);
}  // namespace

std::string missing_stars_text(const Globals& g, int missing) {
  // Just 1 takes the singular: 0 and 4 both take the plural. Nothing is put between number and
  // word, so the text itself must bring the space.
  return std::to_string(missing) + g.text(missing == 1 ? txt::star : txt::stars);
}

void obj_notenoughstars::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("var_lvl", var_lvl);
  f.add("var_missing", var_missing);
}

void obj_notenoughstars::on_create() {
  const Globals& gl = g();
  var_lvl = gl.selected_lvl;
  // Needs lvl_settings to hold the selected level already. A level asking 30 stars with 26 earned
  // gives 4.
  var_missing = gl.lvl_settings.lvl_needstars - gl.status_totalstars;
  open<obj_lvlselect_blackbg>("spr_notenoughstars");
  add_part<obj_notenoughstars_close>(kOkX, kOkY);
  play_music(world(), Snd::menu_music, 1);
}

void obj_notenoughstars::draw_content(rt::Painter& p, rt::Vec2 c) {
  const Globals& gl = g();
  const double cx = x();
  {
    const TextStyle style(p, font_large);
    draw_text_outline(p, cx, c.y + kHeadingY, gl.text(txt::level) + std::to_string(var_lvl), 2,
                      rt::Color::rgb(0xFFE27A), 1, kDeepInk, 0.9);
  }
  const TextStyle style(p, font_medium);
  draw_fitted(p, cx, c.y + kNeedY, gl.text(txt::you_still_need), kTextW, 1, kInk, rt::kWhite, 0.2);
  {
    // The block limits the large font to the count; the line after it is medium again.
    const TextStyle big(p, font_large);
    draw_text_outline(p, cx, c.y + kCountY, missing_stars_text(gl, var_missing), 2, rt::Color::rgb(0xFFD447), 1,
                      kDeepInk, 0.8);
  }
  draw_fitted(p, cx, c.y + kUnlockY, gl.text(txt::to_unlock_this_level), kTextW, 1, kInk, rt::kWhite, 0.2);
}

void obj_notenoughstars_close::on_create() {
  set_art("spr_notenoughstars_close");
  caption = g().text(txt::ok);
}

void obj_notenoughstars_close::on_click() {
  play_sound(world(), Snd::tap, 0);
  close_dialog();
}

}  // namespace cm
