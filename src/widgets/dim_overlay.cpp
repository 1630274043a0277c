/*
 * Fades a black layer over the whole room, one step per draw.
 */
#include "widgets/dim_overlay.h"

#include <algorithm>

namespace cm {

void DimOverlay::on_create() {
  depth = depth::dialog_overlay;
  set_collidable(false);
}

void DimOverlay::on_draw(rt::Painter& p) {
  if (var_destroy) {
    var_al -= kFadeOut;
    // From 0.75 the eighth fading draw reaches zero; it returns before the fill, so nothing is
    // painted after the hook and removal.
    if (var_al <= 0) {
      var_al = 0;
      on_faded_out();
      destroy();
      return;
    }
  } else if (var_al < kMax) {
    var_al = std::min(kMax, var_al + kFadeIn);
  }
  p.fill_rect(rt::Rect{0, 0, world().room_w(), world().room_h()}, rt::kBlack, var_al);
}

bool level_overlay_open(const rt::World& w) { return w.count<obj_pausemenu_black>() > 0; }

}  // namespace cm
