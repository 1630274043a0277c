// Display sizing: how big the screens are and how the 1024 x 768 play field
// sits in them.
#pragma once

#include <string>

#include "runtime/platform.h"

namespace cm {

struct DisplaySetup {
  int display_w = 1024, display_h = 768;  // after the desktop cap
  bool retina = false;
  double U = 1;
  std::string suffix = "_nR";
  int screen_w = 1024, screen_h = 768;
  int room_xoffset = 0;
};

// The desktop window is capped at 1024 x 768; phones and tablets use the whole
// display. High density from 1.3 times the play field in either direction.
DisplaySetup size_display(const rt::DisplayInfo& display);

}  // namespace cm
