// The level HUD: the eight tool buttons with their count badge, the clock
// that is also the pause button, the star progress bar, the coin balance, the
// decoration at the bottom of the column, the lost-life heart and the button
// of the pause card. Everything sits on the wooden panel of the level frame,
// so faces are cool and dark where the icons must stand out, gold where they
// frame.
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

void ink(cairo_t* cr, double w) {
  set(cr, pal::ink);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Five-pointed star, point up.
void star_path(cairo_t* cr, double cx, double cy, double r, double inner = 0.48) {
  // Leaves no current point, so the first cairo_line_to acts as a move and the star is not joined
  // to whatever the path already holds.
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    // Ten corners 36 degrees apart, starting at -90 degrees, which is up because y grows
    // downwards. Even corners lie on the outer radius and odd ones on the inner. With r = 17 and
    // the default ratio, corner 0 is 17 above the centre and corner 1 lies 17 * 0.48 = 8.16 from
    // it.
    const double a = -M_PI / 2 + i * M_PI / 5, rr = i % 2 ? r * inner : r;
    cairo_line_to(cr, cx + std::cos(a) * rr, cy + std::sin(a) * rr);
  }
  cairo_close_path(cr);
}

// Replaces the current path with an ellipse filling the given box and fades white from alpha at
// the top to nothing at the bottom. It does not clip, so a caller whose box sticks out of its
// shape has to set a clip first, as the tool button and the clock window do.
void gloss(cairo_t* cr, double x, double y, double w, double h, double alpha) {
  cairo_new_path(cr);
  ellipse(cr, x + w / 2, y + h / 2, w / 2, h / 2);
  set_linear(cr, 0, y, 0, y + h, {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0}});
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Tool icons, each in a 60 x 60 box centred on (0, 0)
// ---------------------------------------------------------------------------

