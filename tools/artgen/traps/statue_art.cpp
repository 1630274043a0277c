// The evil statue and the explosive amphora. The statue is a horned stone
// warden on a plinth, darker and more violet than the dungeon walls so it
// stands out from them; its eyes (a separate art) burn red while it is awake
// and its sword is a heavy blade with a glowing rune. The amphora is bright
// red clay with a black band and a fire sign; while its fuse burns it heats
// up frame by frame and shivers, so a lit one reads as "about to burst".
//
// Geometry the game relies on (units from the art's top left):
//  - statue: sword pivot (32, 33) in the right fist, eyes at (11, 8), watch
//    line at y 55, feet on y 76;
//  - sword: origin at the pivot, raised at angle 0, 50 units from the pivot
//    to the tip, so at -150 degrees it reaches the floor in front;
//  - amphora: trigger line at y 13, fuse end at (33, 0), feet on y 40.
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// Statue stone: one step towards violet from the wall stone.
constexpr Rgb kSHi = hex(0xb7b0cc), kSLt = hex(0x928aac), kSBody = hex(0x6f6889), kSDk = hex(0x4d4766),
              kSDeep = hex(0x2c2840);
constexpr Rgb kRuneCore = hex(0xffb347), kRune = hex(0xff4a1c), kRuneDk = hex(0x9e1a0c);

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double smooth(double e0, double e1, double v) {
  const double t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Fills a shape with stone lit from the top left, a soft bevel and an outline.
void stone_part(cairo_t* cr, const Shape& s, double x0, double y0, double x1, double y1, double lift = 0) {
  set_linear(cr, x0, y0, x1, y1, {{0, mix(kSHi, kSLt, 0.35 - lift)}, {0.45, mix(kSLt, kSBody, 0.6 - lift)}, {1, kSDk}});
  fill_shape(cr, s);
  bevel(cr, s, 1.1, 0.9, kSHi, 0.55, kSDeep, 0.55);
  set(cr, pal::ink_cool);
  stroke_shape(cr, s, 1.1);
}

void poly(cairo_t* cr, std::initializer_list<Pt> pts) {
  bool first = true;
  for (const Pt& p : pts) {
    if (first)
      cairo_move_to(cr, p.x, p.y);
    else
      cairo_line_to(cr, p.x, p.y);
    first = false;
  }
  cairo_close_path(cr);
}

// A glowing red gem.
void gem(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set_radial2(cr, cx - r * 0.35, cy - r * 0.35, 0, cx, cy, r, {{0, kRuneCore}, {0.45, kRune}, {1, kRuneDk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.4, r * 0.28, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.8);
  cairo_fill(cr);
}

// --- The statue ------------------------------------------------------------------

constexpr int kStatueW = 40, kStatueH = 76;

void draw_statue(cairo_t* cr, int) {
  // Plinth: a slab over a block, a glowing rune carved in the front.
  const Shape block = rounded_rect_shape(2.5, 65, 31, 10.5, 1.2);
  stone_part(cr, block, 2, 65, 34, 76, -0.1);
  const Shape slab = rounded_rect_shape(0.6, 59.5, 34.8, 6, 1.8);
  stone_part(cr, slab, 0, 59, 36, 66, 0.15);
  cairo_new_path(cr);
  poly(cr, {{18, 67}, {22, 73.5}, {14, 73.5}});
  set(cr, kSDeep);
  cairo_fill_preserve(cr);
  set(cr, kRune, 0.9);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, 18, 71.2, 1.1, 0, 2 * M_PI);
  set(cr, kRuneCore);
  cairo_fill(cr);

  // Robe, flaring onto the plinth, with two deep folds.
  const Shape robe = [](cairo_t* c) {
    cairo_move_to(c, 9, 40);
    cairo_line_to(c, 27, 40);
    cairo_curve_to(c, 29, 48, 31, 55, 33, 60);
    cairo_line_to(c, 3, 60);
    cairo_curve_to(c, 5, 55, 7, 48, 9, 40);
    cairo_close_path(c);
  };
  stone_part(cr, robe, 4, 40, 32, 60);
  set(cr, kSDeep, 0.8);
  cairo_set_line_width(cr, 1.0);
  cairo_move_to(cr, 14, 43);
  cairo_curve_to(cr, 13, 50, 12, 55, 11, 59.5);
  cairo_move_to(cr, 22, 43);
  cairo_curve_to(cr, 23, 50, 24, 55, 25.5, 59.5);
  cairo_stroke(cr);

  // Torso between broad shoulders.
  const Shape torso = [](cairo_t* c) {
    cairo_move_to(c, 7, 21);
    cairo_curve_to(c, 12, 18.5, 24, 18.5, 29, 21);
    cairo_curve_to(c, 30, 29, 28, 36, 27, 42);
    cairo_line_to(c, 9, 42);
    cairo_curve_to(c, 8, 36, 6, 29, 7, 21);
    cairo_close_path(c);
  };
  stone_part(cr, torso, 6, 18, 30, 42, 0.1);
  // Belt with a red buckle.
  const Shape belt = rounded_rect_shape(8.2, 38.5, 19.6, 4, 1);
  set_linear(cr, 8, 38, 28, 43, {{0, kSDk}, {1, kSDeep}});
  fill_shape(cr, belt);
  set(cr, pal::ink_cool);
  stroke_shape(cr, belt, 0.9);
  gem(cr, 18, 40.5, 2.1);

  // Right arm: shoulder guard, then the forearm reaching forward to the fist.
  const Shape arm = [](cairo_t* c) {
    cairo_move_to(c, 26, 22);
    cairo_curve_to(c, 31, 23, 35, 26, 35.5, 30);
    cairo_line_to(c, 31, 35);
    cairo_curve_to(c, 29.5, 31, 27, 29, 24.5, 28);
    cairo_close_path(c);
  };
  stone_part(cr, arm, 24, 22, 36, 35);
  const Shape pauldron_r = ellipse_shape(29, 23, 5.8, 4.6);
  stone_part(cr, pauldron_r, 23, 18, 35, 28, 0.2);
  // The fist around the sword's grip.
  const Shape fist = rounded_rect_shape(28.2, 29.6, 7.6, 7.2, 2.6);
  stone_part(cr, fist, 28, 29, 36, 37, 0.1);
  set(cr, kSDeep, 0.9);
  cairo_set_line_width(cr, 0.7);
  for (double yy : {31.8, 34.0}) {
    cairo_move_to(cr, 29.2, yy);
    cairo_line_to(cr, 31.6, yy);
  }
  cairo_stroke(cr);

  // Left arm behind a round shield with a red eye of its own.
  const Shape pauldron_l = ellipse_shape(7.5, 23, 5.8, 4.6);
  stone_part(cr, pauldron_l, 1, 18, 13, 28, 0.2);
  const Shape shield = ellipse_shape(9.5, 34, 7.6, 8.4);
  stone_part(cr, shield, 2, 25, 17, 42, 0.25);
  cairo_new_path(cr);
  ellipse(cr, 9.5, 34, 5.1, 5.8);
  set(cr, kSDeep, 0.55);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  gem(cr, 9.5, 34, 2.3);

  // Horns, curling up and out.
  auto horn = [&](double side) {
    const double bx = 18 + side * 6.5;
    const Shape h = [bx, side](cairo_t* c) {
      cairo_move_to(c, bx - side * 1.5, 7.5);
      cairo_curve_to(c, bx + side * 3, 6.5, bx + side * 8, 4, bx + side * 8.5, 0.6);
      cairo_curve_to(c, bx + side * 9.5, 5, bx + side * 6, 9.5, bx + side * 1.2, 11.5);
      cairo_close_path(c);
    };
    set_linear(cr, bx, 0, bx + side * 9, 12, {{0, hex(0xe8dcc8)}, {0.6, hex(0xb8a78e)}, {1, hex(0x7c6a55)}});
    fill_shape(cr, h);
    set(cr, pal::ink_cool);
    stroke_shape(cr, h, 1.0);
  };
  horn(-1);
  horn(1);

  // Head: a hood-like helmet with a dark visor where the eyes burn.
  const Shape head = [](cairo_t* c) {
    cairo_move_to(c, 18, 2.2);
    cairo_curve_to(c, 24.5, 2.2, 27, 8, 26.5, 13);
    cairo_curve_to(c, 26, 17, 23, 20.5, 18, 20.5);
    cairo_curve_to(c, 13, 20.5, 10, 17, 9.5, 13);
    cairo_curve_to(c, 9, 8, 11.5, 2.2, 18, 2.2);
    cairo_close_path(c);
  };
  stone_part(cr, head, 9, 2, 27, 21, 0.2);
  // Visor: a frowning slit, deepest at the eyes.
  const Shape visor = [](cairo_t* c) {
    cairo_move_to(c, 11.2, 8.2);
    cairo_curve_to(c, 14, 9.6, 16.5, 10.4, 18, 11.2);
    cairo_curve_to(c, 19.5, 10.4, 22, 9.6, 24.8, 8.2);
    cairo_curve_to(c, 24.6, 11.5, 23, 13.4, 21.5, 13.6);
    cairo_curve_to(c, 20, 13.8, 19, 13.2, 18, 14.2);
    cairo_curve_to(c, 17, 13.2, 16, 13.8, 14.5, 13.6);
    cairo_curve_to(c, 13, 13.4, 11.4, 11.5, 11.2, 8.2);
    cairo_close_path(c);
  };
  set(cr, pal::shadow_deep);
  fill_shape(cr, visor);
  set(cr, pal::ink_cool);
  stroke_shape(cr, visor, 0.8);
  // A ridge down the brow and a grim mouth guard.
  set(cr, kSHi, 0.6);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 18, 3.5);
  cairo_line_to(cr, 18, 9);
  cairo_stroke(cr);
  set(cr, kSDeep, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 15, 17.2);
  cairo_curve_to(cr, 17, 16.2, 19, 16.2, 21, 17.2);
  cairo_stroke(cr);
}

// --- The eyes: 24 frames from shut to wide open and blazing ------------------------

constexpr int kEyesW = 24, kEyesH = 14, kEyesOx = 5, kEyesOy = 4, kEyesFrames = 24;

void draw_eyes(cairo_t* cr, int f) {
  const double t = f / double(kEyesFrames - 1);
  const double open = smooth(0.0, 0.55, t), glow = smooth(0.2, 1.0, t);
  if (f == 0) return;  // shut: the dark visor of the statue shows
  for (double side : {-1.0, 1.0}) {
    const double cx = 12 + side * 3.5, cy = 6.5;
    // Halo.
    cairo_pattern_t* g = cairo_pattern_create_radial(cx, cy, 0.5, cx, cy, 6.5);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::flame_orange.r, pal::flame_orange.g, pal::flame_orange.b, 0.9 * glow);
    cairo_pattern_add_color_stop_rgba(g, 0.45, kRune.r, kRune.g, kRune.b, 0.45 * glow);
    cairo_pattern_add_color_stop_rgba(g, 1, kRune.r, kRune.g, kRune.b, 0);
    cairo_set_source(cr, g);
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 6.5, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // The eye: an angry almond, inner corner low, opening with t.
    const double h = 0.35 + 1.55 * open;
    const double inner = cx - side * 2.6, outer = cx + side * 2.6;
    cairo_new_path(cr);
    cairo_move_to(cr, inner, cy + 0.6);
    cairo_curve_to(cr, cx, cy - h * 0.9 + 0.3, cx, cy - h * 0.9, outer, cy - 0.7);
    cairo_curve_to(cr, cx, cy + h * 0.7, cx, cy + h * 0.8, inner, cy + 0.6);
    cairo_close_path(cr);
    const Rgb core = mix(kRuneDk, pal::flame_core, glow), mid = mix(kRuneDk, pal::flame_yellow, glow);
    set_radial(cr, cx, cy, 0.2, 2.8, {{0, core}, {0.5, mid}, {1, mix(kRuneDk, kRune, 0.4 + 0.6 * glow)}});
    cairo_fill(cr);
  }
}

