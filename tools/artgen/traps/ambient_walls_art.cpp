// What grows on and breaks the walls: cracks for both wall styles (cool
// rough dungeon stone and warm dressed sandstone), moss and ivy. Drawn as
// decals over the stone: the crack's lit lower lip and shaded upper edge
// follow the walls' light from the top left.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "masonry.h"
#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

// ---- cracks ------------------------------------------------------------------

struct CrackLook {
  Rgb gap;    // the dark inside of the crack
  Rgb lip;    // the lit lower edge
  Rgb shade;  // the shade along its upper edge
  Rgb chip;   // stone laid bare where a flake fell off
  double width;
};
// Cut into the cool stone of obj_wall: deep blue-black gaps, pale blue lips.
const CrackLook kDungeonCrack{hex(0x0a0d16), pal::stone_hi, pal::ink_cool, pal::stone_dk, 1.55};
// Cut into the noble sandstone of obj_nwall: fine warm hairlines.
const CrackLook kNobleCrack{hex(0x2e1a0c), hex(0xfff6e0), hex(0x6e4a2a), hex(0xae8250), 1.15};

// A wandering fissure: a polyline whose width swells and tapers to points.
struct Fissure {
  std::vector<Pt> pts;
  double width;
};

// Walks from `at` along `angle` for `len`, jittering its heading, and adds
// branches that leave it at an angle; each branch is thinner.
void grow(std::vector<Fissure>& out, Rng& rng, Pt at, double angle, double len, double width, int depth,
          double wander = 0.45) {
  Fissure f{{at}, width};
  double a = angle;
  Pt p = at;
  for (double d = 0, step = 3; d < len; d += step) {
    step = rng.range(2.2, 4.2);
    // Stone breaks in short straight runs with sharp turns, but keeps a course.
    a = angle + rng.range(-wander, wander) * 1.6;
    p = {p.x + std::cos(a) * step, p.y + std::sin(a) * step};
    f.pts.push_back(p);
    if (depth > 0 && d > len * 0.2 && d < len * 0.8 && rng.uniform() < 0.16) {
      const double side = rng.uniform() < 0.5 ? -1 : 1;
      grow(out, rng, p, a + side * rng.range(0.5, 1.1), (len - d) * rng.range(0.35, 0.7), width * 0.6, depth - 1);
    }
  }
  out.push_back(f);
}

