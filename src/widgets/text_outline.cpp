/*
 * Draws outlined text, shadows and prices through the painter. The outline functions meet in the
 * transformed version, which takes font and alignment from the painter, so callers set those
 * first, usually with a TextStyle.
 */
#include "widgets/text_outline.h"

#include <cmath>

#include "core/draw.h"

namespace cm {

void draw_text_outline_transformed(rt::Painter& p, double x, double y, const std::string& text, double w,
                                   rt::Color color, double alpha, rt::Color outline, double outline_alpha, double scale,
                                   double angle) {
  const rt::Color keep_color = p.color;
  const double keep_alpha = p.alpha;
  rt::TextDraw d;
  d.font = p.font;
  d.halign = p.halign;
  d.valign = p.valign;
  d.xscale = d.yscale = scale;
  d.angle = angle;
  d.color = color;
  d.alpha = alpha;
  // The back end composes (and caches) all copies as one picture.
  p.draw_text_outlined(x, y, text, d, int(std::lround(w * p.scale())), outline, outline_alpha);
  p.color = keep_color;
  p.alpha = keep_alpha;
}

void draw_text_outline(rt::Painter& p, double x, double y, const std::string& text, double w, rt::Color color,
                       double alpha, rt::Color outline, double outline_alpha) {
  draw_text_outline_transformed(p, x, y, text, w, color, alpha, outline, outline_alpha, 1, 0);
}

void draw_shadow(rt::Painter& p, const rt::Art* art, int frame, double x, double y, double xscale, double yscale,
                 double rotation, rt::Color /*color*/, double /*alpha*/, double direction, double distance,
                 rt::Color shadow, double shadow_alpha) {
  // With direction 270, rotation 0 and distance 4 the sine is -1, so the shadow lands 4 units
  // below the art.
  const double t = rt::deg2rad(direction + rotation);
  rt::ArtDraw d;
  d.xscale = xscale;
  d.yscale = yscale;
  d.angle = rotation;
  d.flat = true;
  d.tint = shadow;
  d.alpha = shadow_alpha;
  // y grows downward, angles turn counter-clockwise.
  p.draw_art(art, frame, x + std::cos(t) * distance, y - std::sin(t) * distance, d);
}

void draw_price_and_coin(rt::Painter& p, double cx, double cy, const std::string& price, double alpha, rt::Color ink,
                         const rt::Art* coin) {
  // The style must be in place before the price is measured, as text_size uses p.font.
  const TextStyle style(p, font_huge);
  const double text_w = p.text_size(price, p.font).x;
  // For a price 56 wide the row is 108: left is cx - 54, the text centres on cx - 26 and the coin
  // on cx + 32. Without a coin its room is still kept.
  const double coin_w = 44, gap = 8, left = cx - (text_w + gap + coin_w) / 2;
  // The outline's opacity follows alpha, so both fade together: alpha 0.5 gives 0.3.
  draw_text_outline(p, left + text_w / 2, cy, price, 3, rt::kWhite, alpha, ink, 0.6 * alpha);
  if (coin) {
    rt::ArtDraw d;
    d.alpha = alpha;
    d.xscale = d.yscale = 1.2;
    p.draw_art(coin, 0, left + text_w + gap + coin_w / 2, cy, d);
  }
}

}  // namespace cm