// --- The sword ---------------------------------------------------------------------

constexpr int kSwordW = 16, kSwordH = 64, kSwordOx = 8, kSwordOy = 54;  // origin: the pivot in the fist

void draw_sword(cairo_t* cr, int) {
  const double c = kSwordOx, p = kSwordOy;
  // Blade: a broad, slightly flared blade with a ridge, 50 units to the tip.
  const Shape blade = [c, p](cairo_t* k) {
    cairo_move_to(k, c - 3.0, p - 5);
    cairo_curve_to(k, c - 3.6, p - 20, c - 3.8, p - 38, c - 2.6, p - 44);
    cairo_line_to(k, c, p - 50);
    cairo_line_to(k, c + 2.6, p - 44);
    cairo_curve_to(k, c + 3.8, p - 38, c + 3.6, p - 20, c + 3.0, p - 5);
    cairo_close_path(k);
  };
  set_linear(cr, c - 4, 0, c + 4, 0,
             {{0, hex(0xf2f6ff)}, {0.48, hex(0xc4ccdc)}, {0.52, hex(0x7c869c)}, {1, hex(0x5a6478)}});
  fill_shape(cr, blade);
  // A hot rune down the middle: the dangerous part glows.
  cairo_new_path(cr);
  cairo_move_to(cr, c, p - 8);
  cairo_line_to(cr, c, p - 40);
  set(cr, kRuneDk);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, kRune);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke_preserve(cr);
  set(cr, kRuneCore);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  // A glint on the lit edge.
  cairo_new_path(cr);
  cairo_move_to(cr, c - 2.4, p - 12);
  cairo_curve_to(cr, c - 2.9, p - 24, c - 3.0, p - 34, c - 2.0, p - 42);
  set(cr, {1, 1, 1}, 0.8);
  cairo_set_line_width(cr, 0.7);
  cairo_stroke(cr);
  set(cr, pal::ink_cool);
  stroke_shape(cr, blade, 1.1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);

  // Cross-guard with downturned, spiked ends.
  const Shape guard = [c, p](cairo_t* k) {
    cairo_move_to(k, c - 7.2, p - 7.5);
    cairo_curve_to(k, c - 3, p - 6.4, c + 3, p - 6.4, c + 7.2, p - 7.5);
    cairo_curve_to(k, c + 7, p - 5, c + 6, p - 3.6, c + 5, p - 3.2);
    cairo_line_to(k, c - 5, p - 3.2);
    cairo_curve_to(k, c - 6, p - 3.6, c - 7, p - 5, c - 7.2, p - 7.5);
    cairo_close_path(k);
  };
  set_linear(cr, c - 7, p - 8, c + 7, p - 3, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  fill_shape(cr, guard);
  set(cr, pal::ink_cool);
  stroke_shape(cr, guard, 0.9);
  gem(cr, c, p - 5, 1.6);
  // Grip wrapped in dark leather, and the pommel.
  const Shape grip = rounded_rect_shape(c - 1.7, p - 3.2, 3.4, 7.4, 0.8);
  set_linear(cr, c - 2, 0, c + 2, 0, {{0, pal::wood_lt}, {1, pal::wood_deep}});
  fill_shape(cr, grip);
  set(cr, pal::ink_cool);
  stroke_shape(cr, grip, 0.8);
  cairo_new_path(cr);
  cairo_arc(cr, c, p + 6.3, 2.4, 0, 2 * M_PI);
  set_radial2(cr, c - 0.8, p + 5.5, 0, c, p + 6.3, 2.4, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// --- The amphora -----------------------------------------------------------------

constexpr int kAmphW = 34, kAmphH = 40, kAmphFrames = 6;
constexpr Rgb kClayHi = hex(0xff9a6a), kClay = hex(0xe0431a), kClayDk = hex(0xa02412), kClayDeep = hex(0x5e130a);

void amphora_body(cairo_t* c) {
  cairo_move_to(c, 13, 11.5);
  cairo_curve_to(c, 6, 13, 2.8, 18, 2.8, 24);
  cairo_curve_to(c, 2.8, 30, 8, 34, 12.5, 35.5);
  cairo_line_to(c, 21.5, 35.5);
  cairo_curve_to(c, 26, 34, 31.2, 30, 31.2, 24);
  cairo_curve_to(c, 31.2, 18, 28, 13, 21, 11.5);
  cairo_close_path(c);
}

void draw_amphora(cairo_t* cr, int f) {
  // Heat: 0 cold, up to 1 just before the burst; hot frames shiver.
  const double heat = f / double(kAmphFrames - 1);
  cairo_save(cr);
  if (f >= 2) {
    const double a = (f % 2 == 0 ? 1 : -1) * (0.6 + 0.7 * heat) * M_PI / 180 * 2;
    cairo_translate(cr, 17, 39);
    cairo_rotate(cr, a);
    cairo_translate(cr, -17, -39);
  }
  const Rgb hi = mix(kClayHi, pal::flame_core, 0.6 * heat), body = mix(kClay, pal::flame_orange, 0.7 * heat),
            dk = mix(kClayDk, pal::flame_red, 0.6 * heat);

  // Handles: loops from the neck down to the shoulders.
  for (double side : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 17 + side * 4, 8);
    cairo_curve_to(cr, 17 + side * 12.5, 6.5, 17 + side * 13.5, 13, 17 + side * 9.5, 16.5);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 3.6);
    cairo_stroke_preserve(cr);
    set(cr, dk);
    cairo_set_line_width(cr, 1.8);
    cairo_stroke(cr);
  }
  // Foot.
  const Shape foot = [](cairo_t* c) { poly(c, {{12.5, 35}, {21.5, 35}, {23.5, 39.3}, {10.5, 39.3}}); };
  set_linear(cr, 10, 35, 24, 40, {{0, dk}, {1, kClayDeep}});
  fill_shape(cr, foot);
  set(cr, pal::ink);
  stroke_shape(cr, foot, 1.0);
  // Belly, lit from the top left.
  const Shape belly = amphora_body;
  set_radial2(cr, 11, 17, 0.5, 16, 24, 17, {{0, hi}, {0.35, body}, {0.8, dk}, {1, kClayDeep}});
  fill_shape(cr, belly);
  // The black band with a fire sign.
  cairo_save(cr);
  clip_shape(cr, belly);
  set(cr, hex(0x1e1418));
  cairo_rectangle(cr, 0, 20, kAmphW, 8);
  cairo_fill(cr);
  set(cr, pal::gold, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 0, 20.4);
  cairo_line_to(cr, kAmphW, 20.4);
  cairo_move_to(cr, 0, 27.6);
  cairo_line_to(cr, kAmphW, 27.6);
  cairo_stroke(cr);
  // Glowing cracks while the fuse burns.
  if (f > 0) {
    Rng rng(77);
    set(cr, mix(pal::flame_orange, pal::flame_core, heat), 0.35 + 0.65 * heat);
    cairo_set_line_width(cr, 0.5 + 0.5 * heat);
    for (int i = 0; i < 5; ++i) {
      double x = rng.range(6, 28), y = i % 2 == 0 ? rng.range(13, 19) : rng.range(29, 34);
      cairo_move_to(cr, x, y);
      for (int j = 0; j < 3; ++j) {
        x += rng.range(-2.5, 2.5);
        y += rng.range(-1.8, 1.8);
        cairo_line_to(cr, x, y);
      }
    }
    cairo_stroke(cr);
    // The heat shows through the clay from the inside out.
    cairo_pattern_t* g = cairo_pattern_create_radial(17, 24, 1, 17, 24, 15);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::flame_core.r, pal::flame_core.g, pal::flame_core.b, 0.7 * heat * heat);
    cairo_pattern_add_color_stop_rgba(g, 0.5, pal::flame_yellow.r, pal::flame_yellow.g, pal::flame_yellow.b,
                                      0.35 * heat * heat);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::flame_orange.r, pal::flame_orange.g, pal::flame_orange.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  // Fire sign on the band.
  {
    const double cx = 17, by = 27;
    cairo_new_path(cr);
    cairo_move_to(cr, cx, by);
    cairo_curve_to(cr, cx - 3.6, by, cx - 3.4, by - 3.4, cx - 1.4, by - 5.6);
    cairo_curve_to(cr, cx - 1.1, by - 4, cx - 0.3, by - 3.7, cx + 0.2, by - 6.8);
    cairo_curve_to(cr, cx + 2.2, by - 4.6, cx + 3.8, by - 2.6, cx + 2.6, by - 0.9);
    cairo_curve_to(cr, cx + 2, by - 0.2, cx + 1, by, cx, by);
    cairo_close_path(cr);
    set_linear(cr, cx, by - 7, cx, by, {{0, pal::flame_yellow}, {1, pal::flame_orange}});
    cairo_fill(cr);
  }
  bevel(cr, belly, 1.2, 1.2, pal::flame_core, 0.35 + 0.4 * heat, kClayDeep, 0.5);
  // A shine on the shoulder.
  cairo_new_path(cr);
  ellipse(cr, 9.2, 16.5, 2.2, 1.3);
  set(cr, {1, 1, 1}, 0.55);
  cairo_fill(cr);
  set(cr, pal::ink);
  stroke_shape(cr, belly, 1.1);

  // Neck, lip and a wax seal.
  const Shape neck = [](cairo_t* c) { poly(c, {{13.2, 12}, {13.8, 6}, {20.2, 6}, {20.8, 12}}); };
  set_linear(cr, 13, 6, 21, 12, {{0, hi}, {1, dk}});
  fill_shape(cr, neck);
  set(cr, pal::ink);
  stroke_shape(cr, neck, 1.0);
  const Shape lip = rounded_rect_shape(11.2, 3.6, 11.6, 3.4, 1.5);
  set_linear(cr, 11, 3.5, 23, 7, {{0, hi}, {1, dk}});
  fill_shape(cr, lip);
  set(cr, pal::ink);
  stroke_shape(cr, lip, 1.0);

  // The fuse: a cord from the seal to the top right corner.
  cairo_new_path(cr);
  cairo_move_to(cr, 18, 4);
  cairo_curve_to(cr, 21, -0.5, 26, 4.5, 31.5, 1.4);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke_preserve(cr);
  set(cr, f > 0 ? mix(pal::wood_hi, pal::flame_orange, 0.6) : pal::parch_dk);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_restore(cr);
}

