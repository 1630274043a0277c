/*
 * Draws stone masonry with cairo and supplies the noise and colour choices behind it. stone_course
 * picks a tone per stone through course_tone and hands the block to dressed_stone, which layers
 * fill, pits, chips, cracks, bevel and outline; the level art calls these two directly. Random
 * detail comes from generators seeded by the caller's seed, so equal seeds and sizes give equal
 * stones, which stone_course relies on at the seam of a repeating tile. stone_mottle lays wrapped
 * noise over what is already drawn.
 */
#include "masonry.h"

#include <algorithm>
#include <cmath>

namespace artgen {

const StoneLook kDungeonStone{
    pal::stone_hi, pal::stone_lt, pal::stone, pal::stone_dk, pal::stone_deep, pal::mortar, pal::ink_cool, 2.4, 3.0, 1.0,
};

const StoneLook kNobleStone{
    hex(0xfff0d2), hex(0xf0d4a4), hex(0xd8b07a), hex(0xae8250), hex(0x6e4a2a),
    hex(0x4a2e1a), hex(0x3a2414), 1.5,           1.4,           0.12,
};

// Blends hashed values at the corners of a square grid that wraps after n cells. The pattern
// repeats without a seam if the period is a whole multiple of the cell: period 200 and cell 25
// give n = 8, so x = 200 reads the same corners as x = 0.
double tile_noise(double x, double y, double cell, double period, uint32_t seed) {
  const int n = std::max(1, int(std::lround(period / cell)));
  const double u = x / cell, v = y / cell;
  const double fx = std::floor(u), fy = std::floor(v);
  double tx = u - fx, ty = v - fy;
  // Smoothstep flattens the slope at the cell borders, which would otherwise show as creases.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  // In C++ -1 % 8 is -1, so n is added before the second modulo to get 7.
  auto wrap = [n](int i) { return ((i % n) + n) % n; };
  const int ix = int(fx), iy = int(fy);
  const double a = hash01(wrap(ix), wrap(iy), seed), b = hash01(wrap(ix + 1), wrap(iy), seed);
  const double c = hash01(wrap(ix), wrap(iy + 1), seed), d = hash01(wrap(ix + 1), wrap(iy + 1), seed);
  const double top = a + (b - a) * tx, bot = c + (d - c) * tx;
  return top + (bot - top) * ty;
}

double tile_fbm(double x, double y, double cell, double period, uint32_t seed) {
  // The weights add up to 1, so the sum stays in the range of a single layer.
  return tile_noise(x, y, cell, period, seed) * 0.57 + tile_noise(x, y, cell / 2, period, seed + 11) * 0.29 +
         tile_noise(x, y, cell / 4, period, seed + 23) * 0.14;
}

// The generator is seeded from seed and i alone, so a stone keeps its tone whatever is drawn
// before it. A lift of -0.05 moves the mixing weight from 0.18..0.85 to 0.13..0.80.
Rgb course_tone(const StoneLook& k, uint32_t seed, int i, double lift) {
  Rng rng(seed * 977u + uint32_t(i) * 131u + 7u);
  const double t = std::clamp(rng.range(0.18, 0.85) + lift, 0.0, 1.0);
  Rgb c = mix(k.dk, k.lt, t);
  // A stone here and there leans warmer or cooler, as real quarry stone does.
  const Rgb lean = rng.uniform() < 0.5 ? mix(k.body, hex(0x8a7a70), 0.35) : mix(k.body, hex(0x5a70a0), 0.3);
  return mix(c, lean, rng.range(0.0, 0.3));
}

void dressed_stone(cairo_t* cr, double x, double y, double w, double h, Rgb c, const StoneLook& k, uint32_t seed) {
  Rng rng(seed);
  // Rough stone gets uneven corners; dressed stone stays crisp.
  double rad[4];
  // With pits 1 the factor runs from 0.6 to 2.2, with pits 0.12 from about 0.95 to 1.14.
  for (double& r : rad) r = k.radius * (1 + rng.range(-0.4, 1.2) * k.pits);
  const Shape s = [=](cairo_t* q) {
    const double m = std::min(w, h) / 2;
    // Radii above half the shorter side would make the arcs overlap, so all four are capped.
    const double r0 = std::min(rad[0], m), r1 = std::min(rad[1], m), r2 = std::min(rad[2], m), r3 = std::min(rad[3], m);
    cairo_new_sub_path(q);
    cairo_arc(q, x + w - r1, y + r1, r1, -M_PI / 2, 0);
    cairo_arc(q, x + w - r2, y + h - r2, r2, 0, M_PI / 2);
    cairo_arc(q, x + r3, y + h - r3, r3, M_PI / 2, M_PI);
    cairo_arc(q, x + r0, y + r0, r0, M_PI, 3 * M_PI / 2);
    cairo_close_path(q);
  };
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, x, y, x + w * 0.3, y + h, {{0, mix(c, k.hi, 0.3)}, {0.5, c}, {1, mix(c, k.deep, 0.42)}});
  cairo_fill(cr);
  // Pits and flecks: painted detail reads better than pixel noise at this size.
  const int n = int(std::lround(w * h / 260.0 * k.pits * rng.range(0.6, 1.3)));
  cairo_save(cr);
  clip_shape(cr, s);
  // The count grows with the area: a 60 by 40 stone with pits 1 gets 6 to 12 marks. The clip trims
  // those that cross the edge.
  for (int i = 0; i < n; ++i) {
    const double px = x + rng.range(4, std::max(5.0, w - 4)), py = y + rng.range(4, std::max(5.0, h - 4));
    const double pr = rng.range(0.6, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, px + 0.5, py + 0.6, pr, 0, 2 * M_PI);
    set(cr, k.hi, 0.35);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
    set(cr, k.ink, 0.4);
    cairo_fill(cr);
  }
  // A chipped corner on some stones breaks up the repeat.
  if (rng.uniform() < k.pits * 0.55) {
    const bool right = rng.uniform() < 0.5, bottom = rng.uniform() < 0.6;
    const double cx = right ? x + w : x, cy = bottom ? y + h : y;
    const double sx = right ? -1 : 1, sy = bottom ? -1 : 1;
    const double a = rng.range(3.5, 6.5), b = rng.range(3.0, 5.5);
    cairo_new_path(cr);
    cairo_move_to(cr, cx + sx * a, cy);
    cairo_line_to(cr, cx + sx * a * 0.45, cy + sy * b * 0.55);
    cairo_line_to(cr, cx, cy + sy * b);
    cairo_line_to(cr, cx, cy);
    cairo_close_path(cr);
    set(cr, mix(c, k.deep, 0.55));
    cairo_fill_preserve(cr);
    set(cr, k.ink, 0.7);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  if (rng.uniform() < k.pits * 0.3) {
    Rng crack(rng.next());
    hairline_crack(cr, crack, x + rng.range(w * 0.2, w * 0.6), y + rng.range(2, h * 0.3), rng.range(h * 0.3, h * 0.7),
                   rng.range(1.0, 2.0), k.ink, k.hi, 0.9);
  }
  cairo_restore(cr);
  // Bevel depth is 9% of the shorter side, so 2.16 for 24 units. It is held at 1.2 below about 13
  // units and at 2.6 above about 29.
  const double d = std::clamp(std::min(w, h) * 0.09, 1.2, 2.6);
  bevel(cr, s, d, d * 0.35, k.hi, 0.8, k.ink, 0.6);
  cairo_new_path(cr);
  s(cr);
  set(cr, k.ink, 0.75);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void stone_course(cairo_t* cr, double y, double h, double period, const std::vector<double>& joints, const StoneLook& k,
                  uint32_t seed, double lift) {
  const int n = int(joints.size());
  const double g = k.joint / 2;
  for (int i = 0; i < n; ++i) {
    const double x0 = joints[i];
    // Joints are left edges in ascending order, and the last stone runs on to the first joint of
    // the next period. With period 200 and joints 30, 100, 160 it spans 160 to 230, and its copy
    // shifted by -200 fills -40 to 30.
    const double x1 = i + 1 < n ? joints[i + 1] : joints[0] + period;
    const Rgb c = course_tone(k, seed, i, lift);
    for (double shift : {-period, 0.0}) {
      const double a = x0 + shift, b = x1 + shift;
      if (b < 0 || a > period) continue;
      // The seed leaves out the shift, so both copies of a stone cut by the seam match.
      dressed_stone(cr, a + g, y + g, b - a - 2 * g, h - 2 * g, c, k, seed * 31u + uint32_t(i));
    }
  }
}

void stone_mottle(cairo_t* cr, double w, double h, double period, const StoneLook& k, uint32_t seed, double strength) {
  paint_pixels(cr, 0, 0, w, h, [&](double x, double y) {
    const double big = tile_fbm(x, y, 25, period, seed);
    const double fine = tile_noise(x, y, 3, period, seed + 5);
    const double grit = tile_noise(x, y, 1, period, seed + 9) - 0.5;
    const double dark =
        std::clamp((big - 0.5) * 1.8, 0.0, 1.0) * 0.5 + std::max(0.0, fine - 0.6) * 0.35 + std::max(0.0, grit) * 0.22;
    const double light = std::max(0.0, 0.38 - fine) * 0.35 + std::max(0.0, -grit) * 0.18;
    // The stronger of the two wins and shows by the difference, so a pixel is either lightened or
    // darkened.
    if (light > dark) return Rgba{k.hi.r, k.hi.g, k.hi.b, (light - dark) * strength};
    return Rgba{k.ink.r, k.ink.g, k.ink.b, (dark - light) * strength};
  });
}

void hairline_crack(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Rgb ink, Rgb lip,
                    double width) {
  double a = angle, px = x, py = y;
  cairo_new_path(cr);
  cairo_move_to(cr, px, py);
  const double step = std::max(2.5, len / 6);
  // A step is a sixth of the length but at least 2.5: length 30 gives six segments of 5, while 12
  // gives five of 2.5 and ends a little past len.
  for (double d = 0; d < len; d += step) {
    a += rng.range(-0.55, 0.55);
    px += std::cos(a) * step;
    py += std::sin(a) * step;
    cairo_line_to(cr, px, py);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // cairo_stroke clears the path, so a copy is kept for the second stroke and freed at the end.
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.6, 0.8);
  set(cr, lip, 0.4);
  cairo_set_line_width(cr, width * 0.9);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, p);
  set(cr, ink, 0.85);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

}  // namespace artgen
