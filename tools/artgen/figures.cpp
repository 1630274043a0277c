/*
 * Paints props and a dragon onto a caller's cairo context, layer over layer from back to front,
 * with y growing downward so heights are subtracted. Path helpers such as wing_path and
 * flame_tongue only append to the current path, which cairo keeps across save and restore; their
 * callers begin the path, then fill and stroke it. The dragon is drawn once at a fixed size, then
 * scaled, mirrored or flattened to one colour, and the banner reuses that flat form as its emblem.
 * Torches combine a sconce with a flame, and coin heaps repeat the single coin. Nothing is kept
 * between calls; variation comes from the seeds passed in.
 */
#include "figures.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace artgen {

namespace {

// Only the matrix is undone by the restore; the rotated ellipse stays in the current path. The
// caller therefore fills and outlines it in unrotated space, with its gradient placed in body
// coordinates.
void rot_ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  ellipse(cr, 0, 0, rx, ry);
  cairo_restore(cr);
}

// Sets the source only, so the caller still has to fill. (hx, hy) is the bright spot; the outer
// circle's centre lies about 0.46 r away from it, down and to the right. That keeps the spot
// inside the circle, which the gradient needs to cover the whole plane.
void green_fill(cairo_t* cr, double hx, double hy, double r) {
  set_radial2(cr, hx, hy, 0, hx + r * 0.3, hy + r * 0.35, r,
              {{0, pal::dragon_hi}, {0.45, pal::dragon}, {1, pal::dragon_dk}});
}

// Wing membrane with its root at the origin, reaching up and back (-x).
void wing_path(cairo_t* cr) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 2, 4);
  cairo_curve_to(cr, -4, -16, -16, -31, -38, -37);
  cairo_curve_to(cr, -31, -28, -33, -17, -41, -9);
  cairo_curve_to(cr, -32, -12, -27, -9, -23, -1);
  cairo_curve_to(cr, -15, -6, -7, -2, 2, 4);
  cairo_close_path(cr);
}

void draw_wing(cairo_t* cr, double x, double y, double angle, double s, double shade, double lw) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_scale(cr, s, s);
  cairo_new_path(cr);
  wing_path(cr);
  set_linear(cr, 0, 0, -38, -37, {{0, mix(pal::belly_dk, pal::ink, shade)}, {1, mix(pal::wing, pal::ink, shade)}});
  cairo_fill_preserve(cr);
  outline(cr, lw / s);
  // Finger bones.
  set(cr, mix(pal::dragon_dk, pal::ink, shade));
  cairo_set_line_width(cr, 2.2 / s);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -15, -26);
  cairo_curve_to(cr, -24, -20, -34, -13, -40, -9);
  cairo_move_to(cr, -15, -26);
  cairo_curve_to(cr, -18, -16, -21, -8, -23, -2);
  cairo_stroke(cr);
  // Leading edge bone, in body colour.
  cairo_move_to(cr, 2, 4);
  // Repeats the first curve of wing_path, so a change to one must be made in both. The wide ink
  // stroke goes under the narrower body colour and leaves a dark rim of (6.0 - 3.4) / 2 = 1.3 on
  // each side.
  cairo_curve_to(cr, -4, -16, -16, -31, -38, -37);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 6.0 / s);
  cairo_stroke_preserve(cr);
  set(cr, mix(pal::dragon, pal::ink, shade));
  cairo_set_line_width(cr, 3.4 / s);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// (cx, cy) is the middle of the base and angle 0 points up. The gradient is set while the rotation