// The tapered outline of a fissure.
void fissure_path(cairo_t* cr, const Fissure& f) {
  const size_t n = f.pts.size();
  if (n < 2) return;
  std::vector<Pt> left, right;
  for (size_t i = 0; i < n; ++i) {
    const Pt a = f.pts[i > 0 ? i - 1 : 0], b = f.pts[std::min(n - 1, i + 1)];
    const double dx = b.x - a.x, dy = b.y - a.y, l = std::max(1e-6, std::hypot(dx, dy));
    const double t = double(i) / double(n - 1);
    // Widest a third of the way along, a point at either end.
    const double w = f.width * std::pow(std::sin(M_PI * std::pow(t, 0.75)), 0.7) * 0.5;
    left.push_back({f.pts[i].x - dy / l * w, f.pts[i].y + dx / l * w});
    right.push_back({f.pts[i].x + dy / l * w, f.pts[i].y - dx / l * w});
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (size_t i = 1; i < n; ++i) cairo_line_to(cr, left[i].x, left[i].y);
  for (size_t i = n; i-- > 0;) cairo_line_to(cr, right[i].x, right[i].y);
  cairo_close_path(cr);
}

// A flake chipped off the face: a shallow hollow, its far side in light.
void chip(cairo_t* cr, Rng& rng, Pt c, double r, const CrackLook& k) {
  std::vector<Pt> pts;
  const int sides = rng.irange(5, 7);
  for (int i = 0; i < sides; ++i) {
    const double a = 2 * M_PI * i / sides + rng.range(-0.3, 0.3);
    const double rr = r * rng.range(0.65, 1.1);
    pts.push_back({c.x + std::cos(a) * rr, c.y + std::sin(a) * rr * 0.8});
  }
  auto path = [&](cairo_t* q) {
    cairo_move_to(q, pts[0].x, pts[0].y);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(q, pts[i].x, pts[i].y);
    cairo_close_path(q);
  };
  // A hollow: dark where its upper-left wall shades it, bare stone below,
  // and a bright broken edge where its lower-right wall faces the light.
  cairo_new_path(cr);
  path(cr);
  set_linear(cr, c.x - r, c.y - r, c.x + r * 0.6, c.y + r * 0.6,
             {{0, k.gap, 0.9}, {0.45, k.shade, 0.85}, {1, k.chip, 0.9}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_translate(cr, -0.9, -0.9);
  path(cr);
  cairo_translate(cr, 0.9, 0.9);
  set(cr, k.lip, 0.85);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
}

struct CrackPlan {
  Pt start;
  double angle, len;
  int branches;
  int chips;
  uint32_t seed;
};

// Several fissures from the plan's starts, the lip and shade first, then the
// gaps, then flakes chipped out along them.
void draw_cracks(cairo_t* cr, const CrackLook& k, std::initializer_list<CrackPlan> plans, Pt crater = {-1, -1},
                 double crater_r = 0) {
  std::vector<Fissure> fs;
  std::vector<Pt> chip_at;
  Rng chip_rng(99);
  for (const CrackPlan& p : plans) {
    Rng rng(p.seed);
    const size_t first = fs.size();
    grow(fs, rng, p.start, p.angle, p.len, k.width * (p.branches > 1 ? 1.2 : 1.0), p.branches);
    for (int c = 0; c < p.chips && fs.size() > first; ++c) {
      const Fissure& main = fs.back();
      chip_at.push_back(main.pts[size_t(rng.irange(1, int(main.pts.size()) - 2))]);
    }
  }
  if (crater_r > 0) chip(cr, chip_rng, crater, crater_r, k);
  for (const Pt& c : chip_at) chip(cr, chip_rng, c, chip_rng.range(1.8, 3.0), k);
  // A faint bruise of shade along the fissures gives them depth.
  cairo_new_path(cr);
  for (const Fissure& f : fs) {
    cairo_move_to(cr, f.pts[0].x, f.pts[0].y);
    for (const Pt& p : f.pts) cairo_line_to(cr, p.x, p.y);
  }
  set(cr, k.shade, 0.22);
  cairo_set_line_width(cr, k.width * 2.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The lower lip in light, then the gap.
  cairo_save(cr);
  cairo_translate(cr, 0.45, 0.6);
  cairo_new_path(cr);
  for (const Fissure& f : fs) fissure_path(cr, f);
  set(cr, k.lip, 0.8);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  for (const Fissure& f : fs) fissure_path(cr, f);
  set(cr, k.gap, 0.95);
  cairo_fill_preserve(cr);
  set(cr, k.gap, 0.6);
  cairo_set_line_width(cr, 0.35);
  cairo_stroke(cr);
}

// Six cracks for the rough dungeon stone.
void dungeon_crack(cairo_t* cr, int n) {
  const CrackLook& k = kDungeonCrack;
  switch (n) {
    case 1: draw_cracks(cr, k, {{{4, 5}, 0.8, 36, 2, 2, 11}}); break;
    case 2: draw_cracks(cr, k, {{{3, 11}, 0.05, 40, 2, 2, 12}}); break;
    case 3: draw_cracks(cr, k, {{{12, 3}, 1.62, 38, 2, 1, 13}}); break;
    case 4:  // a blow's starburst round a knocked-out hollow
      draw_cracks(cr, k,
                  {{{26, 18}, -2.7, 20, 1, 0, 21},
                   {{26, 18}, -1.2, 14, 1, 0, 22},
                   {{26, 18}, 0.1, 22, 1, 0, 23},
                   {{26, 18}, 1.4, 14, 1, 0, 24},
                   {{26, 18}, 2.6, 18, 0, 0, 25}},
                  {26, 18}, 5);
      break;
    case 5:  // from a corner, fanning out
      draw_cracks(cr, k, {{{2, 2}, 0.35, 32, 1, 1, 31}, {{2, 2}, 1.15, 30, 1, 1, 32}});
      break;
    default: draw_cracks(cr, k, {{{3, 18}, -0.2, 54, 2, 3, 41}}, {36, 13}, 4); break;
  }
}

// Four finer cracks for the dressed sandstone.
void noble_crack(cairo_t* cr, int n) {
  const CrackLook& k = kNobleCrack;
  switch (n) {
    case 1: draw_cracks(cr, k, {{{4, 4}, 0.8, 34, 1, 1, 51}}); break;
    case 2: draw_cracks(cr, k, {{{3, 12}, 0.0, 42, 2, 2, 52}}); break;
    case 3: draw_cracks(cr, k, {{{12, 2}, 1.55, 36, 1, 1, 53}}); break;
    default:
      draw_cracks(cr, k,
                  {{{24, 20}, -2.5, 18, 1, 0, 61},
                   {{24, 20}, -0.9, 18, 1, 0, 62},
                   {{24, 20}, 0.5, 20, 1, 0, 63},
                   {{24, 20}, 2.0, 16, 0, 0, 64}},
                  {24, 20}, 4);
      break;
  }
}

// ---- moss -------------------------------------------------------------------

constexpr Rgb kMossHi = hex(0xc4e27a), kMoss = hex(0x7aa83c), kMossDk = hex(0x4e7426), kMossDeep = hex(0x2a4416),
              kMossInk = hex(0x1a2a0e);

struct Tuft {
  double x, y, r;
};

// A cushion of moss: one soft outline round all its tufts, lit as one mass
// from the top left, each tuft a gentle lump with a fuzz of fine fronds.
void moss_cushion(cairo_t* cr, const std::vector<Tuft>& tufts, uint32_t seed) {
  auto all = [&](cairo_t* q) {
    for (const Tuft& t : tufts) {
      cairo_new_sub_path(q);
      cairo_arc(q, t.x, t.y, t.r, 0, 2 * M_PI);
    }
  };
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (const Tuft& t : tufts)
    x0 = std::min(x0, t.x - t.r), y0 = std::min(y0, t.y - t.r), x1 = std::max(x1, t.x + t.r),
    y1 = std::max(y1, t.y + t.r);
  soft_shadow(cr, all, 1.2, 1.6, 1.2, pal::shadow_deep, 0.5);
  cairo_new_path(cr);
  all(cr);
  outline(cr, 1.8, kMossInk, 0.85);
  cairo_new_path(cr);
  all(cr);
  set_linear(cr, x0, y0, x0 + (x1 - x0) * 0.3, y1, {{0, kMossHi}, {0.45, kMoss}, {1, kMossDk}});
  cairo_fill(cr);
  Rng rng(seed);
  cairo_save(cr);
  clip_shape(cr, all);
  for (const Tuft& t : tufts) {
    // Each lump: shade under it, light on its crown, some sun-yellowed.
    const double tone = rng.range(0, 1);
    cairo_new_path(cr);
    cairo_arc(cr, t.x + t.r * 0.3, t.y + t.r * 0.45, t.r * 0.9, 0, 2 * M_PI);
    set(cr, kMossDeep, 0.22);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, t.x - t.r * 0.25, t.y - t.r * 0.3, t.r * 0.6, 0, 2 * M_PI);
    set(cr, tone > 0.7 ? hex(0xe0e27a) : kMossHi, 0.45);
    cairo_fill(cr);
  }
  // Fine fronds standing up all over.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, 0.45);
  for (const Tuft& t : tufts)
    for (int i = 0; i < int(t.r * 2.2); ++i) {
      const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform()) * t.r * 0.9;
      const double x = t.x + std::cos(a) * d, y = t.y + std::sin(a) * d;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + rng.range(-0.5, 0.5), y - rng.range(0.8, 1.6));
      set(cr, y < t.y ? hex(0xeaf7a0) : kMossDk, 0.7);
      cairo_stroke(cr);
    }
  cairo_restore(cr);
  // A fuzzy rim where fronds stand past the outline.
  cairo_set_line_width(cr, 0.5);
  for (const Tuft& t : tufts)
    for (int i = 0; i < int(t.r * 1.5); ++i) {
      const double a = rng.range(M_PI * 1.05, M_PI * 1.95);
      const double x = t.x + std::cos(a) * t.r, y = t.y + std::sin(a) * t.r;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + std::cos(a) * 1.3, y + std::sin(a) * 1.3);
      set(cr, kMoss, 0.9);
      cairo_stroke(cr);
    }
}

