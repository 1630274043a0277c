/*
 * Closing runs one way: close() calls the dialog's own steps, then destroy(), and on_destroy()
 * clears the parts and lets go of the overlay.
 */
#include "widgets/dialog.h"

#include <algorithm>

#include "widgets/text_outline.h"

namespace cm {

rt::Vec2 DialogPanel::corner() const {
  if (!art()) return {x(), y()};
  return {x() - art()->ox * xscale(), y() - art()->oy * yscale()};
}

void DialogPanel::close() {
  // closing_ is set before on_closing(), so a closing step that calls close() again returns here
  // instead of running the steps twice.
  if (closing_ || !alive()) return;
  closing_ = true;
  on_closing();
  destroy();
}

void DialogPanel::drop_parts() {
  for (rt::Handle h : parts_) world().destroy(h);
  parts_.clear();
}

void DialogPanel::on_destroy() {
  drop_parts();
  if (auto* o = world().get(var_blackbgobj)) {
    if (overlay_fades)
      static_cast<DimOverlay*>(o)->release();
    else
      world().destroy(o);
  }
}

void DialogPanel::on_back() {
  if (back_closes) close();
}

void DialogPanel::on_draw(rt::Painter& p) {
  draw_self(p);
  draw_content(p, corner());
}

void DialogPanel::draw_fitted(rt::Painter& p, double x, double y, const std::string& text, double max_w,
                              double outline, rt::Color color, rt::Color outline_color, double outline_alpha) {
  const double w = p.text_size(text, p.font).x;
  // Text only shrinks: 300 wide with max_w 240 is drawn at 0.8, while 200 wide stays at 1. Empty
  // text has no width and must not become a divisor.
  const double scale = w > max_w && w > 0 ? max_w / w : 1;
  draw_text_outline_transformed(p, x, y, text, outline, color, 1, outline_color, outline_alpha, scale, 0);
}

void DialogButton::close_dialog() const {
  if (auto* e = world().get(var_parent)) static_cast<DialogPanel*>(e)->close();
}

}  // namespace cm