// is active, so light to dark follows the spike from tip to base whichever way it points.
void spike(cairo_t* cr, double cx, double cy, double angle, double size, double lw) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, -size * 0.55, 0);
  cairo_curve_to(cr, -size * 0.4, -size * 0.5, -size * 0.1, -size * 0.9, size * 0.1, -size);
  cairo_curve_to(cr, size * 0.25, -size * 0.7, size * 0.45, -size * 0.4, size * 0.55, 0);
  cairo_close_path(cr);
  set_linear(cr, 0, -size, 0, 0, {{0, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  outline(cr, lw);
  cairo_restore(cr);
}

// The base is always 10 wide around bx and sinks 2 below by, to be hidden by the head drawn later.
// The tip lands at (bx + lean, by - len), so a negative lean sweeps the horn backward.
void horn(cairo_t* cr, double bx, double by, double lean, double len, double lw) {
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 5, by + 2);
  cairo_curve_to(cr, bx - 5, by - len * 0.5, bx + lean * 0.6, by - len * 0.8, bx + lean, by - len);
  cairo_curve_to(cr, bx + lean * 0.3, by - len * 0.6, bx + 5, by - len * 0.3, bx + 5, by + 2);
  cairo_close_path(cr);
  set_linear(cr, bx, by - len, bx, by, {{0, pal::belly_hi}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  outline(cr, lw);
}

// Draws the dragon facing right around x = 0 with the ground near y = 0. The top of the head is at
// -98 and the horns reach about -110, so the nominal height of 100 leaves the horns out. Order
// matters throughout: each part covers the joints of those painted before it.
void dragon_canonical(cairo_t* cr, const DragonLook& look) {
  const double lw = 3.0;

  // Tail curling round behind the body, ending in a spade.
  const Pt t0{-14, -12}, t1{-46, -2}, t2{-66, -12}, t3{-60, -38};
  cairo_new_path(cr);
  tapered(cr, t0, t1, t2, t3, 16, 5);
  set_linear(cr, -60, -40, -20, -5, {{0, pal::dragon}, {1, pal::dragon_dk}});
  cairo_fill_preserve(cr);
  outline(cr, lw);
  {
    cairo_save(cr);
    cairo_translate(cr, t3.x, t3.y);
    // The spade is drawn pointing up, so a quarter turn is added to the direction in which the
    // tail's curve ends. From t2 to t3 that is (6, -26), about -77 degrees, which gives a tilt of
    // 13 degrees.
    cairo_rotate(cr, std::atan2(t3.y - t2.y, t3.x - t2.x) + M_PI / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 2);
    cairo_curve_to(cr, -9, 2, -10, -6, -7, -9);
    cairo_curve_to(cr, -5, -11, -2, -13, 0, -17);
    cairo_curve_to(cr, 2, -13, 5, -11, 7, -9);
    cairo_curve_to(cr, 10, -6, 9, 2, 0, 2);
    cairo_close_path(cr);
    set_linear(cr, 0, -17, 0, 2, {{0, pal::belly}, {1, pal::belly_dk}});
    cairo_fill_preserve(cr);
    outline(cr, lw);
    cairo_restore(cr);
  }

  // Far wing peeks out behind the shoulders.
  draw_wing(cr, -2, -56, look.wings_up ? 0.25 : 0.45, 0.8, 0.28, lw);

  // Back spikes (drawn first so the body covers their bases).
  for (int i = 0; i < 3; ++i) {
    // Walks up the back edge of the body ellipse at 189, about 220 and 250 degrees, with sizes 9,
    // 8 and 7. The factor 0.98 pulls the bases just inside the edge, and the added quarter turn
    // aims each spike outward. The centre and radii must match the body ellipse below.
    const double a = M_PI * (1.05 + 0.17 * i);
    spike(cr, 30 * std::cos(a) * 0.98, -34 + 33 * std::sin(a) * 0.98, a + M_PI / 2, 9 - i, lw * 0.8);
  }

  // Body.
  cairo_new_path(cr);
  ellipse(cr, 0, -34, 30, 33);
  green_fill(cr, -12, -54, 46);
  cairo_fill_preserve(cr);
  outline(cr, lw);

  // Belly plates.
  cairo_save(cr);
  cairo_new_path(cr);
  // The belly ellipse spills over the body's lower front edge, so it is clipped. The clip is
  // smaller by half the pen, 28.5 by 31.5, which keeps the inner half of the body outline from
  // being painted over.
  ellipse(cr, 0, -34, 30 - lw / 2, 33 - lw / 2);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipse(cr, 10, -29, 19, 25);
  set_radial2(cr, 4, -42, 0, 10, -29, 28, {{0, pal::belly_hi}, {0.55, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.75);
  cairo_set_line_width(cr, lw * 0.6);
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, 10, -29, 19, 25);
  // This clip narrows the one already set, so the plate lines can run from -12 to 32, past both
  // sides of the belly, and still end at its edge. The restore below lifts both clips.
  cairo_clip(cr);
  set(cr, pal::belly_dk);
  cairo_set_line_width(cr, 1.6);
  for (double yy : {-44.0, -34.0, -24.0, -14.0}) {
    cairo_move_to(cr, -12, yy - 3);
    cairo_curve_to(cr, 0, yy + 2, 20, yy + 2, 32, yy - 3);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  // Near wing on the back.
  draw_wing(cr, -18, -48, look.wings_up ? -0.15 : 0.1, 1.0, 0.0, lw);

  // Feet with little claws.
  for (int f = 0; f < 2; ++f) {
    const double fx = f == 0 ? -13 : 17, fy = f == 0 ? -5 : -4;
    cairo_new_path(cr);
    ellipse(cr, fx, fy, 13, 7.5);
    green_fill(cr, fx - 5, fy - 5, 16);
    cairo_fill_preserve(cr);
    outline(cr, lw);
    // Claws sit toward the front of the foot, at 3, 7.2 and 11.4 from its centre, and are drawn
    // after the foot so they lie on top.
    for (int c = 0; c < 3; ++c) {
      cairo_new_path(cr);
      cairo_arc(cr, fx + 3 + c * 4.2, fy + 3.8, 2.0, 0, 2 * M_PI);
      set(cr, pal::belly_hi);
      cairo_fill_preserve(cr);
      outline(cr, 1.2);
    }
  }

  // Arms.
  cairo_new_path(cr);
  rot_ellipse(cr, -6, -40, 5, 8.5, 0.5);
  green_fill(cr, -9, -46, 12);
  cairo_fill_preserve(cr);
  outline(cr, lw * 0.85);
  cairo_new_path(cr);
  if (look.wave)
    rot_ellipse(cr, 31, -56, 5.5, 10, -2.5);
  else
    rot_ellipse(cr, 25, -39, 5.5, 9.5, -0.5);
  // One gradient serves both arm poses: its bright spot lies between the lowered and the raised
  // position.
  green_fill(cr, 22, -48, 14);
  cairo_fill_preserve(cr);
  outline(cr, lw * 0.85);

  // Horns and head spikes sit behind the head.
  horn(cr, -7, -93, -12, 15, lw * 0.85);
  horn(cr, 9, -96, -6, 14, lw * 0.85);
  spike(cr, -20, -80, -1.9, 8, lw * 0.8);
  spike(cr, -13, -92, -1.2, 7, lw * 0.8);

  // Head and snout share one outline.
  auto head = [](cairo_t* c) {
    ellipse(c, 6, -74, 27, 24);
    ellipse(c, 28, -67, 15.5, 12);
  };
  cairo_new_path(cr);
  head(cr);
  set(cr, pal::ink);
  // Stroking first and filling afterwards merges the two ellipses. The fill hides the inner half
  // of the stroke and the lines where head and snout cross, so a pen of twice lw leaves an outline
  // lw wide around the joint shape.
  cairo_set_line_width(cr, lw * 2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  head(cr);
  green_fill(cr, -6, -90, 48);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, 29, -68, 13, 9.5);
  set_radial(cr, 26, -72, 0, 15, {{0, pal::dragon_hi, 0.7}, {1, pal::dragon_hi, 0}});
  cairo_fill(cr);

  // Cheeks.
  set(cr, pal::cheek, 0.55);
  cairo_new_path(cr);
  ellipse(cr, 19, -64.5, 5.5, 3.2);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, -6, -66, 4, 2.8);
  cairo_fill(cr);

  // Eyes.
  struct Eye {
    double x, y, rx, ry;
  };
  for (const Eye& e : {Eye{1, -80, 6, 8.5}, Eye{16, -80, 7.5, 9.5}}) {
    if (look.eyes_closed) {
      cairo_new_path(cr);
      cairo_move_to(cr, e.x - e.rx, e.y);
      // A closed eye is a single downward arc. The control points drop 0.6 ry, but the curve
      // itself reaches only three quarters of that, 0.45 ry, or about 4.3 for the larger eye.
      cairo_curve_to(cr, e.x - e.rx * 0.5, e.y + e.ry * 0.6, e.x + e.rx * 0.5, e.y + e.ry * 0.6, e.x + e.rx, e.y);
      outline(cr, lw * 0.85);
      continue;
    }
    cairo_new_path(cr);
    ellipse(cr, e.x, e.y, e.rx, e.ry);
    set(cr, pal::eye_white);
    cairo_fill_preserve(cr);
    outline(cr, lw * 0.75);
    cairo_new_path(cr);
    // The pupil is shifted toward the snout, and its edge stops at 0.3 + 0.62 = 0.92 of rx, so a
    // sliver of white remains in front. The two glints follow, since they must lie over it.
    ellipse(cr, e.x + e.rx * 0.3, e.y + e.ry * 0.12, e.rx * 0.62, e.ry * 0.66);
    set(cr, pal::eye_pupil);
    cairo_fill(cr);
    set(cr, pal::eye_white);
    cairo_new_path(cr);
    cairo_arc(cr, e.x + e.rx * 0.05, e.y - e.ry * 0.3, e.rx * 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, e.x + e.rx * 0.58, e.y + e.ry * 0.35, e.rx * 0.13, 0, 2 * M_PI);
    cairo_fill(cr);
  }

  // Nostrils and smile.
  set(cr, pal::ink);
  cairo_new_path(cr);
  ellipse(cr, 33, -72.5, 1.5, 1.2);
  ellipse(cr, 39.5, -71, 1.4, 1.1);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 23, -62.5);
  cairo_curve_to(cr, 28, -57, 35, -57, 40, -62);
  outline(cr, lw * 0.75);
}

}  // namespace

// A negative x scale mirrors the drawing about the feet. Pens scale along with the shape, so at
// height 50 the 3.0 outline becomes 1.5. Height must not be 0, because cairo rejects a scale that
// cannot be inverted and the context then stays in an error state.
void draw_dragon(cairo_t* cr, double x, double feet_y, double height, const DragonLook& look) {
  const double k = height / 100.0;
  cairo_save(cr);
  cairo_translate(cr, x, feet_y);
  cairo_scale(cr, look.facing_right ? k : -k, k);
  dragon_canonical(cr, look);
  cairo_restore(cr);
}

void draw_dragon_silhouette(cairo_t* cr, double x, double feet_y, double height, bool facing_right, Rgb c,
                            double alpha) {
  cairo_save(cr);
  // The full-colour dragon goes to a temporary group of which only the coverage is used, as a mask
  // for c. Alpha is thus applied once to the whole figure, and overlapping parts don't show
  // through. The pose is the default one, with the wings down and no wave.
  cairo_push_group(cr);
  DragonLook look;
  look.facing_right = facing_right;
  draw_dragon(cr, x, feet_y, height, look);
  cairo_pattern_t* p = cairo_pop_group(cr);
  set(cr, c, alpha);
  cairo_mask(cr, p);
  // cairo_pop_group hands over a reference to the pattern, so it has to be released here.
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

// Appends one closed outline without clearing the path, so several tongues can be filled as one
// shape. The tip is at (cx + sway, by - h) and the sides are widest, a full w, at 0.3 h above the
// base; only the upper part leans.
void flame_tongue(cairo_t* cr, double cx, double by, double w, double h, double sway) {
  const double tx = cx + sway, ty = by - h;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, by);
  cairo_curve_to(cr, cx - w * 0.32, by, cx - w * 0.5, by - h * 0.12, cx - w * 0.5, by - h * 0.3);
  cairo_curve_to(cr, cx - w * 0.5, by - h * 0.55, tx - w * 0.12, ty + h * 0.3, tx, ty);
  cairo_curve_to(cr, tx + w * 0.08, ty + h * 0.32, cx + w * 0.5, by - h * 0.5, cx + w * 0.5, by - h * 0.3);
  cairo_curve_to(cr, cx + w * 0.5, by - h * 0.12, cx + w * 0.32, by, cx, by);
  cairo_close_path(cr);
}

namespace {
// Both seeded entry points go through here, which is what makes flame_outline_path match
// draw_flame for one seed. The order of the three draws is part of the result: swapping them
// changes the shape a seed gives. The side leans keep their defaults.
FlameShape flame_look(uint32_t seed) {
  Rng rng(seed);
  FlameShape f;
  f.sway = rng.range(-0.18, 0.18);
  f.left = rng.range(0.5, 0.65);
  f.right = rng.range(0.45, 0.6);
  return f;
}
// Appends the main tongue and two side ones, with k shrinking all of them toward the base point.
// With w = 34, h = 70, k = 1 and left = 0.58, the left tongue is 17 wide and 40.6 tall, and its
// base sits 8.16 left of cx and 2.8 above by.
void flame_body(cairo_t* cr, const FlameShape& f, double cx, double by, double w, double h, double k) {
  flame_tongue(cr, cx, by, w * k, h * k, f.sway * w * k);
  flame_tongue(cr, cx - w * 0.24 * k, by - h * 0.04 * k, w * 0.5 * k, h * f.left * k, w * f.left_sway * k);
  flame_tongue(cr, cx + w * 0.24 * k, by - h * 0.03 * k, w * 0.46 * k, h * f.right * k, w * f.right_sway * k);
}
}  // namespace

// Uses the same full size, k = 1.0, as the outer layer of draw_flame. It neither clears the path
// nor paints, so the caller does both.
void flame_outline_path(cairo_t* cr, double cx, double by, double w, double h, uint32_t seed) {
  flame_body(cr, flame_look(seed), cx, by, w, h, 1.0);
}

void draw_flame(cairo_t* cr, double cx, double by, double w, double h, uint32_t seed) {
  // Picks the FlameShape overload, where all the painting happens.
  draw_flame(cr, cx, by, w, h, flame_look(seed));
}

void draw_flame(cairo_t* cr, double cx, double by, double w, double h, const FlameShape& f) {
  cairo_save(cr);
  // Outer flame with a dark rim so it reads against bright walls.
  cairo_new_path(cr);
  flame_body(cr, f, cx, by, w, h, 1.0);
  set(cr, pal::ember_dk, 0.9);
  // The fill that follows hides the inner half of this stroke, along with the lines where the
  // tongues cross. At w = 34 the pen is 2.38 and about 1.2 shows; the floor of 1.2 takes over
  // below a width of about 17.
  cairo_set_line_width(cr, std::max(1.2, w * 0.07));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, by - h, 0, by, {{0, pal::flame_orange}, {0.6, pal::flame_red}, {1, pal::ember}});
  cairo_fill(cr);
  cairo_new_path(cr);
  // Each later layer is smaller but starts a little higher, so the darker one stays visible all
  // round, even at the base. For h = 70 the tips are at 70, 56, 44.1 and 27.3 above by.
  flame_body(cr, f, cx, by - h * 0.04, w, h, 0.76);
  set_linear(cr, 0, by - h, 0, by, {{0, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill(cr);
  cairo_new_path(cr);
  flame_tongue(cr, cx, by - h * 0.07, w * 0.5, h * 0.56, f.sway * w * 0.5);
  set_linear(cr, 0, by - h * 0.6, 0, by, {{0, pal::flame_core}, {1, pal::flame_yellow}});
  cairo_fill(cr);
  cairo_new_path(cr);
  flame_tongue(cr, cx, by - h * 0.09, w * 0.26, h * 0.3, f.sway * w * 0.2);
  set(cr, {1, 1, 0.95});
  cairo_fill(cr);
  cairo_restore(cr);
}

// The flame comes second so that it covers the glowing mouth of the cup. It is placed in the
// caller's units, outside the sconce's own scaling, hence the factor s on each constant. Its base
// at -44 is 2 below the rim centre at -46, so it seems to rise from inside.
void draw_wall_torch(cairo_t* cr, double x, double y, double s, uint32_t seed) {
  draw_wall_sconce(cr, x, y, s);
  draw_flame(cr, x, y + kSconceFlameY * s, kSconceFlameW * s, kSconceFlameH * s, seed);
}

void draw_wall_sconce(cairo_t* cr, double x, double y, double s) {
  const double lw = 2.6;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, s, s);

  // Wall plate.
  const Shape plate = rounded_rect_shape(-14, -24, 28, 56, 8);
  soft_shadow(cr, plate, 4, 6, 4, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, -14, -24, 14, 32, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, lw);
  rivet(cr, 0, -14, 3.2, false);
  rivet(cr, 0, 22, 3.2, false);

  // Shadow of the stick on the plate.
  cairo_new_path(cr);
  rounded_rect(cr, 1, -30, 12, 60, 5);
  set(cr, pal::shadow_deep, 0.35);
  cairo_fill(cr);

  // Wooden stick, tapering down.
  cairo_new_path(cr);
  // The stick narrows from 15 to 9. Its square top at -34 ends up behind the cup, which is drawn
  // later and reaches down to -28.
  cairo_move_to(cr, -7.5, -34);
  cairo_line_to(cr, 7.5, -34);
  cairo_line_to(cr, 4.5, 44);
  cairo_curve_to(cr, 4.5, 48, -4.5, 48, -4.5, 44);
  cairo_close_path(cr);
  set_linear(cr, -7.5, 0, 7.5, 0, {{0, pal::wood_hi}, {0.35, pal::wood_lt}, {1, pal::wood_deep}});
  cairo_fill_preserve(cr);
  outline(cr, lw);

  // Iron ring holding stick to plate.
  cairo_new_path(cr);
  rounded_rect(cr, -11, 2, 22, 9, 3);
  set_linear(cr, 0, 2, 0, 11, {{0, pal::stone_hi}, {0.5, pal::stone_dk}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  outline(cr, lw);

  // Iron cup.
  cairo_new_path(cr);
  cairo_move_to(cr, -17, -46);
  cairo_line_to(cr, 17, -46);
  cairo_curve_to(cr, 16, -36, 12, -30, 7, -28);
  cairo_line_to(cr, -7, -28);
  cairo_curve_to(cr, -12, -30, -16, -36, -17, -46);
  cairo_close_path(cr);
  set_linear(cr, -17, 0, 17, 0, {{0, pal::stone_lt}, {0.3, pal::stone_hi}, {0.6, pal::stone_dk}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  outline(cr, lw);
  // Warm light caught on the cup's rim.
  cairo_new_path(cr);
  // The half width of 17 matches the cup's top corners. The smaller orange ellipse set inside it
  // leaves a dark band that reads as the rim.
  ellipse(cr, 0, -46, 17, 4);
  set(cr, pal::ember_dk);
  cairo_fill_preserve(cr);
  outline(cr, lw);
  cairo_new_path(cr);
  ellipse(cr, 0, -46.5, 12, 2.4);
  set(cr, pal::flame_orange, 0.9);
  cairo_fill(cr);
  cairo_restore(cr);
}

void draw_chain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double link) {
  // Quadratic curve sagging downward, walked at equal arc length.
  const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2 + sag * 2;
  auto at = [&](double t) {
    const double u = 1 - t;
    return Pt{u * u * x0 + 2 * u * t * mx + t * t * x1, u * u * y0 + 2 * u * t * my + t * t * y1};
  };
  std::vector<Pt> pts;
  double acc = 0;
  Pt prev = at(0);
  pts.push_back(prev);
  // Points are spaced closer than a link is long so that neighbours interlock: for link = 10 the
  // pitch is 7.8 and each ellipse is 11 long.
  const double step = link * 0.78;
  for (int i = 1; i <= 2000; ++i) {
    const Pt p = at(i / 2000.0);
    acc += std::hypot(p.x - prev.x, p.y - prev.y);
    prev = p;
    // Records the first sample at or past the pitch, so spacing exceeds it by less than one
    // sample. This needs samples much finer than the pitch, which 2000 of them give unless the
    // chain is extremely long for its links. A last stretch shorter than the pitch gets no link.
    if (acc >= step) {
      pts.push_back(p);
      acc = 0;
    }
  }
  // Writing i + 1 on the left avoids subtracting from an unsigned size. With a single point, as
  // when the curve is shorter than one pitch, nothing is drawn.
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Pt a = pts[i], b = pts[i + 1];
    const double ang = std::atan2(b.y - a.y, b.x - a.x);
    cairo_save(cr);
    cairo_translate(cr, (a.x + b.x) / 2, (a.y + b.y) / 2);
    cairo_rotate(cr, ang);
    // Links alternate between broad and narrow, as a real chain shows its links by turns from the
    // front and from the side.
    const double rx = link * 0.55, ry = (i % 2) ? link * 0.14 : link * 0.32;
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rx, ry);
    set(cr, pal::ink);
    cairo_set_line_width(cr, link * 0.3);
    cairo_stroke_preserve(cr);
    set_linear(cr, 0, -ry, 0, ry, {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
    cairo_set_line_width(cr, link * 0.16);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
}

// The cloth hangs from ty, 8 below top, to by, and the rod and hem are painted last to cover its
// upper edge. One path lambda serves the shadow, fill, clip and bevel, so they cannot drift apart.
// The lower corners flare 2 beyond w and the finials reach further still, so leave room at the
// sides.
void draw_banner(cairo_t* cr, double cx, double top, double w, double h, Rgb cloth, Rgb cloth_dk, uint32_t seed) {
  const double x0 = cx - w / 2, x1 = cx + w / 2, ty = top + 8, by = top + h;
  const double notch = w * 0.28;
  auto cloth_path = [=](cairo_t* c) {
    cairo_move_to(c, x0, ty);
    cairo_line_to(c, x1, ty);
    cairo_curve_to(c, x1 + 1, ty + h * 0.4, x1 - 2, by - h * 0.3, x1 + 2, by);
    cairo_line_to(c, cx, by - notch);
    cairo_line_to(c, x0 - 2, by);
    cairo_curve_to(c, x0 + 2, by - h * 0.3, x0 - 1, ty + h * 0.4, x0, ty);
    cairo_close_path(c);
  };
  soft_shadow(cr, cloth_path, 8, 10, 7, pal::shadow_deep, 0.55);
  cairo_new_path(cr);
  cloth_path(cr);
  // Vertical folds.
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const int folds = 3;
  Rng rng(seed);
  // Seven stops alternate dark and light, with both edges dark. They are 1/6, about 0.167, apart,
  // and a jitter of up to 0.04 either way can't make two of them swap places. The end stops get
  // none, which keeps them at exactly 0 and 1.
  for (int i = 0; i <= folds * 2; ++i) {
    const Rgb c = (i % 2) ? mix(cloth, pal::flame_yellow, rng.range(0.06, 0.16)) : cloth_dk;
    const double jitter = (i == 0 || i == folds * 2) ? 0 : rng.range(-0.04, 0.04);
    cairo_pattern_add_color_stop_rgb(p, double(i) / (folds * 2) + jitter, c.r, c.g, c.b);
  }
  cairo_set_source(cr, p);
  // The context holds its own reference once the source is set, so ours can be dropped before the
  // fill.
  cairo_pattern_destroy(p);
  cairo_fill(cr);
  // Deeper shade toward the bottom and the right.
  cairo_save(cr);
  clip_shape(cr, cloth_path);
  // Shade runs only from top to bottom: ink under the rod, clear from 0.2 to 0.7, then dark again
  // at the tails. The paint call covers everything, so it depends on the clip.
  set_linear(cr, 0, ty, 0, by, {{0, pal::ink, 0.35}, {0.2, pal::ink, 0}, {0.7, pal::ink, 0}, {1, pal::ink, 0.3}});
  cairo_paint(cr);
  cairo_restore(cr);
  bevel(cr, cloth_path, 3, 3, pal::parch_hi, 0.25, pal::ink, 0.45);

  // Gold trim inset along the edges.
  const double in = 7;
  auto trim = [=](cairo_t* c) {
    // The line is left open at the top. Its ends, at ty + 14, stop 2 below the hem drawn later.
    cairo_move_to(c, x0 + in, ty + 14);
    cairo_line_to(c, x0 + in, by - in - 2);
    cairo_line_to(c, cx, by - notch - in * 0.9);
    cairo_line_to(c, x1 - in, by - in - 2);
    cairo_line_to(c, x1 - in, ty + 14);
  };
  gold_band(cr, trim, 3.2);

  // Emblem: a gold dragon in a round medallion.
  const double my = ty + h * 0.4, mr = w * 0.3;
  cairo_new_path(cr);
  cairo_arc(cr, cx, my, mr, 0, 2 * M_PI);
  set(cr, cloth_dk);
  cairo_fill(cr);
  gold_band(
      cr, [=](cairo_t* c) { cairo_arc(c, cx, my, mr, 0, 2 * M_PI); }, 4);
  // The dark copy goes first and is offset to act as a shadow. At w = 100 the medallion radius is
  // 30, the dragon 43.5 high, and the shadow shifted by 1.5 right and 1.2 down.
  draw_dragon_silhouette(cr, cx + mr * 0.1, my + mr * 0.62, mr * 1.45, true, pal::ink, 0.5);
  draw_dragon_silhouette(cr, cx + mr * 0.05, my + mr * 0.58, mr * 1.45, true, pal::gold_lt, 1);

  // Rod with finials, and the cloth's folded top hem.
  cairo_new_path(cr);
  rounded_rect(cr, x0 - 1, ty - 2, w + 2, 14, 3);
  set(cr, cloth_dk);
  cairo_fill_preserve(cr);
  outline(cr, 2.2);
  cairo_new_path(cr);
  rounded_rect(cr, x0 - 9, top - 1, w + 18, 10, 5);
  set_linear(cr, 0, top - 1, 0, top + 9, {{0, pal::wood_hi}, {0.5, pal::wood}, {1, pal::wood_deep}});
  cairo_fill_preserve(cr);
  outline(cr, 2.4);
  rivet(cr, x0 - 10, top + 4, 6.5);
  rivet(cr, x1 + 10, top + 4, 6.5);
}

// tilt is the face's height over its width: 1 is seen from straight above, and smaller values
// flatten the face and show more edge. It must not exceed 1, or the square root has no real
// result. For r = 10 and tilt = 0.4 the face is 4 tall in radius and the edge about 2.6 thick.
void draw_coin(cairo_t* cr, double cx, double cy, double r, double tilt) {
  const double ry = r * tilt, th = r * 0.22 * std::sqrt(1 - tilt * tilt) + r * 0.06;
  cairo_save(cr);
  // Edge.
  cairo_new_path(cr);
  ellipse(cr, cx, cy + th, r, ry);
  // Joins the widest points of the lower ellipse to those of the face, so the side has no gaps.
  // The face is painted over its upper part.
  cairo_rectangle(cr, cx - r, cy, 2 * r, th);
  set(cr, pal::gold_dk);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy + th, r, ry);
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, std::max(0.8, r * 0.12));
  cairo_stroke(cr);
  // Face.
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r, ry);
  set_linear(cr, cx - r, cy - ry, cx + r, cy + ry,
             {{0, pal::gold_hi}, {0.35, pal::gold_lt}, {0.7, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, std::max(0.8, r * 0.12));
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, cy, r * 0.68, ry * 0.68);
  set(cr, pal::gold_dk, 0.7);
  cairo_set_line_width(cr, std::max(0.6, r * 0.08));
  cairo_stroke(cr);
  cairo_new_path(cr);
  ellipse(cr, cx - r * 0.35, cy - ry * 0.35, r * 0.22, ry * 0.18);
  set(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The heap stands on by, and the filled dome behind it hides gaps between the coins. Its stray
// coins lie outside w: for w = 200 the drawing spans from about cx - 138 to cx + 133.
void draw_coin_pile(cairo_t* cr, double cx, double by, double w, double h, uint32_t seed) {
  Rng rng(seed);
  auto dome = [=](cairo_t* c) {
    cairo_move_to(c, cx - w / 2, by);
    cairo_curve_to(c, cx - w / 2, by - h * 0.6, cx - w * 0.26, by - h, cx, by - h);
    cairo_curve_to(c, cx + w * 0.26, by - h, cx + w / 2, by - h * 0.6, cx + w / 2, by);
    cairo_close_path(c);
  };
  soft_shadow(
      cr, [=](cairo_t* c) { ellipse(c, cx, by, w * 0.6, h * 0.2); }, 4, 2, 5, pal::shadow_deep, 0.75);
  cairo_new_path(cr);
  dome(cr);
  set_linear(cr, 0, by - h, 0, by, {{0, pal::gold}, {1, pal::gold_deep}});
  cairo_fill_preserve(cr);
  outline(cr, 2.4);
  // Coins in rows from the top of the heap to the front, so nearer ones overlap.
  const double r = std::max(4.0, w * 0.07);
  // At least three rows, which also keeps the division by rows - 1 valid. With w = 200 and h = 60,
  // r is 14 and there are 5 rows.
  const int rows = std::max(3, int(h / (r * 0.75)));
  for (int row = 0; row < rows; ++row) {
    const double t = double(row) / (rows - 1);
    const double y = by - h + r * 0.45 + t * (h - r * 0.7);
    const double up = std::clamp((by - y) / h, 0.0, 1.0);
    // Half the width of an ellipse at this height, trimmed by 2 percent to follow the dome. In the
    // example above the top row gets 4 coins and the bottom row 11. The clamps keep the root
    // valid, and each row has at least one coin.
    const double hw = w / 2 * std::sqrt(std::max(0.0, 1 - up * up)) * 0.98;
    const int count = std::max(1, int(2 * hw / (r * 1.25)));
    for (int k = 0; k < count; ++k) {
      // Splits the row into equal slots and puts a coin near the middle of each; the shift of at
      // most 0.3 r breaks up the grid.
      const double x = cx - hw + (k + 0.5) * (2 * hw / count) + rng.range(-r * 0.3, r * 0.3);
      draw_coin(cr, x, y + rng.range(-r * 0.2, r * 0.2), r * rng.range(0.85, 1.1), rng.range(0.34, 0.55));
    }
  }
  // One standing on its edge near the top catches the light.
  draw_coin(cr, cx + w * 0.18, by - h * 0.78, r * 1.05, 0.92);
  // A couple that rolled off.
  draw_coin(cr, cx - w * 0.62, by - r * 0.3, r, 0.4);
  draw_coin(cr, cx + w * 0.6, by - r * 0.2, r * 0.9, 0.38);
}

// The plate reaches only 0.55 r from the centre, so r is not its outer edge. The gradient spans
// the full r, which leaves its end colours outside the plate and softens the contrast. The outline
// stays 2 wide at any r.
void draw_wall_ring(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1, r * 0.25);
  set_linear(cr, cx - r, cy - r, cx + r, cy + r, {{0, pal::stone_lt}, {1, pal::stone_deep}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  rivet(cr, cx, cy, r * 0.28, false);
  cairo_restore(cr);
}

}  // namespace artgen
