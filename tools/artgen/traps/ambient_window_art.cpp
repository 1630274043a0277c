// A window to the world outside: a patch of sky with clouds drifting past,
// framed in two looks: rough dungeon stone with open wooden shutters, or
// sandstone with gold and red velvet curtains. The frame is drawn over the
// sky and clouds, and covers the sides where the cloud row runs on.
#include <algorithm>
#include <cmath>

#include "masonry.h"
#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// The opening: a round arch over straight sides. The sky art fills its box.
constexpr double kW = 78, kH = 110;
constexpr double kOpenX0 = 25, kOpenX1 = 53, kOpenTop = 30, kOpenBottom = 96;
constexpr double kArchR = (kOpenX1 - kOpenX0) / 2, kArchCX = kOpenX0 + kArchR, kArchCY = kOpenTop + kArchR;
constexpr double kCloudW = 18, kCloudH = 12;
// The game draws the cloud row at this height, over [0, 4 pieces) across.
constexpr double kCloudY = 41, kCloudRow = 4 * kCloudW;

void opening(cairo_t* cr) {
  cairo_move_to(cr, kOpenX0, kOpenBottom);
  cairo_line_to(cr, kOpenX0, kArchCY);
  cairo_arc(cr, kArchCX, kArchCY, kArchR, M_PI, 2 * M_PI);
  cairo_line_to(cr, kOpenX1, kOpenBottom);
  cairo_close_path(cr);
}

// ---- sky and clouds ---------------------------------------------------------

void draw_sky(cairo_t* cr) {
  const double w = kOpenX1 - kOpenX0, h = kOpenBottom - kOpenTop;
  set_linear(cr, 0, 0, 0, h, {{0, hex(0x4a8ee0)}, {0.55, hex(0x9ed2fa)}, {0.85, hex(0xe6f4ff)}, {1, hex(0xfff0d0)}});
  cairo_paint(cr);
  // A low sun.
  light_pool(cr, w * 0.75, h * 0.62, 14, 12, hex(0xfff6c8), 0.8, CAIRO_OPERATOR_OVER);
  // Far hills, blue with distance.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, h - 12);
  cairo_curve_to(cr, w * 0.2, h - 17, w * 0.4, h - 10, w * 0.6, h - 14);
  cairo_curve_to(cr, w * 0.8, h - 18, w * 0.9, h - 13, w, h - 15);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  set(cr, hex(0x8ab4c8));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  cairo_line_to(cr, 0, h - 6);
  cairo_curve_to(cr, w * 0.3, h - 11, w * 0.5, h - 4, w, h - 8);
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  set(cr, hex(0x5e9a7a));
  cairo_fill(cr);
  // Two far birds.
  for (auto [bx, by] : {std::pair{7.0, 24.0}, std::pair{13.0, 20.0}}) {
    cairo_new_path(cr);
    cairo_move_to(cr, bx - 1.6, by - 0.6);
    cairo_curve_to(cr, bx - 0.8, by - 1.2, bx - 0.2, by - 0.8, bx, by);
    cairo_curve_to(cr, bx + 0.2, by - 0.8, bx + 0.8, by - 1.2, bx + 1.6, by - 0.6);
    outline(cr, 0.5, hex(0x2a3a5a), 0.8);
  }
}

// The cloud row repeats every two pieces; piece `f` is its f-th half.
void draw_cloud(cairo_t* cr, int f) {
  const double period = 2 * kCloudW;
  struct Puff {
    double x, y, r;
  };
  const Puff puffs[] = {{3, 7.5, 3.6}, {8, 5.5, 4.8}, {13.5, 7, 3.8}, {22, 8, 3}, {27, 6, 4.2}, {32, 7.8, 3.2}};
  cairo_translate(cr, -f * kCloudW, 0);
  auto all = [&](cairo_t* q) {
    for (double shift : {-period, 0.0, period})
      for (const Puff& p : puffs) {
        cairo_new_sub_path(q);
        cairo_arc(q, p.x + shift, p.y, p.r, 0, 2 * M_PI);
      }
    cairo_new_sub_path(q);
    cairo_rectangle(q, -period, 7.5, 3 * period, 2.6);
  };
  cairo_new_path(cr);
  all(cr);
  set(cr, hex(0x7a98c0), 0.7);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_new_path(cr);
  all(cr);
  set_linear(cr, 0, 1, 0, 10.5, {{0, {1, 1, 1}}, {0.6, hex(0xf2f8ff)}, {1, hex(0xc2d4ec)}});
  cairo_fill(cr);
}

// ---- the frame ----------------------------------------------------------------

