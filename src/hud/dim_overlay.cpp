/*
 * Covers the whole room in black, raising the opacity each step to a cap, or lowering it to zero
 * after release(), when the on_faded_out() hook runs before destroy().
 */
#include "hud/dim_overlay.h"

#include <algorithm>

namespace cm {

void DimOverlay::on_create() {
  depth = depth::dialog_overlay;
  set_collidable(false);
}

void DimOverlay::on_step() {
  if (releasing_) {
    opacity_ -= kFadeOut;
    if (opacity_ <= 0) {
      opacity_ = 0;
      on_faded_out();
      destroy();
    }
    return;
  }
  opacity_ = std::min(kMax, opacity_ + kFadeIn);
}

void DimOverlay::on_draw(rt::Painter& p) {
  p.fill_rect(rt::Rect{0, 0, world().room_w(), world().room_h()}, rt::kBlack, opacity_);
}

}  // namespace cm
