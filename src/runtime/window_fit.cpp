/*
 * Scales a wanted window size down, keeping its shape, until it and its frame fit the room on the
 * monitor.
 */
#include "runtime/window_fit.h"

#include <algorithm>
#include <cmath>

namespace rt {

PixelSize fit_window(PixelSize want, PixelSize monitor, PixelSize usable, WindowFrame frame) {
  if (want.w <= 0 || want.h <= 0) return want;
  const PixelSize area = usable.w > 0 && usable.h > 0 ? usable : monitor;
  if (area.w <= 0 || area.h <= 0) return want;
  const int room_w = area.w - std::max(0, frame.left) - std::max(0, frame.right);
  const int room_h = area.h - std::max(0, frame.top) - std::max(0, frame.bottom);
  if (want.w <= room_w && want.h <= room_h) return want;
  // The tighter side sets the scale: 1600 x 1200 in a room of 1000 x 900 gives min(0.625, 0.75) =
  // 0.625, so 1000 x 750.
  const double k = std::min(double(std::max(1, room_w)) / want.w, double(std::max(1, room_h)) / want.h);
  // Rounded, yet never past the room: the limiting side fills it exactly.
  const int w = std::clamp(int(std::lround(want.w * k)), 1, std::max(1, room_w));
  const int h = std::clamp(int(std::lround(want.h * k)), 1, std::max(1, room_h));
  return {w, h};
}

}  // namespace rt