void icon_wand(cairo_t* cr) {
  // Glow behind the star.
  light_pool(cr, 12, -12, 26, 26, pal::flame_yellow, 0.55);
  cairo_save(cr);
  cairo_translate(cr, -2, 2);
  // Turns the upright stick so that its top leans to the right. The stick runs from y = -20 to 32
  // here; its top end (0, -20) turns to about (14, -14) and, with the shift by (-2, 2), lands near
  // (12, -12), hidden behind the star's centre at (12, -13). Changing the angle, length or shift
  // means moving the star too.
  cairo_rotate(cr, M_PI / 4);
  const double L = 52, W = 8.5;
  const Shape stick = rounded_rect_shape(-W / 2, -L / 2 + 6, W, L, 3.5);
  soft_shadow(cr, stick, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  stick(cr);
  set_linear(cr, -W / 2, 0, W / 2, 0, {{0, hex(0x5a4a7a)}, {0.4, hex(0x2c2140)}, {1, hex(0x140c20)}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2);
  // Silver tip at the handle's end.
  cairo_new_path(cr);
  // Covers y = 20 to 32, so it ends exactly where the stick does and has the same width and corner
  // radius.
  rounded_rect(cr, -W / 2, L / 2 - 6, W, 12, 3.5);
  set_linear(cr, -W / 2, 0, W / 2, 0, {{0, hex(0xffffff)}, {0.5, hex(0xc8d2e4)}, {1, hex(0x7c889e)}});
  cairo_fill_preserve(cr);
  ink(cr, 2.0);
  // Drops the rotation, so the star and the sparkles below are placed in the upright icon box.
  cairo_restore(cr);
  // The star on top.
  const double sx = 12, sy = -13, r = 17;
  cairo_new_path(cr);
  star_path(cr, sx, sy, r);
  soft_shadow(
      cr, [=](cairo_t* q) { star_path(q, sx, sy, r); }, 1.5, 2.5, 2, pal::shadow_deep, 0.55);
  cairo_new_path(cr);
  star_path(cr, sx, sy, r);
  set_radial2(cr, sx - 5, sy - 6, 0, sx, sy, r, {{0, pal::gold_hi}, {0.45, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  sparkle(cr, sx - 4, sy - 4, 5, 0.95);
  sparkle(cr, -18, -20, 5.5, 0.95);
  sparkle(cr, 25, 10, 4.5, 0.9);
  sparkle(cr, -6, -26, 3, 0.85);
}

void icon_wrench(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, M_PI / 4);
  // One path serves both the shadow and the fill, which keeps them in step. It walks round the
  // outline once: up the right of the handle, round the right jaw, down into the slot, up again,
  // round the left jaw and back down.
  auto path = [](cairo_t* q) {
    const double hr = 15, hy = -15, hw = 6, sw = 5.5;
    // The heights at which the straight edges meet the head's circle, by Pythagoras. The handle
    // edge 6 from the axis meets it at -15 + sqrt(225 - 36), about -1.25, and the slot edge 5.5
    // from the axis at about -28.96. Computing them lets lines and arcs join without a step; hw
    // and sw must stay below hr or the root has no real value.
    const double yh = hy + std::sqrt(hr * hr - hw * hw), ys = hy - std::sqrt(hr * hr - sw * sw);
    cairo_new_sub_path(q);
    cairo_move_to(q, hw, 28);
    cairo_line_to(q, hw, yh);
    // Angles grow clockwise on screen, so the negative arc goes from about 66 degrees through 0 to
    // about -69, round the outside of the right jaw. A plain cairo_arc would take the long way
    // through the slot and the left side.
    cairo_arc_negative(q, 0, hy, hr, std::atan2(yh - hy, hw), std::atan2(ys - hy, sw));
    cairo_line_to(q, sw, hy);
    // The increasing arc passes through 90 degrees, which is down, and so gives the slot a round
    // bottom cut into the head.
    cairo_arc(q, 0, hy, sw, 0, M_PI);
    cairo_line_to(q, -sw, ys);
    // The end angle, about 114 degrees, is larger than the start, about -112. cairo_arc_negative
    // takes full turns off it until it is smaller, so the arc runs through -180 and rounds the
    // left jaw.
    cairo_arc_negative(q, 0, hy, hr, std::atan2(ys - hy, -sw), std::atan2(yh - hy, -hw));
    cairo_line_to(q, -hw, 28);
    // Goes from the left edge through straight down to the right edge, rounding off the handle.
    // Its centre (0, 28) is also where the hole is drawn.
    cairo_arc_negative(q, 0, 28, hw, M_PI, 0);
    cairo_close_path(q);
  };
  soft_shadow(cr, path, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  path(cr);
  set_linear(cr, -15, -30, 15, 30,
             {{0, hex(0xf4f8ff)}, {0.3, hex(0xc2cede)}, {0.6, hex(0x8a98b0)}, {1, hex(0x4e5a70)}});
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  // A ridge down the handle and the hole at its end.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 2);
  cairo_line_to(cr, 0, 22);
  set(cr, hex(0x4e5a70), 0.8);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 28, 2.4, 0, 2 * M_PI);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_restore(cr);
  sparkle(cr, -12, -14, 4, 0.9);
}

void icon_shield(cairo_t* cr) {
  light_pool(cr, 0, 0, 32, 32, hex(0x7fd8ff), 0.45);
  auto path = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, 0, -25);
    cairo_curve_to(q, 9, -19, 17, -19, 22, -20);
    cairo_curve_to(q, 23, 2, 16, 17, 0, 27);
    cairo_curve_to(q, -16, 17, -23, 2, -22, -20);
    cairo_curve_to(q, -17, -19, -9, -19, 0, -25);
    cairo_close_path(q);
  };
  soft_shadow(cr, path, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  path(cr);
  set(cr, pal::gold);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, 0.5);
  // The same outline at 0.8 leaves the gold beneath it showing as a rim: a top corner at x = 22
  // comes in to 17.6, so the rim is about 4.4 wide there. The save and restore keep the scale away
  // from the bevel and the outline, which belong to the full-size shape.
  cairo_scale(cr, 0.8, 0.8);
  cairo_new_path(cr);
  path(cr);
  set_linear(cr, -20, -22, 20, 24, {{0, hex(0x8fe0ff)}, {0.45, hex(0x2f8fe0)}, {1, hex(0x123e8a)}});
  cairo_fill(cr);
  cairo_restore(cr);
  bevel(cr, path, 1.5, 1.2, pal::gold_hi, 0.8, pal::gold_deep, 0.6);
  cairo_new_path(cr);
  path(cr);
  ink(cr, 2.4);
  // A small gold star on the field.
  cairo_new_path(cr);
  star_path(cr, 0, 0, 9);
  set_radial(cr, -2, -3, 0, 10, {{0, pal::gold_hi}, {1, pal::gold}});
  cairo_fill_preserve(cr);
  ink(cr, 1.6);
  gloss(cr, -14, -19, 18, 12, 0.55);
  sparkle(cr, 18, -22, 5, 0.95);
  sparkle(cr, -20, 16, 3.5, 0.85);
}

void icon_ice(cairo_t* cr) {
  // A cube seen from slightly above: front, top and side faces.
  const double s = 34, d = 10, x0 = -s / 2 - d / 2, y0 = -s / 2 + d / 2;
  // The silhouette of the three faces together, used for the shadow and the outer outline. With s
  // = 34 and d = 10 the front face starts at (-22, -12), and the depth offset makes the whole cube
  // span -22 to 22 both ways, so it sits centred in the box.
  auto cube = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, x0, y0);
    cairo_line_to(q, x0 + d, y0 - d);
    cairo_line_to(q, x0 + d + s, y0 - d);
    cairo_line_to(q, x0 + d + s, y0 - d + s);
    cairo_line_to(q, x0 + s, y0 + s);
    cairo_line_to(q, x0, y0 + s);
    cairo_close_path(q);
  };
  soft_shadow(cr, cube, 1.5, 2.5, 2.5, pal::shadow_deep, 0.55);
  cairo_new_path(cr);
  cairo_rectangle(cr, x0, y0, s, s);
  set_linear(cr, x0, y0, x0 + s, y0 + s, {{0, hex(0xe8fbff)}, {0.4, hex(0x9fe4ff)}, {1, hex(0x4aa8e0)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + d, y0 - d);
  cairo_line_to(cr, x0 + d + s, y0 - d);
  cairo_line_to(cr, x0 + s, y0);
  cairo_close_path(cr);
  set(cr, hex(0xf4feff));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + s, y0);
  cairo_line_to(cr, x0 + d + s, y0 - d);
  cairo_line_to(cr, x0 + d + s, y0 - d + s);
  cairo_line_to(cr, x0 + s, y0 + s);
  cairo_close_path(cr);
  set_linear(cr, 0, y0, 0, y0 + s, {{0, hex(0x7cc8f0)}, {1, hex(0x2a74b8)}});
  cairo_fill(cr);
  // Cracks of light inside the ice.
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 6, y0 + 8);
  cairo_line_to(cr, x0 + 14, y0 + 16);
  cairo_line_to(cr, x0 + 12, y0 + 26);
  // Starts a second sub-path at the crack's bend, so it forks there and both branches are stroked
  // together.
  cairo_move_to(cr, x0 + 14, y0 + 16);
  cairo_line_to(cr, x0 + 24, y0 + 20);
  set(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cube(cr);
  ink(cr, 2.4);
  // The three edges that meet at the front face's top right corner. They are drawn after the fills
  // so that they cover the seams between the faces, and thinner than the silhouette so that the
  // outer shape dominates.
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0 + s, y0);
  cairo_line_to(cr, x0 + d + s, y0 - d);
  cairo_move_to(cr, x0 + s, y0);
  cairo_line_to(cr, x0 + s, y0 + s);
  ink(cr, 1.6);
  sparkle(cr, x0 + 6, y0 + 5, 5, 0.95);
  sparkle(cr, x0 + s + d - 2, y0 + s - 2, 3.5, 0.85);
}

