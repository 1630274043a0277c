#include "widgets/dialog.h"

namespace cm {

rt::Vec2 DialogPanel::corner() const {
  if (!art()) return {x(), y()};
  return {x() - art()->ox * xscale(), y() - art()->oy * yscale()};
}

void DialogPanel::close() {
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

void DialogButton::close_dialog() const {
  if (auto* e = world().get(var_parent)) static_cast<DialogPanel*>(e)->close();
}

}  // namespace cm