// Strands of moss hanging from a line: thin, wavy, with little tufts along.
void moss_strands(cairo_t* cr, double x0, double x1, double y, double len, int n, uint32_t seed) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const double x = x0 + (x1 - x0) * (i + rng.range(0.2, 0.8)) / n;
    const double l = len * rng.range(0.35, 1.0), sway = rng.range(-2.5, 2.5), ph = rng.range(0, 6);
    std::vector<Pt> pts;
    for (int k = 0; k <= 10; ++k) {
      const double t = k / 10.0;
      pts.push_back({x + sway * t + 0.9 * std::sin(ph + t * 9), y + l * t});
    }
    auto path = [&](cairo_t* q) {
      cairo_move_to(q, pts[0].x, pts[0].y);
      for (const Pt& p : pts) cairo_line_to(q, p.x, p.y);
    };
    cairo_new_path(cr);
    path(cr);
    outline(cr, 2.2, kMossInk, 0.8);
    cairo_new_path(cr);
    path(cr);
    set_linear(cr, 0, y, 0, y + l, {{0, kMoss}, {1, kMossDk}});
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    for (size_t k = 2; k < pts.size(); k += 3) {
      cairo_new_path(cr);
      ellipse(cr, pts[k].x + (k % 2 ? 0.8 : -0.8), pts[k].y, 1.2, 0.8);
      set(cr, k % 2 ? kMoss : kMossHi, 0.95);
      cairo_fill(cr);
    }
  }
}

