/*
 * Stands in for the shop with a closed door, the lives, the coins and a way back to the map.
 * Entering creates two objects: one draws the whole screen and keeps the lives up to date, the
 * other is the back button. The button and the device back key lead to the same screen.
 */
#include "menu/shop_door.h"

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "menu/lives.h"
#include "persistence/save_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {
// From the play field's left edge.
constexpr double kDoorX = 512, kDoorY = 360, kCountersY = 650, kBackX = 70, kBackY = 700;
// Screen offset turned into play-field units: an offset of 200 at U = 2 gives 100, so the door
// stands at x = 612.
double field_left(const Globals& g) { return g.room_xoffset / g.U; }
}  // namespace

void obj_igshop_door::on_create() {
  set_collidable(false);
  depth = depth::background;
  play_music(world(), Snd::menu_music, 1);
}

// Brings the lives up to date every step, so the count and timer drawn below keep moving while the
// player waits here.
void obj_igshop_door::on_step() { lives_now(world(), g()); }

void obj_igshop_door::on_back() {
  play_sound(world(), Snd::back, 0);
  world().goto_screen(rm_menu);
}

void obj_igshop_door::on_draw(rt::Painter& p) {
  rt::World& w = world();
  const Globals& gl = g();
  // The start screen's hall, darkened, behind a shut shop door.
  if (const rt::Art* bg = w.art("spr_bg_gamestart")) {
    // The picture keeps a 4:3 shape at full width and is centred vertically: a 1280 x 720 room
    // gives a height of 960 and a top of -120.
    const double bw = w.room_w(), bh = bw * 0.75;
    rt::ArtDraw d;
    d.opaque = true;
    p.draw_art_stretched(bg, 0, 0, (w.room_h() - bh) / 2, bw, bh, d);
  }
  p.fill_rect(rt::Rect{0, 0, w.room_w(), w.room_h()}, rt::kBlack, 0.55);
  const double left = field_left(gl);
  if (const rt::Art* door = w.art("spr_igshop_closed")) p.draw_art(door, 0, left + kDoorX, kDoorY, rt::ArtDraw{});
  if (const rt::Art* heart = w.art("spr_lost_life")) {
    rt::ArtDraw d;
    d.xscale = d.yscale = 0.6;
    p.draw_art(heart, 0, left + 340, kCountersY, d);
  }
  const TextStyle style(p, font_large, rt::HAlign::left);
  const rt::Color ink = rt::Color::rgb(0x140A04);
  std::string lives = std::to_string(gl.lives);
  if (gl.lives < kMaxLives) lives += "  " + life_clock_text(seconds_to_next_life(w, gl));
  draw_text_outline(p, left + 380, kCountersY, lives, 2, rt::kWhite, 1, ink, 0.8);
  if (const rt::Art* coin = w.art("spr_lvlselect_coin")) p.draw_art(coin, 0, left + 668, kCountersY, rt::ArtDraw{});
  draw_text_outline(p, left + 696, kCountersY, std::to_string(gl.status_coins), 2, rt::Color::rgb(0xFFD447), 1, ink,
                    0.8);
}

void obj_igshop_back::on_create() {
  set_art("spr_igshop_back");
  depth = depth::dialog_button;
}

void obj_igshop_back::on_click() {
  play_unmanaged_sound(world(), Snd::back);
  world().goto_screen(rm_menu);
}

void enter_igshop(rt::World& w) {
  const Globals& g = *static_cast<Globals*>(w.user);
  // The door stays at 0,0 because it draws in room coordinates itself; the button needs the
  // field's edge added.
  w.create<obj_igshop_door>(0, 0);
  w.create<obj_igshop_back>(field_left(g) + kBackX, kBackY);
}

}  // namespace cm
