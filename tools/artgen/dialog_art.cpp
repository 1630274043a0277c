// The dialogs around a level: the level start dialog (panel, Play, the
// booster button, stars, tool counts), the not-enough-stars card, the win
// dialog with its big stars and fireworks, the old dragon who sits beside
// them, and the game shop's panels, offers and clock. Panels are wood and parchment
// with gold trim like the quit dialog; the booster is royal purple so it
// reads as the special offer.
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// Paints the dialogs' pictures with Cairo, one draw function for each picture or pair of variants,
// called with a context and a frame number. Static RegisterArt objects tie each painter to a
// sprite name, a frame count, a size and an origin when the program starts, so the numbers in a
// painter must fit its registration. Small helpers (ink, panel, ribbon, groove, glyph) build the
// common look. They all share the context's state: the path, source, line style, clip and
// transform that one step leaves behind reach the next, which is why steps open a new path and
// wrap clips and transforms in save and restore.
constexpr ButtonColors kBoostButton{hex(0xe2b8ff), hex(0x9650e0), hex(0x5e2aa0), hex(0x361660)};
const Rgb kBoost = hex(0x9650e0), kBoostDk = hex(0x4a1e86);

// Strokes the current path and uses it up, so a shape that is filled first has to be filled with
// the preserving call or built again. It also leaves its colour, width, round joins and round caps
// in the context for whatever is stroked next.
void ink(cairo_t* cr, double w, Rgb c = pal::ink) {
  set(cr, c);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Adds ten points, 36 degrees apart, that alternate between r and r * inner, beginning with the
// tip at the top since y grows downwards. It appends to the path without clearing it, so the
// caller decides when a new path begins.
void star_path(cairo_t* cr, double cx, double cy, double r, double inner = 0.5) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

// A star lit from the top left: gold, or the dull grey of one not earned.
void big_star(cairo_t* cr, double cx, double cy, double r, bool gold) {
  // The shape is captured by value and drawn several times: for the shadow, the fill and the
  // outline, each of which consumes the path.
  auto shape = [=](cairo_t* q) { star_path(q, cx, cy, r); };
  soft_shadow(cr, shape, 2, 4, 3, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  shape(cr);
  if (gold)
    set_radial2(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r,
                {{0, pal::gold_hi}, {0.35, pal::gold_lt}, {0.75, pal::gold}, {1, pal::gold_dk}});
  else
    set_radial2(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r, {{0, hex(0x8a92a6)}, {0.6, hex(0x5a6276)}, {1, hex(0x363c4c)}});
  cairo_fill(cr);
  // Facets: light on the upper left arms, shade on the lower right.
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    // The cosine is 1 for an arm pointing to the upper left and -1 for one to the lower right. Its
    // sign picks white or black and its size the strength: the top arm gets cos 45 degrees, about
    // 0.71, times 0.22, or roughly 0.16.
    const double lit = std::cos(a + M_PI * 0.75);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a) * r, cy + std::sin(a) * r);
    // The triangle runs from the centre to a tip and on to the next inner corner, so it tints one
    // half of an arm and leaves the other as a facet edge. The 0.5 has to match the default inner
    // radius in star_path.
    cairo_line_to(cr, cx + std::cos(a + M_PI / 5) * r * 0.5, cy + std::sin(a + M_PI / 5) * r * 0.5);
    cairo_close_path(cr);
    set(cr, lit > 0 ? Rgb{1, 1, 1} : Rgb{0, 0, 0}, std::abs(lit) * (gold ? 0.22 : 0.18));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  shape(cr);
  // The outline grows with the star but keeps at least 2: radius 24 would give 1.7 and gets 2,
  // radius 46 gets about 3.2.
  ink(cr, std::max(2.0, r * 0.07));
  if (gold) sparkle(cr, cx - r * 0.32, cy - r * 0.3, r * 0.2, 0.9);
}

// The frame goes down first and the gold corners on top of it. The corners are one drawing
// mirrored by the two signs, each set 10 in from the outer edge. The caller keeps the sheet inside
// the outer rectangle and passes a seed of its own.
void panel(cairo_t* cr, Rect outer, Rect sheet, uint32_t seed) {
  draw_wood_frame(cr, outer, 26, sheet, seed);
  const double c = 10, size = 46;
  gold_corner(cr, outer.x + c, outer.y + c, 1, 1, size);
  gold_corner(cr, outer.x + outer.w - c, outer.y + c, -1, 1, size);
  gold_corner(cr, outer.x + c, outer.y + outer.h - c, 1, -1, size);
  gold_corner(cr, outer.x + outer.w - c, outer.y + outer.h - c, -1, -1, size);
}

// A red cloth ribbon across the sheet with swallowtails, for a heading.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h) {
  // The tails are painted before the band, which covers their inner ends. For a ribbon 300 wide
  // around x 300, the left tail starts at 160, under the band, and reaches out to 116, with its
  // notch at 128.
  const double x0 = cx - w / 2, x1 = cx + w / 2, t = cy - h / 2, b = cy + h / 2;
  for (double s : {-1.0, 1.0}) {
    const double e = s < 0 ? x0 : x1;
    cairo_new_path(cr);
    cairo_move_to(cr, e - s * 10, t + 8);
    cairo_line_to(cr, e + s * 34, t + 8);
    cairo_line_to(cr, e + s * 22, cy + 4);
    cairo_line_to(cr, e + s * 34, b + 6);
    cairo_line_to(cr, e - s * 10, b + 6);
    cairo_close_path(cr);
    set(cr, pal::cloth_dk);
    cairo_fill_preserve(cr);
    ink(cr, 2.4);
  }
  const Shape band = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, x0, t);
    // Both control points lie 6 below the ends, so the edge sags by 4.5 in the middle. The lower
    // edge does the same, which keeps the band equally high all along.
    cairo_curve_to(q, cx - w * 0.2, t + 6, cx + w * 0.2, t + 6, x1, t);
    cairo_line_to(q, x1, b);
    cairo_curve_to(q, cx + w * 0.2, b + 6, cx - w * 0.2, b + 6, x0, b);
    cairo_close_path(q);
  };
  soft_shadow(cr, band, 0, 3, 3, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  band(cr);
  set_linear(cr, 0, t, 0, b + 6, {{0, hex(0xe0504a)}, {0.5, pal::cloth}, {1, pal::cloth_dk}});
  cairo_fill(cr);
  inner_glow(cr, band, 1.5, 2.5, 3, hex(0xffb0a0), 0.35);
  cairo_new_path(cr);
  band(cr);
  ink(cr, 2.6);
  // Gold stitching along both edges.
  for (double yy : {t + 6.0, b - 2.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + 8, yy);
    // The stitching sags a little less than the edge, by 3.75, and begins 8 in from each end, so
    // it stays on the cloth.
    cairo_curve_to(cr, cx - w * 0.2, yy + 5, cx + w * 0.2, yy + 5, x1 - 8, yy);
    set(cr, pal::gold_lt, 0.85);
    const double dash[] = {5, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // The dash pattern is part of the context and ink does not reset it; left on, the outlines
    // drawn later would be dashed too.
    cairo_set_dash(cr, nullptr, 0, 0);
  }
}

// A soft groove in the parchment, where stars or tools sit.
void groove(cairo_t* cr, double x, double y, double w, double h) {
  // A corner radius of h / 2.5 stays just below half the height, so the ends are nearly round:
  // 23.2 for a groove 58 high. The fill is thin enough for the parchment to show through.
  const Shape s = rounded_rect_shape(x, y, w, h, h / 2.5);
  cairo_new_path(cr);
  s(cr);
  set(cr, pal::parch_edge, 0.22);
  cairo_fill(cr);
  inner_glow(cr, s, 2, 3, 4, hex(0x6a4a2a), 0.35);
  cairo_new_path(cr);
  s(cr);
  set(cr, pal::parch_hi, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Level start dialog: 600 x 480, origin in the middle.
// ---------------------------------------------------------------------------

void draw_lvlselect_panel(cairo_t* cr, int) {
  // The sheet ends at y 410 and the frame at 474, which leaves 64 of bare wood at the bottom; the
  // pegs sit in it at y 444.
  const Rect outer{6, 4, 588, 470}, sheet{30, 28, 540, 382};
  panel(cr, outer, sheet, 141);
  groove(cr, 200, 131, 200, 58);
  groove(cr, 80, 230, 440, 176);
  ribbon(cr, 300, 50, 300, 50);
  // Little gold pegs the buttons hang from.
  for (double x : {120.0, 224.0, 376.0, 480.0}) rivet(cr, x, outer.y + outer.h - 30, 4.2);
}

// As in the other two-frame buttons here, frame 1 is the pressed look and frame 0 the normal one.
void draw_startlvl(cairo_t* cr, int frame) { draw_glossy_button(cr, 220, 86, kGoButton, frame == 1); }

void draw_round_button(cairo_t* cr, double s, const ButtonColors& c, bool pressed) {
  // Pressing moves the face down by 2. At s 64 the radius is 27 and the centre goes from y 30 to
  // 32.
  const double cx = s / 2, cy = s / 2 - 2 + (pressed ? 2 : 0), r = s / 2 - 5;
  soft_shadow(cr, ellipse_shape(s / 2, s / 2 + 2, r, r), 0, 2, 2, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  // The dark disc below the face is the button's thickness. Its centre stays at y 33 for s 64,
  // pressed or not (30 + 3 or 32 + 1), so the face sinks towards a base that does not move.
  ellipse(cr, cx, cy + 3 - (pressed ? 2 : 0), r, r);
  set(cr, pal::gold_deep);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r, r);
  set_linear(cr, 0, cy - r, 0, cy + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.6);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r - 5, r - 5);
  // The gradient starts off centre, up and to the left, to match the light on the other pieces;
  // the gold ring drawn before stays visible for 5 around it.
  set_radial2(cr, cx - r * 0.3, cy - r * 0.4, 0, cx, cy, r, {{0, c.hi}, {0.5, c.body}, {1, c.dk}});
  cairo_fill_preserve(cr);
  set(cr, c.deep);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, cx - r * 0.15, cy - r * 0.45, r * 0.5, r * 0.25);
  set(cr, {1, 1, 1}, 0.35);
  cairo_fill(cr);
}

void draw_cancel(cairo_t* cr, int frame) {
  const double s = 64;
  draw_round_button(cr, s, kStopButton, frame == 1);
  // The same centre as the face in draw_round_button, so the cross sinks with it. The two formulas
  // have to be changed together.
  const double cx = s / 2, cy = s / 2 - 2 + (frame == 1 ? 2 : 0), a = 10;
  // Both strokes are laid down dark first and then white, so the dark rim does not cut through the
  // white where they cross. Widths 9 and 5 leave 2 of rim on each side.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx - a, cy - a);
    cairo_line_to(cr, cx + a, cy + a);
    cairo_move_to(cr, cx + a, cy - a);
    cairo_line_to(cr, cx - a, cy + a);
    ink(cr, pass == 0 ? 9 : 5, pass == 0 ? pal::stop_deep : Rgb{1, 1, 1});
  }
}

