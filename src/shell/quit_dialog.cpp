#include "shell/quit_dialog.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "widgets/text_outline.h"

namespace cm {

void obj_quit_confirm::on_create() {
  open<obj_quit_black>("spr_quit_confirm");
  overlay_fades = false;  // closing is immediate
  add_part<obj_quit_confirm_yes>(-10, 175);
  add_part<obj_quit_confirm_no>(238, 175);
}

void obj_quit_confirm::draw_content(rt::Painter& p, rt::Vec2 corner) {
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x(), corner.y + 95, g().text(txt::do_you_really_want), 1, rt::Color::rgb(0x4A2A14), 1,
                    rt::kWhite, 0.2);
}

void obj_quit_confirm_yes::on_create() {
  set_art("spr_quit_confirm_yes");
  caption = g().text(txt::quit);
  caption_font = font_medium;
}

void obj_quit_confirm_yes::on_click() {
  // Ends at once; nothing is saved here (every change was saved when it happened).
  world().quit();
}

void obj_quit_confirm_no::on_create() {
  set_art("spr_quit_confirm_no");
  caption = g().text(txt::continue_playing);
  // Two lines: a smaller face keeps them on the button's face.
  caption_font = caption.find('#') == std::string::npos ? font_medium : font_small;
}

void obj_quit_confirm_no::on_click() {
  play_unmanaged_sound(world(), Snd::button_click);
  close_dialog();
}

bool quit_dialog_open(const rt::World& w) { return w.count<obj_quit_black>() > 0; }

void open_quit_dialog(rt::World& w) { w.create<obj_quit_confirm>(w.room_w() / 2, w.room_h() / 2 - 10); }

}  // namespace cm
