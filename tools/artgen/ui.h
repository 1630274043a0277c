// Shared interface pieces (buttons, framed panels) so every menu and dialog
// of the game has the same chunky, gold-trimmed look.
#pragma once

#include <cstdint>

#include "paint.h"

namespace artgen {

struct ButtonColors {
  Rgb hi, body, dk, deep;
};
inline constexpr ButtonColors kGoButton{pal::go_hi, pal::go, pal::go_dk, pal::go_deep};
inline constexpr ButtonColors kStopButton{pal::stop_hi, pal::stop, pal::stop_dk, pal::stop_deep};

// Glossy raised button filling a w x h frame. Pressed sinks the face into
// its base inside the same frame, so captions stay where they were.
void draw_glossy_button(cairo_t* cr, double w, double h, const ButtonColors& c, bool pressed);

// Dark wooden frame around a parchment sheet, gold corner plates and rivets.
// (x,y,w,h) is the outer edge; `frame` the wood thickness; the parchment
// sheet occupies `sheet` (inner rectangle) which may be taller on one side.
struct Rect {
  double x, y, w, h;
};
void draw_wood_frame(cairo_t* cr, Rect outer, double radius, Rect sheet, uint32_t seed);

// Gold L-shaped corner plate; (x,y) is the corner, (sx,sy) = +-1 the direction
// it extends into the panel.
void gold_corner(cairo_t* cr, double x, double y, int sx, int sy, double size);

// Small four-point sparkle.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha);

}  // namespace artgen
