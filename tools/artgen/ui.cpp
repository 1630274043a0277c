/*
 * Paints shared interface pieces onto a cairo context: a raised button, a wood-framed parchment
 * sheet, a gold corner plate and a star-shaped glint. Outlines are kept as callables that add a
 * path to the context, so one shape can serve for fill, clip, shadow and bevel and the edges line
 * up. Painting runs from back to front, so the order of steps decides what stays visible. Cairo's
 * current path is shared state: a fill that preserves it hands the outline on to ink_stroke, which
 * uses it up.
 */
#include "ui.h"

#include <algorithm>
#include <cmath>

namespace artgen {

namespace {

// Strokes whatever path is current and clears it, so callers fill with cairo_fill_preserve first.
// The width, round join and ink colour stay set on cr afterwards.
void ink_stroke(cairo_t* cr, double w) {
  set(cr, pal::ink);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

}  // namespace

// Both control points of a side sit at the same spot, 0.12 r from the centre on each axis, which
// pulls the four sides inward and leaves thin points.
void sparkle(cairo_t* cr, double cx, double cy, double r, double alpha) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - r);
  cairo_curve_to(cr, cx + r * 0.12, cy - r * 0.12, cx + r * 0.12, cy - r * 0.12, cx + r, cy);
  cairo_curve_to(cr, cx + r * 0.12, cy + r * 0.12, cx + r * 0.12, cy + r * 0.12, cx, cy + r);
  cairo_curve_to(cr, cx - r * 0.12, cy + r * 0.12, cx - r * 0.12, cy + r * 0.12, cx - r, cy);
  cairo_curve_to(cr, cx - r * 0.12, cy - r * 0.12, cx - r * 0.12, cy - r * 0.12, cx, cy - r);
  cairo_close_path(cr);
  set(cr, {1, 1, 1}, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void draw_glossy_button(cairo_t* cr, double w, double h, const ButtonColors& c, bool pressed) {
  const double m = 4;                                            // outline + shadow room
  const double lip_full = std::max(6.0, std::round(h * 0.075));  // visible side depth
  // lip_full is at least 6, so a pressed face sinks by 4 and at least 2 of the lip stays visible.
  const double sink = pressed ? std::min(4.0, lip_full - 2) : 0;
  const double lip = lip_full - sink;
  const double fx = m, fw = w - 2 * m;
  // What the face sinks, the lip loses, so the bottom edge stays put. For h = 86, lip_full is 6
  // and fh is 69: raised ends at 4 + 69 + 6 = 79, pressed at 8 + 69 + 2 = 79.
  const double fy = m + sink, fh = h - 2 * m - lip_full - 3;
  const double r = std::min(fh * 0.46, 44.0);
  const double trim = std::clamp(h * 0.065, 4.5, 7.5);

  const Shape face = rounded_rect_shape(fx, fy, fw, fh, r);
  // The face stretched down by the lip. The face is painted over it later, which leaves just the
  // strip below showing as the side.
  const Shape whole = [=](cairo_t* k) { rounded_rect(k, fx, fy, fw, fh + lip, r); };

  // Contact shadow, kept tight so the sprite's solid area stays the button.
  soft_shadow(cr, rounded_rect_shape(fx + 3, fy + 2, fw - 6, fh + lip - 4, r), 0, 3, 1.5, pal::shadow_deep, 0.6);

  // The gold side the face stands on.
  cairo_new_path(cr);
  whole(cr);
  // The gradient starts at 60% of the face height because the part above is hidden by the face.
  set_linear(cr, 0, fy + fh * 0.6, 0, fy + fh + lip,
             {{0, pal::gold_dk}, {0.6, pal::gold_deep}, {1, mix(pal::gold_deep, pal::ink, 0.5)}});
  cairo_fill_preserve(cr);
  ink_stroke(cr, 3.5);

  // Gold rim.
  cairo_new_path(cr);
  face(cr);
  set_linear(cr, 0, fy, 0, fy + fh,
             {{0, pal::gold_hi}, {0.2, pal::gold_lt}, {0.5, pal::gold}, {0.85, pal::gold_dk}, {1, pal::gold}});
  cairo_fill_preserve(cr);
  ink_stroke(cr, 2.5);
  bevel(cr, face, 1.5, 1.0, pal::gold_hi, 0.9, pal::gold_deep, 0.7);

  // Coloured body inset in the rim.
  const double bx = fx + trim, by = fy + trim, bw = fw - 2 * trim, bh = fh - 2 * trim;
  // Taking the trim off the radius keeps both corners on the same centre, so the rim is equally
  // wide around the bend.
  const double br = std::max(4.0, r - trim);
  const Shape body = rounded_rect_shape(bx, by, bw, bh, br);
  const double dim = pressed ? 0.2 : 0.0;
  auto tone = [&](Rgb col) { return mix(col, pal::ink, dim); };
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, 0, by, 0, by + bh, {{0, tone(c.hi)}, {0.4, tone(c.body)}, {0.85, tone(c.dk)}, {1, tone(c.deep)}});
  cairo_fill(cr);
  // Light glowing up through the bottom, as in a boiled sweet.
  cairo_save(cr);
  clip_shape(cr, body);
  // The unit circle is stretched into an ellipse centred just below the body's bottom edge; the
  // clip keeps its upper part, so the light seems to rise from below.
  cairo_translate(cr, bx + bw / 2, by + bh * 1.05);
  cairo_scale(cr, bw * 0.42, bh * 0.42);
  set_radial(cr, 0, 0, 0, 1, {{0, tone(c.hi), 0.55}, {1, tone(c.hi), 0}});
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  inner_glow(cr, body, 0, -4, 3, tone(c.deep), 0.6);
  if (pressed) inner_glow(cr, body, 0, 7, 4, pal::ink, 0.45);  // rim shades the sunk face
  bevel(cr, body, 2.0, 1.5, c.hi, pressed ? 0.25 : 0.55, pal::ink, 0.3);
  cairo_new_path(cr);
  body(cr);
  set(cr, pal::ink, 0.85);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);

