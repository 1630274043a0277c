// The level map: a background for each page (torchlit halls, crystal caves,
// the molten deep), the level buttons in their states, the star badges, the
// gate lock and its halves, the counters, the page arrows and the back
// button, the beam along the top, and the star animation's stars and bursts.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figures.h"
#include "masonry.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// Strokes the path built so far and uses it up, as cairo_stroke clears it, so a caller that wants
// a second line must build the path again. The colour, width, round joins and round caps stay set
// on the context afterwards; draw_lock's second shackle stroke relies on that.
void ink(cairo_t* cr, double w, Rgb c = pal::ink, double a = 1) {
  set(cr, c, a);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// Ten corners 36 degrees apart, starting at the top because y grows downwards: even ones are tips
// at r, odd ones notches at r * inner, so r = 10 with the default gives notches at 5. It opens a
// sub-path without clearing the old path, so callers start with cairo_new_path.
void star_path(cairo_t* cr, double cx, double cy, double r, double inner = 0.5) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 10; ++i) {
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double rr = (i % 2) ? r * inner : r;
    if (i == 0)
      cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
    else
      cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
  }
  cairo_close_path(cr);
}

// A plump star, its points rounded: gold and lit, or an empty dark slot.
void round_star(cairo_t* cr, double cx, double cy, double r, bool gold, double line) {
  // The star as a callable that holds copies of its numbers, so the shadow, fill, bevel and
  // outline trace exactly the same shape.
  const Shape s = [=](cairo_t* q) { star_path(q, cx, cy, r, 0.52); };
  cairo_save(cr);
  // The filled star has sharp corners; the points come out rounded by the outline stroked last
  // with this join. The restore at the end takes the join away again.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  soft_shadow(cr, s, 0.6, r * 0.12, r * 0.1, pal::shadow_deep, 0.7);
  // star_path only adds to the current path, so whatever is left there has to be dropped first or
  // it would be filled along with the star.
  cairo_new_path(cr);
  s(cr);
  // The inner circle sits up and to the left of the star's centre with radius 0, the outer one is
  // centred with radius r, so the brightest spot lies off centre, towards the light.
  if (gold)
    set_radial2(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r,
                {{0, pal::gold_hi}, {0.35, pal::gold_lt}, {0.75, pal::gold}, {1, pal::gold_dk}});
  else
    set_radial2(cr, cx - r * 0.3, cy - r * 0.35, 0, cx, cy, r, {{0, hex(0x4c5468)}, {1, hex(0x1e2230)}});
  cairo_fill(cr);
  if (gold) {
    bevel(cr, s, r * 0.08, r * 0.06, pal::gold_hi, 0.8, pal::gold_deep, 0.6);
    cairo_new_path(cr);
    // A half-size star, shifted a little up and left, lays a faint white facet on the gold. It
    // goes on before the outline, which stays crisp on top.
    star_path(cr, cx - r * 0.05, cy - r * 0.06, r * 0.5, 0.5);
    set(cr, {1, 1, 1}, 0.3);
    cairo_fill(cr);
  } else {
    inner_glow(cr, s, 0, r * 0.1, r * 0.12, hex(0x000000), 0.6);
  }
  cairo_new_path(cr);
  s(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, line);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Drawn after the outline and the restore, so neither the ink nor the round join touches it. On
  // a star of radius 34 it sits about 11 left of and 10 above the centre.
  if (gold) sparkle(cr, cx - r * 0.32, cy - r * 0.3, r * 0.32, 0.95);
}

// White that fades from `alpha` at the top to almost nothing at y + h. It replaces the current
// path and consumes its own, so the caller has to rebuild its outline before inking it.
void gloss(cairo_t* cr, double x, double y, double w, double h, double r, double alpha) {
  cairo_new_path(cr);
  rounded_rect(cr, x, y, w, h, r);
  set_linear(cr, 0, y, 0, y + h, {{0, {1, 1, 1}, alpha}, {1, {1, 1, 1}, 0.02}});
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Level buttons
// ---------------------------------------------------------------------------

// 140 x 92 with its origin at the top-left corner; the plaque stands at
// (11, 10)-(129, 80), so neighbours on the 135-unit grid keep a gap.
constexpr double kBtnW = 140, kBtnH = 92;
// The plaque's left, top, width, height and corner radius. Pressing lowers it by 3, so its lower
// edge goes from 80 to 83 on the 92-high canvas.
constexpr double kPx = 11, kPy = 10, kPw = 118, kPh = 70, kPr = 17;

// Everything is a multiple of `s`, measured from (cx, cy), which lies just below the top edge of
// the body: the body runs from cy - s to cy + 14 * s and is 20 * s wide.
void small_padlock(cairo_t* cr, double cx, double cy, double s) {
  // Shackle, then the body over it.
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 3 * s, 6.5 * s, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 6.5 * s, cy + 1 * s);
  ink(cr, 6 * s, pal::ink_cool);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy - 3 * s, 6.5 * s, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + 6.5 * s, cy + 1 * s);
  // The arc runs over the top from left to right and the line after it makes the right leg, so the
  // left leg needs a move of its own.
  cairo_move_to(cr, cx - 6.5 * s, cy - 3 * s);
  cairo_line_to(cr, cx - 6.5 * s, cy + 1 * s);
  ink(cr, 3 * s, pal::iron_hi);
  const Shape body = rounded_rect_shape(cx - 10 * s, cy - 1 * s, 20 * s, 15 * s, 3 * s);
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, 0, cy - s, 0, cy + 14 * s, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  // Keeps the path so that the outline can follow the same edge without building the body again.
  cairo_fill_preserve(cr);
  ink(cr, 2 * s, pal::ink_cool);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + 5 * s, 2.2 * s, 0, 2 * M_PI);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  // The slot below the round hole; it is filled with the same dark colour, since a fill clears the
  // path but leaves the source in place.
  cairo_rectangle(cr, cx - 0.9 * s, cy + 5 * s, 1.8 * s, 5 * s);
  cairo_fill(cr);
}