// An hourglass with a gold frame: more time, the booster's sign.
void hourglass(cairo_t* cr, double cx, double cy, double h) {
  // The glass is one closed path: down the left wall through a waist 6 wide, along the bottom and
  // up the right wall. Its ends lie 5 inside the full height, where the caps drawn last hide them.
  const double w = h * 0.62, t = cy - h / 2, b = cy + h / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.42, t + 5);
  cairo_curve_to(cr, cx - w * 0.42, cy - 4, cx - 3, cy - 3, cx - 3, cy);
  cairo_curve_to(cr, cx - 3, cy + 3, cx - w * 0.42, cy + 4, cx - w * 0.42, b - 5);
  cairo_line_to(cr, cx + w * 0.42, b - 5);
  cairo_curve_to(cr, cx + w * 0.42, cy + 4, cx + 3, cy + 3, cx + 3, cy);
  cairo_curve_to(cr, cx + 3, cy - 3, cx + w * 0.42, cy - 4, cx + w * 0.42, t + 5);
  cairo_close_path(cr);
  set_linear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, hex(0xd8f4ff)}, {0.4, {1, 1, 1}}, {1, hex(0x9ac8e0)}});
  cairo_fill_preserve(cr);
  ink(cr, 2);
  // Sand: a heap below, a little left above, a thread between.
  cairo_new_path(cr);
  cairo_move_to(cr, cx - w * 0.36, b - 6);
  cairo_curve_to(cr, cx - w * 0.2, b - 14, cx + w * 0.2, b - 14, cx + w * 0.36, b - 6);
  cairo_close_path(cr);
  set(cr, pal::flame_yellow);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The sand is placed in fixed pixels, not in shares of h. At h 30 the glass begins at cy - 10
  // and the upper sand at cy - 9, so a much smaller hourglass would let the sand stick out.
  cairo_move_to(cr, cx - w * 0.22, cy - 9);
  cairo_line_to(cr, cx + w * 0.22, cy - 9);
  cairo_line_to(cr, cx, cy - 1);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, cx, cy - 1);
  // The thread stops 10 above the foot, inside the heap, so no gap shows between the two.
  cairo_line_to(cr, cx, b - 10);
  set(cr, pal::flame_orange);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  for (double yy : {t, b - 6.0}) {
    const Shape cap = rounded_rect_shape(cx - w / 2, yy, w, 6, 3);
    cairo_new_path(cr);
    cap(cr);
    set_linear(cr, 0, yy, 0, yy + 6, {{0, pal::gold_hi}, {1, pal::gold_dk}});
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
  }
}

// Booster button, 200 x 86: frames 0 normal, 1 pressed, 2 as 0, 3 bought.
void draw_buypremium(cairo_t* cr, int frame) {
  // Frame 2 falls through to the normal look, because only 1 and 3 are asked for.
  const bool bought = frame == 3, pressed = frame == 1;
  draw_glossy_button(cr, 200, 86, bought ? kGoButton : kBoostButton, pressed);
  // The badge moves down with the pressed button. Everything drawn on the face hangs on cy and
  // follows.
  const double sink = pressed ? 4 : 0, cy = 38 + sink;
  // The badge: an hourglass on a gold medal, a plus star beside it.
  const double bx = bought ? 70 : 46;
  soft_shadow(cr, ellipse_shape(bx, cy, 25, 25), 1, 2, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  ellipse(cr, bx, cy, 25, 25);
  set_radial2(cr, bx - 8, cy - 8, 0, bx, cy, 25, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2);
  cairo_new_path(cr);
  ellipse(cr, bx, cy, 19, 19);
  set(cr, bought ? pal::go_deep : kBoostDk);
  cairo_fill(cr);
  hourglass(cr, bx, cy, 30);
  cairo_new_path(cr);
  // The plus sits on the medal's upper right edge. Its dark strokes are 1 longer at each end than
  // the gold ones, so the rim also closes around the tips.
  const double px = bx + 19, py = cy - 17;
  cairo_move_to(cr, px - 7, py);
  cairo_line_to(cr, px + 7, py);
  cairo_move_to(cr, px, py - 7);
  cairo_line_to(cr, px, py + 7);
  ink(cr, 6);
  cairo_new_path(cr);
  cairo_move_to(cr, px - 6, py);
  cairo_line_to(cr, px + 6, py);
  cairo_move_to(cr, px, py - 6);
  cairo_line_to(cr, px, py + 6);
  ink(cr, 3, pal::gold_hi);
  if (bought) {
    // A big tick: the booster is this level's for good.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      // The tick's x values are fixed, and they fit only the badge position used for the bought
      // frame.
      cairo_move_to(cr, 108, cy + 1);
      cairo_line_to(cr, 124, cy + 15);
      cairo_line_to(cr, 152, cy - 16);
      ink(cr, pass == 0 ? 13 : 7, pass == 0 ? pal::go_deep : Rgb{1, 1, 1});
    }
  }
}

void draw_small_coin(cairo_t* cr, int) {
  const double c = 18, r = 15;
  soft_shadow(cr, ellipse_shape(c, c, r, r), 1, 2, 1.5, pal::shadow_deep, 0.6);
  // The coin is drawn 1 above the middle to leave space for its shadow. The outline below repeats
  // the 0.96 flattening given here; otherwise it would not meet the coin's edge.
  draw_coin(cr, c, c - 1, r, 0.96);
  cairo_new_path(cr);
  ellipse(cr, c, c - 1, r, r * 0.96);
  ink(cr, 2);
  cairo_new_path(cr);
  star_path(cr, c, c - 1, 6.5);
  set(cr, pal::gold_dk, 0.9);
  cairo_fill(cr);
}

void draw_lvlselect_star(cairo_t* cr, int frame) {
  // Frame 1 is the earned star; any other frame draws the empty socket. Both use radius 24 around
  // (30, 31), so a gold star covers its socket exactly.
  if (frame == 1) {
    // The glow goes down first, so that it shines out from behind the star.
    light_pool(cr, 30, 30, 30, 30, pal::flame_yellow, 0.45);
    big_star(cr, 30, 31, 24, true);
  } else {
    // An empty socket pressed into the parchment.
    cairo_new_path(cr);
    star_path(cr, 30, 31, 24);
    set(cr, pal::parch_edge, 0.45);
    cairo_fill(cr);
    // The shape is written out again as a lambda because the glow takes something it can draw
    // itself, not the context's current path.
    inner_glow(cr, [](cairo_t* q) { star_path(q, 30, 31, 24); }, 2, 3, 3, hex(0x5a3a1a), 0.6);
    cairo_new_path(cr);
    star_path(cr, 30, 31, 24);
    ink(cr, 2, pal::parch_edge);
  }
}

void count_box(cairo_t* cr, Rgb top, Rgb bottom, Rgb rim) {
  // The rim colour is stroked 2.4 wide and dark ink 1.2 wide on the same line, which leaves 0.6 of
  // the rim colour on either side. The rectangle at the end must keep the same numbers as this
  // one, or the lines part.
  const Shape s = rounded_rect_shape(2, 2, 32, 24, 9);
  soft_shadow(cr, s, 0, 2, 1.5, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, 0, 2, 0, 26, {{0, top}, {1, bottom}});
  cairo_fill_preserve(cr);
  set(cr, rim);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 2, 2, 32, 24, 9);
  ink(cr, 1.2);
}
void draw_freebox(cairo_t* cr, int) { count_box(cr, hex(0x4a5a78), hex(0x222c42), pal::parch_dk); }
void draw_prembox(cairo_t* cr, int) { count_box(cr, hex(0xb070f0), kBoostDk, pal::gold_lt); }