void icon_box(cairo_t* cr) {
  const double s = 40, x0 = -s / 2, y0 = -s / 2 + 1;
  const Shape crate = rounded_rect_shape(x0, y0, s, s, 3);
  soft_shadow(cr, crate, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_save(cr);
  // Keeps the grain and the square-ended boards inside the crate's rounded corners. The clip is
  // lifted before the final outline, since otherwise the outer half of that stroke would be cut
  // away.
  clip_shape(cr, crate);
  wood_grain(cr, x0, y0, s, s, 9105, false, pal::wood_hi, pal::wood_dk);
  // Frame boards and a diagonal brace.
  set(cr, pal::wood_lt);
  const double b = 7;
  // The four boards overlap at the corners. The rectangles all run in the same direction, so under
  // cairo's default winding rule one fill covers their union and leaves no holes.
  cairo_rectangle(cr, x0, y0, s, b);
  cairo_rectangle(cr, x0, y0 + s - b, s, b);
  cairo_rectangle(cr, x0, y0, b, s);
  cairo_rectangle(cr, x0 + s - b, y0, b, s);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The brace crosses the opening from bottom left to top right. The opening is -13 to 13 across
  // and -12 to 14 down, and the brace's corners sit on its edges, 3 units from the two corners it
  // joins, which makes it about 4.2 wide.
  cairo_move_to(cr, x0 + b, y0 + s - b - 3);
  cairo_line_to(cr, x0 + s - b - 3, y0 + b);
  cairo_line_to(cr, x0 + s - b, y0 + b + 3);
  cairo_line_to(cr, x0 + b + 3, y0 + s - b);
  cairo_close_path(cr);
  set(cr, pal::wood_hi);
  cairo_fill_preserve(cr);
  ink(cr, 1.6);
  cairo_new_path(cr);
  // Drawn after the brace, so this line covers the brace's ends where they touch the frame.
  cairo_rectangle(cr, x0 + b, y0 + b, s - 2 * b, s - 2 * b);
  ink(cr, 1.6);
  cairo_restore(cr);
  bevel(cr, crate, 1.5, 1.2, pal::wood_hi, 0.7, pal::ink, 0.5);
  cairo_new_path(cr);
  crate(cr);
  ink(cr, 2.4);
  // 3.5 is half the board width of 7, so the rivets sit in the middle of the squares where the
  // boards cross. A change to b needs the same change here.
  for (double cx : {x0 + 3.5, x0 + s - 3.5})
    for (double cy : {y0 + 3.5, y0 + s - 3.5}) rivet(cr, cx, cy, 1.9, false);
}

void icon_pickaxe(cairo_t* cr) {
  cairo_save(cr);
  cairo_rotate(cr, M_PI / 4);
  // Handle.
  const Shape handle = rounded_rect_shape(-4, -20, 8, 48, 3.5);
  soft_shadow(cr, handle, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  handle(cr);
  set_linear(cr, -4, 0, 4, 0, {{0, pal::wood_hi}, {0.5, pal::wood_lt}, {1, pal::wood_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2);
  // Head: a curved blade across the handle's top.
  auto head = [](cairo_t* q) {
    cairo_new_sub_path(q);
    cairo_move_to(q, -27, -8);
    cairo_curve_to(q, -18, -22, 18, -22, 27, -8);
    cairo_curve_to(q, 16, -15, 6, -14, 5, -12);
    cairo_line_to(q, 5, -16);
    cairo_line_to(q, -5, -16);
    cairo_line_to(q, -5, -12);
    cairo_curve_to(q, -6, -14, -16, -15, -27, -8);
    cairo_close_path(q);
  };
  // The head comes after the handle so that it lies over it, and it shares the handle's rotation.
  soft_shadow(cr, head, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  head(cr);
  set_linear(cr, 0, -22, 0, -8, {{0, hex(0xeef3fb)}, {0.5, hex(0xa6b2c6)}, {1, hex(0x5a6680)}});
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  cairo_new_path(cr);
  // The collar spans x = -6 to 6 and y = -21 to -11. That covers the square notch in the head's
  // path, 10 wide and reaching from -16 to -12, and so hides the join between blade and handle.
  rounded_rect(cr, -6, -21, 12, 10, 2);
  set_linear(cr, 0, -21, 0, -11, {{0, hex(0x8a96aa)}, {1, hex(0x3e475a)}});
  cairo_fill_preserve(cr);
  ink(cr, 1.8);
  cairo_restore(cr);
  sparkle(cr, 18, -16, 4.5, 0.9);
}

void icon_jump(cairo_t* cr) {
  // Two ledges with a gap, and a bold arrow leaping over it.
  for (double x : {-30.0, 12.0}) {
    // The ledges span -30 to -12 and 12 to 30 with their tops at y = 16, which leaves a gap of 24.
    // The arrow's tail and tip are placed by hand against these numbers.
    const Shape ledge = rounded_rect_shape(x, 16, 18, 10, 2.5);
    cairo_new_path(cr);
    ledge(cr);
    set_linear(cr, 0, 16, 0, 26, {{0, pal::stone_hi}, {0.4, pal::stone_lt}, {1, pal::stone_dk}});
    cairo_fill_preserve(cr);
    ink(cr, 2.0);
  }
  auto arrow = [](cairo_t* q) {
    // A thick arc from the left ledge up and over, ending in a head that
    // points down onto the right ledge.
    cairo_new_sub_path(q);
    // The tail is 10 wide, from x = -24 to -14, and hovers 2 above the left ledge. The outer curve
    // rises to (16, -6), the head's tip at (20, 12) stops 4 above the right ledge, and the inner
    // curve returns to the tail.
    cairo_move_to(q, -24, 14);
    cairo_curve_to(q, -22, -14, 6, -26, 16, -6);
    cairo_line_to(q, 23, -10);
    cairo_line_to(q, 20, 12);
    cairo_line_to(q, 1, 2);
    cairo_line_to(q, 8, -1);
    cairo_curve_to(q, 0, -14, -12, -8, -14, 14);
    cairo_close_path(q);
  };
  soft_shadow(cr, arrow, 1.5, 2.5, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  arrow(cr);
  set_linear(cr, -24, -24, 24, 14, {{0, pal::go_hi}, {0.5, pal::go}, {1, pal::go_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  // Speed dashes under the arc.
  cairo_new_path(cr);
  for (double k : {0.0, 1.0}) {
    // Two parallel dashes, the second moved by (7, 3): from (-8, 2) to (-4, 0) and from (-1, 5) to
    // (3, 3).
    cairo_move_to(cr, -8 + k * 7, 2 + k * 3);
    cairo_line_to(cr, -4 + k * 7, 0 + k * 3);
  }
  set(cr, {1, 1, 1}, 0.85);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  sparkle(cr, -15, -12, 4, 0.9);
}

void icon_dragons(cairo_t* cr) {
  DragonLook look;
  look.facing_right = true;
  look.wings_up = true;
  draw_dragon(cr, -5, 26, 54, look);
  // "Now!": a green fast-forward disc at the top right.
  const double cx = 17, cy = -17, r = 11;
  const Shape disc = ellipse_shape(cx, cy, r, r);
  // The disc comes after the dragon so that it lies on top where they overlap. It spans 6 to 28
  // across and -28 to -6 down, just inside the icon box.
  soft_shadow(cr, disc, 1, 2, 1.5, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  disc(cr);
  set_radial2(cr, cx - 3, cy - 4, 0, cx, cy, r, {{0, pal::go_hi}, {0.6, pal::go}, {1, pal::go_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.0);
  cairo_new_path(cr);
  // The triangles are 6 wide and start 6 apart, so the tip of the first touches the base of the
  // second and they read as one symbol.
  for (double dx : {-5.5, 0.5}) {
    cairo_move_to(cr, cx + dx, cy - 5);
    cairo_line_to(cr, cx + dx + 6, cy);
    cairo_line_to(cr, cx + dx, cy + 5);
    cairo_close_path(cr);
  }
  set(cr, {1, 1, 1});
  cairo_fill(cr);
}

using Icon = void (*)(cairo_t*);
// Indexed by tool number minus one, so the order here decides which icon a button gets.
// draw_tool_button also treats tool 8 as the one that cools down, so icon_dragons has to stay in
// the last place.
constexpr Icon kIcons[8] = {icon_wand, icon_wrench,  icon_shield, icon_ice,
                            icon_box,  icon_pickaxe, icon_jump,   icon_dragons};

// ---------------------------------------------------------------------------
// Tool buttons: 92 x 92, position at the top centre. Frames: 0 ready,
// 1 selected (the Dragons button: cooling down), 2 empty.
// ---------------------------------------------------------------------------

constexpr double kTileW = 92, kTileH = 92;

// Paints one button from back to front: shadow, glow, rim, face, icon, gloss, outline, then the
// corner mark. The tool number must be 1 to 8, because it indexes kIcons without a check. A frame
// other than 1 or 2 is drawn as ready.
void draw_tool_button(cairo_t* cr, int tool, int frame) {
  const bool selected = frame == 1, empty = frame == 2;
  // Cooling is a special case of frame 1, so selected is true for it as well. The steps that
  // belong to a chosen tool alone therefore also test that it is not cooling.
  const bool cooling = selected && tool == 8;
  // The tile is 82 x 82 in a 92 x 92 picture, with 5 free on either side, 4 above and 6 below,
  // which gives the shadow and the glow room before the picture's edge cuts them.
  const double x = 5, y = 4, w = kTileW - 10, h = kTileH - 10, r = 17;
  const double sink = cooling ? 2 : 0;
  const Shape tile = rounded_rect_shape(x, y + sink, w, h, r);

  // Placed without sink: when a cooling tile moves down by 2 its shadow stays put, so the button
  // looks pushed in.
  soft_shadow(cr, rounded_rect_shape(x + 2, y + 3, w - 4, h - 2, r), 0, 2.5, 2, pal::shadow_deep, 0.75);
  // Selected: a warm glow round the tile.
  if (selected && !cooling) soft_shadow(cr, tile, 0, 0, 3.5, pal::flame_yellow, 1.0);

  // Gold rim.
  cairo_new_path(cr);
  tile(cr);
  if (empty)
    set_linear(cr, 0, y, 0, y + h, {{0, hex(0x9a968c)}, {0.5, hex(0x736f66)}, {1, hex(0x48453f)}});
  else if (selected && !cooling)
    set_linear(cr, 0, y, 0, y + h, {{0, pal::gold_hi}, {0.3, hex(0xfff8d0)}, {0.6, pal::gold_lt}, {1, pal::gold}});
  else
    set_linear(cr, 0, y, 0, y + h, {{0, pal::gold_hi}, {0.25, pal::gold_lt}, {0.6, pal::gold}, {1, pal::gold_dk}});
  cairo_fill(cr);
  bevel(cr, tile, 1.5, 1.0, pal::gold_hi, empty ? 0.4 : 0.9, pal::gold_deep, 0.7);

  // The face inside the rim.
  const double t = 5.5;
  // Inset by 5.5 on every side, with the corner radius reduced by the same amount, from 17 to
  // 11.5. The corners then share their centres with the tile's and the gold rim keeps an even
  // width round them.
  const Shape face = rounded_rect_shape(x + t, y + sink + t, w - 2 * t, h - 2 * t, r - t);
  cairo_new_path(cr);
  face(cr);
  const double fcx = x + w * 0.38, fcy = y + sink + h * 0.3;
  // The order of these tests matters: a cooling tile also counts as selected, so cooling has to be
  // asked first or it would get the warm face.
  if (empty)
    set_radial2(cr, fcx, fcy, 0, x + w / 2, y + h / 2, w * 0.75, {{0, hex(0x4c4e54)}, {1, hex(0x1c1d21)}});
  else if (cooling)
    set_radial2(cr, fcx, fcy, 0, x + w / 2, y + h / 2, w * 0.75, {{0, hex(0x2f4a70)}, {1, hex(0x0e1a30)}});
  else if (selected)
    set_radial2(cr, fcx, fcy, 0, x + w / 2, y + h / 2, w * 0.75,
                {{0, hex(0xfff2c0)}, {0.45, hex(0xffc85a)}, {1, hex(0xd0701a)}});
  else
    set_radial2(cr, fcx, fcy, 0, x + w / 2, y + h / 2, w * 0.75,
                {{0, hex(0x5f86c0)}, {0.55, hex(0x2e4c80)}, {1, hex(0x15264a)}});
  cairo_fill(cr);
  inner_glow(cr, face, 2, 3.5, 3, pal::ink, cooling ? 0.9 : 0.6);
  cairo_new_path(cr);
  face(cr);
  set(cr, pal::ink, 0.8);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);

  // The icon; greyed out and faint when the tool is used up.
  cairo_push_group(cr);
  // The icons are drawn round (0, 0). This puts that point at (46, 46), or at (46, 48) when the
  // tile has sunk.
  cairo_translate(cr, kTileW / 2, y + sink + h / 2 + 1);
  if (selected && !cooling) cairo_scale(cr, 1.06, 1.06);
  kIcons[tool - 1](cr);
  cairo_pattern_t* icon = cairo_pop_group(cr);
  if (empty) {
    // Washed over with grey in the icon's own shape (plain blending only:
    // the blend-mode operators leave bad premultiplied pixels behind).
    cairo_push_group(cr);
    // First the icon itself, then grey at 0.8 through the icon's own alpha. An opaque pixel ends
    // up as four fifths grey and one fifth icon colour, while an empty pixel stays empty. The
    // result is then painted at 0.55, so the face shows through.
    cairo_set_source(cr, icon);
    cairo_paint(cr);
    set(cr, hex(0x8c8f96), 0.8);
    cairo_mask(cr, icon);
    cairo_pattern_t* grey = cairo_pop_group(cr);
    cairo_set_source(cr, grey);
    cairo_paint_with_alpha(cr, 0.55);
    cairo_pattern_destroy(grey);
  } else {
    cairo_set_source(cr, icon);
    cairo_paint_with_alpha(cr, cooling ? 0.55 : 1.0);
  }
  // cairo_pop_group hands its pattern to the caller, who has to release it. This one serves as
  // source and as mask above, so it is released after both branches.
  cairo_pattern_destroy(icon);

  // Glass gloss over the face's upper half.
  cairo_save(cr);
  // The gloss box starts 10 above the face, so without this clip it would spill over the rim.
  // Cutting off its top makes it look like a broad reflection. It has already faded a little at
  // the face's edge: with alpha 0.3 and a height of 41, about 0.23 is left there.
  clip_shape(cr, face);
  gloss(cr, x + t + 4, y + sink + t - 10, w - 2 * t - 8, h * 0.5, selected && !cooling ? 0.45 : 0.3);
  cairo_restore(cr);

  cairo_new_path(cr);
  tile(cr);
  ink(cr, 2.6);

  if (empty) {
    // A green plus: more can be had in the shop.
    const double cx = x + w - 11, cy = y + 11, pr = 11;
    const Shape disc = ellipse_shape(cx, cy, pr, pr);
    soft_shadow(cr, disc, 1, 2, 1.5, pal::shadow_deep, 0.6);
    cairo_new_path(cr);
    disc(cr);
    set_radial2(cr, cx - 3, cy - 4, 0, cx, cy, pr, {{0, pal::go_hi}, {0.6, pal::go}, {1, pal::go_dk}});
    cairo_fill_preserve(cr);
    ink(cr, 2.0);
    cairo_new_path(cr);
    // The two bars overlap in the middle and run the same way, so the single fill makes a solid
    // plus with no hole.
    cairo_rectangle(cr, cx - 6, cy - 2, 12, 4);
    cairo_rectangle(cr, cx - 2, cy - 6, 4, 12);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
  } else if (!cooling) {
    sparkle(cr, x + 12, y + sink + 11, 5, 0.9);
  }
}

// Count badge: a red disc with a gold ring; the number is drawn on it.
void draw_badge(cairo_t* cr, int) {
  // The centre of the 56 x 56 picture, with 5 left around the disc for the outline and the shadow.
  // The red disc drawn later is 4 smaller in radius, and the difference is the gold ring.
  const double c = 28, r = 23;
  const Shape disc = ellipse_shape(c, c, r, r);
  soft_shadow(cr, disc, 1, 2.5, 2, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  disc(cr);
  set_linear(cr, 0, c - r, 0, c + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, c, c, r - 4, r - 4);
  set_radial2(cr, c - 5, c - 7, 0, c, c, r - 4, {{0, pal::stop_hi}, {0.5, pal::stop}, {1, pal::stop_deep}});
  cairo_fill(cr);
  gloss(cr, c - 12, c - r + 5, 24, 14, 0.45);
  cairo_new_path(cr);
  disc(cr);
  ink(cr, 2.6);
}

// ---------------------------------------------------------------------------
// Clock: a gold-trimmed plank with a dark window for the time and a round
// pause knob on the right. 200 x 80, origin at the centre.
// ---------------------------------------------------------------------------

constexpr double kClockW = 200, kClockH = 80;

void draw_clock(cairo_t* cr, int frame) {
  const bool pressed = frame == 1;
  // Coordinates start at the picture's top left; the centre origin comes from the registration.
  // The plank spans 4 to 196 and 5 to 73, with more room below than above for its shadow.
  const Shape plank = rounded_rect_shape(4, 5, kClockW - 8, kClockH - 12, 18);
  soft_shadow(cr, plank, 0, 3, 3, pal::shadow_deep, 0.8);
  cairo_save(cr);
  clip_shape(cr, plank);
  wood_grain(cr, 4, 5, kClockW - 8, kClockH - 12, 9201, false, pal::wood_hi, pal::wood_dk);
  // The clip is for the grain alone. It is lifted here so that it cannot cut the bevel and the
  // gold band along the plank's edge.
  cairo_restore(cr);
  bevel(cr, plank, 2, 2, pal::wood_hi, 0.8, pal::ink, 0.6);
  gold_band(cr, plank, 2.6);

  // The window for the time.
  const Shape window = rounded_rect_shape(14, 15, 132, 48, 12);
  cairo_new_path(cr);
  window(cr);
  set_linear(cr, 0, 15, 0, 63, {{0, hex(0x0c1220)}, {0.5, hex(0x1a2640)}, {1, hex(0x0e1626)}});
  cairo_fill(cr);
  inner_glow(cr, window, 2, 4, 4, hex(0x000000), 0.9);
  cairo_new_path(cr);
  window(cr);
  set(cr, pal::gold_dk);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  cairo_save(cr);
  // The gloss starts at y = 8, 7 above the window, so its upper part has to be cut off.
  clip_shape(cr, window);
  gloss(cr, 20, 8, 120, 22, 0.12);
  cairo_restore(cr);

  // Pause knob.
  const double cx = 171, cy = 39 + (pressed ? 2 : 0), r = 19;
  const Shape knob = ellipse_shape(cx, cy, r, r);
  // A pressed knob sits 2 lower, loses its shadow and its gloss, and is darkened. These cues go
  // together, so a change to one usually means looking at the others.
  if (!pressed) soft_shadow(cr, knob, 0, 3, 2, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r, r);
  set_linear(cr, 0, cy - r, 0, cy + r, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r - 4, r - 4);
  const double dim = pressed ? 0.3 : 0;
  set_radial2(cr, cx - 4, cy - 6, 0, cx, cy, r - 4,
              {{0, mix(hex(0x8ae6ee), pal::ink, dim)},
               {0.55, mix(pal::cloth_teal, pal::ink, dim)},
               {1, mix(pal::cloth_teal_dk, pal::ink, dim)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  // Two bars 5 wide, from -7 to -2 and from 2 to 7 about the knob's centre, so they stay
  // symmetrical with a gap of 4 and follow the knob when it moves down.
  rounded_rect(cr, cx - 7, cy - 8, 5, 16, 1.5);
  rounded_rect(cr, cx + 2, cy - 8, 5, 16, 1.5);
  set(cr, {1, 1, 1}, pressed ? 0.8 : 1);
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.6);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (!pressed) gloss(cr, cx - 10, cy - r + 5, 20, 10, 0.5);
  cairo_new_path(cr);
  knob(cr);
  ink(cr, 2.4);
}

// ---------------------------------------------------------------------------
// Star progress bar
// ---------------------------------------------------------------------------

constexpr double kBarLen = 197, kFrameW = 212, kFrameH = 30, kTroughH = 18;

void draw_bar_frame(cairo_t* cr, int) {
  const Shape outer = rounded_rect_shape(2, 2, kFrameW - 4, kFrameH - 4, 12);
  soft_shadow(cr, outer, 0, 2.5, 2.5, pal::shadow_deep, 0.8);
  cairo_new_path(cr);
  outer(cr);
  set_linear(cr, 0, 2, 0, kFrameH - 2, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // Centres the trough in the frame: 7.5 from the sides and 6 from top and bottom. The frame is
  // registered by its centre and the fill by its left end, so the fill lines up with the trough
  // when its origin is 98.5 to the left of the frame's. Changing kBarLen moves that offset.
  const double tx = (kFrameW - kBarLen) / 2, ty = (kFrameH - kTroughH) / 2;
  const Shape trough = rounded_rect_shape(tx, ty, kBarLen, kTroughH, kTroughH / 2);
  cairo_new_path(cr);
  trough(cr);
  set_linear(cr, 0, ty, 0, ty + kTroughH, {{0, hex(0x0a0e18)}, {1, hex(0x27304a)}});
  cairo_fill(cr);
  inner_glow(cr, trough, 1.5, 3, 3, hex(0x000000), 0.9);
  cairo_new_path(cr);
  outer(cr);
  ink(cr, 2.4);
}

// The fill, origin at its left end; the game scales it horizontally.
void draw_bar_fill(cairo_t* cr, int) {
  // Slightly smaller than the trough so that a dark edge remains: half a unit at either end, one
  // unit above and below.
  const Shape fill = rounded_rect_shape(0.5, 1, kBarLen - 1, kTroughH - 2, 6);
  cairo_new_path(cr);
  fill(cr);
  set_linear(cr, 0, 1, 0, kTroughH - 1,
             {{0, hex(0xfff6b0)}, {0.35, pal::flame_yellow}, {0.75, pal::flame_orange}, {1, hex(0xb84a10)}});
  cairo_fill(cr);
  cairo_save(cr);
  // The highlight strip is a plain rectangle as long as the bar; the clip gives it the fill's
  // rounded ends.
  clip_shape(cr, fill);
  cairo_rectangle(cr, 0, 2.5, kBarLen, 4);
  set(cr, {1, 1, 1}, 0.45);
  cairo_fill(cr);
  cairo_restore(cr);
}

// A threshold marker: a gold peg across the bar.
void draw_beam(cairo_t* cr, int) {
  // At 24 high the peg is taller than the trough's 18, so it stands out by 3 above and below when
  // both are centred on the same line. With its outline it just fits the 8 x 26 picture.
  const Shape peg = rounded_rect_shape(1.5, 1, 5, 24, 2);
  cairo_new_path(cr);
  peg(cr);
  set_linear(cr, 1.5, 0, 6.5, 0, {{0, pal::gold_hi}, {0.5, pal::gold_lt}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 1.6);
}

void draw_hud_star(cairo_t* cr, int frame) {
  const double c = 24, r = 19;
  const bool lit = frame == 1;
  if (lit) light_pool(cr, c, c, 24, 24, pal::flame_yellow, 0.6);
  soft_shadow(
      cr, [=](cairo_t* q) { star_path(q, c, c + 1, r); }, 1, 2.5, 2, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  // The star sits one unit below the picture's centre because a point-up star is not balanced
  // about its own: with r = 19 it reaches 19 above but only about 15.4 below.
  star_path(cr, c, c + 1, r);
  if (lit)
    set_radial2(cr, c - 5, c - 6, 0, c, c, r,
                {{0, pal::gold_hi}, {0.4, pal::gold_lt}, {0.8, pal::gold}, {1, pal::gold_dk}});
  else
    set_radial2(cr, c - 5, c - 6, 0, c, c, r, {{0, hex(0x5a6276)}, {1, hex(0x252a38)}});
  cairo_fill_preserve(cr);
  ink(cr, 2.4);
  if (lit) {
    cairo_new_path(cr);
    // A smaller star of radius 10.45 laid thinly over the lit one, which gives it a paler core.
    star_path(cr, c, c + 1, r * 0.55);
    set(cr, {1, 1, 1}, 0.35);
    cairo_fill(cr);
    sparkle(cr, c - 6, c - 6, 5, 0.95);
  }
}

// ---------------------------------------------------------------------------
// Coin balance: a dark capsule with a coin at its left end. 160 x 52.
// ---------------------------------------------------------------------------

void draw_coin_status(cairo_t* cr, int) {
  // The radius of 17 is half the height of 34, so the ends are full half circles. The left end at
  // x = 22 lies well under the coin, which spans 5 to 47.
  const Shape capsule = rounded_rect_shape(22, 9, 132, 34, 17);
  soft_shadow(cr, capsule, 0, 2.5, 2.5, pal::shadow_deep, 0.8);
  cairo_new_path(cr);
  capsule(cr);
  set_linear(cr, 0, 9, 0, 43, {{0, hex(0x1a2234)}, {0.5, hex(0x263250)}, {1, hex(0x121a2a)}});
  cairo_fill(cr);
  inner_glow(cr, capsule, 1.5, 3, 3, hex(0x000000), 0.8);
  gold_band(cr, capsule, 2.4);
  // The coin, face on, overlapping the capsule's left end.
  soft_shadow(cr, ellipse_shape(26, 26, 21, 21), 1, 3, 2, pal::shadow_deep, 0.7);
  draw_coin(cr, 26, 24, 21, 0.96);
  cairo_new_path(cr);
  // 20.2 goes with the 0.96 passed to draw_coin: 21 * 0.96 = 20.16. Change them together or the
  // outline parts from the coin.
  ellipse(cr, 26, 24, 21, 20.2);
  ink(cr, 2.2);
  // An embossed star on the coin's face.
  cairo_new_path(cr);
  star_path(cr, 26, 24, 8.5);
  set(cr, pal::gold_dk, 0.9);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The same star moved up and left by less than a unit, as a pale line. Beside the dark fill it
  // looks like a lit edge, and so the star seems raised.
  star_path(cr, 25.4, 23.2, 8.5);
  set(cr, pal::gold_hi, 0.55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// ---------------------------------------------------------------------------
// Decoration at the bottom of the column: a gold scrollwork bar with a ruby,
// answering the crest at the top of the board. 176 x 44.
// ---------------------------------------------------------------------------

void draw_deco(cairo_t* cr, int) {
  const double cx = 88, cy = 22;
  auto scroll = [=](cairo_t* q, double s) {
    // One half, mirrored by s: a tapering bar ending in a curl.
    cairo_new_sub_path(q);
    // s is 1 or -1 and multiplies the horizontal offsets from cx, so one set of numbers draws both
    // halves. They begin 14 from the centre with blunt ends 8 high, which the medallion, 17 wide
    // to either side, covers. It must therefore be drawn after the loop.
    cairo_move_to(q, cx + s * 14, cy - 4);
    cairo_curve_to(q, cx + s * 40, cy - 7, cx + s * 60, cy - 3, cx + s * 70, cy - 9);
    cairo_curve_to(q, cx + s * 80, cy - 15, cx + s * 86, cy - 4, cx + s * 80, cy + 1);
    cairo_curve_to(q, cx + s * 76, cy + 4, cx + s * 71, cy, cx + s * 74, cy - 4);
    cairo_curve_to(q, cx + s * 66, cy + 3, cx + s * 44, cy + 5, cx + s * 14, cy + 4);
    cairo_close_path(q);
  };
  for (double s : {-1.0, 1.0}) {
    // Fixes s, so that the two-argument scroll becomes a path taking just the context, as
    // soft_shadow needs.
    auto shape = [=](cairo_t* q) { scroll(q, s); };
    soft_shadow(cr, shape, 1, 2.5, 2, pal::shadow_deep, 0.7);
    cairo_new_path(cr);
    shape(cr);
    set_linear(cr, 0, cy - 12, 0, cy + 6, {{0, pal::gold_hi}, {0.4, pal::gold_lt}, {1, pal::gold_dk}});
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
  }
  // Central medallion with a ruby.
  const Shape medal = ellipse_shape(cx, cy, 17, 15);
  soft_shadow(cr, medal, 1, 2.5, 2, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  medal(cr);
  set_linear(cr, cx - 17, cy - 15, cx + 17, cy + 15, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  ink(cr, 1.8);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, 9, 8);
  set_radial2(cr, cx - 3, cy - 3, 0, cx, cy, 9, {{0, hex(0xffb0a8)}, {0.4, hex(0xe8303a)}, {1, hex(0x5a0810)}});
  cairo_fill_preserve(cr);
  ink(cr, 1.4);
  sparkle(cr, cx - 3, cy - 3, 4, 0.95);
  for (double s : {-1.0, 1.0}) rivet(cr, cx + s * 40, cy, 2.2);
}

// ---------------------------------------------------------------------------
// The lost-life heart (96 x 88, origin centre) and the pause card's button.
// ---------------------------------------------------------------------------

void draw_heart(cairo_t* cr, int) {
  const double cx = 48, cy = 46;
  auto heart = [=](cairo_t* q) {
    cairo_new_sub_path(q);
    // Starts at the bottom tip and goes up the left side, through the notch at (cx, cy - 20), and
    // down the right. The right half's offsets mirror the left's, so an edit to one side has to be
    // repeated on the other.
    cairo_move_to(q, cx, cy + 36);
    cairo_curve_to(q, cx - 22, cy + 18, cx - 44, cy + 2, cx - 40, cy - 18);
    cairo_curve_to(q, cx - 36, cy - 40, cx - 8, cy - 42, cx, cy - 20);
    cairo_curve_to(q, cx + 8, cy - 42, cx + 36, cy - 40, cx + 40, cy - 18);
    cairo_curve_to(q, cx + 44, cy + 2, cx + 22, cy + 18, cx, cy + 36);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  heart(cr);
  set_radial2(cr, cx - 14, cy - 18, 0, cx, cy, 48, {{0, hex(0xff9a9a)}, {0.45, hex(0xe8303a)}, {1, hex(0x7a0c18)}});
  cairo_fill(cr);
  // The offsets are negative here, where the other inner_glow calls of the HUD use positive ones,
  // so the shading falls on the opposite side, away from the highlight at the upper left.
  inner_glow(cr, heart, -2, -3, 4, hex(0x5a0810), 0.6);
  gloss(cr, cx - 32, cy - 34, 26, 18, 0.6);
  cairo_new_path(cr);
  heart(cr);
  ink(cr, 3);
  sparkle(cr, cx - 22, cy - 22, 6, 0.95);
}

// The size is repeated in the registration of spr_hud_continue and has to agree with it.
void draw_continue(cairo_t* cr, int frame) { draw_glossy_button(cr, 240, 90, kGoButton, frame == 1); }

// One registration per tool. TOOL_ART(3) defines reg_tool3 under the name "spr_tool3", with three
// frames and its origin at (46, 0). The number is pasted into the lambda as a literal, so nothing
// is captured and draw_tool_button gets its tool that way.
#define TOOL_ART(n)                                                                                    \
  const RegisterArt reg_tool##n{ArtDef{"spr_tool" #n, 3, int(kTileW), int(kTileH), int(kTileW) / 2, 0, \
                                       [](cairo_t* cr, int f) { draw_tool_button(cr, n, f); }}};
// The numbers start at 1 and must not exceed the length of kIcons: a ninth button needs a ninth
// icon first, or the lookup would run past the array.
TOOL_ART(1)
TOOL_ART(2)
TOOL_ART(3)
TOOL_ART(4)
TOOL_ART(5)
TOOL_ART(6)
TOOL_ART(7)
TOOL_ART(8)
#undef TOOL_ART

const RegisterArt reg_badge{ArtDef{"spr_tools_amount", 1, 56, 56, 28, 28, draw_badge}};
// Two frames, since draw_clock tells pressed from idle. The frame count in a registration has to
// cover the frame numbers its drawing function tests for.
const RegisterArt reg_timer{
    ArtDef{"spr_timer", 2, int(kClockW), int(kClockH), int(kClockW) / 2, int(kClockH) / 2, draw_clock}};
const RegisterArt reg_frame{
    ArtDef{"spr_lvlstatus_frame", 1, int(kFrameW), int(kFrameH), int(kFrameW) / 2, int(kFrameH) / 2, draw_bar_frame}};
// The origin is at the left end, halfway up, so scaling the sprite horizontally leaves that end in
// place and the bar grows to the right.
const RegisterArt reg_fill{
    ArtDef{"spr_lvlstatus_progress", 1, int(kBarLen), int(kTroughH), 0, int(kTroughH) / 2, draw_bar_fill}};
// Origin at the left edge and mid-height, so the peg can be put on the same centre line as the
// fill.
const RegisterArt reg_beam{ArtDef{"spr_lvlstatus_beam", 1, 8, 26, 0, 13, draw_beam}};
const RegisterArt reg_star{ArtDef{"spr_lvlstatus_star", 2, 48, 48, 24, 24, draw_hud_star}};
const RegisterArt reg_coins{ArtDef{"spr_coinstatus", 1, 160, 52, 80, 26, draw_coin_status}};
const RegisterArt reg_deco{ArtDef{"spr_hud_deco", 1, 176, 44, 88, 22, draw_deco}};
const RegisterArt reg_heart{ArtDef{"spr_lost_life", 1, 96, 88, 48, 44, draw_heart}};
const RegisterArt reg_continue{ArtDef{"spr_hud_continue", 2, 240, 90, 120, 45, draw_continue}};

}  // namespace
}  // namespace artgen
