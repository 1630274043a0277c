// The shell screens: start-screen hall, logo, Play button, quit dialog.
#include <algorithm>
#include <cmath>
#include <vector>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// ---------------------------------------------------------------------------
// Start-screen hall
// ---------------------------------------------------------------------------

// The hall is laid out on the 1024 x 768 play field; the picture adds
// kSide on either side so displays up to 2.25:1 see more hall, not less.
constexpr double kW = 1024, kH = 768, kSide = 352;
constexpr double kX0 = -kSide, kX1 = kW + kSide;  // the picture's ends
constexpr double kFloorY = 612;
// Central doorway: opening half-width, arch springing line, voussoir depth.
constexpr double kDoorCx = 512, kDoorR = 168, kSpringY = 470, kRing = 38;
constexpr double kPillarW = 92;
constexpr double kPillarL = 54, kPillarR = kW - 54;
constexpr double kTorchY = 404, kTorchL = 236, kTorchR = kW - 236, kTorchScale = 1.15;
// The lit room seen through the doorway.
constexpr Rgb kFarLight = hex(0xffc870), kFarMid = hex(0xe0792e), kFarEdge = hex(0x6a2a18);
constexpr Rgb kFarInk = hex(0x4a1c10);

void doorway_path(cairo_t* cr, double cx, double r, double spring, double floor_y) {
  cairo_move_to(cr, cx - r, floor_y);
  cairo_line_to(cr, cx - r, spring);
  cairo_arc(cr, cx, spring, r, M_PI, 2 * M_PI);
  cairo_line_to(cr, cx + r, floor_y);
  cairo_close_path(cr);
}

Rgb stone_tone(Rng& rng, double lift) {
  const double t = std::clamp(rng.range(0.25, 0.7) + lift, 0.0, 1.0);
  Rgb c = mix(pal::stone_dk, pal::stone_lt, t);
  // A few blocks lean slightly warm or cool so the wall isn't uniform.
  return mix(c, rng.uniform() < 0.5 ? hex(0x6f7890) : hex(0x5f7390), rng.range(0.0, 0.35));
}

void stone_block(cairo_t* cr, double x, double y, double w, double h, Rgb c, double r, Rng* flecks = nullptr) {
  const Shape s = rounded_rect_shape(x, y, w, h, r);
  cairo_new_path(cr);
  s(cr);
  set_linear(cr, x, y, x + w * 0.4, y + h, {{0, mix(c, pal::stone_hi, 0.2)}, {1, mix(c, pal::stone_deep, 0.3)}});
  cairo_fill(cr);
  if (flecks) {
    // Pits and flecks: painted detail reads better than pixel noise.
    Rng& rng = *flecks;
    const int n = rng.irange(3, 7);
    for (int i = 0; i < n; ++i) {
      const double px = x + rng.range(8, w - 8), py = y + rng.range(7, h - 7);
      const double pr = rng.range(0.9, 2.1);
      cairo_new_path(cr);
      cairo_arc(cr, px + 0.6, py + 0.7, pr, 0, 2 * M_PI);
      set(cr, pal::stone_hi, 0.35);
      cairo_fill(cr);
      cairo_new_path(cr);
      cairo_arc(cr, px, py, pr, 0, 2 * M_PI);
      set(cr, pal::ink_cool, 0.45);
      cairo_fill(cr);
    }
  }
  bevel(cr, s, 3, 1.6, pal::stone_hi, 0.7, pal::ink_cool, 0.6);
}

void crack(cairo_t* cr, Rng& rng, double x, double y, double len) {
  double a = rng.range(0.3, 1.2), px = x, py = y;
  cairo_new_path(cr);
  cairo_move_to(cr, px, py);
  for (double d = 0; d < len; d += 7) {
    a += rng.range(-0.6, 0.6);
    px += std::cos(a) * 7;
    py += std::sin(a) * 7 * 0.6;
    cairo_line_to(cr, px, py);
  }
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_path_t* p = cairo_copy_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 0.8, 1.0);
  set(cr, pal::stone_hi, 0.35);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_append_path(cr, p);
  set(cr, pal::ink_cool, 0.8);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_path_destroy(p);
}

void hall_wall(cairo_t* cr) {
  set(cr, pal::mortar);
  cairo_paint(cr);
  Rng rng(1101);
  const double row_h = 54, gap = 4;
  int row = 0;
  for (double y = kFloorY - 24 - row_h; y > -row_h; y -= row_h, ++row) {
    double x = kX0 - rng.range(10, 90) - (row % 2) * 50;
    while (x < kX1) {
      const double w = rng.range(96, 150);
      stone_block(cr, x + gap / 2, y + gap / 2, w - gap, row_h - gap, stone_tone(rng, -0.05), 6, &rng);
      if (rng.uniform() < 0.09) crack(cr, rng, x + rng.range(10, w * 0.5), y + 8, rng.range(20, 45));
      x += w;
    }
  }
  // Wide plinth course where the wall meets the floor.
  for (double x = kX0 - 30; x < kX1; x += 170) {
    stone_block(cr, x + 2, kFloorY - 24, 166, 24, mix(pal::stone_dk, pal::stone, 0.5), 4);
  }
  // Soft mottling and damp patches over the stone.
  paint_pixels(
      cr, kX0, 0, kX1 - kX0, kFloorY,
      [](double x, double y) {
        const double big = fbm(x * 0.01, y * 0.01, 5, 3);
        const double fine = value_noise(x * 0.06, y * 0.06, 6);
        const double dark = std::clamp((big - 0.52) * 2.2, 0.0, 1.0) * 0.35 + std::max(0.0, fine - 0.55) * 0.25;
        const double light = std::max(0.0, 0.42 - fine) * 0.3;
        if (light > dark) return Rgba{pal::stone_hi.r, pal::stone_hi.g, pal::stone_hi.b, light};
        return Rgba{pal::shadow_deep.r, pal::shadow_deep.g, pal::shadow_deep.b, dark};
      },
      0.5);
}