void draw_arrow(cairo_t* cr, int) {
  // The arrow stops 2 to 3 short of the 16 x 16 box, which leaves room for its outline.
  cairo_new_path(cr);
  cairo_move_to(cr, 2, 3);
  cairo_line_to(cr, 13, 8);
  cairo_line_to(cr, 2, 13);
  cairo_close_path(cr);
  set_linear(cr, 0, 3, 0, 13, {{0, pal::gold_hi}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 1.4);
}

// ---------------------------------------------------------------------------
// Not-enough-stars card: 440 x 330, origin at the top middle.
// ---------------------------------------------------------------------------

void draw_notenoughstars(cairo_t* cr, int) {
  const Rect outer{6, 4, 428, 312}, sheet{30, 28, 380, 256};
  panel(cr, outer, sheet, 157);
  ribbon(cr, 220, 48, 250, 46);
  // A padlock pressed into the parchment behind the count.
  const double cx = 220, cy = 160;
  cairo_new_path(cr);
  // Angles grow clockwise on screen, so the arc from pi to 2 pi passes over the top and makes the
  // shackle. Its ends at y 138 reach just into the lock's body, which starts at 136.
  cairo_arc(cr, cx, cy - 22, 24, M_PI, 2 * M_PI);
  set(cr, pal::parch_edge, 0.35);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, cx - 40, cy - 24, 80, 62, 10);
  set(cr, pal::parch_edge, 0.3);
  cairo_fill(cr);
  // The frame ends at y 316 and the sheet at 284, so the pegs at y 292 are on the wood.
  for (double x : {130.0, 310.0}) rivet(cr, x, outer.y + outer.h - 24, 4.2);
}

void draw_ok(cairo_t* cr, int frame) { draw_glossy_button(cr, 180, 80, kGoButton, frame == 1); }

// ---------------------------------------------------------------------------
// Win dialog: 540 x 400, origin in the middle; its buttons 210 x 86.
// ---------------------------------------------------------------------------

void draw_win_panel(cairo_t* cr, int) {
  const Rect outer{6, 4, 528, 388}, sheet{30, 28, 480, 290};
  panel(cr, outer, sheet, 163);
  // Rays of light behind the stars.
  cairo_save(cr);
  // The clip keeps the rays on the sheet and off the wooden frame. A clip can only be narrowed, so
  // the save and restore around it are what lets the groove and pegs be drawn freely afterwards.
  clip_shape(cr, rounded_rect_shape(sheet.x, sheet.y, sheet.w, sheet.h, 12));
  const double cx = 270, cy = 236;
  for (int i = 0; i < 18; ++i) {
    // Eighteen rays 20 degrees apart, each 4.5 degrees to either side of its middle, so every 9
    // degrees of light are followed by 11 without.
    const double a = i * M_PI / 9, d = M_PI / 40;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, cy);
    cairo_line_to(cr, cx + std::cos(a - d) * 400, cy + std::sin(a - d) * 400);
    cairo_line_to(cr, cx + std::cos(a + d) * 400, cy + std::sin(a + d) * 400);
    cairo_close_path(cr);
    // The light has faded out at radius 260, well before the triangles end at 400, so their
    // straight far edges do not show.
    set_radial(cr, cx, cy, 10, 260, {{0, pal::flame_yellow, 0.35}, {1, pal::flame_yellow, 0}});
    cairo_fill(cr);
  }
  cairo_restore(cr);
  groove(cr, 95, 180, 350, 112);
  for (double x : {100.0, 196.0, 344.0, 440.0}) rivet(cr, x, outer.y + outer.h - 30, 4.2);
}

void draw_playagain(cairo_t* cr, int frame) {
  // These are the same four colours as kGoldButton, which is declared only further down.
  draw_glossy_button(cr, 210, 86, {pal::gold_hi, hex(0xf0a030), pal::gold_dk, pal::gold_deep}, frame == 1);
}
void draw_next(cairo_t* cr, int frame) { draw_glossy_button(cr, 210, 86, kGoButton, frame == 1); }

