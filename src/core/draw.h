// Fonts and drawing depths by role.
#pragma once

#include "runtime/painter.h"

namespace cm {

// Fonts, by role. Sizes in units.
enum Font : rt::FontId {
  font_body = 0,    // readable body text
  font_medium = 1,  // bold captions
  font_large = 2,   // bold titles and big buttons
  font_huge = 3,    // countdowns and banners
  font_small = 4,   // bold captions of two lines on small buttons
};

// Drawing depth: larger is further back.
namespace depth {
inline constexpr double background = 1000;
inline constexpr double level_backdrop = 900;
inline constexpr double terrain_back = 200;    // tubes, spawn points
inline constexpr double behind_terrain = 101;  // dying inside a gap between walls
inline constexpr double terrain = 100;
inline constexpr double normal = 0;           // dragons, traps
inline constexpr double terrain_front = -50;  // exit fronts
inline constexpr double effects = -80;
inline constexpr double frame = -100;  // the level's frame
inline constexpr double hud = -200;
inline constexpr double dialog_overlay = -1000;
inline constexpr double dialog = -1010;
inline constexpr double dialog_button = -1020;
}  // namespace depth

}  // namespace cm
