#include "shell/quit_dialog.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "widgets/text_outline.h"

namespace cm {

void obj_quit_confirm::on_create() {
  set_art("spr_quit_confirm");
  depth = depth::dialog;
  rt::World& w = world();
  var_black = w.create<obj_quit_black>(0, 0)->handle();
  const double left = x() - (art() ? art()->ox : 0), top = y() - (art() ? art()->oy : 0);
  var_yes = w.create<obj_quit_confirm_yes>(left - 10, top + 175)->handle();
  auto* no = w.create<obj_quit_confirm_no>(left + 238, top + 175);
  no->var_parent = handle();
  var_no = no->handle();
}

void obj_quit_confirm::on_destroy() {
  // Closing is immediate: no fade-out.
  world().destroy(var_black);
  world().destroy(var_yes);
  world().destroy(var_no);
}

void obj_quit_confirm::on_back() { destroy(); }

void obj_quit_confirm::on_draw(rt::Painter& p) {
  draw_self(p);
  if (!art()) return;
  const double top = y() - art()->oy;
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x(), top + 95, g().text(txt::do_you_really_want), 1, rt::Color::rgb(0x4A2A14), 1, rt::kWhite,
                    0.2);
}

void obj_quit_confirm_yes::on_create() {
  set_art("spr_quit_confirm_yes");
  depth = depth::dialog_button;
  caption = g().text(txt::quit);
  caption_font = font_medium;
}

void obj_quit_confirm_yes::on_click() {
  // Ends at once; nothing is saved here (every change was saved when it happened).
  world().quit();
}

void obj_quit_confirm_no::on_create() {
  set_art("spr_quit_confirm_no");
  depth = depth::dialog_button;
  caption = g().text(txt::continue_playing);
  // Two lines: a smaller face keeps them on the button's face.
  caption_font = caption.find('#') == std::string::npos ? font_medium : font_small;
}

void obj_quit_confirm_no::on_click() {
  play_unmanaged_sound(world(), Snd::button_click);
  world().destroy(var_parent);
}

bool quit_dialog_open(const rt::World& w) { return w.count<obj_quit_black>() > 0; }

void open_quit_dialog(rt::World& w) { w.create<obj_quit_confirm>(w.room_w() / 2, w.room_h() / 2 - 10); }

}  // namespace cm