// Goes from 0 at t 0 to 1 at t 1 and overshoots on the way: t 0.5 gives 1.11, and the peak is
// about 1.12 near t 0.56. A larger c means a larger overshoot.
double ease_out_back(double t) {
  const double c = 1.9;
  const double u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

// Big stars, 120 x 120: frame 0 empty (the star's delay), then it pops in
// with a turn; the gold one throws sparks as it lands.
void draw_win_star(cairo_t* cr, int frame, bool gold) {
  if (frame == 0) return;
  // The number of frames until the star has landed. After that t stays at 1 and only the glow and
  // sparks of the gold one still change.
  const int grow = gold ? 10 : 9;
  const double t = std::min(1.0, frame / double(grow));
  const double s = ease_out_back(t);
  // At the peak the radius is about 51.5, which still fits the half width of 60. The star is not
  // small at first: frame 1 of the gold one already has a radius of about 19.5.
  const double c = 60, r = 46 * s;
  if (r <= 0.5) return;
  if (gold) {
    // The glow rises with the star and then sinks to half within 8 frames, where it stays.
    const double glow = frame <= grow ? t : 1.0 - 0.5 * std::min(1.0, (frame - grow) / 8.0);
    light_pool(cr, c, c, 60, 60, pal::flame_yellow, 0.7 * glow);
  }
  cairo_save(cr);
  // The origin is moved to the middle first, so that the turn is about the star's own centre. It
  // begins close to -0.6 radians and is upright when t reaches 1.
  cairo_translate(cr, c, c);
  cairo_rotate(cr, (1 - t) * -0.6);
  big_star(cr, 0, 0, r, gold);
  cairo_restore(cr);
  if (!gold || frame <= 6) return;
  // Sparks flying out and fading.
  const double k = std::min(1.0, (frame - 6) / 14.0);
  for (int i = 0; i < 10; ++i) {
    const double a = i * M_PI / 5 + 0.3;
    const double d = 44 + k * 14;
    const double alpha = 1 - k;
    if (alpha <= 0) break;
    sparkle(cr, c + std::cos(a) * d, c + std::sin(a) * d, 5 * (1 - k * 0.5), alpha);
  }
}

// A burst, 160 x 160, white so the game tints it: frame 0 empty (its delay),
// then a flash, rays of sparks flying out under a little gravity, fading.
void draw_firework(cairo_t* cr, int frame) {
  if (frame == 0) return;
  // Frame 22 gives t 1, the end of the burst. Higher frames must not be asked for, since the power
  // below would then have a negative base and yield no number.
  const double c = 80, t = frame / 22.0;
  // Quick at first, then slowing: halfway through, the sparks have covered about 81 percent of
  // their way.
  const double spread = 1 - std::pow(1 - t, 2.4);
  const double fade = t < 0.55 ? 1 : std::max(0.0, 1 - (t - 0.55) / 0.45);
  if (frame <= 4) {
    // The flash lasts for frames 1 to 4; it grows from radius 15 to 30 while its strength drops
    // from 0.8 to 0.2.
    const double f = 1 - frame / 5.0;
    cairo_new_path(cr);
    ellipse(cr, c, c, 10 + frame * 5, 10 + frame * 5);
    set_radial(cr, c, c, 0, 10 + frame * 5, {{0, {1, 1, 1}, f}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
  }
  // The generator starts from the same seed in every frame, so each ray keeps its angle and length
  // through the whole burst. That holds only while each ray draws its numbers in the same order;
  // another draw in between would shift all the rays after it.
  Rng rng(91);
  const int rays = 18;
  for (int i = 0; i < rays; ++i) {
    const double a = i * 2 * M_PI / rays + rng.range(-0.08, 0.08);
    const double len = 70 * rng.range(0.82, 1.0);
    // The tail stays at 15 percent of the head's distance until t 0.3 and then catches up, to 78
    // percent at the end, so the streak first stretches and then shrinks.
    const double head = len * spread, tail = head * (t < 0.3 ? 0.15 : 0.15 + (t - 0.3) * 0.9);
    // The fall grows with the square of t, up to 10 at the head and half as much at the tail,
    // which bends the burst downwards.
    const double drop = 10 * t * t;
    const double hx = c + std::cos(a) * head, hy = c + std::sin(a) * head + drop;
    const double tx = c + std::cos(a) * tail, ty = c + std::sin(a) * tail + drop * 0.5;
    cairo_pattern_t* p = cairo_pattern_create_linear(tx, ty, hx, hy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.85 * fade);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, hx, hy);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
    // The context holds its own reference as long as the pattern is its source. This gives back
    // ours, without which one pattern would be leaked for every ray of every frame.
    cairo_pattern_destroy(p);
    // A glowing head on each spark.
    cairo_new_path(cr);
    ellipse(cr, hx, hy, 9, 9);
    // A wide faint disc and then a small solid one on the same spot make the head seem to glow.
    set_radial(cr, hx, hy, 0, 9, {{0, {1, 1, 1}, 0.55 * fade}, {1, {1, 1, 1}, 0}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, hx, hy, 4, 4);
    set(cr, {1, 1, 1}, fade);
    cairo_fill(cr);
    // Late twinkles along the way.
    if (t > 0.45 && (i + frame) % 3 == 0) sparkle(cr, (hx + tx) / 2, (hy + ty) / 2 + 3, 4.5, fade);
  }
}

// ---------------------------------------------------------------------------
// The old dragon: a sage-green elder with white brows and beard, leaning on
// a cane, facing left towards the panel. Body 220 x 250 (origin top left,
// 16 breathing frames); heads 150 x 130 with the origin at the neck; eyes
// 50 x 28, 80 frames, drawn over the head with the same origin.
// ---------------------------------------------------------------------------

const Rgb kElder = hex(0x62a07c), kElderHi = hex(0x9ad2a8), kElderDk = hex(0x3c7056), kElderDeep = hex(0x21412f);
const Rgb kElderBelly = hex(0xf2dcaa), kElderBellyDk = hex(0xd8b47a);
const Rgb kBeard = hex(0xf6f3ec), kBeardDk = hex(0xbdb8ae);

// The four numbers are the shape's bounding box and only place the light: for the body, 38 to 186
// by 80 to 248, the bright spot is at (82, 122) and the radius about 118. The path is used up, so
// callers build the shape again for the outline.
void scaly_fill(cairo_t* cr, const Shape& s, double x0, double y0, double x1, double y1) {
  cairo_new_path(cr);
  s(cr);
  set_radial2(cr, x0 + (x1 - x0) * 0.3, y0 + (y1 - y0) * 0.25, 0, (x0 + x1) / 2, (y0 + y1) / 2,
              std::max(x1 - x0, y1 - y0) * 0.7, {{0, kElderHi}, {0.45, kElder}, {1, kElderDk}});
  cairo_fill(cr);
}

// A round limb along a curve: an outline, the scales, a lit ridge.
void tube(cairo_t* cr, std::initializer_list<Pt> pts, double w) {
  // Exactly four points are needed, the start, two control points and the end of one curve. A
  // shorter list would be read past its end.
  const Pt* p = pts.begin();
  auto path = [&](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, p[0].x, p[0].y);
    cairo_curve_to(q, p[1].x, p[1].y, p[2].x, p[2].y, p[3].x, p[3].y);
  };
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path(cr);
  set(cr, pal::ink);
  // The ink is 6 wider than the limb and goes underneath, which leaves a rim of 3 on each side.
  cairo_set_line_width(cr, w + 6);
  cairo_stroke(cr);
  path(cr);
  set(cr, kElderDk);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
  cairo_save(cr);
  // The two lighter strokes are shifted up and left by 12 percent of the width, so the shade stays
  // along the lower right; the restore takes the shift back.
  cairo_translate(cr, -w * 0.12, -w * 0.12);
  path(cr);
  set(cr, kElder);
  cairo_set_line_width(cr, w * 0.7);
  cairo_stroke(cr);
  path(cr);
  set(cr, kElderHi, 0.6);
  cairo_set_line_width(cr, w * 0.25);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void draw_old_body(cairo_t* cr, int frame) {
  // The sine makes one full turn in 16 frames, so frame 15 runs on into frame 0 without a jump.
  // The parts are painted from back to front, from the tail to the neck, and their order decides
  // what covers what.
  const double ph = std::sin(frame * 2 * M_PI / 16);
  const double breath = 1 + 0.018 * ph;
  // Tail, curling up behind on the right.
  const double sway = 4 * std::sin(frame * 2 * M_PI / 16 + 1.2);
  auto tail = [=](cairo_t* q) {
    tapered(q, {150, 232}, {214, 246}, {222, 190}, {196 + sway, 150}, 30, 6);
  };
  soft_shadow(cr, tail, 2, 4, 3, pal::shadow_deep, 0.5);
  scaly_fill(cr, tail, 150, 150, 222, 246);
  cairo_new_path(cr);
  tail(cr);
  ink(cr, 3);
  // Spade at the tail's tip.
  cairo_new_path(cr);
  // The spade adds the same sway to every x, which keeps it on the tail's tip as that moves.
  cairo_move_to(cr, 196 + sway, 156);
  cairo_curve_to(cr, 180 + sway, 140, 186 + sway, 126, 198 + sway, 120);
  cairo_curve_to(cr, 210 + sway, 128, 214 + sway, 142, 200 + sway, 156);
  cairo_close_path(cr);
  set(cr, hex(0xd86a3a));
  cairo_fill_preserve(cr);
  ink(cr, 2.6);

  // Folded wing on the back.
  auto wing = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 140, 96);
    cairo_curve_to(q, 176, 70, 206, 74, 214, 96);
    cairo_curve_to(q, 204, 118, 206, 150, 196, 186);
    cairo_curve_to(q, 184, 172, 172, 176, 164, 186);
    cairo_curve_to(q, 158, 160, 148, 130, 140, 96);
    cairo_close_path(q);
  };
  soft_shadow(cr, wing, 2, 3, 3, pal::shadow_deep, 0.5);
  cairo_new_path(cr);
  wing(cr);
  set_linear(cr, 140, 80, 210, 190, {{0, hex(0xe8925a)}, {1, hex(0x9a4a2a)}});
  cairo_fill(cr);
  // The two ribs start from one point near the shoulder and fan out; the wing's outline is drawn
  // after them.
  for (double x : {176.0, 196.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 150, 100);
    cairo_curve_to(cr, x - 10, 120, x, 150, x - 6, 180);
    ink(cr, 1.8, hex(0x6a2e1a));
  }
  cairo_new_path(cr);
  wing(cr);
  ink(cr, 3);

  // Body: a round old belly that rises with the breath.
  cairo_save(cr);
  // The scaling is about (112, 248), the bottom of the belly, so the dragon swells upwards and
  // does not lift off the ground. At 1.8 percent the top, 168 higher, moves by about 3.
  cairo_translate(cr, 112, 248);
  cairo_scale(cr, breath, breath);
  cairo_translate(cr, -112, -248);
  auto body = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 112, 80);
    cairo_curve_to(q, 170, 80, 190, 150, 186, 200);
    cairo_curve_to(q, 184, 236, 160, 248, 112, 248);
    cairo_curve_to(q, 62, 248, 36, 232, 38, 190);
    cairo_curve_to(q, 40, 140, 60, 80, 112, 80);
    cairo_close_path(q);
  };
  soft_shadow(cr, body, 3, 5, 4, pal::shadow_deep, 0.55);
  scaly_fill(cr, body, 38, 80, 186, 248);
  // Belly plates.
  auto belly = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 90, 110);
    cairo_curve_to(q, 128, 110, 140, 170, 132, 214);
    cairo_curve_to(q, 126, 238, 100, 244, 80, 238);
    cairo_curve_to(q, 56, 230, 52, 190, 58, 160);
    cairo_curve_to(q, 64, 128, 74, 110, 90, 110);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  belly(cr);
  set_linear(cr, 60, 110, 130, 240, {{0, hex(0xfff2cc)}, {0.5, kElderBelly}, {1, kElderBellyDk}});
  cairo_fill(cr);
  cairo_save(cr);
  // The plate lines run from 50 to 140, wider than the belly, and the clip trims them to its edge.
  // It is lifted before the outline, half of whose width would otherwise be cut away.
  clip_shape(cr, belly);
  for (double yy = 128; yy < 240; yy += 16) {
    cairo_new_path(cr);
    cairo_move_to(cr, 50, yy);
    cairo_curve_to(cr, 80, yy + 8, 110, yy + 8, 140, yy);
    ink(cr, 1.6, kElderBellyDk);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  belly(cr);
  ink(cr, 2.2, hex(0x8a6a3a));
  cairo_new_path(cr);
  body(cr);
  ink(cr, 3.2);
  // Ends the breathing scale: the leg, feet, cane and arm that follow stand still.
  cairo_restore(cr);

  // Hind leg and feet.
  auto haunch = ellipse_shape(156, 214, 30, 28);
  scaly_fill(cr, haunch, 126, 186, 186, 242);
  cairo_new_path(cr);
  haunch(cr);
  ink(cr, 3);
  for (double fx : {70.0, 116.0, 166.0}) {
    auto foot = ellipse_shape(fx, 242, 20, 8);
    cairo_new_path(cr);
    foot(cr);
    set_linear(cr, 0, 234, 0, 250, {{0, kElderHi}, {1, kElderDk}});
    cairo_fill_preserve(cr);
    ink(cr, 2.4);
    // Three claws for each foot, set 6 to the left of even spacing because the dragon faces left.
    for (double dx : {-10.0, 0.0, 10.0}) {
      cairo_new_path(cr);
      ellipse(cr, fx + dx - 6, 244, 3.4, 3);
      set(cr, kBeard);
      cairo_fill_preserve(cr);
      ink(cr, 1.2);
    }
  }

  // The cane, held in front.
  cairo_new_path(cr);
  // The cane's path is built twice because ink uses it up: once 9 wide for the rim and once 5.5
  // wide for the wood, which leaves 1.75 of dark on each side.
  cairo_move_to(cr, 30, 246);
  cairo_line_to(cr, 34, 136);
  cairo_curve_to(cr, 35, 112, 62, 110, 64, 130);
  ink(cr, 9);
  cairo_new_path(cr);
  cairo_move_to(cr, 30, 246);
  cairo_line_to(cr, 34, 136);
  cairo_curve_to(cr, 35, 112, 62, 110, 64, 130);
  set_linear(cr, 28, 0, 40, 0, {{0, pal::wood_hi}, {1, pal::wood_dk}});
  cairo_set_line_width(cr, 5.5);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 31, 200);
  cairo_line_to(cr, 33, 206);
  set(cr, pal::gold);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  // The hand is defined before the arm but painted after it, so that it covers the arm's end.
  auto hand = ellipse_shape(48, 128, 16, 13);
  // The arm from the shoulder to the hand on the cane.
  tube(cr, {{104, 118}, {90, 136}, {70, 140}, {54, 132}}, 22);
  cairo_new_path(cr);
  hand(cr);
  scaly_fill(cr, hand, 33, 119, 67, 145);
  cairo_new_path(cr);
  hand(cr);
  ink(cr, 2.6);
  for (double dx : {-8.0, 0.0, 8.0}) {
    cairo_new_path(cr);
    ellipse(cr, 44 + dx, 122, 3.2, 3.6);
    set(cr, kBeard);
    cairo_fill_preserve(cr);
    ink(cr, 1.2);
  }

  // The neck up to where the head sits (102, 61).
  tube(cr, {{122, 112}, {124, 92}, {112, 74}, {100, 62}}, 46);
}

// Head, facing left; origin (110, 118) at the neck.
void head_shape(cairo_t* q) {
  // One outline serves the shadow, the scales, the clip and the ink, for both faces, so the calm
  // and the beaming head can be exchanged without the contour moving.
  cairo_new_sub_path(q);
  cairo_move_to(q, 118, 70);
  cairo_curve_to(q, 120, 30, 90, 14, 64, 18);
  cairo_curve_to(q, 40, 20, 30, 40, 26, 52);
  cairo_curve_to(q, 8, 54, 2, 70, 4, 82);
  cairo_curve_to(q, 6, 98, 22, 104, 44, 104);
  cairo_curve_to(q, 70, 106, 100, 110, 112, 100);
  cairo_curve_to(q, 118, 92, 118, 80, 118, 70);
  cairo_close_path(q);
}

