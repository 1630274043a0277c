// How big a desktop window may be on its monitor. Pure arithmetic, apart
// from the SDL back end, so that the decision is tested on its own.
#pragma once

namespace rt {

struct PixelSize {
  int w = 0, h = 0;
  bool operator==(const PixelSize&) const = default;
};

// What the window manager draws around a window's inner area.
struct WindowFrame {
  int top = 0, left = 0, bottom = 0, right = 0;
};

// The inner size for a window that wants `want`: `want` itself when it fits,
// frame included, into the monitor's usable area (without panels and docks),
// else the largest size of the same shape that does. A usable area of 0 x 0
// (unknown) stands for the whole monitor; with neither known, `want`.
PixelSize fit_window(PixelSize want, PixelSize monitor, PixelSize usable, WindowFrame frame);

}  // namespace rt
