// Outlined text and flat shadows: how almost every text and raised piece of
// the game is drawn.
#pragma once

#include <string>

#include "runtime/painter.h"

namespace cm {

// Sets the painter's font with centred alignment for a scope, then puts the
// previous font and alignment back.
class TextStyle {
 public:
  TextStyle(rt::Painter& p, rt::FontId font, rt::HAlign h = rt::HAlign::center, rt::VAlign v = rt::VAlign::middle)
      : p_(p), font_(p.font), h_(p.halign), v_(p.valign) {
    p.font = font;
    p.halign = h;
    p.valign = v;
  }
  ~TextStyle() {
    p_.font = font_;
    p_.halign = h_;
    p_.valign = v_;
  }
  TextStyle(const TextStyle&) = delete;
  TextStyle& operator=(const TextStyle&) = delete;

 private:
  rt::Painter& p_;
  rt::FontId font_;
  rt::HAlign h_;
  rt::VAlign v_;
};

// Draws the text in the outline colour at every whole-pixel offset up to
// w x scale in both directions, then once in the text colour, with the
// painter's current font and alignment. The painter's colour and opacity are
// left as they were.
void draw_text_outline(rt::Painter& p, double x, double y, const std::string& text, double w, rt::Color color,
                       double alpha, rt::Color outline, double outline_alpha);
// The same with a uniform scale and a rotation (degrees) applied to every copy.
void draw_text_outline_transformed(rt::Painter& p, double x, double y, const std::string& text, double w,
                                   rt::Color color, double alpha, rt::Color outline, double outline_alpha, double scale,
                                   double angle);
// A price on a buy button: the number in the huge font and the coin after
// it, centred together on (cx, cy), both at `alpha`.
void draw_price_and_coin(rt::Painter& p, double cx, double cy, const std::string& price, double alpha, rt::Color ink,
                         const rt::Art* coin);
// Only the shadow: the art's frame moved by `distance` towards
// `direction` + `rotation` (degrees), every pixel in the shadow colour at the
// shadow opacity. The caller draws the art itself afterwards.
void draw_shadow(rt::Painter& p, const rt::Art* art, int frame, double x, double y, double xscale, double yscale,
                 double rotation, rt::Color color, double alpha, double direction, double distance, rt::Color shadow,
                 double shadow_alpha);

}  // namespace cm