// --- The fuse spark: 9 frames of crackling light ---------------------------------

constexpr int kSparkS = 20, kSparkFrames = 9;

void draw_spark(cairo_t* cr, int f) {
  const double c = kSparkS / 2.0;
  const double flick = 0.75 + 0.25 * std::sin(f * 2.3);
  // Glow.
  cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 0, c, c, 8.5);
  cairo_pattern_add_color_stop_rgba(g, 0, pal::flame_yellow.r, pal::flame_yellow.g, pal::flame_yellow.b, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.5, pal::flame_orange.r, pal::flame_orange.g, pal::flame_orange.b,
                                    0.45 * flick);
  cairo_pattern_add_color_stop_rgba(g, 1, pal::flame_red.r, pal::flame_red.g, pal::flame_red.b, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  // Rays, turning a little each frame.
  const double turn = f * 0.42;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 8; ++i) {
    const double a = turn + i * M_PI / 4;
    const double len = (i % 2 == 0 ? 7.5 : 4.5) * flick;
    cairo_move_to(cr, c + std::cos(a) * 1.5, c + std::sin(a) * 1.5);
    cairo_line_to(cr, c + std::cos(a) * len, c + std::sin(a) * len);
  }
  set(cr, pal::flame_yellow);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Flying embers.
  Rng rng(500 + uint64_t(f));
  for (int i = 0; i < 5; ++i) {
    const double a = rng.range(0, 2 * M_PI), r = rng.range(3, 8.5);
    cairo_new_path(cr);
    cairo_arc(cr, c + std::cos(a) * r, c + std::sin(a) * r, rng.range(0.5, 0.9), 0, 2 * M_PI);
    set(cr, i % 2 ? pal::flame_core : pal::flame_orange);
    cairo_fill(cr);
  }
  // White-hot core.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 2.0 * flick + 0.6, 0, 2 * M_PI);
  set(cr, pal::flame_core);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

const RegisterArt reg_statue{ArtDef{"spr_evilstatue_base", 1, kStatueW, kStatueH, 0, 0, draw_statue}};
const RegisterArt reg_eyes{ArtDef{"spr_evilstatue_eyes", kEyesFrames, kEyesW, kEyesH, kEyesOx, kEyesOy, draw_eyes}};
const RegisterArt reg_sword{ArtDef{"spr_evilstatue_sword", 1, kSwordW, kSwordH, kSwordOx, kSwordOy, draw_sword}};
const RegisterArt reg_amphora{ArtDef{"spr_explosivamphore", kAmphFrames, kAmphW, kAmphH, 0, 0, draw_amphora}};
const RegisterArt reg_spark{
    ArtDef{"spr_explosivamphore_slub", kSparkFrames, kSparkS, kSparkS, kSparkS / 2, kSparkS / 2, draw_spark}};

}  // namespace
}  // namespace artgen
