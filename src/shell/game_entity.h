// Base of the game's entity kinds: the runtime's entity plus the globals.
#pragma once

#include "runtime/world.h"
#include "shell/globals.h"

namespace cm {

class GameEntity : public rt::Entity {
 public:
  Globals& g() const { return *static_cast<Globals*>(world().user); }
};

// Fonts, by role. Sizes in units.
enum Font : rt::FontId {
  font_body = 0,    // readable body text
  font_medium = 1,  // bold captions
  font_large = 2,   // bold titles and big buttons
  font_huge = 3,    // countdowns and banners
};

// Drawing depth: larger is further back.
namespace depth {
inline constexpr double background = 1000;
inline constexpr double normal = 0;
inline constexpr double dialog_overlay = -1000;
inline constexpr double dialog = -1010;
inline constexpr double dialog_button = -1020;
}  // namespace depth

}  // namespace cm