std::vector<Tuft> tuft_row(double x0, double x1, double y, double r0, double r1, double dy, uint32_t seed) {
  Rng rng(seed);
  std::vector<Tuft> out;
  for (double x = x0; x <= x1;) {
    const double r = rng.range(r0, r1);
    out.push_back({x, y + rng.range(-dy, dy), r});
    x += r * rng.range(1.0, 1.4);
  }
  return out;
}

void draw_moss(cairo_t* cr, int n) {
  switch (n) {
    case 1: {  // over the edge of a ledge: on top, down its front
      moss_strands(cr, 6, 69, 10, 14, 12, 71);
      auto t = tuft_row(5, 70, 7, 2.6, 4.2, 1.6, 72);
      auto low = tuft_row(10, 64, 11, 2.2, 3.4, 1.2, 73);
      t.insert(t.end(), low.begin(), low.end());
      moss_cushion(cr, t, 74);
      break;
    }
    case 2: {  // a patch on a wall face
      std::vector<Tuft> t;
      Rng rng(81);
      for (int i = 0; i < 16; ++i) {
        const double a = rng.range(0, 2 * M_PI), d = std::sqrt(rng.uniform());
        t.push_back({22 + std::cos(a) * d * 15, 15 + std::sin(a) * d * 8, rng.range(2.4, 4.4)});
      }
      std::sort(t.begin(), t.end(), [](const Tuft& a, const Tuft& b) { return a.y < b.y; });
      moss_cushion(cr, t, 82);
      break;
    }
    case 3: {  // hanging from the underside of a block
      moss_strands(cr, 3, 31, 3, 34, 9, 91);
      moss_cushion(cr, tuft_row(4, 30, 3, 2.4, 3.6, 1.0, 92), 93);
      break;
    }
    default: {  // a tuft on a floor
      auto t = tuft_row(6, 34, 12, 2.6, 4.0, 0.8, 101);
      auto top = tuft_row(12, 28, 9, 2.4, 3.2, 0.8, 102);
      t.insert(t.end(), top.begin(), top.end());
      moss_cushion(cr, t, 103);
      // Sprouts with spore caps.
      for (double x : {14.0, 20.0, 27.0}) {
        cairo_new_path(cr);
        cairo_move_to(cr, x, 8);
        cairo_curve_to(cr, x, 5, x + 1, 3, x + 1.5, 1.8);
        outline(cr, 1.6, kMossInk);
        cairo_move_to(cr, x, 8);
        cairo_curve_to(cr, x, 5, x + 1, 3, x + 1.5, 1.8);
        outline(cr, 0.7, kMossHi);
        cairo_new_path(cr);
        cairo_arc(cr, x + 1.5, 1.8, 1.1, 0, 2 * M_PI);
        set(cr, hex(0xd8a84a));
        cairo_fill_preserve(cr);
        outline(cr, 0.5, kMossInk);
      }
      break;
    }
  }
}