// Frame 0 is an open level, 1 the same pressed, 2 a locked one. The plaque is built from the
// outside in: shadow, rim, face, then outlines and rivets. What hangs on `y` moves down with
// `sink`, while the shadow is placed from kPy and stays on the ground.
void draw_level_button(cairo_t* cr, int frame) {
  const bool pressed = frame == 1, locked = frame == 2;
  const double sink = pressed ? 3 : 0;
  const double x = kPx, y = kPy + sink, w = kPw, h = kPh;
  const Shape outer = rounded_rect_shape(x, y, w, h, kPr);
  // Contact shadow, shorter when pressed.
  soft_shadow(cr, rounded_rect_shape(x + 2, kPy + 4, w - 4, h - 2, kPr), 0, pressed ? 2 : 5, 3.5, pal::shadow_deep,
              0.75);
  // The rim: gold on an open level, dark iron on a locked one.
  cairo_new_path(cr);
  outer(cr);
  if (locked)
    set_linear(cr, 0, y, 0, y + h, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  else
    set_linear(cr, 0, y, 0, y + h,
               {{0, pal::gold_hi}, {0.25, pal::gold_lt}, {0.55, pal::gold}, {0.85, pal::gold_dk}, {1, pal::gold}});
  cairo_fill(cr);
  bevel(cr, outer, 1.5, 1.0, locked ? pal::stone_lt : pal::gold_hi, 0.9, locked ? pal::ink_cool : pal::gold_deep, 0.7);

  // The face: warm wood, or cold stone while the level is locked.
  const double t = 6;
  // The face is the plaque shrunk by 6 on each side, 106 x 58. Its corner radius shrinks less than
  // the inset, 17 - 4.2 = 12.8, which leaves the rim a little thicker in the corners.
  const Shape face = rounded_rect_shape(x + t, y + t, w - 2 * t, h - 2 * t, kPr - t * 0.7);
  cairo_save(cr);
  // With the clip on, the cairo_paint calls below colour the face alone. It has to be lifted
  // before the outline, or the outer half of that stroke would be cut away.
  clip_shape(cr, face);
  if (locked) {
    set_linear(cr, 0, y + t, 0, y + h - t, {{0, hex(0x55627e)}, {1, hex(0x2c3548)}});
    cairo_paint(cr);
    grain(cr, x, y, w, h, 77, 0.18, 1.2);
  } else {
    wood_grain(cr, x, y, w, h, 41, false, mix(pal::wood_hi, pal::wood_lt, 0.4), pal::wood_dk);
    // Light from the top left, and the lower face in shade.
    set_radial2(cr, x + w * 0.3, y + h * 0.15, 0, x + w * 0.45, y + h * 0.4, w * 0.75,
                {{0, pal::flame_yellow, 0.28}, {0.5, pal::wood_hi, 0.05}, {1, pal::wood_deep, 0.45}});
    cairo_paint(cr);
    // Pressed darkens the wood inside the clip only; the gold rim keeps its brightness.
    if (pressed) {
      set(cr, pal::ink, 0.22);
      cairo_paint(cr);
    }
  }
  cairo_restore(cr);
  inner_glow(cr, face, 0, 3.5, 3, locked ? hex(0x0a0e18) : pal::wood_deep, 0.85);
  // The shine belongs to a raised, open button: a pressed one lies in shade and a locked one is
  // dull stone. It covers roughly the upper third of the plaque.
  if (!locked && !pressed) gloss(cr, x + t + 8, y + t + 2, w - 2 * t - 16, h * 0.32, 10, 0.35);
  cairo_new_path(cr);
  face(cr);
  ink(cr, 1.8, locked ? pal::ink_cool : pal::ink, 0.9);
  cairo_new_path(cr);
  outer(cr);
  ink(cr, 3, locked ? pal::ink_cool : pal::ink);
  // Rivets at the four corners of the rim.
  for (double rx : {x + 9.0, x + w - 9.0})
    for (double ry : {y + 9.0, y + h - 9.0}) rivet(cr, rx, ry, 2.6, !locked);
  // Centred on the plaque and set low, at (70, 78), so the lock hangs over the lower rim. It comes
  // last because it has to cover the rim and its outline.
  if (locked) small_padlock(cr, x + w / 2, y + h - 2, 1.05);
}

// Three stars in a row, 25 apart, centred on the origin: frame n has n gold.
constexpr double kBadgeW = 92, kBadgeH = 36;
// Star i is gold while i < frame, so frame 0 is three empty slots and frame 3 three gold stars.
// The centres fall at 21, 46 and 71, and the middle star stands one unit higher.
void draw_badge(cairo_t* cr, int frame) {
  const double cy = kBadgeH / 2;
  for (int i = 0; i < 3; ++i) {
    const double cx = kBadgeW / 2 + (i - 1) * 25;
    round_star(cr, cx, cy + (i == 1 ? -1 : 0), 13.5, i < frame, 2.2);
  }
}

// The big star of the star animation, shown at about a third of its size.
constexpr double kBigStarS = 80;
// Here frame 0 is the gold star and frame 1 the empty slot, the reverse of the badge, where frame
// 0 has no gold. The glow goes down first so that it shows around the star, not over it.
void draw_big_star(cairo_t* cr, int frame) {
  const double c = kBigStarS / 2;
  if (frame == 0) light_pool(cr, c, c, 38, 38, pal::flame_yellow, 0.5);
  round_star(cr, c, c + 1, 34, frame == 0, 4.5);
}

// ---------------------------------------------------------------------------
// The star gate's lock: frame 0 closed, 1 and 2 its left and right halves
// (split along a crack), all around the same origin.
// ---------------------------------------------------------------------------

constexpr double kLockW = 92, kLockH = 100, kLockOx = 46, kLockOy = 52;

// Builds a closed region to use as a clip: down the zigzag, then back around a side 10 units
// outside the canvas. Both halves share the same zigzag, so put together they form the whole lock
// with no gap or overlap.
void lock_crack(cairo_t* cr, bool left) {
  // The crack from top to bottom; the left half lies to its left.
  const double xs[] = {46, 49, 43, 50, 44, 48, 45};
  cairo_new_path(cr);
  cairo_move_to(cr, left ? -10 : kLockW + 10, -10);
  // Seven points over the canvas height plus 10 at either end: 120 / 6 = 20 apart, at y = -10, 10,
  // 30 and so on to 110.
  for (int i = 0; i < 7; ++i) cairo_line_to(cr, xs[i], -10 + i * (kLockH + 20) / 6.0);
  cairo_line_to(cr, left ? -10 : kLockW + 10, kLockH + 10);
  cairo_close_path(cr);
}

void draw_lock(cairo_t* cr, int frame) {
  cairo_save(cr);
  // The halves are the full drawing seen through the crack's clip, so a change to the lock below
  // reaches the closed and the broken frames alike.
  if (frame > 0) {
    lock_crack(cr, frame == 1);
    cairo_clip(cr);
  }
  const double cx = kLockOx;
  // The shackle.
  auto shackle = [&](cairo_t* q) {
    // Clears the path itself, because it is traced three times: for the shadow, the dark line and
    // the metal, and each stroke consumes it.
    cairo_new_path(q);
    cairo_arc(q, cx, 34, 20, M_PI, 2 * M_PI);
    cairo_line_to(q, cx + 20, 48);
    cairo_move_to(q, cx - 20, 34);
    cairo_line_to(q, cx - 20, 48);
  };
  // The shackle is an open line, so its shadow is made from a callback that strokes it 13 wide.
  // Handing over the bare path would shade the filled arch instead.
  soft_shadow_ink(
      cr,
      [&](cairo_t* q) {
        shackle(q);
        cairo_set_line_width(q, 13);
        cairo_stroke(q);
      },
      1, 3, 2, pal::shadow_deep, 0.6);
  shackle(cr);
  // The dark line is 14 wide and the metal on top 8.5, which leaves 2.75 of outline on either
  // side. The metal stroke uses the round caps that `ink` leaves set.
  ink(cr, 14, pal::ink);
  shackle(cr);
  set_linear(cr, cx - 26, 0, cx + 26, 0, {{0, pal::iron_hi}, {0.35, hex(0xb8c0cc)}, {0.6, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_set_line_width(cr, 8.5);
  cairo_stroke(cr);
  // The body: gold plate with a dark window for the stars it asks for.
  const Shape body = rounded_rect_shape(cx - 34, 42, 68, 52, 12);
  // The body is drawn after the shackle and starts at y = 42, so it hides the shackle's legs,
  // which run on to 48.
  soft_shadow(cr, body, 1, 4, 3, pal::shadow_deep, 0.75);
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, 0, 42, 0, 94,
             {{0, pal::gold_hi}, {0.2, pal::gold_lt}, {0.55, pal::gold}, {0.9, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  bevel(cr, body, 2, 1.4, pal::gold_hi, 0.9, pal::gold_deep, 0.8);
  gloss(cr, cx - 27, 45, 54, 14, 6, 0.45);
  const Shape window = rounded_rect_shape(cx - 26, 54, 52, 26, 8);
  cairo_new_path(cr);
  window(cr);
  set_linear(cr, 0, 54, 0, 80, {{0, hex(0x3a2208)}, {1, hex(0x5e3a10)}});
  cairo_fill(cr);
  inner_glow(cr, window, 0, 2.5, 2, hex(0x000000), 0.7);
  // The star fills the left part of the window, midway between 54 and 80, and leaves the right
  // part free. It lies wholly left of the crack, so in the broken frames it stays with the left
  // half.
  round_star(cr, cx - 13, 67, 9, true, 1.6);
  cairo_new_path(cr);
  body(cr);
  ink(cr, 3);
  for (double rx : {cx - 28.0, cx + 28.0}) rivet(cr, rx, 87, 2.4, true);
  // Lifts the half's clip along with the line state, so that the edge below starts from a clean
  // context.
  cairo_restore(cr);
  if (frame > 0) {
    // The broken edge catches the light.
    cairo_save(cr);
    cairo_new_path(cr);
    lock_crack(cr, frame == 1);
    cairo_clip(cr);
    // The same x positions as in lock_crack, with the same spacing in y. The two tables must
    // change together, or this line would leave the cut edge.
    const double xs[] = {46, 49, 43, 50, 44, 48, 45};
    cairo_new_path(cr);
    for (int i = 0; i < 7; ++i) {
      const double yy = -10 + i * (kLockH + 20) / 6.0;
      if (i == 0)
        cairo_move_to(cr, xs[i], yy);
      else
        cairo_line_to(cr, xs[i], yy);
    }
    // The line runs along the clip's own border, so of its 3 units just the 1.5 on this half's
    // side are seen.
    ink(cr, 3, pal::ink, 0.9);
    cairo_restore(cr);
  }
}

// ---------------------------------------------------------------------------
// Firework burst: 23 frames, pale so that the game tints it; origin centre.
// ---------------------------------------------------------------------------

constexpr double kBurstS = 160;
// `f` counts from 0 to 22. Frame 0 is left empty; after it the rays shoot out, slow down, sink and
// fade. Everything is white or transparent, so a tint colours the whole burst.
void draw_firework(cairo_t* cr, int f) {
  if (f == 0) return;
  const double c = kBurstS / 2;
  const double t = f / 22.0;
  // The rays shoot out fast and ease off until frame 12, then creep on: about 52 units at frame 6,
  // 66 at frame 12 and 70 at frame 22.
  const double reach = 66 * (1 - std::pow(1 - std::min(f / 12.0, 1.0), 2.2)) + 4 * std::max(0.0, f - 12.0) / 10;
  // Full strength up to frame 10, then an even fade that ends at 1 - 12 / 12.5 = 0.04, so the last
  // frame is barely visible.
  const double fade = f < 10 ? 1 : std::max(0.0, 1 - (f - 10) / 12.5);
  const double drop = 16 * t * t;  // the sparks sink as they burn out
  // The opening flash grows from radius 36 to 60 over frames 1 to 5 while its strength falls from
  // about 0.58 to 0.12.
  if (f <= 5) light_pool(cr, c, c, 30 + f * 6, 30 + f * 6, {1, 1, 1}, 0.7 * (1 - f / 6.0));
  // The generator starts from the same seed in each frame and gives two numbers per ray, so a ray
  // keeps its angle and its share of the reach throughout. An extra draw that happened in some
  // frames only would make the rays jump.
  Rng rng(900);
  const int rays = 22;
  for (int i = 0; i < rays; ++i) {
    // Rays stand about 0.286 radians apart and move by at most 0.08 either way, so neighbours stay
    // in order and keep a gap of at least 0.126.
    const double a = i * 2 * M_PI / rays + rng.range(-0.08, 0.08);
    const double r = reach * rng.range(0.86, 1.0);
    const double hx = c + std::cos(a) * r, hy = c + std::sin(a) * r + drop;
    // The limit `r` keeps the tail from passing through the centre and out on the other side. At
    // frame 1 the tail would be almost 35 long while r is at most 11.5, so the streak starts at
    // the centre.
    const double tail = std::min(r, 10 + 26 * (1 - t));
    // The tail's end sinks by 0.7 of the head's drop, so the streaks tip downwards as the burst
    // ages.
    const double tx = c + std::cos(a) * (r - tail), ty = c + std::sin(a) * (r - tail) + drop * 0.7;
    // The streak is clear at its tail and brightest at the head. The context takes its own
    // reference to the pattern, so ours can be released right after it is set, before the stroke.
    cairo_pattern_t* p = cairo_pattern_create_linear(tx, ty, hx, hy);
    cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.8 * fade);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
    cairo_set_line_width(cr, 3.6 * (1 - 0.4 * t));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_new_path(cr);
    cairo_move_to(cr, tx, ty);
    cairo_line_to(cr, hx, hy);
    cairo_stroke(cr);
    // The burning head twinkles as it fades.
    const double tw = (f > 12 && (i + f) % 3 == 0) ? 0.4 : 1.0;
    // From frame 13 on, one ray in three has its head dimmed to 0.4. Adding `f` to the ray's
    // number moves the dimmed set along from frame to frame, which reads as twinkling.
    light_pool(cr, hx, hy, 8, 8, {1, 1, 1}, 0.85 * fade * tw);
    cairo_new_path(cr);
    cairo_arc(cr, hx, hy, 3.2 * (1 - 0.45 * t), 0, 2 * M_PI);
    set(cr, {1, 1, 1}, fade * tw);
    cairo_fill(cr);
  }
}

// A soft white glow the game tints (crystal light, lava light).
constexpr double kGlowS = 128;
// A radius of 62 on a 128 canvas ends 2 units short of the edges, so the glow is not cut off into
// a square. There is one frame, so the frame number is ignored.
void draw_map_glow(cairo_t* cr, int) { light_pool(cr, kGlowS / 2, kGlowS / 2, 62, 62, {1, 1, 1}, 0.8); }

// ---------------------------------------------------------------------------
// Counters, page display, page arrows, back button
// ---------------------------------------------------------------------------

// A dark capsule with a gold band, from (x, y), h high.
void counter_capsule(cairo_t* cr, double x, double y, double w, double h) {
  // A corner radius of half the height turns both ends into half circles.
  const Shape capsule = rounded_rect_shape(x, y, w, h, h / 2);
  soft_shadow(cr, capsule, 0, 3, 3, pal::shadow_deep, 0.85);
  cairo_new_path(cr);
  capsule(cr);
  set_linear(cr, 0, y, 0, y + h, {{0, hex(0x1a2234)}, {0.5, hex(0x283454)}, {1, hex(0x121a2a)}});
  cairo_fill(cr);
  inner_glow(cr, capsule, 1.5, 3, 3, hex(0x000000), 0.8);
  gold_band(cr, capsule, 2.8);
}

// Starts at the bottom point, goes up the left side to the notch at cy - 17 * s, and comes back
// down the right as its mirror image. It adds to the current path, so the caller clears that
// first.
void heart_path(cairo_t* q, double cx, double cy, double s) {
  cairo_new_sub_path(q);
  cairo_move_to(q, cx, cy + 30 * s);
  cairo_curve_to(q, cx - 18 * s, cy + 15 * s, cx - 37 * s, cy + 2 * s, cx - 34 * s, cy - 15 * s);
  cairo_curve_to(q, cx - 31 * s, cy - 34 * s, cx - 7 * s, cy - 36 * s, cx, cy - 17 * s);
  cairo_curve_to(q, cx + 7 * s, cy - 36 * s, cx + 31 * s, cy - 34 * s, cx + 34 * s, cy - 15 * s);
  cairo_curve_to(q, cx + 37 * s, cy + 2 * s, cx + 18 * s, cy + 15 * s, cx, cy + 30 * s);
  cairo_close_path(q);
}

// The lives counter's heart; the number goes on it. Origin at its centre.
constexpr double kHeartW = 84, kHeartH = 78;
void draw_lives(cairo_t* cr, int frame) {
  const bool pressed = frame == 1;
  // The centre is (42, 40), or (42, 42) when pressed. The shape and its highlights hang on `cy`,
  // so they sink together.
  const double cx = kHeartW / 2, cy = kHeartH / 2 + (pressed ? 2 : 0) + 1;
  const Shape heart = [=](cairo_t* q) { heart_path(q, cx, cy, 1.05); };
  soft_shadow(cr, heart, 1, pressed ? 2 : 4, 3, pal::shadow_deep, 0.8);
  cairo_new_path(cr);
  heart(cr);
  set_radial2(cr, cx - 13, cy - 17, 0, cx, cy, 44,
              {{0, hex(0xff9aa0)}, {0.45, pressed ? hex(0xc8202c) : hex(0xe8303a)}, {1, hex(0x6a0a16)}});
  cairo_fill(cr);
  // Negative offsets here, against zero or positive ones on most other shapes, place the shading
  // on the opposite side: the lower right of the heart, away from the light.
  inner_glow(cr, heart, -2, -3, 4, hex(0x5a0810), 0.6);
  gloss(cr, cx - 28, cy - 30, 22, 16, 8, 0.55);
  cairo_new_path(cr);
  heart(cr);
  ink(cr, 3.2);
  if (!pressed) sparkle(cr, cx - 20, cy - 20, 5.5, 0.95);
}

// The window beside the heart for the time to the next life; origin at its
// left middle, which the heart covers.
constexpr double kTimerW = 140, kTimerH = 48;
// The capsule covers (4, 6) to (136, 40). The wider margin below leaves room for its shadow, which
// is shifted down by 3.
void draw_timer(cairo_t* cr, int) { counter_capsule(cr, 4, 6, kTimerW - 8, kTimerH - 14); }

// Shared by the coin and the star counter. Both put the capsule at (28, 12) with 140 x 36, so the
// two line up when placed at the same height.
constexpr double kCounterW = 176, kCounterH = 60;
void draw_coins(cairo_t* cr, int frame) {
  const double sink = frame == 1 ? 2 : 0;
  // Shifts everything drawn after it, so the numbers below hold for both frames.
  cairo_translate(cr, 0, sink);
  counter_capsule(cr, 28, 12, 140, 36);
  soft_shadow(cr, ellipse_shape(30, 30, 24, 24), 1, 3, 2, pal::shadow_deep, 0.75);
  draw_coin(cr, 30, 29, 24, 0.96);
  cairo_new_path(cr);
  // The outline's half height of 23.1 is about 24 * 0.96, following the same slight squash that
  // draw_coin is given; a full circle would stand off from the coin.
  ellipse(cr, 30, 29, 24, 23.1);
  ink(cr, 2.4);
  cairo_new_path(cr);
  star_path(cr, 30, 29, 10);
  set(cr, pal::gold_dk, 0.9);
  cairo_fill(cr);
  cairo_new_path(cr);
  // A light outline set 0.7 left of and 0.8 above the dark star makes it look stamped into the
  // coin.
  star_path(cr, 29.3, 28.2, 10);
  set(cr, pal::gold_hi, 0.55);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  if (frame == 1) {
    cairo_new_path(cr);
    rounded_rect(cr, 28, 12, 140, 36, 18);
    set(cr, pal::ink, 0.2);
    cairo_fill(cr);
  }
}

// The capsule goes first, then the glow, then the star, which overlaps the capsule's left end. The
// star is the gold one of the badges at radius 25.
void draw_stars_counter(cairo_t* cr, int) {
  counter_capsule(cr, 28, 12, 140, 36);
  light_pool(cr, 30, 30, 30, 30, pal::flame_yellow, 0.35);
  round_star(cr, 30, 31, 25, true, 3);
}

// A small parchment scroll for "2 / 3"; origin at its centre.
constexpr double kScrollW = 176, kScrollH = 64;
void draw_pagecount(cairo_t* cr, int) {
  // The sheet spans (22, 12) to (154, 52), leaving 22 units at either side and 12 above and below
  // for the rolls, their knobs and the shadows.
  const double x = 22, y = 12, w = kScrollW - 44, h = kScrollH - 24;
  const Shape sheet = rounded_rect_shape(x, y, w, h, 6);
  soft_shadow(cr, sheet, 1, 4, 3, pal::shadow_deep, 0.75);
  cairo_save(cr);
  // The parchment texture fills a plain rectangle; the clip gives it the sheet's rounded corners.
  clip_shape(cr, sheet);
  parchment(cr, x, y, w, h, 57);
  cairo_restore(cr);
  inner_glow(cr, sheet, 0, 2, 3, pal::parch_edge, 0.7);
  cairo_new_path(cr);
  sheet(cr);
  ink(cr, 2.2);
  // The rolled ends, wooden knobs on each.
  for (int side : {-1, 1}) {
    // The left roll covers x = 18 to 30 and the right one 146 to 158, both reaching 4 beyond the
    // sheet, so the scroll is symmetric about the origin at 88.
    const double rx = side < 0 ? x - 4 : x + w - 8;
    const Shape roll = rounded_rect_shape(rx, y - 6, 12, h + 12, 6);
    soft_shadow(cr, roll, 1, 3, 2, pal::shadow_deep, 0.6);
    cairo_new_path(cr);
    roll(cr);
    set_linear(cr, rx, 0, rx + 12, 0, {{0, pal::parch_dk}, {0.4, pal::parch_hi}, {1, pal::parch_edge}});
    cairo_fill_preserve(cr);
    ink(cr, 2);
    // The roll runs from y = 6 to 58 and the knobs lie at 3 to 9 and 57 to 63, overlapping its
    // ends so that no gap shows between them.
    for (double ky : {y - 9.0, y + h + 5}) {
      const Shape knob = rounded_rect_shape(rx + 1, ky, 10, 6, 3);
      cairo_new_path(cr);
      knob(cr);
      set_linear(cr, 0, ky, 0, ky + 6, {{0, pal::wood_hi}, {1, pal::wood_dk}});
      cairo_fill_preserve(cr);
      ink(cr, 1.6);
    }
  }
}

// A round glossy button with a gold rim; `body` its colour. Origin centre.
void round_button(cairo_t* cr, double c, double r, const ButtonColors& body, bool pressed, bool grey) {
  const double sink = pressed ? 3 : 0;
  // Raised, the rim is centred at c - 2 and the gold side at c + 3, so 5 units of side show below.
  // Pressed, the rim drops to c + 1 and 2 units remain. Symbols drawn on the button must use the
  // same offset.
  const double cy = c + sink - 2;
  const Shape rim = ellipse_shape(c, cy, r, r);
  soft_shadow(cr, ellipse_shape(c, c + 2, r - 2, r - 2), 0, pressed ? 2 : 5, 3, pal::shadow_deep, 0.8);
  // The gold side it stands on.
  cairo_new_path(cr);
  // The side keeps its place in both states; the rim and face move over it, which gives the press
  // its depth.
  ellipse(cr, c, c + 3, r, r);
  set(cr, grey ? pal::iron_dk : pal::gold_deep);
  cairo_fill_preserve(cr);
  ink(cr, 3);
  cairo_new_path(cr);
  rim(cr);
  if (grey)
    set_linear(cr, 0, cy - r, 0, cy + r, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  else
    set_linear(cr, 0, cy - r, 0, cy + r, {{0, pal::gold_hi}, {0.3, pal::gold_lt}, {0.7, pal::gold}, {1, pal::gold_dk}});
  cairo_fill(cr);
  bevel(cr, rim, 1.5, 1, grey ? pal::stone_lt : pal::gold_hi, 0.9, grey ? pal::ink_cool : pal::gold_deep, 0.7);
  const double ri = r - 6.5;
  const Shape face = ellipse_shape(c, cy, ri, ri);
  const double dim = pressed ? 0.2 : 0;
  // Grey takes a colour 85 % of the way to a neutral grey and then a quarter towards cool ink,
  // whatever the button's own colour. Otherwise `dim` is 0 for a raised button, leaving the colour
  // as it is, or 0.2 for a pressed one.
  auto tone = [&](Rgb k) { return grey ? mix(mix(k, hex(0x6a7080), 0.85), pal::ink_cool, 0.25) : mix(k, pal::ink, dim); };
  cairo_new_path(cr);
  face(cr);
  set_radial2(cr, c - ri * 0.3, cy - ri * 0.4, 0, c, cy, ri,
              {{0, tone(body.hi)}, {0.45, tone(body.body)}, {0.85, tone(body.dk)}, {1, tone(body.deep)}});
  cairo_fill(cr);
  inner_glow(cr, face, 0, -3, 3, tone(body.deep), 0.6);
  if (!grey && !pressed) {
    cairo_save(cr);
    cairo_new_path(cr);
    // The shine is a flat ellipse in the upper part of the face, fading out towards the middle.
    // Pressed and grey buttons go without it.
    ellipse(cr, c, cy - ri * 0.45, ri * 0.68, ri * 0.42);
    set_linear(cr, 0, cy - ri * 0.9, 0, cy, {{0, {1, 1, 1}, 0.55}, {1, {1, 1, 1}, 0.03}});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  face(cr);
  ink(cr, 2, pal::ink, 0.85);
  cairo_new_path(cr);
  rim(cr);
  ink(cr, 3);
}

// Right-pointing arrow: frames normal, pressed, greyed.
constexpr double kArrowS = 104;
// Frame 1 is pressed and frame 2 greyed; the greyed one stays raised, as round_button gets
// `pressed` for frame 1 alone.
void draw_arrow(cairo_t* cr, int frame) {
  const double c = kArrowS / 2, r = 42;
  round_button(cr, c, r, kGoButton, frame == 1, frame == 2);
  // Repeats the offset round_button gives its face: 2 up, and 3 down again when pressed. If the
  // two differ, the arrow slides across the face as the button goes down.
  const double cy = c - 2 + (frame == 1 ? 3 : 0);
  auto arrow = [=](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, c - 17, cy - 9);
    cairo_line_to(q, c + 1, cy - 9);
    cairo_line_to(q, c + 1, cy - 21);
    cairo_line_to(q, c + 22, cy);
    cairo_line_to(q, c + 1, cy + 21);
    cairo_line_to(q, c + 1, cy + 9);
    cairo_line_to(q, c - 17, cy + 9);
    cairo_close_path(q);
  };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  soft_shadow(cr, arrow, 1, 3, 1.5, pal::shadow_deep, 0.6);
  arrow(cr);
  set(cr, frame == 2 ? hex(0xb8bcc6) : hex(0xffffff));
  cairo_fill_preserve(cr);
  set(cr, frame == 2 ? pal::ink_cool : pal::go_deep);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Back: a red button with an arrow curling back.
void draw_back(cairo_t* cr, int frame) {
  const double c = kArrowS / 2, r = 40;
  round_button(cr, c, r, kStopButton, frame == 1, false);
  // The same face offset as in round_button, so the arrow sinks with the button.
  const double cy = c - 2 + (frame == 1 ? 3 : 0);
  auto curl = [=](cairo_t* q) {
    cairo_new_path(q);
    // From the top round the right side to a little past the bottom. The arc begins at cy + 4 - 15
    // = cy - 11, the height of the arrowhead's tip and the middle of its base, so shaft and head
    // line up.
    cairo_arc(q, c + 2, cy + 4, 15, -M_PI / 2, M_PI / 2 + 0.3);
  };
  auto head = [=](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, c - 20, cy - 11);
    cairo_line_to(q, c + 3, cy - 26);
    cairo_line_to(q, c + 3, cy + 4);
    cairo_close_path(q);
  };
  cairo_save(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The whole arrow is laid down dark first and then white. The dark curl is 14 wide under a white
  // one of 8, and the dark head gets a stroke of 6, so both show 3 units of border. Finishing one
  // part before the other would leave a dark line across the join.
  curl(cr);
  ink(cr, 14, pal::stop_deep);
  head(cr);
  set(cr, pal::stop_deep);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  curl(cr);
  ink(cr, 8, {1, 1, 1});
  head(cr);
  set(cr, {1, 1, 1});
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// The beam along the top that carries the counters: one tile, repeated.
// ---------------------------------------------------------------------------

constexpr double kBeamW = 240, kBeamH = 112;
// The timber takes the upper 84 units; the trim lies across its lower edge from 81 to 89, and the
// pennants hang down to 109 on the 112-high tile.
void draw_beam(cairo_t* cr, int) {
  const double bh = 84;
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kBeamW, bh);
  // Keeps the wood grain and the full-surface shading on the timber; without it cairo_paint would
  // darken the clear strip below as well.
  cairo_clip(cr);
  wood_grain(cr, 0, 0, kBeamW, bh, 12, false, pal::wood, pal::wood_deep);
  set_linear(cr, 0, 0, 0, bh, {{0, pal::shadow_deep, 0.55}, {0.45, pal::shadow_deep, 0.15}, {1, pal::shadow_deep, 0.5}});
  cairo_paint(cr);
  // A carved groove along the beam.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 20);
  cairo_line_to(cr, kBeamW, 20);
  ink(cr, 2, pal::wood_deep, 0.9);
  cairo_move_to(cr, 0, 22);
  cairo_line_to(cr, kBeamW, 22);
  ink(cr, 1.2, pal::wood_hi, 0.35);
  cairo_restore(cr);
  // Gold trim along the lower edge.
  cairo_new_path(cr);
  // The trim starts 2 units before the tile and ends 2 after it, as do its lines, so end edges and
  // round caps fall outside and neighbouring tiles join without a break.
  cairo_rectangle(cr, -2, bh - 3, kBeamW + 4, 8);
  set_linear(cr, 0, bh - 3, 0, bh + 5, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, -2, bh - 3);
  cairo_line_to(cr, kBeamW + 2, bh - 3);
  cairo_move_to(cr, -2, bh + 5);
  cairo_line_to(cr, kBeamW + 2, bh + 5);
  ink(cr, 1.6);
  // Pennants hanging from the trim, red and teal by turns.
  for (int i = 0; i < 4; ++i) {
    // Centres at 30, 90, 150 and 210. The outer ones are 30 from the tile's edges, so the 60-unit
    // spacing carries on across a seam.
    const double px = i * 60 + 30;
    // Even numbers are red, odd ones teal. The colours go on alternating from tile to tile because
    // the number of pennants is even; an odd number would put two of the same colour side by side.
    const bool red = i % 2 == 0;
    auto pennant = [=](cairo_t* q) {
      cairo_new_path(q);
      cairo_move_to(q, px - 22, bh + 5);
      cairo_line_to(q, px + 22, bh + 5);
      cairo_line_to(q, px + 20, bh + 12);
      cairo_curve_to(q, px + 12, bh + 18, px + 4, bh + 22, px, bh + 25);
      cairo_curve_to(q, px - 4, bh + 22, px - 12, bh + 18, px - 20, bh + 12);
      cairo_close_path(q);
    };
    soft_shadow(cr, pennant, 1, 3, 2, pal::shadow_deep, 0.55);
    pennant(cr);
    const Rgb k = red ? pal::cloth : pal::cloth_teal, kd = red ? pal::cloth_dk : pal::cloth_teal_dk;
    set_linear(cr, 0, bh + 5, 0, bh + 25, {{0, mix(k, {1, 1, 1}, 0.15)}, {1, kd}});
    cairo_fill_preserve(cr);
    ink(cr, 1.8);
    cairo_new_path(cr);
    cairo_arc(cr, px, bh + 12, 2.4, 0, 2 * M_PI);
    set(cr, pal::gold_lt);
    cairo_fill(cr);
  }
  // Iron bolts at the tile's middle and edge.
  for (double bx : {0.0, kBeamW / 2, kBeamW}) {
    // The bolts at 0 and at kBeamW are each cut in half by the tile's edge; the halves of two
    // neighbouring tiles make one whole bolt.
    rivet(cr, bx, 12, 4, false);
    rivet(cr, bx, bh - 14, 4, false);
  }
}

// ---------------------------------------------------------------------------
// Page backgrounds
// ---------------------------------------------------------------------------

constexpr double kBgW = 1728, kBgH = 768, kSide = 352;
// From -352 to 1376: the 1024-wide play field with 352 more at either side, 1728 in all, which is
// kBgW. Anything meant to fill the picture has to run between these two, not from 0.
constexpr double kX0 = -kSide, kX1 = 1024 + kSide;  // the picture's ends, in play-field units
// The recess behind the buttons, the same on every page.
constexpr double kNicheX0 = 148, kNicheX1 = 876, kNicheY0 = 112, kNicheY1 = 652;
// The same height as kNicheY1: the recess stands on the floor line. niche_path runs on below it,
// where the floor or ledge drawn later covers its lower end.
constexpr double kFloorY = 652;

// Everything below is drawn in play-field units.
void to_field(cairo_t* cr) { cairo_translate(cr, kSide, 0); }

// Dark at the top (the beam's shadow), at the sides and at the bottom edge,
// so the light falls where the buttons are.
void page_vignette(cairo_t* cr, Rgb dark, double top, double sides) {
  // Expects play-field units, so to_field comes first. The first gradient fades out at y = 260;
  // the radial one leaves a circle of radius 380 around (512, 400) untouched and grows towards
  // 900; the last darkens the bottom 60 units.
  set_linear(cr, 0, 0, 0, 260, {{0, dark, top}, {1, dark, 0}});
  cairo_paint(cr);
  set_radial(cr, 512, 400, 380, 900, {{0, dark, 0}, {1, dark, sides}});
  cairo_paint(cr);
  set_linear(cr, 0, kBgH - 60, 0, kBgH, {{0, dark, 0}, {1, dark, 0.45}});
  cairo_paint(cr);
}

// A course-by-course wall of dressed stones between y0 and y1.
void block_wall(cairo_t* cr, double x0, double x1, double y0, double y1, double row_h, const StoneLook& k,
                uint32_t seed, double lift) {
  Rng rng(seed);
  int row = 0;
  // Courses are laid from the bottom up, so a full one rests on y1 and the odd remainder ends up
  // at the top. With y0 = 112, y1 = 652 and rows of 48 the last course starts at 76, above y0, so
  // the caller has to clip it or let it run off the picture.
  for (double y = y1 - row_h; y > y0 - row_h; y -= row_h, ++row) {
    // Each course begins 10 to 90 units left of x0, so the joints of neighbouring courses do not
    // line up.
    double x = x0 - rng.range(10, 90);
    while (x < x1) {
      const double w = rng.range(row_h * 1.7, row_h * 2.8);
      // Two units are left free around each stone, which makes 4-unit joints; they show whatever
      // was painted beforehand, so the caller fills in the mortar colour first. Tone and seed come
      // from the row and x, so the stones vary but the wall comes out the same each run.
      dressed_stone(cr, x + 2, y + 2, w - 4, row_h - 4, course_tone(k, seed, row * 97 + int(x), lift), k,
                    seed * 31 + uint32_t(row * 1000 + int(x + 400)));
      x += w;
    }
  }
}

// The recess: a rounded-top opening, its jambs and arch in big stones.
void niche_path(cairo_t* cr, double inset) {
  // A positive inset shrinks the opening and a negative one grows it: -8 gives x from 140 to 884
  // and a top at 104. The corner radius stays 60, and the lower end stays 40 below the floor line
  // whatever the inset, so the closing edge can be hidden.
  const double x0 = kNicheX0 + inset, x1 = kNicheX1 - inset, y0 = kNicheY0 + inset, y1 = kNicheY1 + 40;
  const double r = 60;
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y1);
  cairo_line_to(cr, x0, y0 + r);
  cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 1.5 * M_PI);
  cairo_line_to(cr, x1 - r, y0);
  cairo_arc(cr, x1 - r, y0 + r, r, 1.5 * M_PI, 2 * M_PI);
  cairo_line_to(cr, x1, y1);
  cairo_close_path(cr);
}

// Pillar with a torch sconce; the flame itself moves and is drawn by the game.
void hall_pillar(cairo_t* cr, double cx, double w, uint32_t seed) {
  const double x0 = cx - w / 2;
  // The shaft starts above the picture and ends at y = 642, behind the lower base block, so
  // neither of its ends is seen.
  auto shaft = [=](cairo_t* k) { cairo_rectangle(k, x0, -20, w, kFloorY + 10); };
  // The shadow falls towards the middle of the page: to the right for pillars left of 512, to the
  // left for the others.
  soft_shadow(cr, shaft, cx < 512 ? 16 : -6, 0, 12, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  shaft(cr);
  set_linear(cr, x0, 0, x0 + w, 0,
             {{0, pal::stone_dk}, {0.22, pal::stone_lt}, {0.4, pal::stone_hi}, {0.62, pal::stone}, {0.88, pal::stone_deep},
              {1, pal::shadow_deep}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, shaft);
  grain(cr, x0, 0, w, kFloorY, seed, 0.14, 1.0);
  for (double y = 40; y < kFloorY - 40; y += 116) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + w * 0.3, y + 6, x0 + w * 0.7, y + 6, x0 + w, y);
    ink(cr, 2.5, pal::ink_cool, 0.9);
    cairo_move_to(cr, x0 + 4, y + 4);
    cairo_curve_to(cr, x0 + w * 0.3, y + 9, x0 + w * 0.7, y + 9, x0 + w - 4, y + 4);
    ink(cr, 1.5, pal::stone_hi, 0.35);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  shaft(cr);
  ink(cr, 3, pal::ink_cool);
  for (double t : {0.0, 1.0}) {
    // Two base steps of 22: the upper at 612 juts out by 8, the lower at 634 by 16. The lower one
    // ends at 656, just past the floor line, so the pillar does not seem to float.
    const double y = kFloorY - 40 + t * 22, h = 22, over = 8 + t * 8;
    const Shape s = rounded_rect_shape(x0 - over, y, w + 2 * over, h, 5);
    soft_shadow(cr, s, 2, 4, 3, pal::shadow_deep, 0.6);
    cairo_new_path(cr);
    s(cr);
    set_linear(cr, x0 - over, 0, x0 + w + over, 0,
               {{0, pal::stone}, {0.3, pal::stone_hi}, {0.7, pal::stone_dk}, {1, pal::stone_deep}});
    cairo_fill_preserve(cr);
    ink(cr, 2.5, pal::ink_cool);
  }
}

// Flagstones from kFloorY down, receding toward a point above the middle.
void flag_floor(cairo_t* cr, const StoneLook& k, uint32_t seed, double lift) {
  cairo_save(cr);
  cairo_rectangle(cr, kX0, kFloorY, kX1 - kX0, kBgH - kFloorY);
  cairo_clip(cr);
  set(cr, k.mortar);
  cairo_paint(cr);
  const double vpx = 512, vpy = 360;
  // The rows get deeper towards the viewer: 18, 26, 36 and 50 units. The last ends at 782, below
  // the picture, and the clip cuts it.
  const double rows[] = {kFloorY, kFloorY + 18, kFloorY + 44, kFloorY + 80, kFloorY + 130};
  // `xb` is a position along the picture's bottom edge; the result is where the line from there to
  // the vanishing point crosses height y. At y = 652 the factor is 292 / 408, about 0.72, so a
  // stone 140 wide at the bottom edge is about 100 wide at the back.
  auto xat = [&](double xb, double y) { return vpx + (xb - vpx) * (y - vpy) / (kBgH - vpy); };
  Rng rng(seed);
  for (int r = 0; r < 4; ++r) {
    const double y0 = rows[r], y1 = rows[r + 1];
    const double off = (r % 2) ? 0.5 : 0.0;
    // Far more stones than the bottom edge needs, because the rows shrink towards the back: at the
    // floor line the first one starts near x = -540 and the last ends near 1564, still beyond both
    // ends of the picture.
    for (int i = -10; i <= 10; ++i) {
      const double xb0 = vpx + (i + off - 0.5) * 140, xb1 = xb0 + 140;
      const double g = 2;
      cairo_new_path(cr);
      cairo_move_to(cr, xat(xb0, y0) + g, y0 + g * 0.6);
      cairo_line_to(cr, xat(xb1, y0) - g, y0 + g * 0.6);
      cairo_line_to(cr, xat(xb1, y1) - g, y1 - g * 0.6);
      cairo_line_to(cr, xat(xb0, y1) + g, y1 - g * 0.6);
      cairo_close_path(cr);
      // `i` + 20 lies between 10 and 30 and the rows are 40 apart, so no two stones share an
      // index. A wider loop must stay within that spacing.
      const Rgb c = course_tone(k, seed, r * 40 + i + 20, lift);
      set_linear(cr, 0, y0, 0, y1, {{0, mix(c, k.hi, 0.25)}, {1, mix(c, k.deep, 0.25)}});
      cairo_fill_preserve(cr);
      // The edge light and the pits need a clip to this stone, and drawing them replaces the path,
      // so the outline is copied and put back as the clip. The copy belongs to us and is destroyed
      // once the stone is done.
      cairo_path_t* path = cairo_copy_path(cr);
      cairo_save(cr);
      cairo_new_path(cr);
      cairo_append_path(cr, path);
      cairo_clip(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, xat(xb0, y0), y0 + 2.5);
      cairo_line_to(cr, xat(xb1, y0), y0 + 2.5);
      ink(cr, 2.2, k.hi, 0.45);
      for (int p = rng.irange(1, 4); p > 0; --p) {
        const double py = rng.range(y0 + 4, y1 - 3);
        // The limits are taken from the slanted sides at the pit's own height, so pits stay 8
        // units inside the stone even where it narrows.
        const double px = rng.range(xat(xb0, py) + 8, xat(xb1, py) - 8);
        cairo_new_path(cr);
        ellipse(cr, px, py, 2.2, 1.1);
        set(cr, k.ink, 0.45);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      cairo_path_destroy(path);
    }
  }
  set_linear(cr, 0, kFloorY, 0, kBgH,
             {{0, pal::shadow_deep, 0.7}, {0.2, pal::shadow_deep, 0.2}, {0.6, pal::shadow_deep, 0.15}, {1, pal::shadow_deep, 0.6}});
  cairo_paint(cr);
  cairo_restore(cr);
}

// The torch sconces of page 1: flame bases where the game draws the flames.
constexpr double kSconceScale = 0.92;
// The height at which the flames burn; the sconces and their glows below are placed from it.
constexpr double kTorchFlameY = 300;
// The same centres as the four hall pillars in draw_page1, so a sconce hangs on each pillar. Move
// them together.
constexpr double kTorchXs[] = {28, 996, -250, 1274};

// Painted from back to front: wall, recess and its frame, floor, banners, pillars. The shading
// goes over all of that, and then the torch light is added, so it is not darkened. The sconces
// come last and stay clear of both.
void draw_page1(cairo_t* cr, int) {
  to_field(cr);
  set(cr, pal::mortar);
  cairo_paint(cr);
  block_wall(cr, kX0, kX1, -60, kFloorY, 56, kDungeonStone, 7, -0.05);
  // The recess: deeper, darker stone, lit warm from the middle.
  cairo_save(cr);
  niche_path(cr, 0);
  cairo_clip(cr);
  set(cr, hex(0x141a28));
  cairo_paint(cr);
  // A copy, so that mixing its colours towards the darkest tone leaves kDungeonStone as it is for
  // the wall, the frame and the floor.
  StoneLook deep = kDungeonStone;
  deep.hi = mix(deep.hi, deep.deep, 0.35);
  deep.lt = mix(deep.lt, deep.deep, 0.4);
  deep.body = mix(deep.body, deep.deep, 0.45);
  deep.dk = mix(deep.dk, deep.deep, 0.5);
  // The top course starts above the recess; the clip set from niche_path trims it and rounds the
  // corners.
  block_wall(cr, kNicheX0, kNicheX1, kNicheY0, kFloorY, 48, deep, 19, -0.1);
  inner_glow(cr, [](cairo_t* q) { niche_path(q, 0); }, 0, 18, 22, pal::shadow_deep, 0.9);
  cairo_restore(cr);
  // Its frame of big quoins and an arch line.
  for (int side : {-1, 1}) {
    const double x = side < 0 ? kNicheX0 - 30 : kNicheX1 - 4;
    // `i` is a double here, as it shares the declaration with `y`, hence the int casts. Seven
    // stones start at 182, 72 apart and 68 high; the last runs to 682 and the floor painted later
    // hides its foot.
    for (double y = kNicheY0 + 70, i = 0; y < kFloorY - 10; y += 72, ++i) {
      const double w = (int(i) % 2) ? 34 : 46;
      // Wide and narrow stones alternate, flush on the side of the opening: the left ones all end
      // at x = 152 and the right ones all start at 872, 4 units into the recess. The uneven ends
      // point outwards.
      const double bx = side < 0 ? x + 34 - w : x;
      soft_shadow(cr, rounded_rect_shape(bx, y, w, 68, 5), 3, 4, 3, pal::shadow_deep, 0.55);
      dressed_stone(cr, bx, y, w, 68, mix(pal::stone, pal::stone_lt, 0.35 + 0.1 * side), kDungeonStone,
                    uint32_t(300 + i * 3 + side));
    }
  }
  cairo_new_path(cr);
  niche_path(cr, -8);
  // Sixteen wide on a path 8 outside the opening, so along the straight sides the band runs from
  // the edge of the recess to 16 beyond it. The dark lines at 2 and 14 and the pale one at 11 then
  // lie on it.
  ink(cr, 16, pal::stone_lt, 0.9);
  cairo_new_path(cr);
  niche_path(cr, -14);
  ink(cr, 3, pal::ink_cool);
  cairo_new_path(cr);
  niche_path(cr, -2);
  ink(cr, 3, pal::ink_cool);
  cairo_new_path(cr);
  niche_path(cr, -11);
  ink(cr, 2, pal::stone_hi, 0.5);

  flag_floor(cr, kDungeonStone, 44, -0.05);
  // Banners between the pillars out on the wide sides, chains by the inner ones.
  draw_banner(cr, -110, 110, 84, 250, pal::cloth, pal::cloth_dk, 5);
  draw_banner(cr, 1134, 110, 84, 250, pal::cloth_teal, pal::cloth_teal_dk, 6);
  // The outer pair is a little wider than the inner one. The added number keeps the seed positive
  // for the pillar at -250, where it gives 650.
  for (double px : {-250.0, 1274.0}) hall_pillar(cr, px, 84, uint32_t(int(px) + 900));
  for (double px : {28.0, 996.0}) hall_pillar(cr, px, 80, uint32_t(int(px) + 500));
  page_vignette(cr, pal::shadow_deep, 0.8, 0.55);
  set(cr, hex(0x101830), 0.2);
  cairo_paint(cr);
  // A warm glow in the recess, from the torches on either side.
  light_pool(cr, 512, 420, 460, 300, pal::torch_light, 0.16, CAIRO_OPERATOR_ADD);
  for (double tx : kTorchXs) {
    // Three lights per torch: a wide warm one on the wall, a small yellow one around the flame,
    // and a flat one on the floor below. They add to what is there, so they brighten the shading
    // already laid on.
    light_pool(cr, tx, kTorchFlameY - 20, 300, 320, pal::torch_light, 0.4, CAIRO_OPERATOR_ADD);
    light_pool(cr, tx, kTorchFlameY - 30, 110, 110, pal::flame_yellow, 0.18, CAIRO_OPERATOR_ADD);
    light_pool(cr, tx, kFloorY + 40, 220, 70, pal::torch_light, 0.22, CAIRO_OPERATOR_ADD);
  }
  // The flame's height within the scaled sconce is subtracted, so the flame lands at kTorchFlameY
  // whatever kSconceScale is.
  for (double tx : kTorchXs) draw_wall_sconce(cr, tx, kTorchFlameY - kSconceFlameY * kSconceScale, kSconceScale);
}

// ---- Page 2: crystal caves ---------------------------------------------------

constexpr Rgb kCaveDeep = hex(0x0c1026), kCaveDk = hex(0x243056), kCave = hex(0x42548a), kCaveLt = hex(0x6e86bc);
constexpr Rgb kCaveHi = hex(0x8ea6d0);
constexpr Rgb kCrystalHi = hex(0xe6ffff), kCrystalLt = hex(0x8af0ff), kCrystal = hex(0x3ac8e8),
              kCrystalDk = hex(0x1a6a9a), kCrystalDeep = hex(0x123a66);
constexpr Rgb kAmethyst = hex(0xb48cff), kAmethystDk = hex(0x5a3aa8);

// Layered rock: smooth noise bands, brighter on their upper rims.
Rgba rock_at(double x, double y, uint32_t seed, Rgb deep, Rgb dk, Rgb mid, Rgb lt) {
  // Noise shifts the height before the sine, so the bands, roughly 140 units apart, wander instead
  // of running level. The layers use seed to seed + 3, so two surfaces that should look unrelated
  // need seeds at least 4 apart.
  const double warp = fbm(x * 0.004, y * 0.004, seed, 3) * 80;
  const double band = 0.5 + 0.5 * std::sin((y + warp) * 0.045 + fbm(x * 0.01, y * 0.01, seed + 1, 2) * 3);
  const double n = fbm(x * 0.012, y * 0.012, seed + 2, 4);
  const double fine = value_noise(x * 0.08, y * 0.08, seed + 3);
  // Squaring `band` narrows the bright rims and leaves broader dark stretches between them.
  double t = 0.25 + 0.5 * n + 0.25 * band * band - 0.1 * fine;
  t = std::clamp(t, 0.0, 1.0);
  // A colour ramp with stops at 0, 0.4, 0.7 and 1. For example t = 0.55 is (0.55 - 0.4) / 0.3 =
  // 0.5, halfway from `dk` to `mid`.
  Rgb c = t < 0.4 ? mix(deep, dk, t / 0.4) : t < 0.7 ? mix(dk, mid, (t - 0.4) / 0.3) : mix(mid, lt, (t - 0.7) / 0.3);
  return {c.r, c.g, c.b, 1};
}

// A cluster of crystal prisms growing from (cx, base) up and outwards.
void crystal_cluster(cairo_t* cr, double cx, double base, double size, uint32_t seed, bool violet) {
  Rng rng(seed);
  const Rgb hi = violet ? mix(kAmethyst, {1, 1, 1}, 0.6) : kCrystalHi, lt = violet ? kAmethyst : kCrystalLt;
  const Rgb body = violet ? mix(kAmethyst, kAmethystDk, 0.5) : kCrystal, dk = violet ? kAmethystDk : kCrystalDk;
  const Rgb deep = violet ? mix(kAmethystDk, kCaveDeep, 0.5) : kCrystalDeep;
  light_pool(cr, cx, base - size * 0.5, size * 1.6, size * 1.2, violet ? kAmethyst : kCrystal, 0.35, CAIRO_OPERATOR_ADD);
  const int n = 5;
  for (int k = 0; k < n; ++k) {
    // Outer crystals first, the tall middle one last.
    const int i = k < n - 1 ? (k % 2 ? k / 2 + 1 : -(k / 2 + 1)) : 0;
    // `i` takes the values -1, 1, -2, 2 and 0 in turn. It sets the lean, 0.32 radians per step,
    // and the foot's distance from the middle, so the crystals fan out while the upright one
    // stands in front.
    const double lean = i * 0.32 + rng.range(-0.08, 0.08);
    const double len = size * (i == 0 ? 1.0 : rng.range(0.5, 0.75)) ;
    const double wid = size * (i == 0 ? 0.26 : rng.range(0.16, 0.22));
    const double bx = cx + i * size * 0.16;
    cairo_save(cr);
    // From here on the crystal is drawn upright around its own foot: the tip at -len, the foot 8
    // below the base line. The gradients are set under the same turn, so they run along the
    // crystal however it leans.
    cairo_translate(cr, bx, base);
    cairo_rotate(cr, lean);
    // A hexagonal prism seen from the side: two faces and a pointed tip.
    const double tip = wid * 1.1;
    // The ridge lies at 0.08 of the width right of the middle, so the lit left face is the wider
    // one, 0.58 against 0.42. right_face starts on the same line, which leaves no gap between
    // them.
    auto left_face = [=](cairo_t* q) {
      cairo_new_path(q);
      cairo_move_to(q, -wid / 2, 8);
      cairo_line_to(q, -wid / 2, -len + tip);
      cairo_line_to(q, wid * 0.08, -len);
      cairo_line_to(q, wid * 0.08, 8);
      cairo_close_path(q);
    };
    auto right_face = [=](cairo_t* q) {
      cairo_new_path(q);
      cairo_move_to(q, wid * 0.08, 8);
      cairo_line_to(q, wid * 0.08, -len);
      cairo_line_to(q, wid / 2, -len + tip);
      cairo_line_to(q, wid / 2, 8);
      cairo_close_path(q);
    };
    // The outline of both faces together, for the shadow and the ink; taking the faces one by one
    // would put a shadow and a heavy line along the ridge.
    auto whole = [=](cairo_t* q) {
      cairo_new_path(q);
      cairo_move_to(q, -wid / 2, 8);
      cairo_line_to(q, -wid / 2, -len + tip);
      cairo_line_to(q, wid * 0.08, -len);
      cairo_line_to(q, wid / 2, -len + tip);
      cairo_line_to(q, wid / 2, 8);
      cairo_close_path(q);
    };
    soft_shadow(cr, whole, 4, 3, 4, kCaveDeep, 0.6);
    left_face(cr);
    set_linear(cr, 0, -len, 0, 8, {{0, hi}, {0.35, lt}, {1, body}});
    cairo_fill(cr);
    right_face(cr);
    set_linear(cr, 0, -len, 0, 8, {{0, lt}, {0.5, dk}, {1, deep}});
    cairo_fill(cr);
    // A bright edge down the front, light from inside.
    cairo_new_path(cr);
    cairo_move_to(cr, wid * 0.08, -len + 3);
    cairo_line_to(cr, wid * 0.08, 4);
    ink(cr, 1.4, {1, 1, 1}, 0.6);
    cairo_new_path(cr);
    cairo_move_to(cr, -wid * 0.3, -len + tip + 6);
    cairo_line_to(cr, -wid * 0.3, -len * 0.35);
    ink(cr, 2.2, {1, 1, 1}, 0.45);
    whole(cr);
    ink(cr, 2.2, pal::ink_cool);
    cairo_restore(cr);
  }
}

// Stalactite hanging from y = top at x, `len` long.
void stalactite(cairo_t* cr, double x, double top, double w, double len, uint32_t seed) {
  Rng rng(seed);
  // The one thing the seed decides: the tip swings sideways by up to 12 % of the width, while the
  // root stays put.
  const double bend = rng.range(-0.12, 0.12) * w;
  auto shape = [=](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, x - w / 2, top);
    cairo_curve_to(q, x - w * 0.42, top + len * 0.4, x - w * 0.12 + bend, top + len * 0.8, x + bend, top + len);
    cairo_curve_to(q, x + w * 0.12 + bend, top + len * 0.8, x + w * 0.42, top + len * 0.4, x + w / 2, top);
    cairo_close_path(q);
  };
  soft_shadow(cr, shape, 4, 5, 5, kCaveDeep, 0.6);
  shape(cr);
  set_linear(cr, x - w / 2, 0, x + w / 2, 0, {{0, kCaveLt}, {0.35, kCaveHi}, {0.6, kCave}, {1, kCaveDeep}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2, pal::ink_cool);
  // A drop of water at the tip.
  cairo_new_path(cr);
  ellipse(cr, x + bend, top + len + 4, 2.2, 3);
  set(cr, kCrystalLt, 0.8);
  cairo_fill(cr);
}

// Turns a stalactite upside down: y becomes 2 * base - y, so the root stays at `base` and the tip
// moves from base + len to base - len. x is untouched, so the light still comes from the left.
void stalagmite(cairo_t* cr, double x, double base, double w, double len, uint32_t seed) {
  cairo_save(cr);
  cairo_translate(cr, 0, 2 * base);
  cairo_scale(cr, 1, -1);
  stalactite(cr, x, base, w, len, seed);
  cairo_restore(cr);
}

// The caves' floor: dark rock rising at the sides, a glowing pool between.
void cave_floor(cairo_t* cr) {
  // The ground is highest towards both ends of the picture and dips in the middle, where the pool
  // lies.
  auto ground = [](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, kX0, kBgH);
    cairo_line_to(q, kX0, kFloorY - 30);
    cairo_curve_to(q, -150, kFloorY - 50, 0, kFloorY - 10, 140, kFloorY + 4);
    cairo_curve_to(q, 300, kFloorY + 20, 420, kFloorY + 8, 512, kFloorY + 10);
    cairo_curve_to(q, 620, kFloorY + 12, 760, kFloorY + 22, 890, kFloorY + 2);
    cairo_curve_to(q, 1030, kFloorY - 14, 1200, kFloorY - 50, kX1, kFloorY - 30);
    cairo_line_to(q, kX1, kBgH);
    cairo_close_path(q);
  };
  // The shadow goes up by 6, onto the cave wall behind the edge of the ground.
  soft_shadow(cr, ground, 0, -6, 10, kCaveDeep, 0.7);
  cairo_save(cr);
  clip_shape(cr, ground);
  // Starts 60 above the floor line so that the raised sides are covered too. Stretching y by 1.6
  // squeezes the rock's bands together, as if the ground were seen at a slant.
  paint_pixels(
      cr, kX0, kFloorY - 60, kX1 - kX0, kBgH - kFloorY + 60,
      [](double x, double y) { return rock_at(x, y * 1.6, 61, kCaveDeep, kCaveDk, kCave, kCaveLt); }, 0.5);
  set_linear(cr, 0, kFloorY - 40, 0, kBgH, {{0, kCaveHi, 0.25}, {0.2, kCaveDeep, 0.2}, {1, kCaveDeep, 0.75}});
  cairo_paint(cr);
  // The pool: still water holding the crystals' light.
  auto pool = [](cairo_t* q) {
    cairo_new_path(q);
    ellipse(q, 512, kFloorY + 70, 330, 34);
  };
  cairo_new_path(cr);
  pool(cr);
  set_radial(cr, 512, kFloorY + 70, 10, 330, {{0, hex(0x7ef0ff)}, {0.4, hex(0x2aa8c8)}, {1, hex(0x0e3a5a)}});
  cairo_save(cr);
  cairo_scale(cr, 1, 1);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_save(cr);
  clip_shape(cr, pool);
  // Seven ripples, 6 units apart, shorter towards the viewer: the first runs from 262 to 742, the
  // last from 370 to 610.
  for (int i = 0; i < 7; ++i) {
    const double y = kFloorY + 50 + i * 6;
    cairo_new_path(cr);
    cairo_move_to(cr, 512 - 250 + i * 18, y);
    cairo_line_to(cr, 512 + 230 - i * 22, y);
    ink(cr, 1.2, {1, 1, 1}, 0.25);
  }
  cairo_restore(cr);
  inner_glow(cr, pool, 0, 4, 5, kCaveDeep, 0.8);
  cairo_new_path(cr);
  pool(cr);
  ink(cr, 2.4, pal::ink_cool);
  light_pool(cr, 512, kFloorY + 60, 380, 110, kCrystal, 0.3, CAIRO_OPERATOR_ADD);
  // Ends the ground's clip, so that the line along its edge is stroked at full width.
  cairo_restore(cr);
  cairo_new_path(cr);
  ground(cr);
  ink(cr, 3, pal::ink_cool);
}

// Glowing mushrooms by the walls.
void mushroom(cairo_t* cr, double x, double base, double s, Rgb cap) {
  // `base` is the foot and `s` scales the whole mushroom. The glow is added first, behind the stem
  // and the cap.
  light_pool(cr, x, base - 14 * s, 26 * s, 22 * s, cap, 0.35, CAIRO_OPERATOR_ADD);
  cairo_new_path(cr);
  cairo_move_to(cr, x - 3 * s, base);
  cairo_curve_to(cr, x - 3 * s, base - 8 * s, x - 2 * s, base - 14 * s, x - 2 * s, base - 16 * s);
  cairo_line_to(cr, x + 2 * s, base - 16 * s);
  cairo_curve_to(cr, x + 2 * s, base - 14 * s, x + 3 * s, base - 8 * s, x + 3 * s, base);
  cairo_close_path(cr);
  set(cr, hex(0xd8e8f0));
  cairo_fill_preserve(cr);
  ink(cr, 1.6, pal::ink_cool);
  // The cap's lower edge is at base - 14 * s while the stem reaches base - 16 * s, so the cap,
  // drawn second, hides the stem's flat top.
  const Shape c = [=](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, x - 12 * s, base - 14 * s);
    cairo_curve_to(q, x - 11 * s, base - 28 * s, x + 11 * s, base - 28 * s, x + 12 * s, base - 14 * s);
    cairo_close_path(q);
  };
  c(cr);
  set_linear(cr, 0, base - 26 * s, 0, base - 14 * s, {{0, mix(cap, {1, 1, 1}, 0.5)}, {1, cap}});
  cairo_fill(cr);
  c(cr);
  ink(cr, 1.6, pal::ink_cool);
  for (double dx : {-5.0, 3.0})
    if (true) {
      cairo_new_path(cr);
      cairo_arc(cr, x + dx * s, base - 20 * s, 1.6 * s, 0, 2 * M_PI);
      set(cr, {1, 1, 1}, 0.8);
      cairo_fill(cr);
    }
}

// Where page 2's crystals stand: the game twinkles and pulses them.
struct CrystalSpot {
  // `base` is the height of the foot, and `size` the length of the tall middle crystal; the
  // others, the widths and the glow are fractions of it.
  double x, base, size;
  bool violet;
};
constexpr CrystalSpot kCrystals[] = {{40, 590, 96, false},  {990, 580, 90, true},  {-196, 520, 100, true},
                                     {1218, 550, 96, false}, {104, 262, 60, true}, {924, 276, 60, false}};

// Back to front: rock, hollow, rim, columns, stalactites, floor, stalagmites, then the shading.
// The blue light, the crystals and the mushrooms come after the shading, so they keep their full
// brightness.
void draw_page2(cairo_t* cr, int) {
  to_field(cr);
  paint_pixels(
      cr, kX0, 0, kX1 - kX0, kBgH, [](double x, double y) { return rock_at(x, y, 23, kCaveDeep, kCaveDk, kCave, kCaveLt); },
      0.5);
  // The great hollow behind the buttons, deeper and smoother.
  cairo_save(cr);
  niche_path(cr, 0);
  cairo_clip(cr);
  paint_pixels(
      cr, kNicheX0, kNicheY0, kNicheX1 - kNicheX0, kBgH - kNicheY0,
      [](double x, double y) {
        // The ramp is moved one step darker, with the deepest colour used twice, so everything
        // below t = 0.4 is one flat tone. Scaling the position by 0.8 makes the pattern 1.25 times
        // larger and calmer than on the wall.
        Rgba c = rock_at(x * 0.8, y * 0.8, 91, kCaveDeep, kCaveDeep, kCaveDk, kCave);
        return c;
      },
      0.5);
  light_pool(cr, 512, 400, 420, 320, hex(0x3a70b0), 0.35, CAIRO_OPERATOR_ADD);
  inner_glow(cr, [](cairo_t* q) { niche_path(q, 0); }, 0, 16, 26, kCaveDeep, 0.95);
  cairo_restore(cr);
  // Its rim: the rock lip catching light from the top left.
  cairo_new_path(cr);
  // The band is 10 wide on a path 5 outside the opening, so along the straight sides it begins at
  // the edge and covers no part of the hollow.
  niche_path(cr, -5);
  ink(cr, 10, kCaveLt, 0.8);
  cairo_new_path(cr);
  niche_path(cr, -8);
  ink(cr, 3, kCaveHi, 0.5);
  cairo_new_path(cr);
  niche_path(cr, 0);
  ink(cr, 3, pal::ink_cool);

  // Rock columns where stalactites met stalagmites, one each side.
  for (double cx : {28.0, 996.0, -260.0, 1284.0}) {
    const double w = cx > 0 && cx < 1024 ? 74 : 88;
    auto col = [=](cairo_t* q) {
      cairo_new_path(q);
      // Broad at the top, narrowest near y = 400, and spreading again to a foot 24 wider on either
      // side. The foot ends 20 below the floor line, and cave_floor paints over its lower end.
      cairo_move_to(q, cx - w / 2 - 16, -10);
      cairo_curve_to(q, cx - w / 2, 160, cx - w / 2 + 14, 300, cx - w / 2 + 10, 400);
      cairo_curve_to(q, cx - w / 2 + 6, 500, cx - w / 2 - 10, 600, cx - w / 2 - 24, kFloorY + 20);
      cairo_line_to(q, cx + w / 2 + 24, kFloorY + 20);
      cairo_curve_to(q, cx + w / 2 + 10, 600, cx + w / 2 - 6, 500, cx + w / 2 - 10, 400);
      cairo_curve_to(q, cx + w / 2 - 14, 300, cx + w / 2, 160, cx + w / 2 + 16, -10);
      cairo_close_path(q);
    };
    soft_shadow(cr, col, cx < 512 ? 14 : -8, 0, 12, kCaveDeep, 0.7);
    cairo_save(cr);
    clip_shape(cr, col);
    paint_pixels(
        cr, cx - w, -10, 2 * w, kFloorY + 40,
        [cx, w](double x, double y) {
          // Doubling x and halving y draws the pattern out lengthwise, so the rock seems to have
          // run down the column.
          Rgba c = rock_at(x * 2, y * 0.5, 71, kCaveDeep, kCaveDk, kCave, kCaveHi);
          // Round: lit from the left, shaded at the right.
          const double u = std::clamp((x - (cx - w / 2)) / w, 0.0, 1.0);
          // Brightness across the column: about 0.94 at the left edge, a peak near 1.13 a third of
          // the way over, and 0.28 at the right. `u` is clamped because the foot and the top reach
          // past the width w, and those parts take the edge's value.
          const double lit = 0.75 + 0.55 * std::sin(u * M_PI * 0.9 + 0.35) - 0.45 * u;
          return Rgba{c.r * lit, c.g * lit, c.b * lit, 1};
        },
        0.5);
    cairo_restore(cr);
    col(cr);
    ink(cr, 3, pal::ink_cool);
  }
  // Stalactites along the vault, under the beam.
  {
    // A generator of its own; the stalagmites below have another, so changing the number of
    // stalactites does not move them.
    Rng rng(404);
    for (double x = kX0 + 20; x < kX1; x += rng.range(46, 90)) {
      // Shorter above the recess, 45 to 112.5 units against 66 to 165 elsewhere. Hung from y = 40,
      // they reach no lower than about 157 there with their water drop, which leaves the buttons
      // clear.
      const double len = rng.range(60, 150) * (x > kNicheX0 && x < kNicheX1 ? 0.75 : 1.1);
      // x starts at -332, and a negative double must not be converted to an unsigned type; adding
      // 1000 keeps the seed positive.
      stalactite(cr, x, 40, rng.range(22, 40), len, uint32_t(x + 1000));
    }
  }
  cave_floor(cr);
  {
    Rng rng(77);
    for (double x : {-300.0, -120.0, 150.0, 300.0, 720.0, 860.0, 1150.0, 1320.0}) {
      // Rooted 16 below the floor line, and drawn after the floor so that they stand in front of
      // it.
      stalagmite(cr, x + rng.range(-10, 10), kFloorY + 16, rng.range(24, 36), rng.range(30, 60), uint32_t(x + 2000));
    }
  }
  page_vignette(cr, kCaveDeep, 0.75, 0.5);
  light_pool(cr, 512, 420, 520, 320, hex(0x2a6a9a), 0.3, CAIRO_OPERATOR_ADD);
  // The clusters stand at different x, so each gets a seed, and with it a shape, of its own.
  for (const CrystalSpot& c : kCrystals) crystal_cluster(cr, c.x, c.base, c.size, uint32_t(c.x + 3000), c.violet);
  mushroom(cr, 186, kFloorY + 6, 1.0, hex(0x7af0c8));
  mushroom(cr, 204, kFloorY + 10, 0.7, hex(0x7af0c8));
  mushroom(cr, 838, kFloorY + 8, 0.9, hex(0xd08cff));
  mushroom(cr, -60, kFloorY - 14, 1.1, hex(0xd08cff));
  mushroom(cr, 1080, kFloorY - 10, 1.0, hex(0x7af0c8));
}

// ---- Page 3: the molten deep ----------------------------------------------------

constexpr Rgb kBasaltDeep = hex(0x0e0a0e), kBasaltDk = hex(0x201820), kBasalt = hex(0x3a2c34), kBasaltLt = hex(0x5e4a52);
constexpr Rgb kLavaCore = hex(0xfff0a0), kLavaHot = hex(0xffb02a), kLava = hex(0xff5a12), kLavaDk = hex(0xa81e08);
constexpr double kLavaY = 712;  // the river's surface

// Vertical basalt columns across the wall, each with a lit left face.
void basalt_wall(cairo_t* cr) {
  // Draws the columns from left to right, then lays the veins over them in one pass. The loop has
  // no step of its own: `x` moves on by the random width at its end, so each column begins where
  // the last one stopped.
  Rng rng(5150);
  for (double x = kX0 - 20; x < kX1 + 20;) {
    const double w = rng.range(44, 78);
    const double top = rng.range(-40, 80);
    const Rgb c = mix(kBasaltDk, kBasalt, rng.range(0.2, 0.9));
    // The column is 3 narrower than its slot, so the dark ground painted beforehand shows between
    // two of them. It runs to 40 below the picture, which keeps its rounded lower corners out of
    // sight.
    const Shape col = rounded_rect_shape(x + 1.5, top, w - 3, kBgH - top + 40, 6);
    cairo_new_path(cr);
    col(cr);
    set_linear(cr, x, 0, x + w, 0,
               {{0, mix(c, kBasaltLt, 0.55)}, {0.3, mix(c, kBasaltLt, 0.2)}, {0.7, c}, {1, mix(c, kBasaltDeep, 0.6)}});
    cairo_fill(cr);
    // Cross joints every so often.
    for (double y = top + rng.range(60, 140); y < kBgH; y += rng.range(90, 180)) {
      cairo_new_path(cr);
      cairo_move_to(cr, x + 3, y);
      cairo_line_to(cr, x + w - 3, y + rng.range(-6, 6));
      ink(cr, 2.4, kBasaltDeep, 0.9);
    }
    // The top facet: a hexagon's lit tip.
    cairo_new_path(cr);
    cairo_move_to(cr, x + 2, top + 8);
    cairo_line_to(cr, x + w * 0.5, top - 2);
    cairo_line_to(cr, x + w - 2, top + 8);
    cairo_line_to(cr, x + w * 0.5, top + 16);
    cairo_close_path(cr);
    set(cr, kBasaltLt, 0.9);
    cairo_fill(cr);
    cairo_new_path(cr);
    col(cr);
    ink(cr, 2.4, kBasaltDeep);
    x += w;
  }
  // Glowing veins running through the rock.
  paint_pixels(
      cr, kX0, 0, kX1 - kX0, kBgH,
      [](double x, double y) {
        const double n = fbm(x * 0.0035, y * 0.005, 808, 3);
        // Veins follow the line where the noise crosses 0.5. At that value the result is 1, at
        // 0.535 about 0.26, and beyond 1 / 14, some 0.07 away, it is 0. A larger factor makes
        // thinner veins.
        const double vein = std::pow(std::max(0.0, 1 - std::fabs(n - 0.5) * 14), 2.0);
        // No veins above y = 260 and full strength from 710 down. Squared below, so halfway, at
        // 485, they have a quarter of their strength.
        const double depth = std::clamp((y - 260) / 450, 0.0, 1.0);
        const double a = vein * depth * depth;
        const Rgb c = mix(kLava, kLavaHot, vein);
        return Rgba{c.r, c.g, c.b, a * 0.9};
      },
      0.75);
}

// A fall of lava pouring from a crack in the rock down into the river.
void lava_fall(cairo_t* cr, double cx, double top, double w, uint32_t seed) {
  light_pool(cr, cx, (top + kLavaY) / 2, w * 3, (kLavaY - top) * 0.7, kLava, 0.45, CAIRO_OPERATOR_ADD);
  auto fall = [=](cairo_t* q) {
    cairo_new_path(q);
    // The stream widens from 0.35 of `w` on either side at the crack to 0.62 at the bottom. It
    // ends 6 below the river's surface, so the river has to be drawn afterwards to cover the cut
    // end.
    cairo_move_to(q, cx - w * 0.35, top);
    cairo_curve_to(q, cx - w * 0.5, top + 60, cx - w * 0.5, kLavaY - 80, cx - w * 0.62, kLavaY + 6);
    cairo_line_to(q, cx + w * 0.62, kLavaY + 6);
    cairo_curve_to(q, cx + w * 0.5, kLavaY - 80, cx + w * 0.5, top + 60, cx + w * 0.35, top);
    cairo_close_path(q);
  };
  cairo_save(cr);
  clip_shape(cr, fall);
  paint_pixels(
      cr, cx - w, top, 2 * w, kLavaY - top + 8,
      [=](double x, double y) {
        const double u = (x - cx) / w;
        // The noise changes ten times more slowly down the fall than across it, which pulls it
        // into long vertical streaks.
        const double streak = fbm(x * 0.12, y * 0.012, seed, 3);
        // 1 in the middle and 0 from 1 / 1.8 of `w` outwards, about 33 units for a width of 60.
        const double core = 1 - std::min(1.0, std::fabs(u) * 1.8);
        Rgb c = mix(kLavaDk, kLava, std::clamp(core + (streak - 0.5), 0.0, 1.0));
        c = mix(c, kLavaHot, std::clamp((streak - 0.45) * 2 + core * 0.5, 0.0, 1.0));
        // The palest colour needs both a strong streak and a place near the middle, so the edges
        // stay darker, like cooling lava.
        c = mix(c, kLavaCore, std::clamp((streak - 0.62) * 4, 0.0, 1.0) * core);
        return Rgba{c.r, c.g, c.b, 1};
      },
      0.75);
  cairo_restore(cr);
  fall(cr);
  ink(cr, 2.4, kLavaDk);
  // The crack it pours from.
  cairo_new_path(cr);
  // Drawn over the fall, and wider than its top, so the dark crack hides the straight edge where
  // the stream begins.
  ellipse(cr, cx, top + 2, w * 0.6, 9);
  set(cr, kBasaltDeep);
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, top + 4, w * 0.4, 4);
  set(cr, kLavaHot);
  cairo_fill(cr);
}

// The lava river along the bottom, a ledge of rock in front of it.
void lava_river(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, kX0, kLavaY, kX1 - kX0, kBgH - kLavaY);
  cairo_clip(cr);
  paint_pixels(
      cr, kX0, kLavaY, kX1 - kX0, kBgH - kLavaY,
      [](double x, double y) {
        const double n = fbm(x * 0.01, (y - kLavaY) * 0.05, 919, 4);
        // Crust is full where the noise is below 0.38 and gone from 0.58 up. The pale core colour
        // starts at 0.6, so the two do not meet.
        const double crust = std::clamp((0.58 - n) * 5, 0.0, 1.0);
        // The river darkens towards the viewer, down to 1 - 56 / 70 * 0.3 = 0.76 at the bottom of
        // the picture.
        const double heat = 1 - std::clamp((y - kLavaY) / 70, 0.0, 1.0) * 0.3;
        Rgb c = mix(kLavaHot, kLavaCore, std::clamp((n - 0.6) * 4, 0.0, 1.0));
        c = mix(c, mix(kLavaDk, hex(0x2a0c08), 0.5), crust * 0.85);
        return Rgba{c.r * heat, c.g * heat, c.b * heat, 1};
      },
      0.5);
  // The river's clip ends here, so that the glow below also lights the rock above the surface.
  cairo_restore(cr);
  light_pool(cr, 512, kLavaY, 1100, 140, kLava, 0.35, CAIRO_OPERATOR_ADD);
  // The ledge the buttons of the bottom stand on: dark rock with a hot rim.
  auto ledge = [](cairo_t* q) {
    cairo_new_path(q);
    // The lower edge wavers around kLavaY and is drawn after the river, so the ledge hides the
    // river's straight upper border.
    cairo_move_to(q, kX0, kFloorY - 4);
    cairo_curve_to(q, 200, kFloorY - 10, 700, kFloorY + 6, kX1, kFloorY - 6);
    cairo_line_to(q, kX1, kLavaY + 4);
    cairo_curve_to(q, 900, kLavaY - 2, 300, kLavaY + 10, kX0, kLavaY + 2);
    cairo_close_path(q);
  };
  soft_shadow(cr, ledge, 0, 6, 8, kBasaltDeep, 0.8);
  cairo_save(cr);
  clip_shape(cr, ledge);
  paint_pixels(
      cr, kX0, kFloorY - 20, kX1 - kX0, kLavaY - kFloorY + 40,
      [](double x, double y) { return rock_at(x, y * 2, 31, kBasaltDeep, kBasaltDk, kBasalt, kBasaltLt); }, 0.5);
  // Dark at the top, clear at 0.7 of the way down and lava-coloured at the bottom, so the lower
  // rim seems lit by the river.
  set_linear(cr, 0, kFloorY, 0, kLavaY + 10, {{0, kBasaltDeep, 0.2}, {0.7, kBasaltDeep, 0}, {1, kLava, 0.6}});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  ledge(cr);
  ink(cr, 3, kBasaltDeep);
}

// The gate home at the bottom of the last page: an arch of dark stone with
// warm light inside and the keep far beyond, braziers at its sides.
constexpr double kGateCx = 512, kGateR = 130, kGateSpring = 520;
// Both stand 182 units from the gate's centre at 512, one on either side.
constexpr double kBrazierXs[] = {330, 694};
constexpr double kBrazierFlameY = 562;

void keep_gate(cairo_t* cr) {
  // Straight sides up to kGateSpring with a half circle on top, so for kGateR = 130 the crown is
  // at y = 390. The foot goes 4 below the floor line, under the ledge that lava_river paints
  // later.
  auto opening = [](cairo_t* q, double r) {
    cairo_new_path(q);
    cairo_move_to(q, kGateCx - r, kFloorY + 4);
    cairo_line_to(q, kGateCx - r, kGateSpring);
    cairo_arc(q, kGateCx, kGateSpring, r, M_PI, 2 * M_PI);
    cairo_line_to(q, kGateCx + r, kFloorY + 4);
    cairo_close_path(q);
  };
  // Light spilling out over the rock around it.
  light_pool(cr, kGateCx, kGateSpring + 20, 360, 260, kLavaHot, 0.3, CAIRO_OPERATOR_ADD);
  cairo_save(cr);
  opening(cr, kGateR);
  cairo_clip(cr);
  set_radial(cr, kGateCx, kFloorY - 40, 20, 260, {{0, hex(0xfff2c0)}, {0.35, hex(0xffc860)}, {0.8, hex(0xd86a20)}, {1, hex(0x7a2a10)}});
  cairo_paint(cr);
  // The keep far off: towers in silhouette against the glow.
  set(cr, hex(0xb0501e), 0.5);
  const double gy = kFloorY - 40;
  cairo_new_path(cr);
  // The points below are pairs of sideways offset from the gate's centre and height above `gy`;
  // the height is subtracted because y grows downwards. The tallest spire, 124, ends at y = 488.
  cairo_move_to(cr, kGateCx - 90, gy);
  for (const auto& t : {std::pair{-80.0, 0.0}, {-80.0, 26.0}, {-64.0, 26.0}, {-64.0, 52.0}, {-70.0, 52.0}, {-57.0, 70.0},
                        {-44.0, 52.0}, {-50.0, 52.0}, {-50.0, 34.0}, {-20.0, 34.0}, {-20.0, 96.0}, {-26.0, 96.0},
                        {-12.0, 124.0}, {2.0, 96.0}, {-4.0, 96.0}, {-4.0, 40.0}, {24.0, 40.0}, {24.0, 74.0},
                        {19.0, 74.0}, {31.0, 92.0}, {43.0, 74.0}, {38.0, 74.0}, {38.0, 40.0}, {60.0, 40.0},
                        {60.0, 22.0}, {80.0, 22.0}, {80.0, 0.0}})
    cairo_line_to(cr, kGateCx + t.first, gy - t.second);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (double wx : {-12.0, 30.0}) {
    cairo_new_path(cr);
    // One window in the tall middle tower and one in the right-hand one. The sign of `wx` picks
    // the height, which puts each just below its own roof line.
    rounded_rect(cr, kGateCx + wx - 2.5, gy - (wx < 0 ? 92 : 66), 5, 9, 2);
    set(cr, hex(0xfff0b0));
    cairo_fill(cr);
  }
  // The road up to it.
  cairo_new_path(cr);
  // Narrows from 220 units at the gate to 28 at the keep's foot, which makes the keep look far
  // away.
  cairo_move_to(cr, kGateCx - 110, kFloorY + 4);
  cairo_line_to(cr, kGateCx - 14, gy);
  cairo_line_to(cr, kGateCx + 14, gy);
  cairo_line_to(cr, kGateCx + 110, kFloorY + 4);
  cairo_close_path(cr);
  set_linear(cr, 0, gy, 0, kFloorY, {{0, hex(0xc87a3a)}, {1, hex(0x5a2a16)}});
  cairo_fill(cr);
  // Comes after the sky, keep and road and still inside the clip, so the dark edge lies over all
  // three.
  inner_glow(cr, [&](cairo_t* q) { opening(q, kGateR); }, 0, 12, 16, hex(0x2a0c08), 0.8);
  cairo_restore(cr);
  // Voussoirs.
  const int n = 11;
  for (int i = 0; i < n; ++i) {
    // The middle stone, number 5 of 11, is the keystone and reaches 12 units further out. This
    // needs an odd number of stones; with an even one there is no middle.
    const bool key = i == n / 2;
    // Each stone takes 180 / 11, about 16.4 degrees, less 0.012 radians at either end. On the
    // inner edge that leaves joints of about 3 units.
    const double a0 = M_PI + M_PI * i / n + 0.012, a1 = M_PI + M_PI * (i + 1) / n - 0.012;
    const double ri = kGateR, ro = kGateR + 34 + (key ? 12 : 0);
    auto wedge = [=](cairo_t* q) {
      cairo_new_sub_path(q);
      // Out along the outer arc and back along the inner one in the other direction; cairo joins
      // the two with straight lines, which are the stone's sides.
      cairo_arc(q, kGateCx, kGateSpring, ro, a0, a1);
      cairo_arc_negative(q, kGateCx, kGateSpring, ri, a1, a0);
      cairo_close_path(q);
    };
    soft_shadow(cr, wedge, 3, 5, 4, kBasaltDeep, 0.6);
    cairo_new_path(cr);
    wedge(cr);
    set_linear(cr, kGateCx - ro, kGateSpring - ro, kGateCx + ro, kGateSpring,
               {{0, kBasaltLt}, {0.6, kBasalt}, {1, kBasaltDk}});
    cairo_fill(cr);
    // Hot light on the inner faces.
    cairo_save(cr);
    clip_shape(cr, wedge);
    // The clip keeps the light on this stone, so the joints and the rock behind stay dark.
    light_pool(cr, kGateCx, kGateSpring + 40, kGateR + 20, kGateR + 10, kLavaHot, 0.4, CAIRO_OPERATOR_ADD);
    cairo_restore(cr);
    cairo_new_path(cr);
    wedge(cr);
    ink(cr, 2.4, kBasaltDeep);
  }
  for (int side : {-1, 1}) {
    for (int i = 0; i < 3; ++i) {
      // Three stones a side, each (652 - 520) / 3 = 44 high, 42, 34 and 42 wide. They are flush
      // with the opening, so the difference in width shows on the outside.
      const double bw = i % 2 ? 34 : 42, bh = (kFloorY - kGateSpring) / 3;
      const double x = side < 0 ? kGateCx - kGateR - bw : kGateCx + kGateR;
      const double y = kGateSpring + i * bh;
      const Shape b = rounded_rect_shape(x, y + 1, bw, bh - 2, 4);
      soft_shadow(cr, b, 3, 4, 3, kBasaltDeep, 0.5);
      cairo_new_path(cr);
      b(cr);
      set_linear(cr, x, y, x + bw, y + bh, {{0, kBasaltLt}, {1, kBasaltDk}});
      cairo_fill_preserve(cr);
      ink(cr, 2.4, kBasaltDeep);
    }
  }
}

// An iron brazier on three legs; its flame moves and is the game's.
void brazier(cairo_t* cr, double cx, double flame_y) {
  // The bowl is placed from the flame, so `flame_y` moves flame and bowl together while the legs
  // stretch to the floor.
  const double bowl_y = flame_y + 6;
  light_pool(cr, cx, flame_y - 30, 150, 150, pal::torch_light, 0.3, CAIRO_OPERATOR_ADD);
  for (int leg : {-1, 0, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, cx + leg * 8, bowl_y + 14);
    // The legs spread from 8 apart under the bowl to 20 at the ground. Each is traced twice, since
    // the dark line uses up the path before the thinner iron one. The bowl is drawn later and
    // covers where they meet.
    cairo_line_to(cr, cx + leg * 20, kFloorY + 2);
    ink(cr, 6, pal::ink);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + leg * 8, bowl_y + 14);
    cairo_line_to(cr, cx + leg * 20, kFloorY + 2);
    ink(cr, 3, pal::iron_hi);
  }
  const Shape bowl = [=](cairo_t* q) {
    cairo_new_path(q);
    cairo_move_to(q, cx - 30, bowl_y - 4);
    cairo_curve_to(q, cx - 28, bowl_y + 18, cx + 28, bowl_y + 18, cx + 30, bowl_y - 4);
    cairo_close_path(q);
  };
  soft_shadow(cr, bowl, 2, 4, 3, kBasaltDeep, 0.6);
  cairo_new_path(cr);
  bowl(cr);
  set_linear(cr, cx - 30, 0, cx + 30, 0, {{0, pal::iron_hi}, {0.4, hex(0x8a92a0)}, {1, pal::iron_dk}});
  cairo_fill(cr);
  cairo_new_path(cr);
  bowl(cr);
  ink(cr, 2.6, pal::ink);
  cairo_new_path(cr);
  // The glowing coals, a flat ellipse as wide as the bowl and centred on its straight top edge, so
  // they hide it and give the bowl an opening.
  ellipse(cr, cx, bowl_y - 4, 30, 6);
  set_radial(cr, cx, bowl_y - 4, 2, 30, {{0, kLavaCore}, {0.5, kLavaHot}, {1, kLavaDk}});
  cairo_fill_preserve(cr);
  ink(cr, 2.2, pal::ink);
}

// The gate and the falls must come before lava_river, whose river and ledge cover their lower
// ends. The shading follows, then the red light from below, and the braziers last, so that neither
// dims or tints them.
void draw_page3(cairo_t* cr, int) {
  to_field(cr);
  set(cr, kBasaltDeep);
  cairo_paint(cr);
  basalt_wall(cr);
  // The recess: darker still, heat rising from below.
  cairo_save(cr);
  niche_path(cr, 0);
  cairo_clip(cr);
  set(cr, kBasaltDeep, 0.72);
  // Laid on at 0.72, so the basalt columns still show faintly at the back of the recess.
  cairo_paint(cr);
  set_linear(cr, 0, kNicheY0, 0, kFloorY, {{0, hex(0x000000), 0}, {1, kLavaDk, 0.35}});
  cairo_paint(cr);
  inner_glow(cr, [](cairo_t* q) { niche_path(q, 0); }, 0, 16, 24, hex(0x000000), 0.9);
  cairo_restore(cr);
  cairo_new_path(cr);
  niche_path(cr, -5);
  // From the opening's edge to 10 outside it along the straight sides; the two dark lines that
  // follow, at 0 and -10, trace its borders.
  ink(cr, 10, kBasaltLt, 0.85);
  cairo_new_path(cr);
  niche_path(cr, 0);
  ink(cr, 3, kBasaltDeep);
  cairo_new_path(cr);
  niche_path(cr, -10);
  ink(cr, 3, kBasaltDeep);
  keep_gate(cr);
  // Out on the wide sides lava pours down into the river.
  for (const double fx : {-124.0, 1148.0}) lava_fall(cr, fx, 150, 60, uint32_t(fx + 4000));
  lava_river(cr);
  page_vignette(cr, kBasaltDeep, 0.85, 0.5);
  // Heat from the river below lights everything from underneath.
  set_linear(cr, 0, 300, 0, kBgH, {{0, kLava, 0}, {1, kLava, 0.22}});
  // Adding brightens the picture instead of covering it with red. The operator stays set on the
  // context, so it must go back to OVER or the braziers would be added to the background too.
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  for (double bx : kBrazierXs) brazier(cr, bx, kBrazierFlameY);
}

// An entry lists the name, the number of frames, the size, the origin and the function that draws
// a frame. The backgrounds keep their origin in the corner; to_field, not the origin, shifts their
// drawing to play-field units.
const RegisterArt reg_bg1{{"spr_menu_bg1", 1, int(kBgW), int(kBgH), 0, 0, draw_page1}};
const RegisterArt reg_bg2{{"spr_menu_bg2", 1, int(kBgW), int(kBgH), 0, 0, draw_page2}};
const RegisterArt reg_bg3{{"spr_menu_bg3", 1, int(kBgW), int(kBgH), 0, 0, draw_page3}};
// Three frames: open, pressed, locked. The number must match what the draw function tells apart;
// draw_level_button would draw a fourth as an open level.
const RegisterArt reg_button{{"spr_menu_levelbtn", 3, int(kBtnW), int(kBtnH), 0, 0, draw_level_button}};
// Four frames, for none to three gold stars.
const RegisterArt reg_badge{{"spr_menu_lvlstars", 4, int(kBadgeW), int(kBadgeH), int(kBadgeW) / 2,
                             int(kBadgeH) / 2, draw_badge}};
const RegisterArt reg_bigstar{{"spr_menu_bigstar", 2, int(kBigStarS), int(kBigStarS), int(kBigStarS) / 2,
                               int(kBigStarS) / 2, draw_big_star}};
// One origin for the three frames, (46, 52), so the two halves appear exactly where the closed
// lock was.
const RegisterArt reg_lock{{"spr_menu_lock", 3, int(kLockW), int(kLockH), int(kLockOx), int(kLockOy), draw_lock}};
// The 23 frames go with the divisor 22 in draw_firework, which makes the last frame t = 1. Its
// reach and fade are also timed in frames, so a change here needs all of them adjusted.
const RegisterArt reg_burst{{"spr_menu_firework", 23, int(kBurstS), int(kBurstS), int(kBurstS) / 2, int(kBurstS) / 2,
                             draw_firework}};
const RegisterArt reg_glow{
    {"spr_menu_glow", 1, int(kGlowS), int(kGlowS), int(kGlowS) / 2, int(kGlowS) / 2, draw_map_glow}};
const RegisterArt reg_lives{
    {"spr_menu_lives", 2, int(kHeartW), int(kHeartH), int(kHeartW) / 2, int(kHeartH) / 2, draw_lives}};
// The origin is at the left edge, halfway down, unlike the centred counters, so the capsule
// extends to the right of the point where it is placed.
const RegisterArt reg_timer{{"spr_menu_timer", 1, int(kTimerW), int(kTimerH), 0, int(kTimerH) / 2, draw_timer}};
const RegisterArt reg_coins{
    {"spr_menu_coins", 2, int(kCounterW), int(kCounterH), int(kCounterW) / 2, int(kCounterH) / 2, draw_coins}};
const RegisterArt reg_stars{{"spr_menu_stars", 1, int(kCounterW), int(kCounterH), int(kCounterW) / 2,
                             int(kCounterH) / 2, draw_stars_counter}};
const RegisterArt reg_page{
    {"spr_menu_pagecount", 1, int(kScrollW), int(kScrollH), int(kScrollW) / 2, int(kScrollH) / 2, draw_pagecount}};
const RegisterArt reg_arrow{
    {"spr_menu_arrow", 3, int(kArrowS), int(kArrowS), int(kArrowS) / 2, int(kArrowS) / 2, draw_arrow}};
const RegisterArt reg_back{{"spr_menu_back", 2, int(kArrowS), int(kArrowS), int(kArrowS) / 2, int(kArrowS) / 2, draw_back}};
// Meant to be repeated every 240 units, the width used for its pennants and bolts; the origin is
// the top-left corner.
const RegisterArt reg_beam{{"spr_menu_beam", 1, int(kBeamW), int(kBeamH), 0, 0, draw_beam}};

}  // namespace
}  // namespace artgen
