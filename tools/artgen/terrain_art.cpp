// Level terrain: the two wall styles and their slow, fast and broken
// variants, brick strips, breakable pieces, the crate and the copper pipe.
// Pieces dragons stand on are opaque over their whole box: the game's
// collision mask is the picture's alpha, and dragons walk on the top edge.
#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "figures.h"
#include "masonry.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr double kT = 75;     // terrain grid
constexpr double kCapH = 14;  // coping course every block wears on top

// ---------------------------------------------------------------------------
// Blocks
// ---------------------------------------------------------------------------

struct BlockStyle {
  const StoneLook* k;
  bool noble;
  uint32_t seed;
};
const BlockStyle kStyleA{&kDungeonStone, false, 11};
const BlockStyle kStyleB{&kNobleStone, true, 23};

// Coping slabs on top: a lit top face, a bright arris and a shaded front, so
// the top of any block reads as a ledge to walk on.
void coping(cairo_t* cr, const BlockStyle& st) {
  const StoneLook& k = *st.k;
  const double cap = st.noble ? 12 : kCapH;
  const double top = st.noble ? 4 : 5;
  const std::vector<double> joints = {0, kT / 2};
  for (size_t i = 0; i < joints.size(); ++i) {
    const double x0 = joints[i] + k.joint / 2;
    const double x1 = (i + 1 < joints.size() ? joints[i + 1] : kT) - k.joint / 2;
    const Rgb c = course_tone(k, st.seed + 5, int(i), st.noble ? 0.25 : 0.2);
    const Shape slab = [=](cairo_t* q) {
      const double r = k.radius;
      cairo_move_to(q, x0, 0);
      cairo_line_to(q, x1, 0);
      cairo_line_to(q, x1, cap - r);
      cairo_arc(q, x1 - r, cap - r, r, 0, M_PI / 2);
      cairo_arc(q, x0 + r, cap - r, r, M_PI / 2, M_PI);
      cairo_close_path(q);
    };
    cairo_save(cr);
    clip_shape(cr, slab);
    set_linear(cr, 0, 0, 0, top, {{0, mix(k.hi, {1, 1, 1}, 0.15)}, {1, mix(c, k.hi, 0.55)}});
    cairo_paint(cr);
    cairo_rectangle(cr, x0, top, x1 - x0, cap - top);
    set_linear(cr, 0, top, 0, cap, {{0, mix(c, k.hi, 0.2)}, {0.6, c}, {1, mix(c, k.deep, 0.45)}});
    cairo_fill(cr);
    Rng rng(st.seed * 7u + uint32_t(i));
    for (int p = 0; p < (st.noble ? 2 : 5); ++p) {
      const double px = rng.range(x0 + 4, x1 - 4), py = rng.range(top + 2, cap - 2.5);
      cairo_new_path(cr);
      cairo_arc(cr, px, py, rng.range(0.6, 1.2), 0, 2 * M_PI);
      set(cr, k.ink, 0.4);
      cairo_fill(cr);
    }
    // Arris between top face and front: the brightest line on the block.
    cairo_rectangle(cr, x0, top - 0.6, x1 - x0, 1.4);
    set(cr, mix(k.hi, {1, 1, 1}, 0.4), 0.85);
    cairo_fill(cr);
    cairo_restore(cr);
    bevel(cr, slab, 1.4, 0.9, k.hi, 0.6, k.ink, 0.5);
  }
  // Crisp dark top line keeps the walking edge readable on any backdrop.
  cairo_rectangle(cr, 0, 0, kT, 1.0);
  set(cr, k.ink, 0.85);
  cairo_fill(cr);
  // The overhang shades the course below.
  const double shade_y = st.noble ? 14 : cap;
  cairo_rectangle(cr, 0, shade_y, kT, 7);
  set_linear(cr, 0, shade_y, 0, shade_y + 7, {{0, k.ink, 0.55}, {1, k.ink, 0}});
  cairo_fill(cr);
}

// Thin gold inlay running under the noble coping, continuous from block to block.
void gold_inlay(cairo_t* cr, double y, double w) {
  cairo_rectangle(cr, 0, y, w, 2.6);
  set(cr, pal::gold_deep);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, y + 0.5, w, 1.6);
  set_linear(cr, 0, y + 0.5, 0, y + 2.1, {{0, pal::gold_hi}, {0.45, pal::gold_lt}, {1, pal::gold_dk}});
  cairo_fill(cr);
}

// Faint veins drawn across a noble block; they repeat with the tile.
void marble_veins(cairo_t* cr, double w, double h, uint32_t seed) {
  paint_pixels(cr, 0, 14, w, h - 14, [&](double x, double y) {
    const double warp = tile_fbm(x, y, 37.5, kT, seed) * 3.0;
    const double v = std::fabs(std::sin((x + y * 0.5) * (2 * M_PI / kT) + warp));
    const double line = std::clamp(1.0 - v * 5.0, 0.0, 1.0);
    return Rgba{1, 0.97, 0.9, line * 0.16};
  });
}

void block_body(cairo_t* cr, const BlockStyle& st) {
  const StoneLook& k = *st.k;
  set(cr, k.mortar);
  cairo_paint(cr);  // opaque base: every pixel of a block is solid
  if (!st.noble) {
    stone_course(cr, kCapH, 30.5, kT, {10, 52}, k, st.seed + 1);
    stone_course(cr, kCapH + 30.5, kT - kCapH - 30.5 + k.joint / 2, kT, {30, 64}, k, st.seed + 2, -0.05);
    stone_mottle(cr, kT, kT, kT, k, st.seed, 0.55);
    // Light falls from above: the lower course sits a little deeper in shade.
    set_linear(cr, 0, kCapH, 0, kT, {{0, k.ink, 0}, {1, k.ink, 0.3}});
    cairo_paint(cr);
  } else {
    const double y0 = 14, ch = (kT - y0) / 3;
    stone_course(cr, y0, ch, kT, {5, 42.5}, k, st.seed + 1, 0.05);
    stone_course(cr, y0 + ch, ch, kT, {23.75, 61.25}, k, st.seed + 2);
    stone_course(cr, y0 + 2 * ch, ch + k.joint / 2, kT, {5, 42.5}, k, st.seed + 3, -0.05);
    marble_veins(cr, kT, kT, st.seed);
    stone_mottle(cr, kT, kT, kT, k, st.seed, 0.3);
  }
  coping(cr, st);
  if (st.noble) gold_inlay(cr, 11.8, kT);
}