// ---- ivy ------------------------------------------------------------------

constexpr Rgb kIvyHi = hex(0x9ad860), kIvy = hex(0x4f9a34), kIvyDk = hex(0x2c6420), kIvyDeep = hex(0x163a12),
              kVine = hex(0x6a5030);

// A three-lobed ivy leaf with its base at the origin, pointing along +y.
void ivy_leaf_path(cairo_t* cr, double s) {
  cairo_move_to(cr, 0, 0);
  cairo_curve_to(cr, -0.5 * s, -0.05 * s, -1.0 * s, 0.2 * s, -0.85 * s, 0.55 * s);
  cairo_curve_to(cr, -0.75 * s, 0.75 * s, -0.45 * s, 0.7 * s, -0.35 * s, 0.75 * s);
  cairo_curve_to(cr, -0.4 * s, 1.05 * s, -0.1 * s, 1.2 * s, 0, 1.35 * s);
  cairo_curve_to(cr, 0.1 * s, 1.2 * s, 0.4 * s, 1.05 * s, 0.35 * s, 0.75 * s);
  cairo_curve_to(cr, 0.45 * s, 0.7 * s, 0.75 * s, 0.75 * s, 0.85 * s, 0.55 * s);
  cairo_curve_to(cr, 1.0 * s, 0.2 * s, 0.5 * s, -0.05 * s, 0, 0);
  cairo_close_path(cr);
}

void ivy_leaf(cairo_t* cr, Pt at, double angle, double s, bool back) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  ivy_leaf_path(cr, s);
  set_linear(cr, -s, 0, s, 1.3 * s,
             {{0, back ? kIvy : kIvyHi}, {0.45, back ? kIvyDk : kIvy}, {1, back ? kIvyDeep : kIvyDk}});
  cairo_fill_preserve(cr);
  outline(cr, 1.0, kIvyDeep);
  // Pale veins.
  cairo_move_to(cr, 0, 0.1 * s);
  cairo_line_to(cr, 0, 1.1 * s);
  cairo_move_to(cr, 0, 0.35 * s);
  cairo_line_to(cr, -0.6 * s, 0.5 * s);
  cairo_move_to(cr, 0, 0.35 * s);
  cairo_line_to(cr, 0.6 * s, 0.5 * s);
  outline(cr, 0.5, kIvyHi, back ? 0.35 : 0.6);
  if (!back) {
    cairo_new_path(cr);
    ellipse(cr, -0.35 * s, 0.45 * s, 0.18 * s, 0.1 * s);
    set(cr, {1, 1, 1}, 0.4);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// A vine along a cubic with leaves on alternate sides.
void vine(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, int leaves, double size, uint32_t seed) {
  cairo_new_path(cr);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
  outline(cr, 2.6, kIvyDeep);
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, d.x, d.y);
  outline(cr, 1.2, kVine);
  Rng rng(seed);
  for (int pass = 0; pass < 2; ++pass) {
    Rng r2(seed);
    for (int i = 0; i < leaves; ++i) {
      const double t = (i + 0.7) / leaves;
      const Pt p = cubic(a, b, c, d, t), q = cubic(a, b, c, d, std::min(1.0, t + 0.02));
      const double dir = std::atan2(q.y - p.y, q.x - p.x);
      const double side = i % 2 ? 1 : -1;
      const double s = size * (1.05 - t * 0.35) * r2.range(0.85, 1.1);
      const double ang = dir - M_PI / 2 + side * r2.range(0.6, 1.0);
      if ((pass == 0) == (i % 3 == 0)) ivy_leaf(cr, p, ang, s, pass == 0);
    }
  }
  (void)rng;
}

