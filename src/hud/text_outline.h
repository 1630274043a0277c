// Outlined text and flat shadows: how almost every text and raised piece of
// the game is drawn.
#pragma once

#include <string>

#include "runtime/painter.h"

namespace cm {

// Draws the text in the outline colour at every whole-pixel offset up to
// w x scale in both directions, then once in the text colour, with the
// painter's current font and alignment. The painter's colour and opacity are
// left as they were.
void draw_text_outline(rt::Painter& p, double x, double y, const std::string& text, double w, rt::Color color,
                       double alpha, rt::Color outline, double outline_alpha);
// The same with a uniform scale and a rotation (degrees) applied to every copy.
void draw_text_outline_transformed(rt::Painter& p, double x, double y, const std::string& text, double w,
                                   rt::Color color, double alpha, rt::Color outline, double outline_alpha,
                                   double scale, double angle);
// Only the shadow: the art's frame moved by `distance` towards
// `direction` + `rotation` (degrees), every pixel in the shadow colour at the
// shadow opacity. The caller draws the art itself afterwards.
void draw_shadow(rt::Painter& p, const rt::Art* art, int frame, double x, double y, double xscale, double yscale,
                 double rotation, rt::Color color, double alpha, double direction, double distance,
                 rt::Color shadow, double shadow_alpha);

}  // namespace cm