// Voussoirs round the arch and a sill below it, in the given stone.
void arch_stones(cairo_t* cr, const StoneLook& k, double ring, uint32_t seed) {
  // Mortar behind the stones: no sky or cloud shows through a joint.
  cairo_new_path(cr);
  cairo_move_to(cr, kOpenX0 - ring, kOpenBottom);
  cairo_line_to(cr, kOpenX0 - ring, kArchCY);
  cairo_arc(cr, kArchCX, kArchCY, kArchR + ring, M_PI, 2 * M_PI);
  cairo_line_to(cr, kOpenX1 + ring, kOpenBottom);
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  opening(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set(cr, k.mortar);
  cairo_fill(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  const int n = 7;
  const double r0 = kArchR + 0.5, r1 = kArchR + ring;
  for (int i = 0; i < n; ++i) {
    const double a0 = M_PI + M_PI * i / n + 0.03, a1 = M_PI + M_PI * (i + 1) / n - 0.03;
    auto stone = [=](cairo_t* q) {
      cairo_arc(q, kArchCX, kArchCY, r1, a0, a1);
      cairo_arc_negative(q, kArchCX, kArchCY, r0, a1, a0);
      cairo_close_path(q);
    };
    const Rgb c = course_tone(k, seed, i, 0.1);
    cairo_new_path(cr);
    stone(cr);
    set_linear(cr, kArchCX - r1, kArchCY - r1, kArchCX + r1, kArchCY,
               {{0, mix(c, k.hi, 0.35)}, {1, mix(c, k.deep, 0.3)}});
    cairo_fill(cr);
    bevel(cr, stone, 1.2, 0.5, k.hi, 0.7, k.ink, 0.5);
    cairo_new_path(cr);
    stone(cr);
    outline(cr, 1.0, k.ink, 0.85);
  }
  // Straight jamb stones down the sides.
  for (double side : {-1.0, 1.0})
    for (int j = 0; j < 3; ++j) {
      const double x = side < 0 ? kOpenX0 - ring : kOpenX1 + 0.5;
      const double y = kArchCY + 0.5 + j * (kOpenBottom - kArchCY) / 3;
      dressed_stone(cr, x, y, ring - 0.5, (kOpenBottom - kArchCY) / 3 - 1,
                    course_tone(k, seed + 9, j + (side > 0) * 3, 0), k, seed * 7u + uint32_t(j));
    }
  // The sill, standing out a little.
  const Shape sill = rounded_rect_shape(kOpenX0 - ring - 3, kOpenBottom, kOpenX1 - kOpenX0 + 2 * ring + 6, 7, 1.5);
  soft_shadow(cr, sill, 0, 2, 1.2, pal::shadow_deep, 0.55);
  cairo_new_path(cr);
  sill(cr);
  set_linear(cr, 0, kOpenBottom, 0, kOpenBottom + 7, {{0, k.hi}, {0.35, k.lt}, {1, k.dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2, k.ink);
  // The window sits deep in the wall: its reveal shades the sky's edge.
  inner_glow(cr, opening, 3, 3, 2, k.ink, 0.7);
}

// An opened wooden shutter laid flat against the wall.
void shutter(cairo_t* cr, double x, double w, bool left) {
  const double top = kOpenTop + 4, bottom = kOpenBottom - 1;
  const Shape s = rounded_rect_shape(x, top, w, bottom - top, 2.5);
  soft_shadow(cr, s, 2, 2.5, 1.6, pal::shadow_deep, 0.6);
  cairo_save(cr);
  clip_shape(cr, s);
  wood_grain(cr, x, top, w, bottom - top, left ? 3 : 4, true, pal::wood_lt, pal::wood_dk);
  // Planks.
  for (int i = 1; i < 3; ++i) {
    cairo_move_to(cr, x + w * i / 3, top);
    cairo_line_to(cr, x + w * i / 3, bottom);
  }
  outline(cr, 0.9, pal::wood_deep, 0.9);
  cairo_restore(cr);
  bevel(cr, s, 1.2, 0.6, pal::wood_hi, 0.6, pal::wood_deep, 0.6);
  cairo_new_path(cr);
  s(cr);
  outline(cr, 1.3);
  // Iron straps with their hinge pins at the window's side.
  for (double y : {top + 9, bottom - 11}) {
    const double x0 = left ? x + 2 : x + w - 2, x1 = left ? x + w + 1 : x - 1;
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    outline(cr, 4.2);
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_line_to(cr, x1, y);
    outline(cr, 2.2, pal::iron);
    rivet(cr, x0 + (left ? 1.5 : -1.5), y, 1.1, false);
    rivet(cr, (x0 + x1) / 2, y, 1.0, false);
  }
}

// Iron bars across the opening.
void bars(cairo_t* cr) {
  cairo_save(cr);
  cairo_new_path(cr);
  opening(cr);
  cairo_clip(cr);
  auto grid = [](cairo_t* q) {
    for (double x : {kOpenX0 + 9.5, kOpenX1 - 9.5}) {
      cairo_move_to(q, x, kOpenTop - 2);
      cairo_line_to(q, x, kOpenBottom + 1);
    }
    cairo_move_to(q, kOpenX0 - 1, 66);
    cairo_line_to(q, kOpenX1 + 1, 66);
  };
  cairo_new_path(cr);
  grid(cr);
  outline(cr, 3.4);
  cairo_new_path(cr);
  grid(cr);
  set_linear(cr, kOpenX0, 0, kOpenX1, 0, {{0, pal::iron_hi}, {1, pal::iron}});
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void dungeon_window(cairo_t* cr) {
  shutter(cr, 0, 24, true);
  shutter(cr, kW - 24, 24, false);
  bars(cr);
  arch_stones(cr, kDungeonStone, 8, 31);
}

// Red velvet hanging from a gold rod, gathered by a cord.
void curtain(cairo_t* cr, bool left) {
  const Rgb v_hi = hex(0xe05a5e), v = pal::cloth, v_dk = pal::cloth_dk, v_deep = hex(0x4a0e14);
  const double outer = left ? 0 : kW, inner = left ? kOpenX0 + 4 : kOpenX1 - 4;
  const double tie = 72, waist = left ? 12 : kW - 12;
  auto drape = [=](cairo_t* q) {
    cairo_move_to(q, outer, 22);
    cairo_line_to(q, inner, 22);
    cairo_curve_to(q, inner, 40, waist + (left ? 4 : -4), tie - 8, waist, tie);
    cairo_curve_to(q, waist + (left ? 4 : -4), tie + 8, waist + (left ? 6 : -6), 92, waist + (left ? 8 : -8), 102);
    cairo_line_to(q, outer, 102);
    cairo_close_path(q);
  };
  soft_shadow(cr, drape, 2, 2.5, 1.8, pal::shadow_deep, 0.6);
  cairo_save(cr);
  clip_shape(cr, drape);
  // Folds: alternating light and dark runs, pinched at the cord.
  cairo_pattern_t* p = cairo_pattern_create_linear(std::min(outer, inner), 0, std::max(outer, inner), 0);
  for (int i = 0; i <= 8; ++i) {
    const Rgb c = i % 2 ? v_hi : (i % 4 ? v : v_dk);
    cairo_pattern_add_color_stop_rgb(p, i / 8.0, c.r, c.g, c.b);
  }
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_paint(cr);
  set_linear(cr, 0, 22, 0, 102, {{0, v_deep, 0.45}, {0.15, v_deep, 0}, {0.8, v_deep, 0}, {1, v_deep, 0.5}});
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  drape(cr);
  outline(cr, 1.3);
  // Gold tassel cord.
  cairo_new_path(cr);
  ellipse(cr, waist + (left ? -1 : 1), tie, 6, 2.2);
  set_linear(cr, 0, tie - 2, 0, tie + 2, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.0);
  const double tx = left ? waist - 5 : waist + 5;
  cairo_new_path(cr);
  cairo_move_to(cr, tx - 1.6, tie + 1);
  cairo_line_to(cr, tx + 1.6, tie + 1);
  cairo_line_to(cr, tx + 2.4, tie + 8);
  cairo_line_to(cr, tx - 2.4, tie + 8);
  cairo_close_path(cr);
  set_linear(cr, tx - 2, 0, tx + 2, 0, {{0, pal::gold_hi}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 0.9);
}

void noble_window(cairo_t* cr) {
  // The sandstone surround, with a gold keystone and trim.
  arch_stones(cr, kNobleStone, 9, 47);
  gold_band(
      cr, [](cairo_t* q) { cairo_arc(q, kArchCX, kArchCY, kArchR + 9.5, M_PI, 2 * M_PI); }, 1.6);
  const Shape key = [](cairo_t* q) {
    cairo_move_to(q, kArchCX - 4, kOpenTop - 10.5);
    cairo_line_to(q, kArchCX + 4, kOpenTop - 10.5);
    cairo_line_to(q, kArchCX + 3, kOpenTop + 1);
    cairo_line_to(q, kArchCX - 3, kOpenTop + 1);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  key(cr);
  set_linear(cr, kArchCX - 4, 0, kArchCX + 4, 0, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_arc(cr, kArchCX, kOpenTop - 5, 1.6, 0, 2 * M_PI);
  set(cr, pal::cloth_teal);
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  curtain(cr, true);
  curtain(cr, false);
  // The rod with its finials.
  cairo_new_path(cr);
  rounded_rect(cr, 2, 19.5, kW - 4, 3.4, 1.7);
  set_linear(cr, 0, 19.5, 0, 23, {{0, pal::gold_hi}, {0.5, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  rivet(cr, 3, 21.2, 2.8);
  rivet(cr, kW - 3, 21.2, 2.8);
}

void draw_window(cairo_t* cr, int f) {
  if (f == 0)
    dungeon_window(cr);
  else
    noble_window(cr);
}

// Both looks must hide the cloud row wherever it runs beside the opening.
const RegisterArt reg_window{
    ArtDef{"spr_window1",
           2,
           int(kW),
           int(kH),
           0,
           0,
           draw_window,
           {Area{0, kCloudY, kOpenX0, kCloudH}, Area{kOpenX1, kCloudY, kCloudRow - kOpenX1, kCloudH}}}};
const RegisterArt reg_sky{ArtDef{"spr_window_sky", 1, int(kOpenX1 - kOpenX0), int(kOpenBottom - kOpenTop), 0, 0,
                                 [](cairo_t* cr, int) { draw_sky(cr); }}};
const RegisterArt reg_cloud{ArtDef{"spr_window_cloud", 2, int(kCloudW), int(kCloudH), 0, 0, draw_cloud}};

}  // namespace
}  // namespace artgen
