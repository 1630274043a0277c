// The desktop window's size on its monitor: full size whenever the usable
// area holds it with its frame, else the largest of the same shape.
#include "runtime/window_fit.h"

#include <gtest/gtest.h>

namespace rt {
namespace {

// Runs fit_window over a table of wanted size, monitor, usable area and window frame. The expected
// sizes follow from taking the frame off the usable area, or off the monitor where the usable area
// is 0 x 0, and keeping the wanted size if it fits. Otherwise both sides shrink by the same ratio,
// set by the tighter side.
TEST(WindowFit, MonitorAndUsableAreaGiveTheWindowSize) {
  struct Case {
    const char* what;
    PixelSize want, monitor, usable;
    WindowFrame frame;
    PixelSize got;
  };
  const PixelSize game{1024, 768};
  // For the top bar row, 773 - 37 leaves a height of 736, and 736 * 1024 / 768 = 981.3 gives 981.
  // A height of 728 gives 970.7 and so 971: sides are rounded to the nearest pixel, not cut off.
  // In the last row 480 - 500 is negative, and the result stops at 1 x 1.
  const Case cases[] = {
      {"1280 x 800, nothing taken", game, {1280, 800}, {1280, 800}, {}, game},
      {"1280 x 800, a 30 pixel title bar still fits", game, {1280, 800}, {1280, 800}, {30, 0, 0, 0}, game},
      {"1280 x 800, title bar and thin borders", game, {1280, 800}, {1280, 800}, {28, 2, 2, 2}, game},
      {"1920 x 1080 with a task bar", game, {1920, 1080}, {1920, 1040}, {30, 1, 1, 1}, game},
      {"exactly 1024 x 768 usable, no frame", game, {1024, 768}, {1024, 768}, {}, game},
      {"1024 x 768 with a title bar: shrinks", game, {1024, 768}, {1024, 768}, {30, 0, 0, 0}, {984, 738}},
      {"1280 x 800 with a top bar of 27 and a title bar of 37",
       game,
       {1280, 800},
       {1280, 773},
       {37, 0, 0, 0},
       {981, 736}},
      {"1366 x 768 laptop with a task bar", game, {1366, 768}, {1366, 728}, {}, {971, 728}},
      {"too narrow: the width decides", game, {800, 1280}, {800, 1240}, {20, 0, 0, 0}, {800, 600}},
      {"usable area unknown: the monitor", game, {1280, 800}, {0, 0}, {30, 0, 0, 0}, game},
      {"usable area unknown on a small monitor", game, {1024, 600}, {0, 0}, {}, {800, 600}},
      {"nothing known: as wanted", game, {0, 0}, {0, 0}, {30, 0, 0, 0}, game},
      {"an emulated tablet, scaled to fit", {2048, 1536}, {1920, 1080}, {1920, 1040}, {30, 0, 0, 0}, {1347, 1010}},
      {"an emulated phone in portrait", {750, 1334}, {1920, 1080}, {1920, 1080}, {}, {607, 1080}},
      {"a frame larger than the screen still gives a window", game, {640, 480}, {640, 480}, {500, 0, 0, 0}, {1, 1}},
  };
  for (const Case& c : cases) {
    const PixelSize s = fit_window(c.want, c.monitor, c.usable, c.frame);
    EXPECT_EQ(s, c.got) << c.what << ": got " << s.w << " x " << s.h;
  }
}

}  // namespace
}  // namespace rt