// Slow top: a thick layer of sticky moss and mud oozing over the coping.
void sticky_mud(cairo_t* cr, const BlockStyle& st) {
  const Rgb moss_hi = hex(0xa9c95a), moss = hex(0x6f9a34), mud_hi = hex(0x8a6a3a), mud = hex(0x5e4422),
            mud_dk = hex(0x3a2812);
  const Rgb ink = pal::ink;
  // Lower edge of the layer: waves that repeat with the tile, plus three drips.
  auto edge_y = [](double x) {
    const double u = x * 2 * M_PI / kT;
    return 17 + 2.2 * std::sin(u * 2 + 0.6) + 1.4 * std::sin(u * 3 + 2.1);
  };
  struct Drip {
    double x, w, len;
  };
  const Drip drips[] = {{13, 7, 11}, {40, 9, 17}, {62, 6, 8}};
  auto lower_edge = [&](cairo_t* q) {
    for (double x = kT + 1; x >= -1; x -= 0.75) {
      double y = edge_y(x);
      for (const Drip& d : drips) {
        const double t = (x - d.x) / (d.w / 2);
        if (std::fabs(t) < 1) {
          // Rounded drop: the tip bulges like a hanging bead.
          const double a = std::sqrt(1 - t * t);
          y += d.len * std::pow(a, 0.7) + 1.5 * a * a;
        }
      }
      cairo_line_to(q, x, y);
    }
  };
  auto layer = [&](cairo_t* q) {
    cairo_move_to(q, -1, 0);
    cairo_line_to(q, kT + 1, 0);
    lower_edge(q);
    cairo_close_path(q);
  };
  soft_shadow(cr, layer, 0, 2.5, 1.5, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  layer(cr);
  set_linear(cr, 0, 0, 0, 34, {{0, mud_hi}, {0.35, mud}, {1, mud_dk}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, layer);
  // Lumpy moss crust on top of the mud.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, 0);
  cairo_line_to(cr, kT, 0);
  for (double x = kT; x >= 0; x -= 0.75) {
    const double u = x * 2 * M_PI / kT;
    cairo_line_to(cr, x, 6.5 + 1.6 * std::sin(u * 5 + 1) + 1.0 * std::sin(u * 9));
  }
  cairo_close_path(cr);
  set_linear(cr, 0, 0, 0, 8, {{0, moss_hi}, {0.5, moss}, {1, mix(moss, mud, 0.6)}});
  cairo_fill(cr);
  // Glossy wet streaks and bubbles say "sticky" more than colour alone.
  paint_pixels(cr, 0, 0, kT, 40, [&](double x, double y) {
    const double n = tile_fbm(x, y, 12.5, kT, st.seed + 77);
    const double wet = std::clamp((n - 0.58) * 5, 0.0, 1.0) * (y > 7 ? 0.35 : 0.2);
    return Rgba{1, 0.95, 0.8, wet};
  });
  struct Bubble {
    double x, y, r;
  };
  for (const Bubble& b : {Bubble{9, 11, 2.4}, Bubble{27, 13, 1.7}, Bubble{49, 10.5, 2.8}, Bubble{58, 15, 1.4},
                          Bubble{41, 24, 1.6}, Bubble{68, 12, 1.9}}) {
    cairo_new_path(cr);
    cairo_arc(cr, b.x, b.y, b.r, 0, 2 * M_PI);
    set(cr, mud_dk, 0.55);
    cairo_fill_preserve(cr);
    set(cr, mud_hi, 0.9);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_arc(cr, b.x - b.r * 0.35, b.y - b.r * 0.35, b.r * 0.35, 0, 2 * M_PI);
    set(cr, {1, 1, 0.9}, 0.85);
    cairo_fill(cr);
  }
  // Moss flecks and tiny sprouts in the crust.
  Rng rng(st.seed + 91);
  for (int i = 0; i < 14; ++i) {
    const double x = rng.range(2, kT - 2), y = rng.range(1.5, 6);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, rng.range(0.6, 1.3), 0, 2 * M_PI);
    set(cr, i % 3 ? moss_hi : hex(0xd8e890), 0.9);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Highlight on the drips and along the upper lip of the ooze.
  for (const Drip& d : drips) {
    const double tip = edge_y(d.x) + d.len;
    cairo_new_path(cr);
    ellipse(cr, d.x - d.w * 0.18, tip - 2.2, d.w * 0.14, 1.6);
    set(cr, {1, 1, 0.9}, 0.8);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  lower_edge(cr);
  set(cr, ink, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_rectangle(cr, 0, 0, kT, 1.0);
  set(cr, hex(0x2e3a10), 0.8);
  cairo_fill(cr);
}

// Chevron pointing left (dir = -1) or right, centred on (cx, cy).
void chevron(cairo_t* cr, double cx, double cy, double size, int dir) {
  cairo_move_to(cr, cx - dir * size * 0.35, cy - size * 0.5);
  cairo_line_to(cr, cx + dir * size * 0.35, cy);
  cairo_line_to(cr, cx - dir * size * 0.35, cy + size * 0.5);
}

// Fast top: a polished crystal rail with glowing runes running both ways.
void speed_rail(cairo_t* cr, const BlockStyle& st) {
  const Rgb glow = hex(0x45e6ff), core = hex(0xe8feff), rail_top = hex(0x2f5f86), rail = hex(0x193450),
            rail_dk = hex(0x0c1a2c);
  const double h = 15;
  cairo_rectangle(cr, 0, 0, kT, h);
  set_linear(cr, 0, 0, 0, h, {{0, rail_top}, {0.35, rail}, {1, rail_dk}});
  cairo_fill(cr);
  // Polished face: diagonal glints that repeat with the tile.
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kT, h);
  cairo_clip(cr);
  for (double x = -20; x < kT + 20; x += kT / 3) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, h);
    cairo_line_to(cr, x + 6, 0);
    cairo_line_to(cr, x + 9, 0);
    cairo_line_to(cr, x + 3, h);
    cairo_close_path(cr);
    set(cr, {1, 1, 1}, 0.07);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  // Light spilling down onto the stone under the rail.
  cairo_rectangle(cr, 0, h, kT, 14);
  set_linear(cr, 0, h, 0, h + 14, {{0, glow, 0.45}, {1, glow, 0}});
  cairo_fill(cr);
  // The runes: a pair of chevrons each way from a centre gem.
  auto runes = [&](cairo_t* q) {
    for (int dir : {-1, 1}) {
      chevron(q, kT / 2 + dir * 12, 8.5, 8, dir);
      chevron(q, kT / 2 + dir * 21, 8.5, 8, dir);
    }
    cairo_new_sub_path(q);
    cairo_move_to(q, kT / 2, 5.5);
    cairo_line_to(q, kT / 2 + 3, 8.5);
    cairo_line_to(q, kT / 2, 11.5);
    cairo_line_to(q, kT / 2 - 3, 8.5);
    cairo_close_path(q);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  const Ink rune_ink = [&](cairo_t* q) {
    cairo_new_path(q);
    runes(q);
    cairo_set_line_width(q, 3.2);
    cairo_set_line_join(q, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(q, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(q);
    cairo_fill(q);
  };
  cairo_save(cr);
  cairo_rectangle(cr, 0, 0, kT, h + 14);
  cairo_clip(cr);
  soft_shadow_ink(cr, rune_ink, 0, 0, 2.5, glow, 0.9);
  cairo_restore(cr);
  cairo_new_path(cr);
  runes(cr);
  set(cr, glow);
  cairo_set_line_width(cr, 3.0);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
  cairo_new_path(cr);
  runes(cr);
  set(cr, core);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Glowing strip along the top edge: the part the dragons' feet touch.
  cairo_rectangle(cr, 0, 1, kT, 2.4);
  set(cr, glow, 0.95);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 1.5, kT, 1.0);
  set(cr, core, 0.95);
  cairo_fill(cr);
  cairo_rectangle(cr, 0, 0, kT, 1.0);
  set(cr, st.k->ink, 0.9);
  cairo_fill(cr);
  // Lower lip of the rail.
  cairo_rectangle(cr, 0, h - 1.2, kT, 1.2);
  set(cr, st.noble ? pal::gold_lt : pal::ink_cool, st.noble ? 0.95 : 0.9);
  cairo_fill(cr);
  if (st.noble) {
    cairo_rectangle(cr, 0, h, kT, 0.8);
    set(cr, pal::gold_deep);
    cairo_fill(cr);
  }
}

// Broken-through block: a ragged shaft where the floor used to be.
void crumbled_hole(cairo_t* cr, const BlockStyle& st) {
  const StoneLook& k = *st.k;
  Rng rng(st.seed + 303);
  // Left and right rims as jagged lines from top to bottom.
  std::vector<std::pair<double, double>> left, right;
  for (int i = 0; i <= 10; ++i) {
    const double y = kT * i / 10.0;
    const double t = y / kT;
    const double hw_top = 26, hw_bot = 19;
    const double hw = hw_top + (hw_bot - hw_top) * std::sqrt(t);
    const double j = i == 0 ? 0 : 3.2;
    left.push_back({kT / 2 - hw + rng.range(-j, j), y});
    right.push_back({kT / 2 + hw + rng.range(-j, j), y});
  }
  // The top edge bites down into the hole.
  left[0].second = -1;
  right[0].second = -1;
  auto hole = [&](cairo_t* q) {
    cairo_move_to(q, left[0].first - 4, -1);
    cairo_line_to(q, right[0].first + 4, -1);
    for (auto& p : right) cairo_line_to(q, p.first, p.second);
    cairo_line_to(q, right.back().first, kT + 1);
    cairo_line_to(q, left.back().first, kT + 1);
    for (auto it = left.rbegin(); it != left.rend(); ++it) cairo_line_to(q, it->first, it->second);
    cairo_close_path(q);
  };
  // Cut it out, then paint the void inside.
  cairo_save(cr);
  clip_shape(cr, hole);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  set_linear(cr, 0, 0, 0, kT, {{0, hex(0x06080d)}, {0.6, hex(0x0b0f18)}, {1, hex(0x151b28)}});
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The far wall of the shaft catches a little light on its right side.
  set_linear(cr, kT / 2 - 20, 0, kT / 2 + 24, 0, {{0, k.deep, 0}, {0.7, k.deep, 0.15}, {1, k.dk, 0.55}});
  cairo_paint(cr);
  // Pebbles still tumbling down.
  for (int i = 0; i < 6; ++i) {
    const double x = kT / 2 + rng.range(-9, 9), y = rng.range(18, 68), r = rng.range(1.2, 2.6);
    cairo_new_path(cr);
    ellipse(cr, x, y, r * 1.2, r);
    set(cr, mix(k.dk, k.deep, 0.5), 1.0 - y / 110);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, x - r * 0.3, y - r * 0.3, r * 0.4, 0, 2 * M_PI);
    set(cr, k.lt, 0.5 * (1.0 - y / 90));
    cairo_fill(cr);
  }
  inner_glow(cr, hole, 0, 6, 5, pal::shadow_deep, 0.9);
  cairo_restore(cr);
  // Broken faces along the rims: lit on the right rim, shaded on the left.
  for (int side : {-1, 1}) {
    auto& rim = side < 0 ? left : right;
    cairo_new_path(cr);
    cairo_move_to(cr, rim[0].first, 0);
    for (auto& p : rim) cairo_line_to(cr, p.first, std::max(0.0, p.second));
    set(cr, side < 0 ? k.lt : k.deep, 0.9);
    cairo_set_line_width(cr, 3.4);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, k.ink, 0.95);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  // Loose rubble teetering on the edges of the gap.
  for (int side : {-1, 1}) {
    const double x = kT / 2 + side * 26 + side * 5;
    for (int i = 0; i < 2; ++i) {
      const double cx = x + side * i * 5, r = 2.6 - i * 0.7;
      cairo_new_path(cr);
      ellipse(cr, cx, 2.5 + i * 0.5, r * 1.3, r);
      set_linear(cr, 0, 0, 0, 5, {{0, k.hi}, {1, k.dk}});
      cairo_fill_preserve(cr);
      set(cr, k.ink, 0.9);
      cairo_set_line_width(cr, 0.8);
      cairo_stroke(cr);
    }
  }
  // Cracks radiating from the break through the remaining stone.
  for (int side : {-1, 1}) {
    Rng c(st.seed + 40 + side);
    hairline_crack(cr, c, kT / 2 + side * 25, 4, 14, side < 0 ? M_PI * 0.85 : M_PI * 0.15, k.ink, k.hi, 1.0);
    hairline_crack(cr, c, kT / 2 + side * 23, 30, 11, side < 0 ? M_PI * 0.9 : M_PI * 0.1, k.ink, k.hi, 0.9);
  }
}

// Dark filler: the faint ghost of masonry deep in shadow.
const StoneLook kShadowStone{
    hex(0x232a3a), hex(0x171c28), hex(0x12161f), hex(0x0d1017), hex(0x080a0f),
    hex(0x050609), hex(0x030407), 2.4,           3.0,           0.4,
};

void draw_blackfill(cairo_t* cr) {
  set(cr, kShadowStone.mortar);
  cairo_paint(cr);
  stone_course(cr, 0, 37.5, kT, {10, 52}, kShadowStone, 61);
  stone_course(cr, 37.5, 37.5, kT, {30, 64}, kShadowStone, 62);
  stone_mottle(cr, kT, kT, kT, kShadowStone, 63, 0.5);
}

// ---------------------------------------------------------------------------
// Brick strips
// ---------------------------------------------------------------------------

constexpr double kBrick = 15;
constexpr Rgb kBrickMortar = hex(0x0e121c);

// One 15-unit brick of style A stone with a lit top face.
void small_brick(cairo_t* cr, double x, double y, int index) {
  const StoneLook& k = kDungeonStone;
  const Rgb c = course_tone(k, 501, index, 0.1);
  const double g = 1.1;
  const Shape s = rounded_rect_shape(x + g, y + g, kBrick - 2 * g, kBrick - 2 * g, 2);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, x, y, x + 6, y + kBrick, {{0, mix(c, k.hi, 0.35)}, {0.5, c}, {1, mix(c, k.deep, 0.45)}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, s);
  cairo_rectangle(cr, x, y, kBrick, 4);
  set_linear(cr, 0, y, 0, y + 4, {{0, k.hi, 0.75}, {1, k.hi, 0.15}});
  cairo_fill(cr);
  Rng rng(900 + index);
  for (int i = 0; i < 2; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, x + rng.range(4, 11), y + rng.range(6, 11), rng.range(0.5, 1.0), 0, 2 * M_PI);
    set(cr, k.ink, 0.45);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  bevel(cr, s, 1.3, 0.5, k.hi, 0.7, k.ink, 0.6);
  cairo_new_path(cr);
  s(cr);
  set(cr, k.ink, 0.8);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

void draw_bricks(cairo_t* cr, int cols, int rows) {
  set(cr, kBrickMortar);
  cairo_paint(cr);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) small_brick(cr, c * kBrick, r * kBrick, r * 7 + c * 3 + (r + c) % 2);
  cairo_rectangle(cr, 0, 0, cols * kBrick, 0.9);
  set(cr, kDungeonStone.ink, 0.85);
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// Breakable pieces: pale, fissured limestone, unlike any other stone in a level
// ---------------------------------------------------------------------------

const StoneLook kBrittle{
    hex(0xf3ead4), hex(0xd8ccb0), hex(0xb8a98a), hex(0x8c7d62), hex(0x5a4c38),
    hex(0x2c2218), hex(0x2a1a10), 1.0,           2.0,           0.8,
};

// A jagged fissure: dark gap, lit lower lip, with a side branch or two.
void fissure(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double width) {
  const int n = 6;
  std::vector<std::pair<double, double>> pts;
  for (int i = 0; i <= n; ++i) {
    const double t = double(i) / n;
    const double j = (i == 0 || i == n) ? 0 : 1;
    pts.push_back({x0 + (x1 - x0) * t + rng.range(-2.4, 2.4) * j, y0 + (y1 - y0) * t + rng.range(-0.8, 0.8) * j});
  }
  auto path = [&](double dx, double dy) {
    cairo_new_path(cr);
    cairo_move_to(cr, pts[0].first + dx, pts[0].second + dy);
    for (auto& p : pts) cairo_line_to(cr, p.first + dx, p.second + dy);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path(0.7, 0.8);
  set(cr, kBrittle.hi, 0.75);
  cairo_set_line_width(cr, width * 0.8);
  cairo_stroke(cr);
  path(0, 0);
  set(cr, hex(0x140c08));
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // Branches.
  for (int b = 0; b < 2; ++b) {
    const auto& p = pts[rng.irange(1, n - 1)];
    Rng br(rng.next());
    hairline_crack(cr, br, p.first, p.second, rng.range(4, 8), rng.range(0, 2 * M_PI), hex(0x140c08), kBrittle.hi,
                   width * 0.45);
  }
}

// The slab face: pale stone, lit top, chips, fissures. Fully opaque box.
void brittle_slab(cairo_t* cr, double w, double h, uint32_t seed, bool upright) {
  const StoneLook& k = kBrittle;
  set(cr, k.ink);
  cairo_paint(cr);
  const Shape face = rounded_rect_shape(0.9, 0.9, w - 1.8, h - 1.8, 1.6);
  cairo_new_path(cr);
  face(cr);
  if (upright)
    set_linear(cr, 0, 0, w, 0, {{0, k.lt}, {0.35, k.body}, {1, k.dk}});
  else
    set_linear(cr, 0, 0, 0, h, {{0, k.hi}, {0.3, k.lt}, {0.65, k.body}, {1, k.dk}});
  cairo_fill(cr);
  cairo_save(cr);
  clip_shape(cr, face);
  paint_pixels(cr, 0, 0, w, h, [&](double x, double y) {
    const double n = fbm(x * 0.35, y * 0.35, seed, 2) - 0.5;
    return n > 0 ? Rgba{k.ink.r, k.ink.g, k.ink.b, n * 0.5} : Rgba{1, 1, 1, -n * 0.4};
  });
  Rng rng(seed);
  // Pits and chips knocked out of the surface.
  for (int i = 0; i < int(w * h / 90); ++i) {
    const double x = rng.range(2, w - 2), y = rng.range(2, h - 2), r = rng.range(0.5, 1.3);
    cairo_new_path(cr);
    cairo_arc(cr, x, y, r, 0, 2 * M_PI);
    set(cr, k.deep, 0.6);
    cairo_fill(cr);
  }
  // Fissures through the slab.
  if (!upright) {
    fissure(cr, rng, 20, 0, 25, h, 1.6);
    fissure(cr, rng, 50, 0, 46, h, 1.8);
    fissure(cr, rng, 25, h * 0.55, 46, h * 0.45, 1.1);
    fissure(cr, rng, 62, h * 0.2, w, h * 0.7, 1.0);
    fissure(cr, rng, 0, h * 0.6, 9, h * 0.3, 1.0);
  } else {
    fissure(cr, rng, 0, 18, w, 24, 1.6);
    fissure(cr, rng, w, 44, 0, 51, 1.8);
    fissure(cr, rng, w * 0.5, 21, w * 0.45, 48, 1.1);
    fissure(cr, rng, w * 0.3, 51, w * 0.7, h, 1.0);
    fissure(cr, rng, w * 0.6, 0, w * 0.35, 18, 1.0);
  }
  cairo_restore(cr);
  bevel(cr, face, 1.3, 0.6, k.hi, 0.8, k.ink, 0.5);
  // Lit top edge: a floor you can stand on, for now.
  cairo_rectangle(cr, 1, 1, w - 2, 1.2);
  set(cr, {1, 1, 1}, upright ? 0.4 : 0.55);
  cairo_fill(cr);
}

// One piece of rubble flying out of a broken slab.
struct Chunk {
  double x, y, vx, vy, spin, size, tone;
  int sides;
  uint32_t seed;
};

std::vector<Chunk> scatter(Rng& rng, double x0, double y0, double w, double h, int n, double up) {
  std::vector<Chunk> out;
  const double cx = x0 + w / 2, cy = y0 + h / 2;
  // Spread evenly over the piece so the first frame still shows its shape.
  const int cols = w > h ? n / 2 : 2, rows = n / cols;
  for (int i = 0; i < n; ++i) {
    Chunk c;
    c.x = x0 + (i % cols + rng.range(0.15, 0.85)) / cols * w;
    c.y = y0 + ((i / cols) % std::max(1, rows) + rng.range(0.2, 0.8)) / std::max(1, rows) * h;
    c.vx = (c.x - cx) / std::max(w, h) * 1.0 + rng.range(-0.25, 0.25);
    c.vy = (c.y - cy) / std::max(w, h) * 0.8 - rng.range(0.4, up);
    c.spin = rng.range(-0.35, 0.35);
    c.size = rng.range(2.6, 5.0) * std::min(1.0, std::min(w, h) / 15 + 0.3);
    c.tone = rng.uniform();
    c.sides = rng.irange(4, 6);
    c.seed = uint32_t(rng.next());
    out.push_back(c);
  }
  return out;
}

// A rough stone chip lit from the top left.
void draw_chip(cairo_t* cr, double x, double y, double r, double angle, double tone, int sides, uint32_t seed,
               double alpha, const StoneLook& k) {
  Rng rng(seed);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * M_PI * (i + rng.range(-0.25, 0.25)) / sides;
    const double rr = r * rng.range(0.7, 1.15);
    cairo_line_to(cr, std::cos(a) * rr, std::sin(a) * rr * 0.85);
  }
  cairo_close_path(cr);
  cairo_restore(cr);
  cairo_path_t* p = cairo_copy_path(cr);
  const Rgb c = mix(k.body, k.lt, tone);
  cairo_push_group(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, p);
  set_linear(cr, x - r, y - r, x + r, y + r, {{0, mix(c, k.hi, 0.5)}, {0.5, c}, {1, k.deep}});
  cairo_fill_preserve(cr);
  set(cr, k.ink);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
  cairo_path_destroy(p);
}

// A soft puff of stone dust.
void dust_puff(cairo_t* cr, double x, double y, double r, double alpha, Rgb c) {
  light_pool(cr, x, y, r, r * 0.8, c, alpha, CAIRO_OPERATOR_OVER);
}

// A broken piece's remains: the piece's place in a frame with room for the
// dust to spread and thin out before any edge.
struct RubbleFrame {
  double w, h;            // frame
  double px, py, pw, ph;  // the piece
  // How far (x, y) is from the nearest frame edge.
  double room(double x, double y) const { return std::min(std::min(x, w - x), std::min(y, h - y)); }
};

// Rubble of a broken piece: dust, chips and a flash of flecks.
void rubble_frame(cairo_t* cr, int frame, int frames, const RubbleFrame& rf, uint32_t seed, bool upright) {
  const StoneLook& k = kBrittle;
  const double px = rf.px, py = rf.py, pw = rf.pw, ph = rf.ph;
  Rng rng(seed);
  const int n = upright ? 26 : 30;
  const auto chunks = scatter(rng, px, py, pw, ph, n, upright ? 0.6 : 1.2);
  const double t = frame + 0.6;  // frame 0 already shows the burst
  const double g = upright ? 0.35 : 0.45;
  const double life = double(frame) / (frames - 1);
  const double fade = std::clamp(1.0 - std::pow(life, 1.6), 0.0, 1.0);
  // Dust first, behind the chips: a quick burst that spreads and thins. A
  // puff never reaches the frame's edge, so the cloud has no straight side.
  Rng drng(seed + 1);
  const int puffs = upright ? 9 : 10;
  for (int i = 0; i < puffs; ++i) {
    const double u = (i + 0.5) / puffs;
    const double dx = px + pw * (upright ? drng.range(0.1, 0.9) : u);
    const double dy = py + ph * (upright ? u : drng.range(0.3, 0.7));
    const double x = dx + drng.range(-2, 2) * t * 0.3, y = dy - t * 0.6 + t * t * 0.03;
    const double grow = drng.range(0, 3);
    const double r = std::min((upright ? 7 : 8) + t * 1.5 + grow, rf.room(x, y) - 1);
    const double a = 0.7 * std::pow(1.0 - life, 2.0) * drng.range(0.75, 1.0);
    if (r > 1) dust_puff(cr, x, y, r, a, mix(k.lt, k.hi, 0.4));
  }
  // In the first frame the slab is still almost whole, split along its
  // fissures; chips fade out as they near an edge.
  for (const Chunk& c : chunks) {
    const double x = c.x + c.vx * t;
    const double y = c.y + c.vy * t + 0.5 * g * t * t;
    const double s = c.size * (frame == 0 ? 1.35 : 1.0);
    const double edge = std::clamp((rf.room(x, y) - s * 1.2) / 4, 0.0, 1.0);
    if (edge > 0) draw_chip(cr, x, y, s, c.spin * t, c.tone, c.sides, c.seed, fade * edge, k);
  }
  // Flash of bright flecks at the moment of breaking.
  if (frame <= 1) {
    Rng f(seed + 2);
    for (int i = 0; i < 10; ++i) {
      const double x = px + f.range(0, pw), y = py + f.range(-4, ph + 4);
      sparkle(cr, x, y, f.range(2, 4) * (frame == 0 ? 1.0 : 0.6), frame == 0 ? 0.9 : 0.5);
    }
  }
}

// The flat piece's remains sit 8 left of and 23 above it (the game places
// them so); the upright piece's at its own top left.
constexpr RubbleFrame kFlatRubble{119, 77, 22, 30, 75, 15};
constexpr RubbleFrame kUprightRubble{72, 106, 26, 16, 20, 75};

// ---------------------------------------------------------------------------
// Crate
// ---------------------------------------------------------------------------

constexpr double kCrate = 48;

// One board of the crate: grain, lit top-left edge, dark outline.
void board(cairo_t* cr, const Shape& s, double x, double y, double w, double h, bool vertical, uint32_t seed,
           double tone) {
  cairo_save(cr);
  clip_shape(cr, s);
  wood_grain(cr, x, y, w, h, seed, vertical, mix(pal::wood_lt, pal::wood_hi, tone),
             mix(pal::wood_dk, pal::wood, tone * 0.5));
  cairo_restore(cr);
  bevel(cr, s, 1.4, 0.8, pal::wood_hi, 0.75, pal::wood_deep, 0.65);
  cairo_new_path(cr);
  s(cr);
  set(cr, pal::ink, 0.95);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// A splintered crack: dark gap with pale torn fibres either side.
void wood_crack(cairo_t* cr, std::initializer_list<std::pair<double, double>> pts, double width) {
  auto path = [&](double dx, double dy) {
    cairo_new_path(cr);
    for (auto& p : pts) cairo_line_to(cr, p.first + dx, p.second + dy);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  path(0.6, 0.7);
  set(cr, pal::wood_hi, 0.85);
  cairo_set_line_width(cr, width + 0.6);
  cairo_stroke(cr);
  path(0, 0);
  set(cr, pal::ink);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Iron L-bracket on a corner; (sx, sy) point into the crate.
void iron_bracket(cairo_t* cr, double x, double y, int sx, int sy, double bent) {
  const double len = 14, t = 5.5;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, sx, sy);
  auto plate = [=](cairo_t* q) {
    cairo_move_to(q, 0, 0);
    cairo_line_to(q, len, 0);
    cairo_line_to(q, len, t);
    cairo_line_to(q, t, t);
    cairo_line_to(q, t + bent, len);
    cairo_line_to(q, bent, len);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, 0, len, len, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Highlight along the outer edges (flipped brackets light the edge that faces up-left).
  cairo_new_path(cr);
  cairo_move_to(cr, 1.2, len - 1);
  cairo_line_to(cr, 1.2, 1.2);
  cairo_line_to(cr, len - 1, 1.2);
  set(cr, pal::stone_hi, sx > 0 && sy > 0 ? 0.55 : 0.25);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  rivet(cr, x + sx * 2.8, y + sy * 2.8, 1.5, false);
  rivet(cr, x + sx * (len - 3), y + sy * 2.8, 1.2, false);
  rivet(cr, x + sx * (2.8 + bent * 0.8), y + sy * (len - 3), 1.2, false);
}

void draw_crate_at(cairo_t* cr, double ox, double oy, int damage) {
  const double S = kCrate, f = 7.5;  // frame boards' width
  cairo_save(cr);
  cairo_translate(cr, ox, oy);
  cairo_rectangle(cr, 0, 0, S, S);
  set(cr, pal::ink);
  cairo_fill(cr);
  // Back planks between the frame boards.
  const double inner = S - 2 * f;
  for (int i = 0; i < 3; ++i) {
    const double x = f + inner * i / 3, w = inner / 3;
    const Shape s = rounded_rect_shape(x + 0.4, f, w - 0.8, inner, 0.6);
    board(cr, s, x, f, w, inner, true, 40 + i, 0.15 + 0.12 * (i % 2));
  }
  // Shadow the frame throws on the planks.
  cairo_save(cr);
  cairo_rectangle(cr, f, f, inner, inner);
  cairo_clip(cr);
  inner_glow(cr, rounded_rect_shape(f, f, inner, inner, 0.1), 2, 2.5, 2, pal::ink, 0.7);
  cairo_restore(cr);
  // Diagonal brace, bottom left to top right.
  const Shape brace = [=](cairo_t* q) {
    cairo_move_to(q, f - 1, S - f - 5);
    cairo_line_to(q, S - f - 5, f - 1);
    cairo_line_to(q, S - f + 1, f + 5);
    cairo_line_to(q, f + 5, S - f + 1);
    cairo_close_path(q);
  };
  soft_shadow(cr, brace, 1.2, 1.8, 1.2, pal::ink, 0.6);
  board(cr, brace, f, f, inner, inner, false, 47, 0.4);
  // Frame boards: top and bottom run across, sides run up.
  board(cr, rounded_rect_shape(0.6, 0.6, S - 1.2, f, 1.2), 0, 0, S, f, false, 50, 0.55);
  board(cr, rounded_rect_shape(0.6, S - f - 0.6, S - 1.2, f, 1.2), 0, S - f, S, f, false, 51, 0.35);
  board(cr, rounded_rect_shape(0.6, f - 0.6, f, S - 2 * f + 1.2, 1.0), 0, f, f, S - 2 * f, true, 52, 0.5);
  board(cr, rounded_rect_shape(S - f - 0.6, f - 0.6, f, S - 2 * f + 1.2, 1.0), S - f, f, f, S - 2 * f, true, 53, 0.3);
  // Nails in the frame.
  for (double p : {S * 0.36, S * 0.64}) {
    for (auto [x, y] : {std::pair{p, f / 2}, std::pair{p, S - f / 2}, std::pair{f / 2, p}, std::pair{S - f / 2, p}}) {
      cairo_new_path(cr);
      cairo_arc(cr, x, y, 0.9, 0, 2 * M_PI);
      set(cr, pal::iron_dk);
      cairo_fill(cr);
    }
  }
  if (damage >= 1) {
    wood_crack(cr, {{S * 0.62, f}, {S * 0.58, f + 6}, {S * 0.63, f + 11}, {S * 0.57, f + 17}}, 1.3);
    wood_crack(cr, {{6, 2}, {12, 4}, {17, 3}}, 1.0);
  }
  if (damage >= 2) {
    wood_crack(cr, {{f + 3, S - f}, {f + 7, S - f - 7}, {f + 5, S - f - 13}, {f + 9, S - f - 19}}, 1.4);
    wood_crack(cr, {{S - f, S * 0.3}, {S - f - 6, S * 0.36}, {S - f - 10, S * 0.33}, {S - f - 15, S * 0.42}}, 1.3);
    wood_crack(cr, {{S - 2, S - 7}, {S - 9, S - 4}, {S - 15, S - 6}, {S - 20, S - 2}}, 1.2);
    wood_crack(cr, {{S * 0.45, S * 0.45}, {S * 0.5, S * 0.56}, {S * 0.46, S * 0.62}}, 1.6);
    // A chunk of board has split off, showing the dark inside.
    cairo_new_path(cr);
    cairo_move_to(cr, S * 0.3, f);
    cairo_line_to(cr, S * 0.4, f);
    cairo_line_to(cr, S * 0.36, f + 6);
    cairo_line_to(cr, S * 0.33, f + 4);
    cairo_close_path(cr);
    set(cr, pal::wood_deep);
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  iron_bracket(cr, 0, 0, 1, 1, 0);
  iron_bracket(cr, S, 0, -1, 1, 0);
  iron_bracket(cr, 0, S, 1, -1, 0);
  iron_bracket(cr, S, S, -1, -1, damage >= 2 ? 1.5 : 0);
  // Crisp outer edge so the crate stands out on stone.
  cairo_rectangle(cr, 0.5, 0.5, S - 1, S - 1);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Planks and splinters of a crate flying apart around (40, 40).
void draw_crate_burst(cairo_t* cr, int frame) {
  const double cx = 40, cy = 40;
  const double t = frame + 0.5;
  const double life = frame / 11.0;
  const double fade = std::clamp(1.0 - std::pow(life, 1.5), 0.0, 1.0);
  // Dust cloud behind: a central puff and a ring spreading out.
  const double dust = 0.6 * std::pow(1 - life, 2);
  dust_puff(cr, cx, cy + t * 0.3, 16 + t * 2.2, dust * 0.8, hex(0xe8d2a8));
  Rng d(71);
  for (int i = 0; i < 7; ++i) {
    const double a = 2 * M_PI * i / 7 + d.range(-0.3, 0.3);
    const double r = 8 + t * 2.0;
    dust_puff(cr, cx + std::cos(a) * r, cy + std::sin(a) * r * 0.8 + t * 0.4, 9 + t * 1.3, dust, hex(0xe8d2a8));
  }
  // Planks, each spinning away from the centre and falling.
  Rng rng(72);
  struct Piece {
    double x, y, vx, vy, w, h, a0, spin;
    uint32_t seed;
    bool iron;
  };
  std::vector<Piece> ps;
  for (int i = 0; i < 11; ++i) {
    Piece p;
    const double ang = 2 * M_PI * i / 11 + rng.range(-0.2, 0.2);
    const double dist = rng.range(4, 16);
    p.x = cx + std::cos(ang) * dist;
    p.y = cy + std::sin(ang) * dist;
    const double sp = rng.range(1.2, 2.2);
    p.vx = std::cos(ang) * sp;
    p.vy = std::sin(ang) * sp - 1.8;
    p.iron = i % 5 == 4;
    p.w = p.iron ? 12 : rng.range(16, 27);
    p.h = p.iron ? 5 : rng.range(5.5, 8);
    p.a0 = ang + M_PI / 2 + rng.range(-0.5, 0.5);
    p.spin = rng.range(-0.3, 0.3);
    p.seed = uint32_t(rng.next());
    ps.push_back(p);
  }
  const double g = 0.3;
  for (const Piece& p : ps) {
    const double x = p.x + p.vx * t, y = p.y + p.vy * t + 0.5 * g * t * t;
    cairo_push_group(cr);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, p.a0 + p.spin * t);
    if (p.iron) {
      cairo_new_path(cr);
      rounded_rect(cr, -p.w / 2, -p.h / 2, p.w, p.h, 1);
      set_linear(cr, 0, -p.h / 2, 0, p.h / 2, {{0, pal::iron_hi}, {1, pal::iron_dk}});
      cairo_fill_preserve(cr);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
    } else {
      // Torn ends: a zigzag on one side reads as splintered wood.
      Rng z(p.seed);
      cairo_new_path(cr);
      cairo_move_to(cr, -p.w / 2, -p.h / 2);
      cairo_line_to(cr, p.w / 2 - 2, -p.h / 2);
      for (int k = 0; k < 3; ++k) cairo_line_to(cr, p.w / 2 + z.range(-2.5, 1.5), -p.h / 2 + p.h * (k + 0.5) / 3);
      cairo_line_to(cr, p.w / 2 - 1, p.h / 2);
      cairo_line_to(cr, -p.w / 2, p.h / 2);
      cairo_close_path(cr);
      set_linear(cr, 0, -p.h / 2, 0, p.h / 2, {{0, pal::wood_hi}, {0.5, pal::wood_lt}, {1, pal::wood_dk}});
      cairo_fill_preserve(cr);
      set(cr, pal::ink);
      cairo_set_line_width(cr, 1.1);
      cairo_stroke(cr);
      set(cr, pal::wood_dk, 0.8);
      cairo_set_line_width(cr, 0.6);
      cairo_move_to(cr, -p.w / 2 + 2, -p.h * 0.1);
      cairo_line_to(cr, p.w / 2 - 3, p.h * 0.05);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, fade);
  }
  // Thin splinters shooting furthest.
  Rng s(73);
  for (int i = 0; i < 16; ++i) {
    const double ang = s.range(0, 2 * M_PI), sp = s.range(1.6, 2.8);
    const double x = cx + std::cos(ang) * (6 + sp * t), y = cy + std::sin(ang) * (6 + sp * t) + 0.3 * t * t - t;
    const double len = s.range(4, 8);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(ang + 0.3 * t) * len, y + std::sin(ang + 0.3 * t) * len);
    set(cr, pal::ink, fade);
    cairo_set_line_width(cr, 2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, pal::wood_hi, fade);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  if (frame <= 1) {
    // The moment of breaking: the crate is still there, bursting at the seams.
    if (frame == 0) {
      cairo_push_group(cr);
      draw_crate_at(cr, cx - kCrate / 2, cy - kCrate / 2, 2);
      cairo_pop_group_to_source(cr);
      cairo_paint_with_alpha(cr, 0.85);
    }
    Rng f(74);
    for (int i = 0; i < 8; ++i)
      sparkle(cr, cx + f.range(-26, 26), cy + f.range(-26, 26), f.range(2.5, 5), frame == 0 ? 0.9 : 0.5);
  }
}

// ---------------------------------------------------------------------------
// Copper pipe
// ---------------------------------------------------------------------------

constexpr double kPipeW = 30, kPipeH = 75, kPipeR = 7.5;

// Horizontal copper shading lit from the left.
void copper_fill(cairo_t* cr, double x0, double x1) {
  set_linear(cr, x0, 0, x1, 0,
             {{0, hex(0x6a2e14)},
              {0.14, hex(0xe8965a)},
              {0.28, hex(0xffd0a0)},
              {0.42, hex(0xd0743c)},
              {0.75, hex(0x9a4a22)},
              {1, hex(0x4a1e0c)}});
}

void pipe_shaft(cairo_t* cr, double y0, double y1, uint32_t seed) {
  const double x0 = kPipeW / 2 - kPipeR, x1 = kPipeW / 2 + kPipeR;
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  copper_fill(cr, x0, x1);
  cairo_fill(cr);
  // Verdigris blooms, repeating with the tile.
  cairo_save(cr);
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  cairo_clip(cr);
  paint_pixels(cr, x0, y0, x1 - x0, y1 - y0, [&](double x, double y) {
    const double n = tile_fbm(x, y, 7.5, kPipeH, seed);
    const double a = std::clamp((n - 0.6) * 4, 0.0, 0.75);
    return Rgba{0.36, 0.72, 0.62, a};
  });
  cairo_restore(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.3);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x0, y1);
  cairo_move_to(cr, x1, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// A band round the pipe (collar, flange): half-width hw, height h.
void pipe_band(cairo_t* cr, double cy, double hw, double h, bool bolts) {
  const double x0 = kPipeW / 2 - hw, x1 = kPipeW / 2 + hw;
  const Shape s = rounded_rect_shape(x0, cy - h / 2, 2 * hw, h, 1.6);
  soft_shadow(cr, s, 0.5, 1.8, 1.2, pal::shadow_deep, 0.55);
  cairo_new_path(cr);
  s(cr);
  copper_fill(cr, x0, x1);
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x0 + 1.5, cy - h / 2 + 1.1);
  cairo_line_to(cr, x1 - 1.5, cy - h / 2 + 1.1);
  set(cr, hex(0xffe2c0), 0.7);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  if (bolts)
    for (double bx : {x0 + 2.8, x1 - 2.8}) rivet(cr, bx, cy, 1.4, false);
}

// Iron wall clamp holding the pipe.
void pipe_clamp(cairo_t* cr, double cy) {
  cairo_new_path(cr);
  rounded_rect(cr, 1, cy - 3.5, kPipeW - 2, 7, 2);
  set_linear(cr, 0, cy - 3.5, 0, cy + 3.5, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  rivet(cr, 4, cy, 1.6, false);
  rivet(cr, kPipeW - 4, cy, 1.6, false);
}

void draw_tube(cairo_t* cr, int part) {
  if (part == 1) {
    pipe_shaft(cr, -1, kPipeH + 1, 5);
    pipe_band(cr, kPipeH / 2, kPipeR + 2.5, 7, false);
    return;
  }
  if (part == 0) {
    // Ceiling mount: plate, flange, then the pipe with its first clamp.
    pipe_shaft(cr, 10, kPipeH + 1, 5);
    cairo_new_path(cr);
    rounded_rect(cr, 0.5, 0.5, kPipeW - 1, 6, 1.5);
    set_linear(cr, 0, 0, 0, 6, {{0, pal::iron_hi}, {1, pal::iron_dk}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    rivet(cr, 4, 3.5, 1.5, false);
    rivet(cr, kPipeW - 4, 3.5, 1.5, false);
    pipe_band(cr, 10, kPipeR + 4, 7, true);
    pipe_clamp(cr, 46);
    return;
  }
  // Floor end: the pipe drops into a bell-mouthed foot on a base plate.
  pipe_shaft(cr, -1, 60, 5);
  pipe_clamp(cr, 28);
  const double cx = kPipeW / 2;
  auto bell = [=](cairo_t* q) {
    cairo_move_to(q, cx - kPipeR - 1, 56);
    cairo_curve_to(q, cx - kPipeR - 1, 63, cx - 13, 64, cx - 13, 69);
    cairo_line_to(q, cx + 13, 69);
    cairo_curve_to(q, cx + 13, 64, cx + kPipeR + 1, 63, cx + kPipeR + 1, 56);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  bell(cr);
  copper_fill(cr, cx - 13, cx + 13);
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  pipe_band(cr, 56, kPipeR + 2, 4, false);
  cairo_new_path(cr);
  rounded_rect(cr, 0.5, 68.5, kPipeW - 1, 6, 1.5);
  set_linear(cr, 0, 68.5, 0, 74.5, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  rivet(cr, 4, 71.5, 1.5, false);
  rivet(cr, kPipeW - 4, 71.5, 1.5, false);
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

using Draw = std::function<void(cairo_t*, int)>;
ArtDef solid_art(const char* name, int frames, int w, int h, Draw draw) {
  return ArtDef{name, frames, w, h, 0, 0, std::move(draw), {{0, 0, double(w), double(h)}}};
}
ArtDef look_art(const char* name, int frames, int w, int h, int ox, int oy, Draw draw) {
  return ArtDef{name, frames, w, h, ox, oy, std::move(draw)};
}

const RegisterArt reg_wall{solid_art("spr_wall", 1, 75, 75, [](cairo_t* cr, int) { block_body(cr, kStyleA); })};
const RegisterArt reg_nwall{solid_art("spr_nwall", 1, 75, 75, [](cairo_t* cr, int) { block_body(cr, kStyleB); })};
const RegisterArt reg_wall_slow{solid_art("spr_wall_slowdown", 1, 75, 75, [](cairo_t* cr, int) {
  block_body(cr, kStyleA);
  sticky_mud(cr, kStyleA);
})};
const RegisterArt reg_nwall_slow{solid_art("spr_nwall_slowdown", 1, 75, 75, [](cairo_t* cr, int) {
  block_body(cr, kStyleB);
  sticky_mud(cr, kStyleB);
})};
const RegisterArt reg_wall_fast{solid_art("spr_wall_speedup", 1, 75, 75, [](cairo_t* cr, int) {
  block_body(cr, kStyleA);
  speed_rail(cr, kStyleA);
})};
const RegisterArt reg_nwall_fast{solid_art("spr_nwall_speedup", 1, 75, 75, [](cairo_t* cr, int) {
  block_body(cr, kStyleB);
  speed_rail(cr, kStyleB);
})};
const RegisterArt reg_wall_hole{look_art("spr_wall_nofloor", 1, 75, 75, 0, 0, [](cairo_t* cr, int) {
  block_body(cr, kStyleA);
  crumbled_hole(cr, kStyleA);
})};
const RegisterArt reg_nwall_hole{look_art("spr_nwall_nofloor", 1, 75, 75, 0, 0, [](cairo_t* cr, int) {
  block_body(cr, kStyleB);
  crumbled_hole(cr, kStyleB);
})};
const RegisterArt reg_fill{
    look_art("spr_wall_blackfillup", 1, 75, 75, 0, 0, [](cairo_t* cr, int) { draw_blackfill(cr); })};
const RegisterArt reg_h5{solid_art("spr_wall_h5", 1, 75, 15, [](cairo_t* cr, int) { draw_bricks(cr, 5, 1); })};
const RegisterArt reg_v5{solid_art("spr_wall_v5", 1, 15, 75, [](cairo_t* cr, int) { draw_bricks(cr, 1, 5); })};
const RegisterArt reg_brick{solid_art("spr_wall_brick", 1, 15, 15, [](cairo_t* cr, int) { draw_bricks(cr, 1, 1); })};
const RegisterArt reg_breakable{
    solid_art("spr_wall_breakable", 1, 75, 15, [](cairo_t* cr, int) { brittle_slab(cr, 75, 15, 601, false); })};
const RegisterArt reg_breakable_broken{
    look_art("spr_wall_breakable_broken", 12, int(kFlatRubble.w), int(kFlatRubble.h), int(kFlatRubble.px),
             int(kFlatRubble.py), [](cairo_t* cr, int f) { rubble_frame(cr, f, 12, kFlatRubble, 611, false); })};
const RegisterArt reg_vbreakable{
    solid_art("spr_vwall_breakable", 1, 20, 75, [](cairo_t* cr, int) { brittle_slab(cr, 20, 75, 602, true); })};
const RegisterArt reg_vbreakable_broken{
    look_art("spr_vwall_breakable_broken", 10, int(kUprightRubble.w), int(kUprightRubble.h), int(kUprightRubble.px),
             int(kUprightRubble.py), [](cairo_t* cr, int f) { rubble_frame(cr, f, 10, kUprightRubble, 612, true); })};
const RegisterArt reg_crate{ArtDef{
    "spr_blocktool", 3, 48, 48, 24, 24, [](cairo_t* cr, int f) { draw_crate_at(cr, 0, 0, f); }, {{0, 0, 48, 48}}}};
const RegisterArt reg_crate_burst{look_art("spr_blocktool_crush", 12, 80, 80, 40, 40, draw_crate_burst)};
const RegisterArt reg_tube_top{look_art("spr_tube_top", 1, 30, 75, 0, 0, [](cairo_t* cr, int) { draw_tube(cr, 0); })};
const RegisterArt reg_tube_mid{look_art("spr_tube_mid", 1, 30, 75, 0, 0, [](cairo_t* cr, int) { draw_tube(cr, 1); })};
const RegisterArt reg_tube_bot{look_art("spr_tube_bot", 1, 30, 75, 0, 0, [](cairo_t* cr, int) { draw_tube(cr, 2); })};
}  // namespace
}  // namespace artgen