  // Gloss across the upper half, bottom edge bowed.
  const double gi = std::max(7.0, br * 0.45);
  // The gloss is shorter and fainter when pressed, so the sunk face catches less light.
  const double gh = bh * (pressed ? 0.34 : 0.44);
  const double gx = bx + gi, gw = bw - 2 * gi, gy = by + 3;
  const double gr = std::min(gh * 0.5, br * 0.7);
  cairo_new_path(cr);
  cairo_move_to(cr, gx + gr, gy);
  cairo_line_to(cr, gx + gw - gr, gy);
  cairo_curve_to(cr, gx + gw, gy, gx + gw, gy + gh * 0.6, gx + gw - gr * 0.3, gy + gh * 0.8);
  // The control points reach 1.05 gh but the ends lie at 0.8 gh, so the curve's lowest point is
  // about 0.99 gh and stays within the gradient.
  cairo_curve_to(cr, gx + gw * 0.7, gy + gh * 1.05, gx + gw * 0.3, gy + gh * 1.05, gx + gr * 0.3, gy + gh * 0.8);
  cairo_curve_to(cr, gx, gy + gh * 0.6, gx, gy, gx + gr, gy);
  cairo_close_path(cr);
  set_linear(cr, 0, gy, 0, gy + gh, {{0, {1, 1, 1}, pressed ? 0.25 : 0.6}, {1, {1, 1, 1}, 0.05}});
  cairo_fill(cr);
  if (!pressed) {
    // Glint on the rim's top-left corner, clear of any caption.
    const double k = 0.29;
    // A corner arc's 45-degree point lies r * (1 - cos 45) = 0.29 r in from both sides; half the
    // trim more moves the glint onto the gold.
    sparkle(cr, fx + r * k + trim * 0.5, fy + r * k + trim * 0.5, std::min(10.0, h * 0.1), 0.95);
  }
}

