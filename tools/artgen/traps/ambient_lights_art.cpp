// Warm lights and water: candles, a wall torch and a swinging lantern, each
// with a soft glow that breathes with the flame, and a drip of water. Every
// loop is seamless: the flicker is a sum of whole waves over its frames.
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// Every `k` passed to wave() has to be a whole number, or the last frame would not lead back into
// the first.
constexpr int kFlickerFrames = 20;

// A wave that repeats exactly every loop: `k` whole periods per loop.
double wave(int f, int frames, double k, double phase) { return std::sin(2 * M_PI * k * f / frames + phase); }

// A warm halo; drawn first so everything else sits in its light.
void glow(cairo_t* cr, double cx, double cy, double rx, double ry, double strength) {
  // Two pools share a centre: the yellow one has 45% of the radius and 60% of the strength, so the
  // light is hotter towards the middle.
  light_pool(cr, cx, cy, rx, ry, pal::torch_glow, strength, CAIRO_OPERATOR_OVER);
  light_pool(cr, cx, cy, rx * 0.45, ry * 0.45, pal::flame_yellow, strength * 0.6, CAIRO_OPERATOR_OVER);
}

// A small candle flame: blue at its root, a white core, a thin dark rim.
void candle_flame(cairo_t* cr, double cx, double by, double w, double h, double sway) {
  cairo_new_path(cr);
  flame_tongue(cr, cx, by, w, h, sway);
  set(cr, pal::ember_dk, 0.85);
  // The stroke straddles the edge and the fill then covers its inner half, so about 0.4 of the
  // dark rim remains outside.
  cairo_set_line_width(cr, 0.8);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, by - h, 0, by, {{0, pal::flame_orange}, {0.55, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill(cr);
  cairo_new_path(cr);
  // The core leans only 0.6 as far as the outer flame, in step with its 0.6 width, which helps
  // keep it within the flame when it sways.
  flame_tongue(cr, cx, by - h * 0.05, w * 0.6, h * 0.62, sway * 0.6);
  set_linear(cr, 0, by - h * 0.7, 0, by, {{0, pal::flame_core}, {1, pal::flame_yellow}});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, cx, by - h * 0.08, w * 0.2, h * 0.12);
  set(cr, hex(0x6ab8ff), 0.75);
  cairo_fill(cr);
}

// ---- candles ----------------------------------------------------------------

constexpr Rgb kWaxHi = hex(0xfffcf2), kWax = hex(0xf6e8c8), kWaxDk = hex(0xd2b88a);

// `i` sets each candle apart: it picks the drip lengths, shifts the phases of the flicker and
// shortens the flame by 12% a step, so candle 2 burns at 0.76 of the height.
void candle(cairo_t* cr, double cx, double top, double bottom, double w, int f, int i) {
  auto body = [=](cairo_t* q) {
    cairo_move_to(q, cx - w / 2, top + 1);
    cairo_curve_to(q, cx - w / 2, top - 0.5, cx + w / 2, top - 0.5, cx + w / 2, top + 1);
    cairo_line_to(q, cx + w / 2, bottom);
    cairo_line_to(q, cx - w / 2, bottom);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  body(cr);
  set_linear(cr, cx - w / 2, 0, cx + w / 2, 0, {{0, kWax}, {0.3, kWaxHi}, {0.7, kWax}, {1, kWaxDk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  // Drips down the side.
  for (double side : {-1.0, 1.0}) {
    // The remainder is taken before the multiplication, giving lengths of 3, 5.2 or 7.4. Candle 0
    // gets 3 on the left and 5.2 on the right; candle 2 gets 7.4 and 3.
    const double dx = cx + side * w * 0.28, len = 3 + (i + (side > 0)) % 3 * 2.2;
    cairo_new_path(cr);
    cairo_move_to(cr, dx - 1.1, top + 0.5);
    cairo_line_to(cr, dx - 1.1, top + len);
    // Going from pi down to 0 passes through the bottom of the circle, since y grows downwards.
    // This rounds the drip's end; cairo_arc with the same angles would go over the top.
    cairo_arc_negative(cr, dx, top + len, 1.1, M_PI, 0);
    cairo_line_to(cr, dx + 1.1, top + 0.5);
    set(cr, kWaxHi);
    cairo_fill_preserve(cr);
    outline(cr, 0.6, kWaxDk);
  }
  // Wick, and the flame that breathes.
  cairo_new_path(cr);
  cairo_move_to(cr, cx, top);
  cairo_line_to(cr, cx + 0.3, top - 2);
  outline(cr, 0.9, pal::ink);
  // Two waves of 2 and 5 periods keep the flicker from looking like a plain pulse. Together they
  // move the height by at most 18%, between 7.38 and 10.62 before the candle's own shortening.
  const double h = 9 * (1 + 0.12 * wave(f, kFlickerFrames, 2, i * 1.3) + 0.06 * wave(f, kFlickerFrames, 5, i * 2.1));
  candle_flame(cr, cx + 0.2, top - 1.2, 4.6, h * (1 - 0.12 * i), 0.9 * wave(f, kFlickerFrames, 3, i * 1.7));
}

void draw_candles(cairo_t* cr, int f) {
  cairo_translate(cr, 2, 8);  // room above for the glow
  const double breath = 0.5 + 0.08 * wave(f, kFlickerFrames, 2, 0.3) + 0.04 * wave(f, kFlickerFrames, 5, 1.0);
  // Strength stays between 0.38 and 0.62. It uses the same 2 and 5 periods as the flame heights,
  // so the halo breathes at their pace, though with phases of its own.
  glow(cr, 19, 22, 20, 24, breath);
  // An iron dish on three feet.
  cairo_new_path(cr);
  ellipse(cr, 19, 43.5, 15, 2.2);
  set(cr, pal::shadow_deep, 0.5);
  cairo_fill(cr);
  // The candles come before the dish, whose front and rim then cover their flat bottoms at 40 and
  // 41.
  candle(cr, 12, 22, 40, 6.5, f, 0);
  candle(cr, 25, 27, 40, 6, f, 1);
  candle(cr, 18.5, 32, 41, 5.5, f, 2);
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 39);
  cairo_line_to(cr, 34, 39);
  cairo_curve_to(cr, 33, 43, 28, 44, 19, 44);
  cairo_curve_to(cr, 10, 44, 5, 43, 4, 39);
  cairo_close_path(cr);
  set_linear(cr, 4, 0, 34, 0, {{0, pal::iron_hi}, {0.35, pal::stone_lt}, {0.7, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  cairo_new_path(cr);
  ellipse(cr, 19, 39, 15, 1.6);
  set(cr, pal::iron_dk);
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  // Warm light caught on the rim.
  cairo_new_path(cr);
  cairo_move_to(cr, 6, 40.2);
  cairo_curve_to(cr, 12, 42.6, 26, 42.6, 32, 40.2);
  outline(cr, 0.8, pal::flame_orange, 0.75);
  // A ring handle.
  cairo_new_path(cr);
  // Only the right half of the ring is drawn; its open side faces the dish, whose rim ends at x
  // 34.
  cairo_arc(cr, 35, 41, 2.6, -M_PI / 2, M_PI / 2);
  outline(cr, 2.6);
  cairo_new_path(cr);
  cairo_arc(cr, 35, 41, 2.6, -M_PI / 2, M_PI / 2);
  outline(cr, 1.0, pal::iron_hi);
}

// ---- torch ------------------------------------------------------------------

void draw_torch(cairo_t* cr, int f) {
  // `s` scales the sconce and also the flame's offset, width and height, so the fire stays seated
  // in the bowl if the size changes.
  const double cx = 30, plate = 72, s = 0.55;
  const double breath = 0.55 + 0.08 * wave(f, kFlickerFrames, 2, 0) + 0.05 * wave(f, kFlickerFrames, 3, 1.4);
  glow(cr, cx, 32, 29, 32, breath);
  draw_wall_sconce(cr, cx, plate, s);
  FlameShape fs;
  // The side tongues share their periods but have different phases, so they lick out of step with
  // each other.
  fs.sway = 0.12 * wave(f, kFlickerFrames, 1, 0) + 0.06 * wave(f, kFlickerFrames, 3, 0.7);
  fs.left = 0.56 + 0.08 * wave(f, kFlickerFrames, 2, 1.1);
  fs.right = 0.5 + 0.08 * wave(f, kFlickerFrames, 2, 2.9);
  fs.left_sway = -0.3 + 0.1 * wave(f, kFlickerFrames, 3, 0.4);
  fs.right_sway = 0.28 + 0.1 * wave(f, kFlickerFrames, 3, 2.2);
  const double h =
      kSconceFlameH * s * (1 + 0.07 * wave(f, kFlickerFrames, 2, 0.5) + 0.04 * wave(f, kFlickerFrames, 5, 0));
  draw_flame(cr, cx, plate + kSconceFlameY * s, kSconceFlameW * s, h, fs);
  // Sparks rising off the top, on a loop of their own.
  for (int k = 0; k < 2; ++k) {
    // The second spark runs half a loop behind: at frame 15 the two are at 0.75 and 0.25. fmod
    // sends each back to the start on passing 1.
    const double t = std::fmod(f / double(kFlickerFrames) + k * 0.5, 1.0);
    const double y = plate + (kSconceFlameY - kSconceFlameH) * s + 4 - t * 14;
    // This drift does not complete a whole wave, but opacity is down to 0.05 at t = 0.95, so the
    // jump back to the start hardly shows.
    const double x = cx + (k ? 4 : -3) + 2 * std::sin(t * 6 + k);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 0.9 * (1 - t * 0.6), 0, 2 * M_PI);
    set(cr, pal::flame_yellow, 1 - t);
    cairo_fill(cr);
  }
}

// ---- lantern ----------------------------------------------------------------

constexpr int kLanternFrames = 20;
constexpr double kLanternSwing = 14;  // degrees either way

// Drawn in a frame whose origin is the pivot, with y running down the lantern; the caller must
// place and turn that frame first. `breath` is expected between 0 and 1, which makes the flame
// 7.36 to 8.64 tall and leans it by up to 0.2 either way.
void lantern_body(cairo_t* cr, double breath) {
  // Hook ring.
  cairo_new_path(cr);
  cairo_arc(cr, 0, 14, 2.4, 0, 2 * M_PI);
  outline(cr, 2.6);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 14, 2.4, 0, 2 * M_PI);
  outline(cr, 1.0, pal::iron_hi);
  // Glass panes glowing warm.
  cairo_new_path(cr);
  rounded_rect(cr, -9, 22, 18, 21, 2);
  set_radial(cr, 0, 33, 1, 13, {{0, pal::flame_core}, {0.35, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill(cr);
  // Painted before the frame, so the middle bar passes in front of the flame.
  candle_flame(cr, 0, 37, 4.2, 8 * (0.92 + breath * 0.16), 0.4 * (breath - 0.5));
  // Iron frame: roof, bars, base.
  cairo_new_path(cr);
  cairo_move_to(cr, -4, 16);
  cairo_line_to(cr, 4, 16);
  cairo_line_to(cr, 12, 23);
  cairo_line_to(cr, -12, 23);
  cairo_close_path(cr);
  set_linear(cr, 0, 16, 0, 23, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  for (double bx : {-9.0, 0.0, 9.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx, 22.5);
    cairo_line_to(cr, bx, 43);
    // Each bar is stroked dark and then again in iron, leaving a dark edge. The exact comparison
    // with 0 works because the value comes straight from the list above; it picks the thinner
    // middle bar.
    outline(cr, bx == 0 ? 2.4 : 3.0);
    cairo_new_path(cr);
    cairo_move_to(cr, bx, 22.5);
    cairo_line_to(cr, bx, 43);
    outline(cr, bx == 0 ? 0.9 : 1.3, pal::iron);
  }
  cairo_new_path(cr);
  // The base starts at 42 and hides the ends of the bars, which run on to 43.
  rounded_rect(cr, -11, 42, 22, 4.5, 1.5);
  set_linear(cr, 0, 42, 0, 46.5, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  cairo_new_path(cr);
  cairo_move_to(cr, -3, 46.5);
  cairo_line_to(cr, 3, 46.5);
  cairo_line_to(cr, 0, 50);
  cairo_close_path(cr);
  set(cr, pal::iron_dk);
  cairo_fill_preserve(cr);
  outline(cr, 1.0);
  // Glints on the glass.
  cairo_new_path(cr);
  cairo_move_to(cr, -6.5, 25);
  cairo_line_to(cr, -6.5, 31);
  outline(cr, 1.0, {1, 1, 1}, 0.7);
}

void draw_lantern(cairo_t* cr, int f) {
  // A pendulum: slow at either end of the swing.
  const double a = kLanternSwing * M_PI / 180 * std::cos(M_PI * f / (kLanternFrames - 1));
  const double breath = 0.5 + 0.5 * wave(f, kLanternFrames, 2, 0.4);
  const double px = 24, py = 3;
  // The light swings with it.
  const double lx = px - std::sin(a) * 33, ly = py + std::cos(a) * 33;
  // The halo is drawn outside the rotated frame, so its centre is worked out by hand: 33 below the
  // pivot, where the glass gradient also has its centre. At 14 degrees that is about (16, 35).
  glow(cr, lx, ly, 23, 24, 0.62 + 0.08 * breath);
  // Bracket on the ceiling.
  cairo_new_path(cr);
  rounded_rect(cr, px - 7, -1, 14, 4.5, 1.5);
  set_linear(cr, 0, -1, 0, 3.5, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  cairo_save(cr);
  cairo_translate(cr, px, py);
  // The translation must come first. Turning about the bracket keeps the pivot at (24, 3); the
  // other order would swing the pivot itself around the canvas origin. Chain and lantern share
  // this frame, so they stay in line.
  cairo_rotate(cr, a);
  draw_chain(cr, 0, 1, 0, 12, 0, 4.2);
  lantern_body(cr, breath);
  cairo_restore(cr);
}

// ---- dripping water -----------------------------------------------------------

constexpr int kDripFrames = 40;
constexpr double kDripX = 10, kDripTop = 4, kPuddleY = 72;
constexpr Rgb kWaterHi = hex(0xeafcff), kWater = hex(0x8ad6f2), kWaterDk = hex(0x3a86b8), kWaterInk = hex(0x143250);

void drop(cairo_t* cr, double cx, double cy, double r, double stretch) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, 1, stretch);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -r * 1.8);
  cairo_curve_to(cr, r * 0.5, -r * 0.9, r, -r * 0.4, r, 0.1 * r);
  cairo_arc(cr, 0, 0.1 * r, r, 0, M_PI);
  cairo_curve_to(cr, -r, -r * 0.4, -r * 0.5, -r * 0.9, 0, -r * 1.8);
  cairo_close_path(cr);
  // Restored before painting, so the stretch does not distort the ink line or the gradient. The
  // highlight further down therefore has to multiply by `stretch` itself.
  cairo_restore(cr);
  set_radial2(cr, cx - r * 0.35, cy - r * 0.3, 0, cx, cy, r * 1.4, {{0, kWaterHi}, {0.5, kWater}, {1, kWaterDk}});
  cairo_fill_preserve(cr);
  outline(cr, 0.7, kWaterInk, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.2 * stretch, r * 0.28, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

void draw_drip(cairo_t* cr, int f) {
  // Damp stain and a tiny stalactite where it seeps out.
  light_pool(cr, kDripX, 0, 8, 5, kWaterDk, 0.45, CAIRO_OPERATOR_OVER);
  cairo_new_path(cr);
  cairo_move_to(cr, kDripX - 3.5, 0);
  cairo_curve_to(cr, kDripX - 2, 2, kDripX - 1, kDripTop - 1, kDripX, kDripTop);
  cairo_curve_to(cr, kDripX + 1, kDripTop - 1, kDripX + 2, 2, kDripX + 3.5, 0);
  cairo_close_path(cr);
  set_linear(cr, 0, 0, 0, kDripTop, {{0, pal::stone_dk}, {1, pal::stone_lt}});
  cairo_fill_preserve(cr);
  outline(cr, 0.8, pal::ink_cool);
  // The puddle it feeds.
  cairo_new_path(cr);
  // Stalactite and puddle are painted in every frame, ahead of the moving water, so the drop and
  // the splash appear on top.
  ellipse(cr, kDripX, kPuddleY + 0.5, 7, 1.6);
  set_linear(cr, 0, kPuddleY - 1, 0, kPuddleY + 2, {{0, kWater, 0.9}, {1, kWaterDk, 0.9}});
  cairo_fill_preserve(cr);
  outline(cr, 0.6, kWaterInk, 0.6);
  cairo_new_path(cr);
  ellipse(cr, kDripX - 2.5, kPuddleY, 2.4, 0.5);
  set(cr, kWaterHi, 0.8);
  cairo_fill(cr);

  // Frames 0 to 23 swell, 24 to 32 fall, and the 7 left of kDripFrames splash. Lengthening either
  // phase shortens the splash, which needs at least one frame to divide by.
  constexpr int kSwell = 24, kFall = 9;
  if (f < kSwell) {
    // A bead gathers and grows heavy.
    const double t = double(f) / (kSwell - 1);
    // The radius grows from 0.6 to 2.1, reached exactly at frame 23. The centre sinks from about
    // 4.5 to 7.4 meanwhile, but the tip stays above y 4, so the bead keeps touching the
    // stalactite.
    const double r = 0.6 + 1.5 * t;
    drop(cr, kDripX, kDripTop + r * 0.9 + t * 1.5, r, 1 + t * 0.25);
  } else if (f < kSwell + kFall) {
    // It falls, faster and longer every frame.
    const int t = f - kSwell + 1;
    // The squared time gives constant acceleration. `t` runs from 1 to 9, so the first falling
    // frame already moves: y is 8 + 62 / 81, about 8.8, and ends at 70, just above the puddle's
    // centre.
    const double y = kDripTop + 4 + (kPuddleY - kDripTop - 6) * (t * t) / double(kFall * kFall);
    drop(cr, kDripX, y, 1.9, 1 + t * 0.12);
  } else {
    // Splash: a crown of droplets and a ring spreading over the puddle.
    const double t = double(f - kSwell - kFall) / (kDripFrames - kSwell - kFall);
    cairo_new_path(cr);
    // The ring widens from 2 to 8 as it fades; `t` stops at 6/7, so a faint trace is left in the
    // last frame.
    ellipse(cr, kDripX, kPuddleY, 2 + t * 7, 0.6 + t * 1.4);
    outline(cr, 0.8, kWaterHi, 1 - t);
    for (double side : {-1.0, 1.0})
      for (int k = 0; k < 2; ++k) {
        // `k` 0 is the inner droplet, which stays close and rises up to 6; `k` 1 flies wider and
        // rises up to 4. Both sides mirror each other.
        const double spread = (k ? 4.5 : 2.5) * (0.3 + t);
        // Half a sine makes the arc, finished at t = 0.83. Without the min, the last frame at
        // 0.857 would pass pi and put the droplets below the puddle's surface.
        const double up = (k ? 4 : 6) * std::sin(M_PI * std::min(1.0, t * 1.2));
        cairo_new_path(cr);
        cairo_arc(cr, kDripX + side * spread, kPuddleY - up - 0.5, k ? 0.7 : 0.9, 0, 2 * M_PI);
        set(cr, kWater, 1 - t * 0.8);
        cairo_fill_preserve(cr);
        outline(cr, 0.4, kWaterInk, 0.6 * (1 - t));
      }
  }
}

// The frame count given here must be the one the drawing code passes to wave(), or the flicker
// would jump at the end of the loop.
const RegisterArt reg_candle{ArtDef{"spr_candle", kFlickerFrames, 44, 54, 0, 0, draw_candles}};
const RegisterArt reg_torch{ArtDef{"spr_torch", kFlickerFrames, 60, 102, 0, 0, draw_torch}};
const RegisterArt reg_lantern{ArtDef{"spr_lantern", kLanternFrames, 48, 72, 0, 0, draw_lantern}};
const RegisterArt reg_drip{ArtDef{"spr_water_dripping", kDripFrames, 20, 75, 0, 0, draw_drip}};

}  // namespace
}  // namespace artgen
