// What start-up fixed about the display and the language.
#pragma once

#include <string>

#include "core/text_table.h"

namespace cm {

struct DisplayState {
  int MAXLEVEL = 60;
  bool RETINA = false;
  double U = 1;
  std::string RETINA_SUFFIX = "_nR";
  int room_xoffset = 0;                 // pixels
  int screen_w = 1024, screen_h = 768;  // pixels, every screen but the entry screen
  TextTable lg;
  std::string lg_store = "Store";

  const std::string& text(int key) const { return lg.text(key); }
};

}  // namespace cm
