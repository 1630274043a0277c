/*
 * Turns press and release events into one click, with armed_ remembering that the press began
 * here.
 */
#include "widgets/push_button.h"

#include "widgets/text_outline.h"

namespace cm {

void PushButton::on_press() {
  if (!active() || !enabled()) return;
  armed_ = true;
  set_frame(1);
}

void PushButton::on_release() {
  const bool was_armed = armed_;
  // Disarmed before the checks, so a button disabled in mid-press does not keep its press for
  // later.
  armed_ = false;
  if (!active() || !enabled()) return;
  set_frame(0);
  if (was_armed) on_click();
}

void PushButton::on_leave() {
  // armed_ stays set: leaving, coming back and releasing still clicks.
  if (armed_) set_frame(enabled() ? 0 : 2);
}

void PushButton::on_global_release() {
  // The click relies on on_release() running before this, since armed_ is cleared here. on_click()
  // may have removed the button, hence the alive() test.
  armed_ = false;
  if (alive()) set_frame(enabled() ? 0 : 2);
}

void PushButton::on_draw(rt::Painter& p) {
  if (!active()) return;
  if (!enabled()) set_frame(2);
  draw_self(p);
  if (!caption.empty()) draw_caption(p, caption, caption_font, caption_dy);
}

void PushButton::draw_caption(rt::Painter& p, const std::string& text, rt::FontId font, double dy) const {
  if (!art()) return;
  // The caption sits on the middle of the art, wherever its origin is.
  const double cx = x() - art()->ox + art()->w / 2.0;
  const double cy = y() - art()->oy + art()->h / 2.0 + dy + (frame_index() == 1 ? pressed_shift : 0);
  const TextStyle style(p, font);
  draw_text_outline(p, cx, cy, text, 2, rt::kWhite, 1, rt::Color::rgb(0x2A160C), 0.35);
}

}  // namespace cm
