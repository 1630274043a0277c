#include "shell/start_screen.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "shell/quit_dialog.h"
#include "shell/screens.h"

namespace cm {

void obj_bg_gamestart::on_create() {
  set_art("spr_bg_gamestart");
  depth = depth::background;
  set_collidable(false);
}

void obj_bg_gamestart::on_draw(rt::Painter& p) {
  if (!art()) return;
  const double w = world().room_w(), h = w * 0.75;
  rt::ArtDraw d;
  d.opaque = true;
  p.draw_art_stretched(art(), 0, 0, (world().room_h() - h) / 2, w, h, d);
}

void obj_logo::on_create() {
  set_art("spr_logo");
  set_collidable(false);
}

void obj_startgame::on_create() {
  set_art("spr_startgame");
  caption = g().text(txt::play);
  caption_font = font_large;
  play_music(world(), Snd::title_music, 1);
}

bool obj_startgame::active() const { return !quit_dialog_open(world()); }

void obj_startgame::on_click() {
  play_unmanaged_sound(world(), Snd::start_button);
  world().goto_screen(rm_menu);
}

void obj_startgame::on_back() {
  if (!quit_dialog_open(world())) open_quit_dialog(world());
}

void enter_gamestart(rt::World& w) {
  const double cx = w.room_w() / 2, cy = w.room_h() / 2;
  w.create<obj_bg_gamestart>(0, 0);
  w.create<obj_logo>(cx, 35);
  w.create<obj_startgame>(cx, cy + 115);
}

}  // namespace cm