void moss_tuft(cairo_t* cr, Rng& rng, double x, double y, double w) {
  cairo_new_path(cr);
  cairo_move_to(cr, x - w / 2, y);
  const int bumps = 4;
  for (int i = 0; i < bumps; ++i) {
    const double x0 = x - w / 2 + w * i / bumps, x1 = x0 + w / bumps;
    const double hh = rng.range(3, 7);
    cairo_curve_to(cr, x0, y - hh, x1, y - hh, x1, y);
  }
  cairo_close_path(cr);
  set_linear(cr, 0, y - 7, 0, y, {{0, hex(0x8bbf52)}, {1, pal::moss}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool, 0.7);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void hall_doorway(cairo_t* cr) {
  const double cx = kDoorCx, r = kDoorR;
  // Depth of the passage beyond: everything shrinks toward this point.
  const double vpx = cx, vpy = 476, f = 0.52;
  auto far = [&](double x, double y) { return std::pair{vpx + (x - vpx) * f, vpy + (y - vpy) * f}; };

  cairo_save(cr);
  cairo_new_path(cr);
  doorway_path(cr, cx, r, kSpringY, kFloorY);
  cairo_clip(cr);

  // Passage walls and ceiling.
  set_linear(cr, 0, kSpringY - r, 0, kFloorY, {{0, hex(0x0a0d16)}, {0.6, hex(0x141a28)}, {1, hex(0x1d1a20)}});
  cairo_paint(cr);
  // Stone courses on the passage walls, converging on the far opening.
  set(cr, pal::ink_cool, 0.7);
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 6; ++i) {
    const double y = kSpringY - 20 + i * 28;
    for (int sgn : {-1, 1}) {
      const double x = cx + sgn * r;
      auto [fx, fy] = far(x, y);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, fx, fy);
    }
  }
  for (int i = 1; i < 4; ++i) {  // vertical joints, spaced by depth
    const double t = 1 - (i / 4.0) * (1 - f);
    for (int sgn : {-1, 1}) {
      const double x = vpx + (cx + sgn * r - vpx) * t;
      cairo_move_to(cr, x, vpy + (kSpringY - 30 - vpy) * t);
      cairo_line_to(cr, x, vpy + (kFloorY - vpy) * t);
    }
  }
  cairo_stroke(cr);
  // Passage floor catching the far light.
  {
    auto [fl, fb] = far(cx - r, kFloorY);
    auto [fr, fb2] = far(cx + r, kFloorY);
    cairo_new_path(cr);
    cairo_move_to(cr, cx - r, kFloorY);
    cairo_line_to(cr, fl, fb);
    cairo_line_to(cr, fr, fb2);
    cairo_line_to(cr, cx + r, kFloorY);
    cairo_close_path(cr);
    set_linear(cr, 0, fb, 0, kFloorY, {{0, hex(0x6a4a32)}, {0.3, hex(0x3a2c2a)}, {1, hex(0x1b1a22)}});
    cairo_fill(cr);
    // Steps up to the far room.
    set(cr, pal::ink_cool, 0.55);
    cairo_set_line_width(cr, 2);
    for (int i = 1; i < 4; ++i) {
      const double t = 1 - (i / 4.0) * (1 - f);
      const double y = vpy + (kFloorY - vpy) * t;
      const double hw = r * t;
      cairo_move_to(cr, cx - hw, y);
      cairo_line_to(cr, cx + hw, y);
    }
    cairo_stroke(cr);
  }
  // The warm room beyond.
  {
    const double fy0 = far(cx - r, kFloorY).second;
    const double fsy = far(cx - r, kSpringY).second;
    const double fr = r * f;
    cairo_new_path(cr);
    doorway_path(cr, cx, fr, fsy, fy0);
    set_radial(cr, cx, fy0 - fr * 0.5, 0, fr * 1.6, {{0, kFarLight}, {0.45, kFarMid}, {1, kFarEdge}});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_new_path(cr);
    doorway_path(cr, cx, fr, fsy, fy0);
    cairo_clip(cr);
    // Far wall: small staggered blocks, and a torch of its own.
    set(cr, hex(0x7a3a1c), 0.5);
    cairo_set_line_width(cr, 1.4);
    int course = 0;
    for (double y = fy0 - 14; y > fsy - fr; y -= 16, ++course) {
      cairo_move_to(cr, cx - fr, y);
      cairo_line_to(cr, cx + fr, y);
      for (double x = cx - fr + (course % 2) * 15; x < cx + fr; x += 30) {
        cairo_move_to(cr, x, y);
        cairo_line_to(cr, x, y - 16);
      }
    }
    cairo_stroke(cr);
    light_pool(cr, cx, fsy - fr * 0.35, 60, 50, pal::flame_yellow, 0.5);
    cairo_new_path(cr);
    rounded_rect(cr, cx - 3, fsy - fr * 0.35, 6, 14, 2);
    set(cr, kFarInk);
    cairo_fill(cr);
    draw_flame(cr, cx, fsy - fr * 0.33, 12, 20, 21);
    // Two tiny friends sitting in the far room.
    draw_dragon_silhouette(cr, cx - fr * 0.45, fy0 - 2, 34, true, kFarInk, 0.75);
    draw_dragon_silhouette(cr, cx + fr * 0.5, fy0 - 2, 26, false, kFarInk, 0.6);
    cairo_restore(cr);
    light_pool(cr, cx, fy0 - fr * 0.4, fr * 2.4, fr * 1.8, pal::torch_glow, 0.35);
  }
  // Shadow inside the arch's soffit and under the lintel.
  inner_glow(
      cr, [&](cairo_t* k) { doorway_path(k, cx, r, kSpringY, kFloorY + 40); }, 0, 14, 14, pal::shadow_deep, 0.85);
  cairo_restore(cr);

  // Voussoirs around the arch, keystone at the top.
  const int n = 13;
  const double gap = 0.012;
  for (int i = 0; i < n; ++i) {
    const bool key = i == n / 2;
    const double a0 = M_PI + M_PI * i / n + gap, a1 = M_PI + M_PI * (i + 1) / n - gap;
    const double ri = r - (key ? 6 : 0), ro = r + kRing + (key ? 16 : 0);
    const double ka0 = key ? a0 - 0.03 : a0, ka1 = key ? a1 + 0.03 : a1;
    auto wedge = [=](cairo_t* k) {
      cairo_new_sub_path(k);
      cairo_arc(k, cx, kSpringY, ro, ka0, ka1);
      cairo_arc_negative(k, cx, kSpringY, ri, a1, a0);
      cairo_close_path(k);
    };
    soft_shadow(cr, wedge, 3, 5, 4, pal::shadow_deep, 0.55);
    Rng rng(500 + i);
    const Rgb c = key ? mix(pal::stone, pal::stone_lt, 0.6) : mix(pal::stone, pal::stone_lt, rng.range(0.2, 0.5));
    cairo_new_path(cr);
    wedge(cr);
    set_linear(cr, cx - ro, kSpringY - ro, cx + ro, kSpringY,
               {{0, mix(c, pal::stone_hi, 0.25)}, {1, mix(c, pal::stone_deep, 0.3)}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink_cool, 0.9);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    bevel(cr, wedge, 2.5, 1.6, pal::stone_hi, 0.6, pal::ink_cool, 0.5);
  }
  // Jambs: alternating quoin blocks from springing line to floor.
  for (int sgn : {-1, 1}) {
    double y = kSpringY;
    for (int i = 0; y < kFloorY - 24; ++i) {
      const double bh = std::min(48.0, kFloorY - 24 - y);
      const double bw = (i % 2) ? kRing : kRing + 9;
      const double x = sgn < 0 ? cx - r - bw : cx + r;
      soft_shadow(cr, rounded_rect_shape(x, y + 2, bw, bh - 4, 5), 3, 4, 3, pal::shadow_deep, 0.5);
      Rng rng(700 + i * 2 + (sgn > 0));
      stone_block(cr, x, y + 2, bw, bh - 4, mix(pal::stone, pal::stone_lt, rng.range(0.2, 0.5)), 5);
      cairo_new_path(cr);
      rounded_rect(cr, x, y + 2, bw, bh - 4, 5);
      set(cr, pal::ink_cool, 0.9);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      y += bh;
    }
  }
}

void hall_floor(cairo_t* cr) {
  cairo_save(cr);
  cairo_rectangle(cr, kX0, kFloorY, kX1 - kX0, kH - kFloorY);
  cairo_clip(cr);
  set(cr, pal::mortar);
  cairo_paint(cr);
  // Flagstones receding toward a point above the doorway.
  const double vpx = kDoorCx, vpy = 300;
  const std::vector<double> rows = {kFloorY, 628, 652, 686, 732, 800};
  auto xat = [&](double xb, double y) { return vpx + (xb - vpx) * (y - vpy) / (kH - vpy); };
  Rng rng(2024);
  for (size_t ri = 0; ri + 1 < rows.size(); ++ri) {
    const double y0 = rows[ri], y1 = rows[ri + 1];
    const double off = (ri % 2) ? 0.5 : 0.0;
    for (int k = -9; k <= 9; ++k) {
      const double xb0 = kDoorCx + (k + off - 0.5) * 150, xb1 = xb0 + 150;
      const double g = 2.2;
      cairo_new_path(cr);
      cairo_move_to(cr, xat(xb0, y0) + g, y0 + g * 0.6);
      cairo_line_to(cr, xat(xb1, y0) - g, y0 + g * 0.6);
      cairo_line_to(cr, xat(xb1, y1) - g, y1 - g * 0.6);
      cairo_line_to(cr, xat(xb0, y1) + g, y1 - g * 0.6);
      cairo_close_path(cr);
      const Rgb c = mix(pal::stone_dk, pal::stone, rng.range(0.1, 0.55));
      set_linear(cr, 0, y0, 0, y1, {{0, mix(c, pal::stone_lt, 0.25)}, {1, mix(c, pal::stone_deep, 0.2)}});
      cairo_fill_preserve(cr);
      cairo_path_t* p = cairo_copy_path(cr);
      cairo_new_path(cr);
      // Lit front lip on each flag.
      cairo_save(cr);
      cairo_append_path(cr, p);
      cairo_clip(cr);
      cairo_new_path(cr);
      cairo_move_to(cr, xat(xb0, y0), y0 + 3);
      cairo_line_to(cr, xat(xb1, y0), y0 + 3);
      set(cr, pal::stone_hi, 0.45);
      cairo_set_line_width(cr, 2.5);
      cairo_stroke(cr);
      // A few pits, squashed by the receding floor.
      for (int i = rng.irange(2, 5); i > 0; --i) {
        const double py = rng.range(y0 + 4, y1 - 3);
        const double px = rng.range(xat(xb0, py) + 10, xat(xb1, py) - 10);
        const double pr = rng.range(1.0, 2.2) * (py - vpy) / (kH - vpy);
        cairo_new_path(cr);
        ellipse(cr, px, py, pr * 1.4, pr * 0.7);
        set(cr, pal::ink_cool, 0.5);
        cairo_fill(cr);
      }
      cairo_restore(cr);
      cairo_path_destroy(p);
    }
  }
  paint_pixels(
      cr, kX0, kFloorY, kX1 - kX0, kH - kFloorY,
      [](double x, double y) {
        const double n = fbm(x * 0.02, y * 0.05, 17, 3);
        const double a = std::clamp((n - 0.5) * 0.9, -0.2, 0.3);
        const Rgb c = a > 0 ? pal::shadow_deep : pal::stone_hi;
        return Rgba{c.r, c.g, c.b, std::fabs(a)};
      },
      0.5);
  // Wall's shadow falling onto the floor, and the near edge in darkness.
  set_linear(cr, 0, kFloorY, 0, kH,
             {{0, pal::shadow_deep, 0.75},
              {0.15, pal::shadow_deep, 0.25},
              {0.55, pal::shadow_deep, 0.1},
              {1, pal::shadow_deep, 0.6}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void pillar(cairo_t* cr, double cx) {
  const double x0 = cx - kPillarW / 2, w = kPillarW;
  auto shaft = [=](cairo_t* k) { cairo_rectangle(k, x0, -20, w, kFloorY - 10); };
  soft_shadow(cr, shaft, cx < kW / 2 ? 18 : -6, 0, 12, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  shaft(cr);
  set_linear(cr, x0, 0, x0 + w, 0,
             {{0, pal::stone_dk},
              {0.22, pal::stone_lt},
              {0.4, pal::stone_hi},
              {0.62, pal::stone},
              {0.88, pal::stone_deep},
              {1, pal::shadow_deep}});
  cairo_fill(cr);
  // Drum joints.
  for (double y = 30; y < kFloorY - 40; y += 112) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + w * 0.3, y + 7, x0 + w * 0.7, y + 7, x0 + w, y);
    set(cr, pal::ink_cool, 0.9);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    cairo_move_to(cr, x0 + 4, y + 4);
    cairo_curve_to(cr, x0 + w * 0.3, y + 10, x0 + w * 0.7, y + 10, x0 + w - 4, y + 4);
    set(cr, pal::stone_hi, 0.35);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
  cairo_save(cr);
  cairo_new_path(cr);
  shaft(cr);
  cairo_clip(cr);
  grain(cr, x0, 0, w, kFloorY, 33 + int(cx), 0.12, 1.0);
  // Fluting.
  for (int i = 1; i < 5; ++i) {
    const double x = x0 + w * i / 5.0;
    set(cr, pal::ink_cool, 0.22);
    cairo_set_line_width(cr, 3);
    cairo_move_to(cr, x, -20);
    cairo_line_to(cr, x, kFloorY);
    cairo_stroke(cr);
    set(cr, pal::stone_hi, 0.12);
    cairo_set_line_width(cr, 1.5);
    cairo_move_to(cr, x + 2.5, -20);
    cairo_line_to(cr, x + 2.5, kFloorY);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  shaft(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Base: mouldings stepping out to a square plinth.
  struct Tier {
    double y, h, over;
  };
  for (const Tier& t : {Tier{kFloorY - 48, 16, 8}, Tier{kFloorY - 34, 18, 14}, Tier{kFloorY - 18, 30, 18}}) {
    const Shape s = rounded_rect_shape(x0 - t.over, t.y, w + 2 * t.over, t.h, 5);
    soft_shadow(cr, s, 2, 4, 3, pal::shadow_deep, 0.6);
    cairo_new_path(cr);
    s(cr);
    set_linear(cr, x0 - t.over, 0, x0 + w + t.over, 0,
               {{0, pal::stone}, {0.3, pal::stone_hi}, {0.7, pal::stone_dk}, {1, pal::stone_deep}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 2.5);
    cairo_stroke(cr);
    bevel(cr, s, 2, 1.5, pal::stone_hi, 0.5, pal::ink_cool, 0.5);
  }
}

// Light of the hall falling on a figure drawn at its place in the hall: the
// same ambient dark and torchlight the picture has, kept to the figure's
// own pixels (ATOP), so a figure drawn over the hall looks lit like it.
void hall_light_on_figure(cairo_t* cr) {
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  set(cr, hex(0x101830), 0.32);
  cairo_paint(cr);
  set_radial(cr, kW / 2, kH * 0.55, kH * 0.35, kW * 0.78, {{0, pal::shadow_deep, 0}, {1, pal::shadow_deep, 0.6}});
  cairo_paint(cr);
  for (double tx : {kTorchL, kTorchR}) {
    light_pool(cr, tx, kTorchY - 70, 330, 310, pal::torch_light, 0.3, CAIRO_OPERATOR_ATOP);
    light_pool(cr, tx, kFloorY + 40, 280, 90, pal::torch_light, 0.25, CAIRO_OPERATOR_ATOP);
  }
  cairo_restore(cr);
}

void outer_pillar_and_banner(cairo_t* cr, double cx, uint32_t seed) {
  pillar(cr, cx);
  draw_banner(cr, cx, 40, 82, 250, pal::cloth, pal::cloth_dk, seed);
}

void draw_gamestart_bg(cairo_t* cr, int) {
  cairo_translate(cr, kSide, 0);
  hall_wall(cr);
  {
    Rng rng(31);
    for (int i = 0; i < 15; ++i) {
      const double x = rng.range(kX0 + 40, kX1 - 40);
      if (std::fabs(x - kDoorCx) < kDoorR + 60) continue;
      moss_tuft(cr, rng, x, kFloorY - 24, rng.range(16, 34));
    }
  }
  hall_doorway(cr);
  hall_floor(cr);
  // Wide displays see a second pair of pillars out in the dark.
  outer_pillar_and_banner(cr, kX0 + 62, 3);
  outer_pillar_and_banner(cr, kX1 - 62, 4);
  pillar(cr, kPillarL);
  pillar(cr, kPillarR);

  // Chains slung between wall anchors beside the pillars.
  for (int sgn : {-1, 1}) {
    const double xa = kW / 2 + sgn * (kW / 2 - 114), xb = kW / 2 + sgn * (kW / 2 - 178);
    draw_chain(cr, xa, 318, xb, 306, 26, 12);
    draw_wall_ring(cr, xa, 318, 11);
    draw_wall_ring(cr, xb, 306, 11);
    const double xo = kW / 2 + sgn * (kW / 2 + 40), xp = kW / 2 + sgn * (kW / 2 + 106);
    draw_chain(cr, xo, 312, xp, 300, 26, 12);
    draw_wall_ring(cr, xo, 312, 11);
    draw_wall_ring(cr, xp, 300, 11);
  }

  draw_banner(cr, kPillarL, 40, 82, 250, pal::cloth, pal::cloth_dk, 1);
  draw_banner(cr, kPillarR, 40, 82, 250, pal::cloth, pal::cloth_dk, 2);

  // Ambient dark: the vault above and the corners fall into shadow so the
  // logo and the torchlight carry the picture. The figures on the floor are
  // separate pictures, lit the same way (hall_light_on_figure).
  set(cr, hex(0x101830), 0.32);
  cairo_paint(cr);
  set_linear(cr, 0, 0, 0, 330, {{0, pal::shadow_deep, 0.75}, {0.55, pal::shadow_deep, 0.32}, {1, pal::shadow_deep, 0}});
  cairo_paint(cr);
  set_radial(cr, kW / 2, kH * 0.55, kH * 0.35, kW * 0.78, {{0, pal::shadow_deep, 0}, {1, pal::shadow_deep, 0.6}});
  cairo_paint(cr);

  // Torchlight; the flames themselves, their glow and embers move, and are
  // drawn over the picture by the game.
  for (double tx : {kTorchL, kTorchR}) {
    light_pool(cr, tx, kTorchY - 70, 330, 310, pal::torch_light, 0.34, CAIRO_OPERATOR_ADD);
    light_pool(cr, tx, kTorchY - 80, 150, 150, pal::flame_yellow, 0.2, CAIRO_OPERATOR_ADD);
    light_pool(cr, tx, kFloorY + 40, 280, 90, pal::torch_light, 0.28, CAIRO_OPERATOR_ADD);
  }
  for (double tx : {kTorchL, kTorchR}) draw_wall_sconce(cr, tx, kTorchY, kTorchScale);
}

// ---------------------------------------------------------------------------
// The moving pieces of the start screen
// ---------------------------------------------------------------------------

// A torch flame, 12 frames of one seamless flicker; origin at its base.
constexpr int kFlameW = 64, kFlameH = 104, kFlameOx = 32, kFlameOy = 94;
void draw_torch_flame(cairo_t* cr, int f) {
  const double a = 2 * M_PI * f / 12;
  FlameShape shape;
  shape.sway = 0.09 * std::sin(a) + 0.05 * std::sin(2 * a + 1.1);
  shape.left = 0.57 + 0.08 * std::sin(a + 2.0) + 0.03 * std::sin(3 * a);
  shape.right = 0.52 + 0.08 * std::sin(2 * a + 0.4);
  shape.left_sway = -0.3 + 0.06 * std::sin(a + 0.7);
  shape.right_sway = 0.28 + 0.06 * std::sin(2 * a + 2.3);
  const double h = kSconceFlameH * kTorchScale * (1 + 0.06 * std::sin(2 * a + 0.5) + 0.03 * std::sin(3 * a + 1));
  const double w = kSconceFlameW * kTorchScale * (1 - 0.03 * std::sin(2 * a + 0.5));
  draw_flame(cr, kFlameOx, kFlameOy, w, h, shape);
}

// The glow around a flame, drawn over it at a flickering opacity.
constexpr int kGlowW = 160, kGlowH = 180, kGlowOx = 80, kGlowOy = 126;
void draw_torch_glow(cairo_t* cr, int) {
  light_pool(cr, kGlowOx, kGlowOy - 40, 70, 80, pal::flame_yellow, 0.45);
  light_pool(cr, kGlowOx, kGlowOy - 40, 78, 86, pal::flame_orange, 0.12);
}

// An ember rising from a flame; the game twinkles it.
constexpr int kEmberS = 16;
void draw_ember(cairo_t* cr, int) {
  const double c = kEmberS / 2.0;
  light_pool(cr, c, c, 7, 7, pal::flame_orange, 0.7);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 2.1, 0, 2 * M_PI);
  set(cr, pal::flame_yellow, 0.95);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c - 0.5, c - 0.6, 0.9, 0, 2 * M_PI);
  set(cr, {1, 1, 0.92});
  cairo_fill(cr);
}

// A glint on gold.
constexpr int kGlintS = 28;
void draw_glint(cairo_t* cr, int) {
  const double c = kGlintS / 2.0;
  light_pool(cr, c, c, 9, 9, pal::gold_hi, 0.55);
  sparkle(cr, c, c, 12, 1);
}

// One "z" of a sleeping dragon; the game lets them rise, grow and fade.
constexpr int kZW = 36, kZH = 40, kZOx = 18, kZOy = 20;
void draw_sleep_z(cairo_t* cr, int) {
  use_font(cr, kDisplayFont, 27);
  cairo_text_extents_t ex;
  cairo_text_extents(cr, "z", &ex);
  cairo_new_path(cr);
  cairo_move_to(cr, kZOx - ex.x_bearing - ex.width / 2, kZOy - ex.y_bearing - ex.height / 2);
  cairo_text_path(cr, "z");
  set(cr, pal::ink, 0.9);
  cairo_set_line_width(cr, 4);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set(cr, pal::parch_hi);
  cairo_fill(cr);
}

// The awake dragon on the floor, eyes open and (frame 1) blinking; origin
// at its feet, where it sits in the hall.
constexpr double kFriendX = 196, kFriendY = 730;
constexpr int kFriendW = 176, kFriendH = 178, kFriendOx = 92, kFriendOy = 138;
void draw_friend(cairo_t* cr, int f) {
  cairo_translate(cr, kFriendOx - kFriendX, kFriendOy - kFriendY);
  cairo_push_group(cr);
  soft_shadow(cr, ellipse_shape(190, 728, 58, 12), 0, 0, 6, pal::shadow_deep, 0.8);
  DragonLook look;
  look.eyes_closed = f == 1;
  draw_dragon(cr, kFriendX, kFriendY, 122, look);
  hall_light_on_figure(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// The hoard: a coin pile with a dragon asleep on it; origin at the pile's
// base centre, where it lies in the hall.
constexpr double kHoardX = 846, kHoardY = 742;
constexpr int kHoardW = 260, kHoardH = 200, kHoardOx = 130, kHoardOy = 160;
void draw_hoard(cairo_t* cr, int) {
  cairo_translate(cr, kHoardOx - kHoardX, kHoardOy - kHoardY);
  cairo_push_group(cr);
  draw_coin_pile(cr, kHoardX, kHoardY, 176, 66, 9);
  DragonLook look;
  look.facing_right = false;
  look.eyes_closed = true;
  draw_dragon(cr, 850, 696, 100, look);
  draw_coin(cr, 826, 702, 11, 0.45);
  draw_coin(cr, 868, 706, 10, 0.4);
  hall_light_on_figure(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// ---------------------------------------------------------------------------
// Logo
// ---------------------------------------------------------------------------

constexpr double kLogoW = 720, kLogoH = 250;

// One letter of the word, its outline kept in its own upright coordinates
// (origin on the baseline, left edge) so gradients and gloss can follow it.
struct LogoLetter {
  cairo_path_t* path = nullptr;
  double adv = 0, x = 0, y = 0, angle = 0, scale = 1;
};

void letter_transform(cairo_t* cr, const LogoLetter& l) {
  cairo_translate(cr, l.x, l.y);
  cairo_rotate(cr, l.angle);
  cairo_scale(cr, l.scale, l.scale);
}

struct LogoLayout {
  std::vector<LogoLetter> letters;
  double size = 0, cap = 0, xh = 0;
  int dotless_i = 1;  // index of the letter whose dot is a flame
  LogoLayout() = default;
  LogoLayout(const LogoLayout&) = delete;
  LogoLayout& operator=(const LogoLayout&) = delete;
  ~LogoLayout() {
    for (LogoLetter& l : letters) cairo_path_destroy(l.path);
  }
};

// Stroke widths of the logo: `fat` thickens the face, `rim` is the dark outline.
constexpr double kLogoFat = 4, kLogoRim = 8, kLogoDepth = 11;

void layout_logo(cairo_t* cr, LogoLayout& lo) {
  const char* glyphs[] = {"C", "\u0131", "n", "d", "e", "r", "m", "o", "o", "r"};
  cairo_save(cr);
  // Size the word so it, its rim and its shadow fit the frame.
  const double ref = 100;
  use_font(cr, kDisplayFont, ref);
  double ref_total = 0;
  cairo_text_extents_t ex;
  for (const char* g : glyphs) {
    cairo_text_extents(cr, g, &ex);
    ref_total += ex.x_advance * (g[0] == 'C' ? 1.1 : 1.0);
  }
  const double track_em = -0.03;
  const double avail = kLogoW - 2 * (kLogoFat / 2 + kLogoRim + 10);
  const double size = ref * avail / (ref_total + track_em * ref * 10);
  cairo_set_font_size(cr, size);
  cairo_text_extents(cr, "H", &ex);
  lo.cap = -ex.y_bearing;
  cairo_text_extents(cr, "x", &ex);
  lo.xh = -ex.y_bearing;
  lo.size = size;
  double total = 0;
  for (const char* g : glyphs) {
    LogoLetter l;
    l.scale = (g[0] == 'C') ? 1.1 : 1.0;
    cairo_text_extents(cr, g, &ex);
    l.adv = ex.x_advance * l.scale + track_em * size;
    cairo_new_path(cr);
    cairo_move_to(cr, 0, 0);
    cairo_text_path(cr, g);
    l.path = cairo_copy_path(cr);
    cairo_new_path(cr);
    total += l.adv;
    lo.letters.push_back(l);
  }
  cairo_restore(cr);
  // Lay the word on a gentle arch with a playful bounce.
  const double base = kLogoH - kLogoDepth - kLogoRim - 42, arch = 20;
  double x = kLogoW / 2 - total / 2;
  for (size_t i = 0; i < lo.letters.size(); ++i) {
    LogoLetter& l = lo.letters[i];
    const double u = (x + l.adv / 2 - kLogoW / 2) / (total / 2);  // -1..1
    const double bounce = (i % 2 ? -1.0 : 1.0) * 2.5;
    l.y = base - arch * (1 - u * u) + bounce;
    l.angle = std::atan(2 * arch * u / (total / 2)) * 0.9 + (i % 2 ? -1 : 1) * 0.025;
    l.x = x;
    x += l.adv;
  }
}

void logo_word_path(cairo_t* cr, const LogoLayout& lo) {
  for (const LogoLetter& l : lo.letters) {
    cairo_save(cr);
    letter_transform(cr, l);
    cairo_append_path(cr, l.path);
    cairo_restore(cr);
  }
}

void fat_paint(cairo_t* cr, double width) {
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_fill_preserve(cr);
  cairo_stroke(cr);
}

// Flame standing where the i's dot would be, in that letter's coordinates.
struct LogoFlame {
  double cx, base, w, h;
};
LogoFlame logo_flame(const LogoLayout& lo) {
  const LogoLetter& l = lo.letters[lo.dotless_i];
  return {l.adv / 2 - lo.size * 0.02, -lo.xh - lo.size * 0.1, lo.size * 0.3, lo.size * 0.5};
}

void in_letter(cairo_t* cr, const LogoLetter& l, const std::function<void()>& f) {
  cairo_save(cr);
  letter_transform(cr, l);
  f();
  cairo_restore(cr);
}

// Dragon with a thick outer rim like the lettering, so it reads as part of the logo.
void sticker_dragon(cairo_t* cr, double x, double feet_y, double h, bool facing_right, double rim) {
  // Keep the silhouette group no bigger than the dragon; it is composited many times.
  cairo_save(cr);
  cairo_rectangle(cr, x - h * 0.85, feet_y - h * 1.2, h * 1.7, h * 1.35);
  cairo_clip(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  draw_dragon_silhouette(cr, x, feet_y, h, facing_right, pal::ink, 1);
  cairo_pattern_t* sil = cairo_pop_group(cr);
  cairo_restore(cr);
  const double r = rim * 0.75;
  const Ink dilated = [&](cairo_t* k) {
    for (int i = 0; i < 24; ++i) {
      const double a = 2 * M_PI * i / 24;
      cairo_save(k);
      cairo_translate(k, std::cos(a) * r, std::sin(a) * r);
      cairo_mask(k, sil);
      cairo_restore(k);
    }
  };
  soft_shadow_ink(cr, dilated, 2, 7, 4, pal::ink, 0.55);
  set(cr, pal::ink);
  dilated(cr);
  cairo_pattern_destroy(sil);
  DragonLook look;
  look.facing_right = facing_right;
  draw_dragon(cr, x, feet_y, h, look);
}

void draw_logo(cairo_t* cr, int) {
  LogoLayout lo;
  layout_logo(cr, lo);
  const double fat = kLogoFat, rim = kLogoRim, depth = kLogoDepth;
  const LogoFlame fl = logo_flame(lo);
  const LogoLetter& il = lo.letters[lo.dotless_i];
  const Ink face = [&](cairo_t* k) {
    cairo_new_path(k);
    logo_word_path(k, lo);
    fat_paint(k, fat);
  };
  auto word_and_flame = [&](cairo_t* k, double extra) {
    cairo_new_path(k);
    logo_word_path(k, lo);
    fat_paint(k, fat + extra);
    in_letter(k, il, [&] {
      cairo_new_path(k);
      flame_outline_path(k, fl.cx, fl.base, fl.w, fl.h, 5);
      fat_paint(k, extra);
    });
  };

  // Faint heat haze around the word, then its shadow.
  soft_shadow_ink(
      cr, [&](cairo_t* k) { word_and_flame(k, 2 * rim); }, 0, 4, 12, pal::flame_orange, 0.35);
  soft_shadow_ink(
      cr,
      [&](cairo_t* k) {
        for (double d = 0; d <= depth; d += 2) {
          cairo_save(k);
          cairo_translate(k, 0, d);
          word_and_flame(k, 2 * rim);
          cairo_restore(k);
        }
      },
      2, 8, 5, pal::ink, 0.65);

  // Thick dark rim around word, flame and extrusion together.
  set(cr, pal::ink);
  for (double d = 0; d <= depth; d += 1) {
    cairo_save(cr);
    cairo_translate(cr, 0, d);
    word_and_flame(cr, 2 * rim);
    cairo_restore(cr);
  }
  // Extruded side, dark ember, lit a little at the top.
  for (double d = depth; d >= 1; d -= 1) {
    cairo_save(cr);
    cairo_translate(cr, 0, d);
    set(cr, mix(hex(0xc0401a), pal::ember_dk, d / depth));
    cairo_new_path(cr);
    logo_word_path(cr, lo);
    fat_paint(cr, fat);
    cairo_restore(cr);
  }

  // Face: fiery gradient, per letter so each glows from its own top.
  for (const LogoLetter& l : lo.letters) {
    in_letter(cr, l, [&] {
      cairo_new_path(cr);
      cairo_append_path(cr, l.path);
      set_linear(cr, 0, -lo.cap - fat / 2, 0, fat / 2,
                 {{0, hex(0xfff0a0)},
                  {0.22, pal::gold_lt},
                  {0.5, hex(0xffa022)},
                  {0.8, pal::flame_orange},
                  {1, pal::flame_red}});
      fat_paint(cr, fat);
    });
  }
  bevel_ink(cr, face, 3.0, 1.8, pal::gold_hi, 0.85, pal::ember_dk, 0.75);

  // Gloss on the upper part of each letter.
  paint_inside(cr, face, [&](cairo_t* k) {
    for (const LogoLetter& l : lo.letters) {
      in_letter(k, l, [&] {
        cairo_new_path(k);
        const double top = -lo.cap - 20, cut = -lo.xh * 0.58;
        cairo_move_to(k, -20, top);
        cairo_line_to(k, l.adv + 20, top);
        cairo_line_to(k, l.adv + 20, cut - 2);
        cairo_curve_to(k, l.adv * 0.6, cut + 4, l.adv * 0.3, cut - 6, -20, cut);
        cairo_close_path(k);
        set_linear(k, 0, -lo.cap, 0, cut, {{0, {1, 1, 1}, 0.4}, {1, {1, 1, 1}, 0.06}});
        cairo_fill(k);
      });
    }
  });

  // The i's dot is a little flame.
  in_letter(cr, il, [&] { draw_flame(cr, fl.cx, fl.base, fl.w, fl.h, 5); });

  // A little dragon sitting on the "oo", admiring the flame.
  {
    const LogoLetter& o = lo.letters[8];
    const double h = lo.size * 0.78;
    in_letter(cr, o, [&] {
      const double fx = o.adv * 0.25, fy = -lo.xh - fat / 2 + h * 0.05;
      sticker_dragon(cr, fx, fy, h, false, rim);
    });
  }

  // Glints.
  sparkle(cr, lo.letters[0].x + lo.size * 0.12, lo.letters[0].y - lo.cap * 0.8, 10, 0.95);
  sparkle(cr, lo.letters[7].x + lo.size * 0.12, lo.letters[7].y - lo.xh * 0.8, 7, 0.9);
}

// ---------------------------------------------------------------------------
// Buttons and the quit dialog
// ---------------------------------------------------------------------------

void draw_start_button(cairo_t* cr, int frame) { draw_glossy_button(cr, 300, 110, kGoButton, frame == 1); }
void draw_quit_yes(cairo_t* cr, int frame) { draw_glossy_button(cr, 240, 86, kStopButton, frame == 1); }
void draw_quit_no(cairo_t* cr, int frame) { draw_glossy_button(cr, 240, 86, kGoButton, frame == 1); }

// Gold strap the dialog buttons hang from; its lower end disappears behind them.
void button_strap(cairo_t* cr, double cx, double top, double len) {
  const Shape strap = rounded_rect_shape(cx - 8, top, 16, len, 5);
  soft_shadow(cr, strap, 1.5, 3, 2, pal::shadow_deep, 0.6);
  cairo_new_path(cr);
  strap(cr);
  set_linear(cr, cx - 8, 0, cx + 8, 0, {{0, pal::gold_dk}, {0.3, pal::gold_hi}, {0.6, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  rivet(cr, cx, top + 7, 3.6);
}

void panel_crest(cairo_t* cr, double cx, double cy) {
  const Shape plate = ellipse_shape(cx, cy, 30, 21);
  soft_shadow(cr, plate, 2, 4, 3, pal::shadow_deep, 0.7);
  cairo_new_path(cr);
  plate(cr);
  set_linear(cr, 0, cy - 21, 0, cy + 21, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  const Shape enamel = ellipse_shape(cx, cy, 22, 14.5);
  cairo_new_path(cr);
  enamel(cr);
  set_radial(cr, cx, cy - 4, 2, 24, {{0, pal::stop}, {1, pal::cloth_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  inner_glow(cr, enamel, 2, 3, 2, pal::ink, 0.5);
  cairo_new_path(cr);
  flame_outline_path(cr, cx, cy + 11, 16, 22, 12);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 3);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  draw_flame(cr, cx, cy + 11, 16, 22, 12);
}

void draw_quit_panel(cairo_t* cr, int) {
  const Rect outer{6, 4, 458, 212};
  const Rect sheet{30, 28, 410, 128};
  draw_wood_frame(cr, outer, 24, sheet, 77);
  // Straps carry the Quit / Continue buttons below (they sit at y 175).
  for (double x : {50.0, 180.0, 288.0, 420.0}) button_strap(cr, x, sheet.y + sheet.h - 6, 40);
  const double c = 10, size = 46;
  gold_corner(cr, outer.x + c, outer.y + c, 1, 1, size);
  gold_corner(cr, outer.x + outer.w - c, outer.y + c, -1, 1, size);
  // The lower corners hide behind the buttons; studs are enough there.
  rivet(cr, outer.x + 16, outer.y + outer.h - 14, 4.5);
  rivet(cr, outer.x + outer.w - 16, outer.y + outer.h - 14, 4.5);
  rivet(cr, outer.x + outer.w / 2, outer.y + outer.h - 14, 4.5);
  panel_crest(cr, outer.x + outer.w / 2, outer.y + 13);
}

const RegisterArt reg_bg{{"spr_bg_gamestart", 1, int(kX1 - kX0), int(kH), 0, 0, draw_gamestart_bg}};
const RegisterArt reg_flame{{"spr_gamestart_flame", 12, kFlameW, kFlameH, kFlameOx, kFlameOy, draw_torch_flame}};
const RegisterArt reg_glow{{"spr_gamestart_glow", 1, kGlowW, kGlowH, kGlowOx, kGlowOy, draw_torch_glow}};
const RegisterArt reg_ember{{"spr_gamestart_ember", 1, kEmberS, kEmberS, kEmberS / 2, kEmberS / 2, draw_ember}};
const RegisterArt reg_glint{{"spr_gamestart_glint", 1, kGlintS, kGlintS, kGlintS / 2, kGlintS / 2, draw_glint}};
const RegisterArt reg_z{{"spr_gamestart_z", 1, kZW, kZH, kZOx, kZOy, draw_sleep_z}};
const RegisterArt reg_friend{{"spr_gamestart_dragon", 2, kFriendW, kFriendH, kFriendOx, kFriendOy, draw_friend}};
const RegisterArt reg_hoard{{"spr_gamestart_hoard", 1, kHoardW, kHoardH, kHoardOx, kHoardOy, draw_hoard}};
const RegisterArt reg_logo{{"spr_logo", 1, int(kLogoW), int(kLogoH), int(kLogoW) / 2, 0, draw_logo}};
const RegisterArt reg_start{{"spr_startgame", 2, 300, 110, 150, 55, draw_start_button}};
const RegisterArt reg_quit{{"spr_quit_confirm", 1, 470, 230, 235, 115, draw_quit_panel}};
const RegisterArt reg_yes{{"spr_quit_confirm_yes", 2, 240, 86, 0, 0, draw_quit_yes}};
const RegisterArt reg_no{{"spr_quit_confirm_no", 2, 240, 86, 0, 0, draw_quit_no}};

}  // namespace
}  // namespace artgen