void draw_old_head(cairo_t* cr, bool beaming) {
  // Horns, swept back.
  for (int i = 0; i < 2; ++i) {
    const double dx = i * 14;
    // The horns are painted before the head, which hides their roots. The second is the first one
    // moved 14 to the right.
    auto horn = [=](cairo_t* q) { tapered(q, {86 + dx, 28}, {100 + dx, 12}, {116 + dx, 6}, {130 + dx, 2}, 12, 2); };
    cairo_new_path(cr);
    horn(cr);
    set_linear(cr, 86, 0, 134, 0, {{0, hex(0xf4e6c4)}, {1, hex(0xb09a70)}});
    cairo_fill_preserve(cr);
    ink(cr, 2.2);
  }
  soft_shadow(cr, head_shape, 2, 3, 3, pal::shadow_deep, 0.4);
  scaly_fill(cr, head_shape, 4, 18, 120, 110);
  // Muzzle lighter, cheeks round.
  cairo_save(cr);
  // The light muzzle patch reaches to x -4, beyond the face, so it has to be clipped to the head.
  clip_shape(cr, head_shape);
  cairo_new_path(cr);
  ellipse(cr, 30, 86, 34, 20);
  set(cr, kElderHi, 0.35);
  cairo_fill(cr);
  if (beaming) {
    cairo_new_path(cr);
    ellipse(cr, 78, 84, 11, 7);
    set(cr, pal::cheek, 0.6);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  head_shape(cr);
  ink(cr, 3);
  // Nostrils.
  for (double nx : {12.0, 22.0}) {
    cairo_new_path(cr);
    ellipse(cr, nx, 70, 2.4, 1.8);
    set(cr, kElderDeep);
    cairo_fill(cr);
  }
  // Mouth.
  cairo_new_path(cr);
  if (beaming) {
    // The open mouth is two curves between the same corners, the lower one deep and the upper one
    // shallow; the tongue lies on top of it.
    cairo_move_to(cr, 10, 88);
    cairo_curve_to(cr, 26, 106, 50, 104, 62, 88);
    cairo_curve_to(cr, 46, 94, 26, 94, 10, 88);
    cairo_close_path(cr);
    set(cr, hex(0x7a2a2a));
    cairo_fill_preserve(cr);
    ink(cr, 2.2);
    cairo_new_path(cr);
    ellipse(cr, 36, 98, 10, 4);
    set(cr, hex(0xe86a6a));
    cairo_fill(cr);
  } else {
    cairo_move_to(cr, 12, 90);
    cairo_curve_to(cr, 26, 97, 46, 96, 58, 88);
    ink(cr, 2.4);
  }
  // Beard, hanging from the chin.
  auto beard = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 30, 100);
    cairo_curve_to(q, 40, 112, 44, 124, 38, 130);
    cairo_curve_to(q, 50, 126, 58, 114, 62, 104);
    cairo_curve_to(q, 54, 106, 40, 104, 30, 100);
    cairo_close_path(q);
  };
  // The beard comes after the face and its outline, so that it hangs over the chin.
  cairo_new_path(cr);
  beard(cr);
  set_linear(cr, 30, 100, 60, 130, {{0, kBeard}, {1, kBeardDk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2);
  // Ear frill behind the eye.
  cairo_new_path(cr);
  cairo_move_to(cr, 104, 40);
  cairo_curve_to(cr, 118, 40, 126, 52, 122, 62);
  cairo_curve_to(cr, 114, 58, 106, 56, 102, 52);
  cairo_close_path(cr);
  set(cr, hex(0xd86a3a));
  cairo_fill_preserve(cr);
  ink(cr, 2.2);
  // Bushy white brows over where the eyes go (45..95, 40..68).
  for (int i = 0; i < 2; ++i) {
    // The beaming face lifts its brows by 2 and turns their right ends up: those end at y 34
    // instead of 40.
    const double bx = i == 0 ? 58 : 84, by = beaming ? 36 : 38, w = i == 0 ? 22 : 26;
    cairo_new_path(cr);
    cairo_move_to(cr, bx - w / 2, by + 6);
    cairo_curve_to(cr, bx - w / 3, by - 4, bx + w / 3, by - 6, bx + w / 2 + 4, by + (beaming ? -2 : 2));
    cairo_curve_to(cr, bx + w / 4, by + 2, bx - w / 4, by + 4, bx - w / 2, by + 6);
    cairo_close_path(cr);
    set(cr, kBeard);
    cairo_fill_preserve(cr);
    ink(cr, 1.8, kBeardDk);
  }
}

// Eyes over the head: the near eye (35, 15) and the far one (12, 14) in this
// 50 x 28 box. They look towards the panel, glance about and blink twice a
// round; the beaming pair smiles with its lower lids.
void draw_old_eyes(cairo_t* cr, int frame, bool beaming) {
  double open = 1;
  // The blinks are centred on frames 30 and 66. The distance to the centre gives the opening: 0
  // when shut, then 1/3 and 2/3, and fully open from three frames away, so each blink takes five
  // frames.
  for (int b : {30, 66}) {
    const int d = std::abs(frame - b);
    if (d <= 2) open = std::min(open, d / 3.0);
  }
  double look_x = -2.5, look_y = 0.5;
  // The eyes rest a little to the left. In frames 40 to 57 they look right and down, and in frames
  // 10 to 19 up.
  if (frame >= 40 && frame < 58) look_x = 1.5, look_y = 1.5;
  if (frame >= 10 && frame < 20) look_y = -1;
  struct Eye {
    double cx, cy, rx, ry;
  };
  for (const Eye& e : {Eye{12, 15, 7.5, 8.5}, Eye{35, 15, 9, 10}}) {
    auto eye = ellipse_shape(e.cx, e.cy, e.rx, e.ry);
    cairo_new_path(cr);
    eye(cr);
    set(cr, pal::eye_white);
    cairo_fill(cr);
    cairo_save(cr);
    // Pupil, glint and lids are larger than the eye or wander towards its edge; the clip keeps
    // them inside it.
    clip_shape(cr, eye);
    cairo_new_path(cr);
    ellipse(cr, e.cx + look_x, e.cy + look_y + 1, e.rx * 0.55, e.ry * 0.6);
    set(cr, pal::eye_pupil);
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, e.cx + look_x - 1.8, e.cy + look_y - 2, 1.8, 1.8);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
    // Lids in the head's green: the upper closes, the beaming lower smiles.
    const double lid = e.cy - e.ry + 2 * e.ry * (1 - open) + (beaming ? 0 : e.ry * 0.18);
    cairo_new_path(cr);
    // The lid is a rectangle from just above the eye down to lid. For the near eye, 5 to 25 high,
    // it ends at 6.8 when the calm eye is open, a slight droop, and at 26.8 when shut, which
    // covers the whole eye.
    cairo_rectangle(cr, e.cx - e.rx - 1, e.cy - e.ry - 1, 2 * e.rx + 2, lid - (e.cy - e.ry) + 1);
    set(cr, kElder);
    cairo_fill(cr);
    if (beaming) {
      cairo_new_path(cr);
      // The lower lid is an ellipse centred below the eye. For the near one it rises to y 20.5 and
      // hides the bottom 4.5, which turns the eye into a smiling arc.
      ellipse(cr, e.cx, e.cy + e.ry * 1.15, e.rx * 1.3, e.ry * 0.6);
      set(cr, kElder);
      cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_new_path(cr);
    // The outline is drawn after the clip has been lifted and over the lids, so it stays whole
    // even in a blink.
    eye(cr);
    ink(cr, 2);
  }
}

// ---------------------------------------------------------------------------
// Failure dialogs and the pause menu. The out-of-time panel is 540 x 440,
// the out-of-dragons panel 700 x 460 (origins in the middle), the pause
// menu 310 x 530 (origin at its corner). Purchase buttons are gold with a
// greyed frame 2 for too few coins.
// ---------------------------------------------------------------------------

constexpr ButtonColors kGoldButton{pal::gold_hi, hex(0xf0a030), pal::gold_dk, pal::gold_deep};
// Stands for a button that is greyed out and, on the round switches, for off.
constexpr ButtonColors kGreyButton{hex(0xc8ccd4), hex(0x8a909c), hex(0x5c626e), hex(0x363a44)};
constexpr ButtonColors kLeaveButton{hex(0xffc49a), hex(0xe0702e), hex(0xa8461a), hex(0x5e220a)};

void draw_notime_panel(cairo_t* cr, int) {
  // The frame reaches to y 432 and the sheet to 332, which leaves 100 of wood at the bottom, with
  // the pegs at y 402.
  const Rect outer{6, 4, 528, 428}, sheet{30, 28, 480, 304};
  panel(cr, outer, sheet, 177);
  groove(cr, 40, 190, 460, 120);
  for (double x : {100.0, 196.0, 344.0, 440.0}) rivet(cr, x, outer.y + outer.h - 30, 4.2);
}

void draw_ood_panel(cairo_t* cr, int) {
  // The sheet ends at y 364 and the frame at 452; the pegs are at y 422 in the wood between.
  const Rect outer{6, 4, 688, 448}, sheet{30, 28, 640, 336};
  panel(cr, outer, sheet, 191);
  groove(cr, 44, 188, 408, 176);
  for (double x : {140.0, 236.0, 464.0, 560.0}) rivet(cr, x, outer.y + outer.h - 30, 4.2);
}

void draw_pausemenu_panel(cairo_t* cr, int) {
  // This panel has no pegs. Its sheet ends at y 412 and the frame at 524, so 112 of wood stay bare
  // below.
  const Rect outer{4, 4, 302, 520}, sheet{26, 26, 258, 386};
  panel(cr, outer, sheet, 203);
  ribbon(cr, 155, 56, 220, 50);
  groove(cr, 40, 282, 230, 112);
}

// The spent hourglass on a dark stone tile: the sand has all run down.
void draw_notime_picture(cairo_t* cr, int) {
  const Shape tile = rounded_rect_shape(6, 6, 108, 108, 14);
  soft_shadow(cr, tile, 0, 3, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  tile(cr);
  set_radial2(cr, 40, 34, 4, 60, 60, 80, {{0, pal::stone_lt}, {0.6, pal::stone}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  ink(cr, 3);
  cairo_save(cr);
  // The origin goes to the tile's middle first, so the hourglass leans about its own centre, by
  // some 10 degrees to the left.
  cairo_translate(cr, 60, 60);
  cairo_rotate(cr, -0.18);
  hourglass(cr, 0, 0, 84);
  cairo_restore(cr);
  sparkle(cr, 30, 28, 6, 0.8);
}

void price_button(cairo_t* cr, double w, double h, int frame) {
  // Frame 2 has the grey colours but not the pressed shape, so a greyed button does not look
  // pushed in.
  draw_glossy_button(cr, w, h, frame == 2 ? kGreyButton : kGoldButton, frame == 1);
}
void draw_buytime(cairo_t* cr, int frame) { price_button(cr, 270, 90, frame); }
void draw_rebuy(cairo_t* cr, int frame) { price_button(cr, 200, 100, frame); }
void draw_leave(cairo_t* cr, int frame) { draw_glossy_button(cr, 210, 80, kLeaveButton, frame == 1); }

void draw_amountbox(cairo_t* cr, int) {
  // Built like count_box, only larger and green: a gold stroke with a thinner dark one on the same
  // outline.
  const Shape s = rounded_rect_shape(2, 2, 48, 28, 10);
  soft_shadow(cr, s, 0, 2, 1.5, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, 0, 2, 0, 30, {{0, hex(0x5aa83a)}, {1, hex(0x2a6418)}});
  cairo_fill_preserve(cr);
  set(cr, pal::gold_lt);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 2, 2, 48, 28, 10);
  ink(cr, 1.2);
}

// A white glyph with a dark rim, drawn twice: rim, then face.
template <class F>
void glyph(cairo_t* cr, F path, double rim, double face) {
  // path is called once for each pass and must only add to the path, not clear or stroke it. The
  // first pass strokes and fills in ink, so half of rim shows around the shape; the second lays
  // the white face on top, widened by half of face.
  for (int pass = 0; pass < 2; ++pass) {
    cairo_new_path(cr);
    path(cr);
    if (pass == 0) {
      set(cr, pal::ink);
      cairo_set_line_width(cr, rim);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_stroke_preserve(cr);
      cairo_fill(cr);
    } else {
      set(cr, {1, 1, 1});
      cairo_fill_preserve(cr);
      cairo_set_line_width(cr, face);
      cairo_stroke(cr);
    }
  }
}

// Round switches, 94 x 94: frame 0 on, 1 pressed, 2 off (a red bar across).
void draw_switch(cairo_t* cr, int frame, bool music) {
  const double s = 94;
  draw_round_button(cr, s, frame == 2 ? kGreyButton : kGoButton, frame == 1);
  // The same centre as the button's face in draw_round_button, so the symbol sinks with it when
  // pressed.
  const double cx = s / 2, cy = s / 2 - 2 + (frame == 1 ? 2 : 0);
  if (music) {
    glyph(cr, [&](cairo_t* q) {
      ellipse(q, cx - 10, cy + 12, 7, 5.5);
      // A fresh subpath before each piece keeps Cairo from joining it to the previous one with a
      // line.
      cairo_new_sub_path(q);
      ellipse(q, cx + 10, cy + 8, 7, 5.5);
      cairo_new_sub_path(q);
      cairo_rectangle(q, cx - 5, cy - 16, 3, 28);
      // The right note is 4 higher than the left one, head and stem alike, and the beam between
      // them slants to match.
      cairo_rectangle(q, cx + 15, cy - 20, 3, 28);
      cairo_new_sub_path(q);
      cairo_move_to(q, cx - 5, cy - 16);
      cairo_line_to(q, cx + 18, cy - 22);
      cairo_line_to(q, cx + 18, cy - 14);
      cairo_line_to(q, cx - 5, cy - 8);
      cairo_close_path(q);
    }, 5, 0.5);
  } else {
    glyph(cr, [&](cairo_t* q) {
      cairo_move_to(q, cx - 18, cy - 7);
      cairo_line_to(q, cx - 9, cy - 7);
      cairo_line_to(q, cx + 3, cy - 17);
      cairo_line_to(q, cx + 3, cy + 17);
      cairo_line_to(q, cx - 9, cy + 7);
      cairo_line_to(q, cx - 18, cy + 7);
      cairo_close_path(q);
    }, 5, 0.5);
    // Two sound waves, arcs of about 40 degrees to either side of the speaker's axis. The radii 9
    // and 16 lie far enough apart for the dark rim of the outer one not to touch the white of the
    // inner.
    for (double r : {9.0, 16.0}) {
      for (int pass = 0; pass < 2; ++pass) {
        cairo_new_path(cr);
        cairo_arc(cr, cx + 3, cy, r, -0.7, 0.7);
        ink(cr, pass == 0 ? 6.5 : 3, pass == 0 ? pal::ink : Rgb{1, 1, 1});
      }
    }
  }
  if (frame == 2) {
    // The bar is drawn last, so that it crosses the symbol, and with a dark rim that sets it off
    // from the grey and the white.
    for (int pass = 0; pass < 2; ++pass) {
      cairo_new_path(cr);
      cairo_move_to(cr, cx - 22, cy + 22);
      cairo_line_to(cr, cx + 22, cy - 22);
      ink(cr, pass == 0 ? 10 : 6, pass == 0 ? pal::stop_deep : pal::stop);
    }
  }
}

// The fields are name, number of frames, width, height, origin x, origin y and painter. The size
// has to hold all that the painter draws, and the frame count all the looks it tells apart.
const RegisterArt reg_lvlselect{{"spr_lvlselect", 1, 600, 480, 300, 240, draw_lvlselect_panel}};
const RegisterArt reg_startlvl{{"spr_startlvl", 2, 220, 86, 0, 0, draw_startlvl}};
const RegisterArt reg_cancel{{"spr_lvlselect_cancel", 2, 64, 64, 32, 32, draw_cancel}};
// The fourth frame is the bought look; with fewer it could not be shown.
const RegisterArt reg_premium{{"spr_buypremium", 4, 200, 86, 0, 0, draw_buypremium}};
const RegisterArt reg_coin{{"spr_lvlselect_coin", 1, 36, 36, 18, 18, draw_small_coin}};
const RegisterArt reg_star{{"spr_lvlselect_star", 2, 60, 60, 30, 30, draw_lvlselect_star}};
const RegisterArt reg_freebox{{"spr_lvlselect_freebox", 1, 36, 28, 18, 14, draw_freebox}};
const RegisterArt reg_prembox{{"spr_lvlselect_prembox", 1, 36, 28, 18, 14, draw_prembox}};
const RegisterArt reg_arrow{{"spr_lvlselect_arrow", 1, 16, 16, 8, 8, draw_arrow}};
const RegisterArt reg_nes{{"spr_notenoughstars", 1, 440, 330, 220, 0, draw_notenoughstars}};
const RegisterArt reg_ok{{"spr_notenoughstars_close", 2, 180, 80, 0, 0, draw_ok}};
const RegisterArt reg_win{{"spr_win", 1, 540, 400, 270, 200, draw_win_panel}};
const RegisterArt reg_again{{"spr_win_playagain", 2, 210, 86, 0, 0, draw_playagain}};
const RegisterArt reg_next{{"spr_win_next", 2, 210, 86, 0, 0, draw_next}};
// The star lands in frame 10 and its sparks are gone by frame 20, so frames 20 to 23 are steady
// and make a calm end for the animation.
const RegisterArt reg_gold{{"spr_win_star_gold", 24, 120, 120, 60, 60, [](cairo_t* cr, int f) { draw_win_star(cr, f, true); }}};
const RegisterArt reg_grey{{"spr_win_star_grey", 20, 120, 120, 60, 60, [](cairo_t* cr, int f) { draw_win_star(cr, f, false); }}};
// Frames 0 to 22: the count has to be one more than the 22 that draw_firework divides by.
const RegisterArt reg_firework{{"spr_win_firework", 23, 160, 160, 80, 80, draw_firework}};
// Sixteen frames are one breath. The painter divides by the same number, so a change here alone
// would make the loop jump.
const RegisterArt reg_old_body{{"spr_oldDragon_base", 16, 230, 252, 0, 0, draw_old_body}};
const RegisterArt reg_head1{{"spr_oldDragon_head1", 1, 150, 132, 110, 118, [](cairo_t* cr, int) { draw_old_head(cr, false); }}};
const RegisterArt reg_head2{{"spr_oldDragon_head2", 1, 150, 132, 110, 118, [](cairo_t* cr, int) { draw_old_head(cr, true); }}};
// The origins (65, 78) here and (110, 118) for the heads differ by (45, 40), so drawn at one
// position the eye box begins at (45, 40) of the head, below the brows. The eyes at x 12 and 35
// then land at 57 and 80.
const RegisterArt reg_eyes1{{"spr_oldDragon_eyes1", 80, 50, 28, 65, 78, [](cairo_t* cr, int f) { draw_old_eyes(cr, f, false); }}};
const RegisterArt reg_eyes2{{"spr_oldDragon_eyes2", 80, 50, 28, 65, 78, [](cairo_t* cr, int f) { draw_old_eyes(cr, f, true); }}};

const RegisterArt reg_notime{{"spr_notime", 1, 540, 440, 270, 220, draw_notime_panel}};
const RegisterArt reg_ood{{"spr_ood", 1, 700, 460, 350, 230, draw_ood_panel}};
const RegisterArt reg_pausemenu{{"spr_pausemenu", 1, 310, 530, 0, 0, draw_pausemenu_panel}};
// The picture is the tile with the leaning hourglass, whatever the name suggests.
const RegisterArt reg_notime_pic{{"spr_notime_dragon", 1, 120, 120, 0, 0, draw_notime_picture}};
const RegisterArt reg_buytime{{"spr_notime_buytime", 3, 270, 90, 0, 0, draw_buytime}};
const RegisterArt reg_rebuy{{"spr_ood_rebuy", 3, 200, 100, 0, 0, draw_rebuy}};
const RegisterArt reg_amountbox{{"spr_ood_amountbox", 1, 52, 32, 26, 16, draw_amountbox}};
const RegisterArt reg_leave{{"spr_pausemenu_button", 2, 210, 80, 0, 0, draw_leave}};
// One painter draws both switches; the flag chooses between the loudspeaker here and the notes in
// the next entry.
const RegisterArt reg_sound{{"spr_pausemenu_sound", 3, 94, 94, 0, 0, [](cairo_t* cr, int f) { draw_switch(cr, f, false); }}};
const RegisterArt reg_music{{"spr_pausemenu_music", 3, 94, 94, 0, 0, [](cairo_t* cr, int f) { draw_switch(cr, f, true); }}};

// ---------------------------------------------------------------------------
// The tool shop in the level: a 434 x 440 panel (origin at its corner), gold
// round plus and minus, gold arrows to page the tools, a dark plate for the
// amount and a gold buy button that greys out in frame 2.
// ---------------------------------------------------------------------------

void draw_shop_panel(cairo_t* cr, int) {
  const Rect outer{4, 4, 426, 430}, sheet{28, 28, 378, 382};
  panel(cr, outer, sheet, 233);
  // The ribbon and both grooves are centred on x 217, half the width of the picture.
  ribbon(cr, 217, 52, 270, 52);
  groove(cr, 44, 124, 346, 108);
  groove(cr, 70, 250, 294, 64);
}

void draw_stepper(cairo_t* cr, int frame, bool plus) {
  const double s = 72;
  draw_round_button(cr, s, kGoldButton, frame == 1);
  // The centre follows the face of the button as in draw_cancel. The bar of the minus is 26 long
  // and 9 thick.
  const double cx = s / 2, cy = s / 2 - 2 + (frame == 1 ? 2 : 0), a = 13, t = 4.5;
  glyph(cr, [&](cairo_t* q) {
    cairo_rectangle(q, cx - a, cy - t, 2 * a, 2 * t);
    if (plus) {
      cairo_new_sub_path(q);
      // The plus adds an upright bar. Both rectangles run the same way round, so under Cairo's
      // default winding rule the square where they cross stays filled.
      cairo_rectangle(q, cx - t, cy - a, 2 * t, 2 * a);
    }
  }, 5, 0.5);
}

void draw_page_arrow(cairo_t* cr, int frame, bool next) {
  const double w = 56, h = 72, d = frame == 1 ? 2 : 0;
  cairo_save(cr);
  // The left arrow is the right one mirrored: moved by the width and flipped, x 10 becomes 46.
  // Both therefore share one outline and sit alike in the box.
  if (!next) {
    cairo_translate(cr, w, 0);
    cairo_scale(cr, -1, 1);
  }
  const Shape arrow = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 10, 10 + d);
    cairo_curve_to(q, 14, 8 + d, 18, 9 + d, 22, 12 + d);
    cairo_line_to(q, w - 8, h / 2 - 4 + d);
    cairo_curve_to(q, w - 5, h / 2 - 1 + d, w - 5, h / 2 + 1 + d, w - 8, h / 2 + 4 + d);
    cairo_line_to(q, 22, h - 12 + d);
    cairo_curve_to(q, 18, h - 9 + d, 14, h - 8 + d, 10, h - 10 + d);
    cairo_close_path(q);
  };
  // A pressed arrow has no shadow and lies 2 lower, as if pushed against the panel.
  if (frame != 1) soft_shadow(cr, arrow, 0, 3, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  arrow(cr);
  set_linear(cr, 0, 8, 0, h - 8, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill(cr);
  inner_glow(cr, arrow, 1.5, 2, 3, hex(0xfff0b0), 0.5);
  cairo_new_path(cr);
  arrow(cr);
  ink(cr, 2.6);
  cairo_restore(cr);
}

void draw_shop_amount(cairo_t* cr, int) {
  const Shape s = rounded_rect_shape(4, 4, 112, 58, 16);
  soft_shadow(cr, s, 0, 2, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  s(cr);
  // Dark colours and a darker inner edge make the plate look sunk in. The 4 left free on each side
  // of the 120 x 66 picture take the gold rim and the shadow.
  set_linear(cr, 0, 4, 0, 62, {{0, hex(0x4a5a78)}, {1, hex(0x222c42)}});
  cairo_fill(cr);
  inner_glow(cr, s, 2, 3, 4, hex(0x10141e), 0.6);
  cairo_new_path(cr);
  s(cr);
  set(cr, pal::gold_lt);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 4, 4, 112, 58, 16);
  ink(cr, 1.4);
}

void draw_shop_buy(cairo_t* cr, int frame) { price_button(cr, 230, 90, frame); }

const RegisterArt reg_shop{{"spr_shop", 1, 434, 440, 0, 0, draw_shop_panel}};
const RegisterArt reg_shop_minus{{"spr_shop_minus", 2, 72, 72, 36, 36, [](cairo_t* cr, int f) { draw_stepper(cr, f, false); }}};
const RegisterArt reg_shop_plus{{"spr_shop_plus", 2, 72, 72, 36, 36, [](cairo_t* cr, int f) { draw_stepper(cr, f, true); }}};
const RegisterArt reg_shop_prev{{"spr_shop_prev", 2, 56, 72, 28, 36, [](cairo_t* cr, int f) { draw_page_arrow(cr, f, false); }}};
const RegisterArt reg_shop_next{{"spr_shop_next", 2, 56, 72, 28, 36, [](cairo_t* cr, int f) { draw_page_arrow(cr, f, true); }}};
const RegisterArt reg_shop_amount{{"spr_shop_amount", 1, 120, 66, 60, 33, draw_shop_amount}};
const RegisterArt reg_shop_buy{{"spr_shop_buybtn", 3, 230, 90, 115, 45, draw_shop_buy}};

// ---------------------------------------------------------------------------
// The game shop: two tall panels (400 x 540, origin in the middle) with a
// ribbon for their two-line headings; in the lives panel a groove for the
// steppers and a big heart; in the coins panel three offers (parchment cards
// on a wooden back with a gold rim, 340 x 104), the heaps of coins of the
// packs, the red discount rosette and the clock shown while a purchase runs.
// ---------------------------------------------------------------------------

void draw_igshop_panel(cairo_t* cr, int) {
  const Rect outer{6, 4, 388, 528}, sheet{30, 28, 340, 476};
  panel(cr, outer, sheet, 251);
  ribbon(cr, 200, 64, 236, 78);
  // The sheet ends at y 504 and the frame at 532; the pegs at 518 are in the middle of that strip.
  for (double x : {120.0, 280.0}) rivet(cr, x, outer.y + outer.h - 14, 4.2);
}

void draw_buylive_box(cairo_t* cr, int) { groove(cr, 6, 10, 328, 150); }

void big_heart_path(cairo_t* q, double cx, double cy, double s) {
  // Starts at the lower tip, goes up around the left lobe to the notch at cy - 34 * s and comes
  // back as the mirror image. All distances are multiplied by s, so the heart scales about (cx,
  // cy).
  cairo_new_sub_path(q);
  cairo_move_to(q, cx, cy + 56 * s);
  cairo_curve_to(q, cx - 30 * s, cy + 32 * s, cx - 68 * s, cy + 8 * s, cx - 66 * s, cy - 24 * s);
  cairo_curve_to(q, cx - 64 * s, cy - 54 * s, cx - 22 * s, cy - 66 * s, cx, cy - 34 * s);
  cairo_curve_to(q, cx + 22 * s, cy - 66 * s, cx + 64 * s, cy - 54 * s, cx + 66 * s, cy - 24 * s);
  cairo_curve_to(q, cx + 68 * s, cy + 8 * s, cx + 30 * s, cy + 32 * s, cx, cy + 56 * s);
  cairo_close_path(q);
}

void draw_igshop_heart(cairo_t* cr, int) {
  // The same point as the registered origin, so the game places and scales the heart about its
  // middle.
  const double cx = 75, cy = 70;
  const Shape heart = [=](cairo_t* q) { big_heart_path(q, cx, cy, 1); };
  soft_shadow(cr, heart, 2, 5, 4, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  heart(cr);
  set_radial2(cr, cx - 24, cy - 30, 0, cx, cy, 80, {{0, hex(0xff9aa0)}, {0.45, hex(0xe8303a)}, {1, hex(0x6a0a16)}});
  cairo_fill(cr);
  // The offsets are negative here and the colour dark, unlike the highlights elsewhere, to shade
  // the side away from the light.
  inner_glow(cr, heart, -2.5, -4, 6, hex(0x5a0810), 0.6);
  cairo_new_path(cr);
  ellipse(cr, cx - 34, cy - 30, 18, 11);
  set(cr, {1, 1, 1}, 0.4);
  cairo_fill(cr);
  cairo_new_path(cr);
  heart(cr);
  ink(cr, 3.6);
  sparkle(cr, cx - 40, cy - 34, 7, 0.95);
}

void draw_igshop_offer(cairo_t* cr, int frame) {
  // Pressing moves the wood, card and hollow down by 3. Each y that belongs to the board has to
  // include d, or the parts would slide against each other.
  const double d = frame == 1 ? 3 : 0, w = 340, h = 104;
  const Shape back = rounded_rect_shape(4, 4 + d, w - 8, h - 12, 20);
  if (frame != 1) soft_shadow(cr, rounded_rect_shape(4, 8, w - 8, h - 12, 20), 0, 3, 3, pal::shadow_deep, 0.6);
  cairo_save(cr);
  // The grain fills a plain rectangle, so the clip gives the board its round corners; the
  // parchment card below is handled in the same way.
  clip_shape(cr, back);
  wood_grain(cr, 4, 4 + d, w - 8, h - 12, 271, false, pal::wood_lt, pal::wood_dk);
  cairo_restore(cr);
  gold_band(cr, back, 5);
  // The card for the amount and the price.
  const Shape card = rounded_rect_shape(104, 14 + d, w - 120, h - 32, 12);
  cairo_save(cr);
  clip_shape(cr, card);
  parchment(cr, 104, 14 + d, w - 120, h - 32, 281);
  cairo_restore(cr);
  inner_glow(cr, card, 1.5, 2.5, 4, pal::parch_edge, 0.6);
  cairo_new_path(cr);
  card(cr);
  ink(cr, 1.6, pal::wood_deep);
  // The round hollow the heap of coins sits in.
  const Shape hollow = ellipse_shape(56, h / 2 - 4 + d, 40, 36);
  cairo_new_path(cr);
  hollow(cr);
  set_radial(cr, 56, h / 2 - 4 + d, 4, 40, {{0, hex(0x3a2414)}, {1, hex(0x1e120a)}});
  cairo_fill(cr);
  inner_glow(cr, hollow, 2, 3, 4, hex(0x000000), 0.6);
  cairo_new_path(cr);
  back(cr);
  ink(cr, 2.4);
  if (frame == 1) {
    cairo_new_path(cr);
    // A thin black layer over the whole board darkens everything on it by 8 percent, on top of the
    // move down.
    back(cr);
    set(cr, {0, 0, 0}, 0.08);
    cairo_fill(cr);
  }
}

// Heaps for 55, 100 and 220 coins: each pack a bigger one.
void draw_igshop_coins(cairo_t* cr, int frame) {
  const double cx = 55, base = 72;
  // The three heaps are 52, 62 and 72 wide and 30, 38 and 46 high. Each frame also has a seed of
  // its own, so the coins lie differently.
  const double w = 52 + frame * 10, h = 30 + frame * 8;
  soft_shadow(cr, ellipse_shape(cx, base - 2, w / 2 + 4, 8), 0, 2, 3, pal::shadow_deep, 0.6);
  draw_coin_pile(cr, cx, base, w, h, 300 + uint32_t(frame));
  // Loose coins leaning on the heap.
  for (int i = 0; i <= frame; ++i) {
    // Loose coins go left, right, left, each 6 higher and 3 further in: in frame 2 they are at
    // (21, 60), (86, 54) and (27, 48).
    const double x = cx + (i % 2 ? 1 : -1) * (w / 2 - 2 - i * 3), y = base - 12 - i * 6;
    draw_coin(cr, x, y, 10, 0.55);
    cairo_new_path(cr);
    // The outline is 5.5 high for a radius of 10, the same 0.55 flattening that the coin was drawn
    // with.
    ellipse(cr, x, y, 10, 5.5);
    ink(cr, 1.6);
  }
  sparkle(cr, cx - w / 4, base - h - 4, 5 + frame, 0.95);
  if (frame == 2) sparkle(cr, cx + w / 3, base - h * 0.7, 5, 0.85);
}

void draw_igshop_discount(cairo_t* cr, int) {
  const double c = 60, r = 54;
  auto rosette = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    for (int i = 0; i < 32; ++i) {
      // The 32 points alternate between radius 54 and about 46.4, which makes 16 teeth around the
      // edge.
      const double a = i * M_PI / 16, rr = i % 2 ? r * 0.86 : r;
      cairo_line_to(q, c + std::cos(a) * rr, c + std::sin(a) * rr);
    }
    cairo_close_path(q);
  };
  soft_shadow(cr, rosette, 1, 3, 3, pal::shadow_deep, 0.65);
  cairo_new_path(cr);
  rosette(cr);
  set(cr, pal::gold);
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  // The red face has radius 45, just inside the notches, so a closed ring of gold remains around
  // it.
  const Shape face = ellipse_shape(c, c, r - 9, r - 9);
  cairo_new_path(cr);
  face(cr);
  set_radial2(cr, c - 14, c - 16, 0, c, c, r, {{0, hex(0xff7a6a)}, {0.5, hex(0xd8302a)}, {1, hex(0x7a1216)}});
  cairo_fill(cr);
  inner_glow(cr, face, 1.5, 2.5, 3, hex(0xffc0b0), 0.4);
  cairo_new_path(cr);
  face(cr);
  ink(cr, 1.8, pal::gold_deep);
}

void draw_igshop_clock(cairo_t* cr, int) {
  const double c = 90, r = 80;
  soft_shadow(cr, ellipse_shape(c, c, r, r), 1, 4, 4, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  ellipse(cr, c, c, r, r);
  set_linear(cr, 0, c - r, 0, c + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 3);
  const Shape face = ellipse_shape(c, c, r - 12, r - 12);
  // The parchment is painted as a square and cut to the round face by the clip; the gold ring
  // outside stays 12 wide.
  cairo_save(cr);
  clip_shape(cr, face);
  parchment(cr, c - r, c - r, 2 * r, 2 * r, 293);
  cairo_restore(cr);
  inner_glow(cr, face, 2, 3, 5, pal::parch_edge, 0.7);
  cairo_new_path(cr);
  face(cr);
  ink(cr, 2);
  for (int i = 0; i < 12; ++i) {
    // Every third mark, at 3, 6, 9 and 12 o'clock, is longer and thicker: it starts at radius 50
    // instead of 56, and all of them end at 63.
    const double a = i * M_PI / 6, big = i % 3 == 0;
    const double r0 = r - (big ? 30 : 24), r1 = r - 17;
    cairo_new_path(cr);
    cairo_move_to(cr, c + std::cos(a) * r0, c + std::sin(a) * r0);
    cairo_line_to(cr, c + std::cos(a) * r1, c + std::sin(a) * r1);
    ink(cr, big ? 5 : 3, pal::wood_deep);
  }
  sparkle(cr, c - 44, c - 48, 6, 0.9);
}

// Pointing up from the clock's middle; the origin is its pivot.
void draw_igshop_clock_hand(cairo_t* cr, int) {
  // The registered origin is (8, 62), so the tip at y 2 lies 60 from the pivot and reaches the
  // clock's marks, while 4 stick out behind it. The hub, painted separately, has room to cover the
  // joint.
  const double cx = 8;
  auto hand = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, cx, 2);
    cairo_line_to(q, cx + 7, 16);
    cairo_line_to(q, cx + 3.5, 16);
    cairo_line_to(q, cx + 4, 66);
    cairo_line_to(q, cx - 4, 66);
    cairo_line_to(q, cx - 3.5, 16);
    cairo_line_to(q, cx - 7, 16);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  hand(cr);
  set(cr, pal::wood_deep);
  cairo_fill_preserve(cr);
  ink(cr, 1.2);
}

void draw_igshop_clock_hub(cairo_t* cr, int) {
  rivet(cr, 11, 11, 8, true);
}

// The origins are in the middle for most of the shop's pieces, so they are placed by their
// centres.
const RegisterArt reg_igshop_panel{{"spr_igshop_panel", 1, 400, 540, 200, 270, draw_igshop_panel}};
const RegisterArt reg_igshop_box{{"spr_igshop_buylive_box", 1, 340, 170, 170, 85, draw_buylive_box}};
const RegisterArt reg_igshop_heart{{"spr_igshop_heart", 1, 150, 136, 75, 70, draw_igshop_heart}};
const RegisterArt reg_igshop_offer{{"spr_igshop_offer", 2, 340, 104, 170, 52, draw_igshop_offer}};
// Three frames, one for each pack; draw_igshop_coins derives the size of the heap directly from
// the frame number.
const RegisterArt reg_igshop_coins{{"spr_igshop_coins", 3, 110, 90, 55, 47, draw_igshop_coins}};
const RegisterArt reg_igshop_discount{{"spr_igshop_discount", 1, 120, 120, 60, 60, draw_igshop_discount}};
const RegisterArt reg_igshop_clock{{"spr_igshop_clock", 1, 180, 180, 90, 90, draw_igshop_clock}};
// The origin is the pivot near the lower end, not the middle of the picture, so turning the sprite
// turns the hand about the clock's centre.
const RegisterArt reg_igshop_hand{{"spr_igshop_clock_hand", 1, 16, 70, 8, 62, draw_igshop_clock_hand}};
const RegisterArt reg_igshop_hub{{"spr_igshop_clock_hub", 1, 22, 22, 11, 11, draw_igshop_clock_hub}};
}  // namespace
}  // namespace artgen
