/*
 * Holds the level behind a title and a Continue button. Creating the hold adds the overlay and the
 * button and silences the level; Continue or the back key then runs close, which releases the
 * overlay and destroys the hold, and on_destroy removes the button and brings the audio back.
 */
#include "hud/pause_hold.h"

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "widgets/dim_overlay.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// Centre of the title and the button, from the play field's left edge.
constexpr double kCentreX = 400, kTitleY = 280, kButtonY = 400;

double field_left(const Globals& g) { return g.room_xoffset / g.U; }

}  // namespace

void obj_pausehold::on_create() {
  depth = depth::dialog;
  set_collidable(false);
  rt::World& w = world();
  var_blackbgobj = w.create<obj_pausemenu_black>(0, 0)->handle();
  auto* b = w.create<obj_pausehold_continue>(field_left(g()) + kCentreX, kButtonY);
  // The button finds its hold through this handle at each click; if the hold is gone, the click
  // only sounds.
  b->var_parentobj = handle();
  var_continuebtn = b->handle();
  pause_all_sounds(w);
  pause_music(w);
}

void obj_pausehold::close() {
  if (auto* black = world().get<obj_pausemenu_black>(var_blackbgobj)) black->release();
  destroy();
}

// Audio resumes here rather than in close, which ties it to the end of the hold itself.
void obj_pausehold::on_destroy() {
  world().destroy(var_continuebtn);
  resume_all_sounds(world());
  resume_music(world());
}

void obj_pausehold::on_draw(rt::Painter& p) {
  const TextStyle style(p, font_huge);
  draw_text_outline(p, field_left(g()) + kCentreX, kTitleY, g().text(txt::pause), 3, rt::kWhite, 1,
                    rt::Color::rgb(0x2A160C), 0.9);
}

void obj_pausehold_continue::on_create() {
  set_art("spr_hud_continue");
  depth = depth::dialog_button;
  caption = g().text(txt::continue_text);
  caption_font = font_large;
}

void obj_pausehold_continue::on_click() {
  play_unmanaged_sound(world(), Snd::button_click);
  if (auto* hold = world().get<obj_pausehold>(var_parentobj)) hold->close();
}

void open_pause_menu(rt::World& w) {
  // The full pause menu replaces this hold when it is part of the game.
  w.create<obj_pausehold>(0, 0);
}

void register_pause_kinds(rt::Kinds& k) {
  k.add<obj_pausehold>();
  k.add<obj_pausehold_continue>();
}

}  // namespace cm