void draw_ivy(cairo_t* cr, int n) {
  if (n == 1) {  // hanging down from above
    vine(cr, {22, 0}, {14, 25}, {30, 50}, {20, 88}, 13, 7.2, 111);
    vine(cr, {24, 0}, {36, 14}, {34, 34}, {38, 52}, 7, 6.4, 112);
    vine(cr, {20, 0}, {6, 12}, {4, 28}, {9, 44}, 6, 6.4, 113);
  } else {  // spreading over a wall from a corner
    vine(cr, {2, 56}, {20, 40}, {42, 30}, {78, 22}, 13, 7.0, 121);
    vine(cr, {2, 56}, {8, 34}, {14, 18}, {26, 4}, 9, 6.6, 122);
    vine(cr, {30, 37}, {44, 46}, {56, 47}, {70, 52}, 6, 6.0, 123);
    vine(cr, {14, 22}, {22, 14}, {34, 10}, {44, 4}, 5, 5.6, 124);
  }
}

// ---- registration ------------------------------------------------------------

ArtDef decal(std::string name, int w, int h, std::function<void(cairo_t*)> fn) {
  return ArtDef{std::move(name), 1, w, h, 0, 0, [fn](cairo_t* cr, int) { fn(cr); }};
}

struct Size {
  int w, h;
};
constexpr Size kDungeonCrackSize[] = {{36, 34}, {46, 24}, {26, 44}, {52, 38}, {38, 36}, {62, 32}};
constexpr Size kNobleCrackSize[] = {{34, 32}, {48, 24}, {24, 42}, {48, 42}};
constexpr Size kMossSize[] = {{75, 26}, {44, 30}, {34, 40}, {40, 16}};

const std::vector<RegisterArt> reg_walls = [] {
  std::vector<RegisterArt> r;
  for (int i = 1; i <= 6; ++i)
    r.emplace_back(decal("spr_wall_crackle" + std::to_string(i), kDungeonCrackSize[i - 1].w, kDungeonCrackSize[i - 1].h,
                         [i](cairo_t* cr) { dungeon_crack(cr, i); }));
  for (int i = 1; i <= 4; ++i)
    r.emplace_back(decal("spr_nwall_crackle" + std::to_string(i), kNobleCrackSize[i - 1].w, kNobleCrackSize[i - 1].h,
                         [i](cairo_t* cr) { noble_crack(cr, i); }));
  for (int i = 1; i <= 4; ++i)
    r.emplace_back(decal("spr_moos" + std::to_string(i), kMossSize[i - 1].w, kMossSize[i - 1].h,
                         [i](cairo_t* cr) { draw_moss(cr, i); }));
  r.emplace_back(decal("spr_ify1", 48, 96, [](cairo_t* cr) { draw_ivy(cr, 1); }));
  r.emplace_back(decal("spr_ify2", 84, 62, [](cairo_t* cr) { draw_ivy(cr, 2); }));
  return r;
}();

}  // namespace
}  // namespace artgen
