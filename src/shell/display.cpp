/*
 * Turns the reported display size into a density, a screen size and the play field's offset.
 */
#include "shell/display.h"

#include <algorithm>
#include <cmath>

namespace cm {

DisplaySetup size_display(const rt::DisplayInfo& d) {
  DisplaySetup s;
  s.display_w = std::max(1, d.width);
  s.display_h = std::max(1, d.height);
  if (d.platform == rt::PlatformKind::desktop) {
    s.display_w = std::min(s.display_w, 1024);
    s.display_h = std::min(s.display_h, 768);
  }
  s.retina = s.display_w >= 1331.2 || s.display_h >= 998.4;
  s.U = s.retina ? 2 : 1;
  s.suffix = s.retina ? "" : "_nR";
  s.screen_h = s.retina ? 1536 : 768;
  // The display's aspect ratio at the chosen height, to the nearest pixel.
  s.screen_w = int(std::lround(double(s.display_w) * s.screen_h / s.display_h));
  // A 1366 x 768 tablet gets a 2732 x 1536 screen; the field is 2048 wide, so the offset is 342.
  // Displays narrower than 4:3 give a negative offset.
  s.room_xoffset = int(std::ceil((s.screen_w - 4.0 / 3.0 * s.screen_h) / 2.0));
  return s;
}

}  // namespace cm