// Draws the plate for a top-left corner and mirrors it through the scale. sx and sy must not be 0,
// which would make the matrix singular.
void gold_corner(cairo_t* cr, double x, double y, int sx, int sy, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  const double s = size, t = size * 0.34;
  auto plate = [=](cairo_t* k) {
    cairo_move_to(k, 0, t * 0.7);
    cairo_arc(k, t * 0.7, t * 0.7, t * 0.7, M_PI, 1.5 * M_PI);
    cairo_line_to(k, s, 0);
    // The rounded arm ends bulge about 0.41 t past s: with size 100, t is 34 and the arm reaches
    // about 114.
    cairo_curve_to(k, s + t * 0.55, 0, s + t * 0.55, t, s, t);
    cairo_line_to(k, t * 1.25, t);
    cairo_curve_to(k, t, t, t, t, t, t * 1.25);
    cairo_line_to(k, t, s);
    cairo_curve_to(k, t, s + t * 0.55, 0, s + t * 0.55, 0, s);
    cairo_close_path(k);
  };
  soft_shadow(cr, plate, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, 0, s, s, {{0, pal::gold_hi}, {0.3, pal::gold_lt}, {0.6, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink_stroke(cr, 2.2);
  bevel(cr, plate, 1.5, 1.0, pal::gold_hi, 0.8, pal::gold_deep, 0.6);
  cairo_restore(cr);
  // The rivets come after the restore, so they are not mirrored themselves; sx and sy are applied
  // to their positions by hand.
  const double rc = t * 0.5;
  rivet(cr, x + sx * rc, y + sy * rc, t * 0.3);
  rivet(cr, x + sx * (s - rc * 0.2), y + sy * rc, t * 0.22);
  rivet(cr, x + sx * rc, y + sy * (s - rc * 0.2), t * 0.22);
}

// Works from the wood inward to the sheet. sh should lie inside o with more than 5 units to spare
// for the groove; the margins may differ from side to side.
void draw_wood_frame(cairo_t* cr, Rect o, double radius, Rect sh, uint32_t seed) {
  const Shape outer = rounded_rect_shape(o.x, o.y, o.w, o.h, radius);
  const double sr = std::max(6.0, radius * 0.45);
  const Shape sheet = rounded_rect_shape(sh.x, sh.y, sh.w, sh.h, sr);

  soft_shadow(cr, outer, 0, 6, 6, pal::shadow_deep, 0.7);

  // Wood: rails run horizontally, stiles vertically, meeting at mitres.
  cairo_save(cr);
  clip_shape(cr, outer);
  for (int side = 0; side < 4; ++side) {
    cairo_save(cr);
    cairo_new_path(cr);
    // One unit beyond the outer edge, so the clip to the rounded outline cuts the wood and not the
    // rail's own edge.
    const double l = o.x - 1, r = o.x + o.w + 1, t = o.y - 1, b = o.y + o.h + 1;
    if (side == 0) {  // top
      cairo_move_to(cr, l, t);
      cairo_line_to(cr, r, t);
      cairo_line_to(cr, sh.x + sh.w, sh.y);
      cairo_line_to(cr, sh.x, sh.y);
    } else if (side == 2) {  // bottom
      cairo_move_to(cr, l, b);
      cairo_line_to(cr, r, b);
      cairo_line_to(cr, sh.x + sh.w, sh.y + sh.h);
      cairo_line_to(cr, sh.x, sh.y + sh.h);
    } else if (side == 1) {  // right
      cairo_move_to(cr, r, t);
      cairo_line_to(cr, r, b);
      cairo_line_to(cr, sh.x + sh.w, sh.y + sh.h);
      cairo_line_to(cr, sh.x + sh.w, sh.y);
    } else {  // left
      cairo_move_to(cr, l, t);
      cairo_line_to(cr, l, b);
      cairo_line_to(cr, sh.x, sh.y + sh.h);
      cairo_line_to(cr, sh.x, sh.y);
    }
    cairo_close_path(cr);
    // This narrows the outer clip to one trapezoid. The inner save and restore lift it again;
    // without them the next side would be clipped to the overlap of both.
    cairo_clip(cr);
    const bool vertical = side == 1 || side == 3;
    // Grain is laid over the whole frame area and the clip keeps one rail. The seed shifts by 31
    // per side so that the rails differ.
    wood_grain(cr, o.x, o.y, o.w, o.h, seed + side * 31, vertical, pal::wood_lt, pal::wood_deep);
    cairo_restore(cr);
  }
  // Mitre joints.
  set(cr, pal::wood_deep, 0.9);
  cairo_set_line_width(cr, 1.6);
  // The joints start 0.3 radius in because the rounded corner leaves no wood nearer to the square
  // corner.
  cairo_move_to(cr, o.x + radius * 0.3, o.y + radius * 0.3);
  cairo_line_to(cr, sh.x, sh.y);
  cairo_move_to(cr, o.x + o.w - radius * 0.3, o.y + radius * 0.3);
  cairo_line_to(cr, sh.x + sh.w, sh.y);
  cairo_move_to(cr, o.x + radius * 0.3, o.y + o.h - radius * 0.3);
  cairo_line_to(cr, sh.x, sh.y + sh.h);
  cairo_move_to(cr, o.x + o.w - radius * 0.3, o.y + o.h - radius * 0.3);
  cairo_line_to(cr, sh.x + sh.w, sh.y + sh.h);
  cairo_stroke(cr);
  // The outer clip must go before the outline is inked, or the outer half of that stroke would be
  // cut off.
  cairo_restore(cr);

  bevel(cr, outer, 3, 2.5, pal::wood_hi, 0.75, pal::ink, 0.6);
  cairo_new_path(cr);
  outer(cr);
  ink_stroke(cr, 3.5);

  // Recess the sheet sits in: dark groove, then a thin gold inlay.
  cairo_new_path(cr);
  // Growing the radius by the same 5 units as the sides keeps the groove evenly wide at the
  // corners.
  rounded_rect(cr, sh.x - 5, sh.y - 5, sh.w + 10, sh.h + 10, sr + 5);
  set(cr, pal::wood_deep);
  cairo_fill(cr);
  inner_glow(cr, rounded_rect_shape(sh.x - 5, sh.y - 5, sh.w + 10, sh.h + 10, sr + 5), -2, -2, 1.5, pal::wood_hi, 0.5);

  cairo_save(cr);
  clip_shape(cr, sheet);
  parchment(cr, sh.x, sh.y, sh.w, sh.h, seed + 7);
  cairo_restore(cr);
  // Aged, slightly burnt edges and the frame's shadow on the sheet.
  inner_glow(cr, sheet, 0, 0, 10, pal::parch_edge, 0.95);
  inner_glow(cr, sheet, 0, 0, 3, hex(0x8a6236), 0.45);
  inner_glow(cr, sheet, 3, 5, 4, pal::wood_deep, 0.55);
  gold_band(cr, sheet, 3.0);
}

}  // namespace artgen
