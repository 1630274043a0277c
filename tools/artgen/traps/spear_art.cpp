// Spear traps and spikes. The spear trap is an iron post bolted to the wall
// with a lamp on top and a gear that cocks the spear; the lamp tells its
// state: a dull ember at rest, warming while it makes ready, hot red while it
// holds before the thrust and while the spear is out. The frame is the
// cycle position (0 rest, 1-9 cocking, 10 the hold, 11 thrust, 12 out, 13-14
// back). Both kinds are lit from the top left, the right one is not a mirror
// image. Spikes: a row of steel spikes on an iron sill over a red haze that
// keeps the whole strip solid, so a shielded dragon walks the tips evenly.
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "registry.h"

namespace artgen {
namespace {

constexpr int kW = 75, kH = 75, kFrames = 15;
constexpr double kFace = 23;  // the post's front, from the wall side
constexpr double kLine = 65;  // the spear's height
constexpr double kHead = 21;  // spearhead length
constexpr double kLampY = 16.5, kGearY = 37;
constexpr double kPostX = 12;  // the post's middle, from the wall side

// How far the spear is out, per frame: 0 the tip at the post's front, 1 at
// full reach; below 0 it is drawn back into the post.
constexpr double kOut[kFrames] = {0.14,  0.1,   0.05,  0,    -0.05, -0.1, -0.14, -0.18,
                                  -0.22, -0.25, -0.28, 0.64, 1.0,   0.66, 0.33};

// How hot the lamp glows, per frame (0 dull ember, over 0.9 hot red: the
// hold and the thrust).
constexpr double kHeat[kFrames] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.88, 1.0, 1.0, 1.0, 0.6, 0.3};

// Positions measured from the wall side, turned into the art's x.
struct Side {
  int dir;  // 1 mounted on the left, thrusting right; 2 the other way
  double x(double from_wall) const { return dir == 1 ? from_wall : kW - from_wall; }
  // A box given from the wall side.
  void rect(cairo_t* cr, double a, double y, double b, double h, double r) const {
    const double x0 = std::min(x(a), x(b));
    rounded_rect(cr, x0, y, std::abs(x(b) - x(a)), h, r);
  }
  // Where the spear tip reaches when fully out: the right kind's zone lies
  // further from its wall.
  double reach() const { return dir == 1 ? 60 : 63; }
};

void lamp(cairo_t* cr, double cx, double cy, double heat, bool cold) {
  // Halo first, so the bezel sits on it: only once the trap is about to
  // strike does the lamp light the wall around it.
  if (!cold && heat > 0.9) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 14, 0, 2 * M_PI);
    set_radial(cr, cx, cy, 4, 14, {{0, pal::flame_yellow, 0.9}, {0.35, pal::flame_red, 0.6}, {1, pal::flame_red, 0}});
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 7.4, 0, 2 * M_PI);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 6.6, 0, 2 * M_PI);
  set_linear(cr, cx - 5, cy - 5, cx + 5, cy + 5, {{0, pal::gold_lt}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 5.0, 0, 2 * M_PI);
  if (cold) {
    set_radial2(cr, cx - 1.5, cy - 1.5, 0.5, cx, cy, 5.2,
                {{0, hex(0x9fb6d6)}, {0.5, hex(0x3d5676)}, {1, hex(0x1a2436)}});
  } else if (heat > 0.9) {
    // Hot: a white core in bright red.
    set_radial2(cr, cx - 0.8, cy - 0.8, 0.3, cx, cy, 5.2,
                {{0, pal::flame_core}, {0.35, pal::flame_yellow}, {0.6, hex(0xff3a1a)}, {1, pal::stop_dk}});
  } else {
    // Resting dull ember, warming to amber while it makes ready.
    const Rgb c = mix(hex(0x4a1208), pal::flame_orange, heat / 0.9);
    set_radial2(cr, cx - 1, cy - 1, 0.3, cx, cy, 5.2,
                {{0, mix(c, pal::flame_yellow, heat * 0.6)}, {0.6, c}, {1, mix(c, pal::ember_dk, 0.7)}});
  }
  cairo_fill(cr);
  // Glass glint from the top left.
  cairo_new_path(cr);
  ellipse(cr, cx - 2.0, cy - 2.2, 1.7, 1.1);
  set(cr, {1, 1, 1}, cold ? 0.55 : 0.7);
  cairo_fill(cr);
}

void gear(cairo_t* cr, double cx, double cy, double turn) {
  constexpr int kTeeth = 8;
  cairo_new_path(cr);
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double a0 = turn + M_PI * i / kTeeth, a1 = turn + M_PI * (i + 1) / kTeeth;
    cairo_arc(cr, cx, cy, i % 2 == 0 ? 7.2 : 5.4, a0, a1);
  }
  cairo_close_path(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_linear(cr, cx - 7, cy - 7, cx + 7, cy + 7, {{0, pal::gold_lt}, {0.55, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 2.4, 0, 2 * M_PI);
  set(cr, pal::iron_dk);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cx - 0.5, cy - 0.5, 1.0, 0, 2 * M_PI);
  set(cr, pal::iron_hi);
  cairo_fill(cr);
}

// The spear, tip at `tip` (from the wall side).
void spear(cairo_t* cr, const Side& s, double tip, bool streaks, bool glint) {
  const double base = tip - kHead;
  // Shaft: ash wood, lit on top.
  const double tail = kFace - 30;
  cairo_new_path(cr);
  s.rect(cr, tail, kLine - 3.2, base + 2, 6.4, 1.6);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, kLine - 3.2, 0, kLine + 3.2, {{0, pal::wood_hi}, {0.45, pal::wood_lt}, {1, pal::wood_dk}});
  cairo_fill(cr);
  // Speed streaks along the way the head came.
  if (streaks) {
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) {
      const double yy = kLine + (i == 0 ? -9.5 : 9.5);
      cairo_new_path(cr);
      cairo_move_to(cr, s.x(base + 2), yy);
      cairo_line_to(cr, s.x(kFace + 7), yy);
      cairo_set_line_width(cr, 1.8);
      set(cr, {1, 1, 1}, 0.7);
      cairo_stroke(cr);
    }
  }
  // Leaf-shaped steel head with a socket.
  constexpr double kHalf = 8.6;
  const Shape head = [&](cairo_t* q) {
    cairo_move_to(q, s.x(tip), kLine);
    cairo_curve_to(q, s.x(tip - 6), kLine - 3, s.x(base + 5), kLine - kHalf - 0.8, s.x(base + 1), kLine - kHalf);
    cairo_line_to(q, s.x(base + 1), kLine + kHalf);
    cairo_curve_to(q, s.x(base + 5), kLine + kHalf + 0.8, s.x(tip - 6), kLine + 3, s.x(tip), kLine);
    cairo_close_path(q);
  };
  cairo_new_path(cr);
  head(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 2.2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, kLine - kHalf, 0, kLine + kHalf,
             {{0, hex(0xf6f9ff)}, {0.45, pal::stone_hi}, {0.55, pal::stone_lt}, {1, pal::stone_deep}});
  cairo_fill(cr);
  // Ridge down the blade, and a hot red edge along the cutting rim.
  cairo_new_path(cr);
  cairo_move_to(cr, s.x(base + 1.5), kLine + 0.3);
  cairo_line_to(cr, s.x(tip - 2.5), kLine + 0.1);
  set(cr, pal::stone_deep, 0.6);
  cairo_set_line_width(cr, 1.0);
  cairo_stroke(cr);
  cairo_save(cr);
  clip_shape(cr, head);
  cairo_new_path(cr);
  head(cr);
  set(cr, pal::flame_red, 0.85);
  cairo_set_line_width(cr, 2.6);
  cairo_stroke(cr);
  cairo_restore(cr);
  // Socket collar.
  cairo_new_path(cr);
  s.rect(cr, base - 3.5, kLine - 4.6, base + 1.5, 9.2, 1.4);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, kLine - 4.6, 0, kLine + 4.6, {{0, pal::gold_lt}, {0.5, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
  if (glint) {
    const double gx = s.x(tip - 2), gy = kLine - 1.5;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 4; ++i) {
      const double a = i * M_PI / 2, r = i % 2 == 0 ? 8 : 5.5;
      cairo_new_path(cr);
      cairo_move_to(cr, gx - r * std::cos(a), gy - r * std::sin(a));
      cairo_line_to(cr, gx + r * std::cos(a), gy + r * std::sin(a));
      set(cr, pal::flame_core, 0.95);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
    }
    cairo_new_path(cr);
    cairo_arc(cr, gx, gy, 1.5, 0, 2 * M_PI);
    set(cr, {1, 1, 1});
    cairo_fill(cr);
  }
}

// The post: red-painted iron with a spiked crown, the lamp, the gear that
// winds the spear back, a hazard band and the muzzle the spear comes out of.
void post(cairo_t* cr, const Side& s, int f) {
  const double heat = kHeat[f];
  const double x0 = std::min(s.x(1), s.x(kFace)), pw = kFace - 1;
  // Soft shadow on the wall behind, down and to the right.
  soft_shadow(
      cr, [&](cairo_t* q) { s.rect(q, 1, 7, kFace, 67, 4); }, 2.5, 2.5, 2.5, pal::shadow_deep, 0.6);
  // Crown of three spikes on top.
  for (int i = 0; i < 3; ++i) {
    const double cx = x0 + pw * (i + 1) / 4.0, h = i == 1 ? 8 : 6;
    const Shape spike = [=](cairo_t* q) {
      cairo_move_to(q, cx - 3.4, 9);
      cairo_line_to(q, cx, 9 - h);
      cairo_line_to(q, cx + 3.4, 9);
      cairo_close_path(q);
    };
    cairo_new_path(cr);
    spike(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    set_linear(cr, cx - 3.4, 0, cx + 3.4, 0,
               {{0, pal::stone_hi}, {0.5, pal::stone_lt}, {0.51, pal::stone_dk}, {1, pal::stone_deep}});
    cairo_fill(cr);
  }
  // The body.
  const Shape body = [&](cairo_t* q) { s.rect(q, 1, 7, kFace, 67, 4); };
  cairo_new_path(cr);
  body(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  cairo_save(cr);
  clip_shape(cr, body);
  set_linear(cr, x0, 7, x0 + pw, 74, {{0, pal::stop_hi}, {0.25, pal::stop}, {0.7, pal::stop_dk}, {1, pal::stop_deep}});
  cairo_paint(cr);
  grain(cr, x0, 7, pw, 67, 71u + uint32_t(s.dir), 0.07);
  // Iron panel behind the lamp and the gear.
  cairo_new_path(cr);
  rounded_rect(cr, x0 + 3, 8.8, pw - 6, 38.7, 3);
  set_linear(cr, x0, 10, x0 + pw, 48, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool, 0.9);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Hazard band: yellow and dark stripes.
  cairo_rectangle(cr, x0, 50, pw, 6);
  cairo_clip(cr);
  set(cr, pal::ink_cool);
  cairo_paint(cr);
  for (int i = -2; i < 7; ++i) {
    cairo_new_path(cr);
    const double sx = x0 + i * 5.5;
    cairo_move_to(cr, sx, 56);
    cairo_line_to(cr, sx + 2.8, 56);
    cairo_line_to(cr, sx + 8.8, 50);
    cairo_line_to(cr, sx + 6, 50);
    cairo_close_path(cr);
    set(cr, pal::flame_yellow);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  bevel(cr, body, 1.6, 1.1, pal::stop_hi, 0.7, pal::shadow_deep, 0.6);
  for (double yy : {50.0, 56.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, yy);
    cairo_line_to(cr, x0 + pw, yy);
    set(cr, pal::ink_cool, 0.9);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
  }
  rivet(cr, s.x(4.5), 70, 1.4, true);
  rivet(cr, s.x(kFace - 3.5), 70, 1.4, true);
  lamp(cr, s.x(kPostX), kLampY, heat, false);
  // The gear winds the spear back while it makes ready.
  const int wind = std::clamp(f, 0, 10);
  gear(cr, s.x(kPostX), kGearY, (s.dir == 1 ? -1 : 1) * wind * M_PI / 20);
}

// The muzzle on the post's front, with the hole the spear slides through;
// hot inside while the trap is ready to strike.
void muzzle(cairo_t* cr, const Side& s, int f, bool front) {
  const double heat = kHeat[f];
  const Shape block = [&](cairo_t* q) { s.rect(q, kFace - 3, kLine - 8, kFace + 5, 16, 2.2); };
  if (!front) {
    cairo_new_path(cr);
    block(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 2.2);
    cairo_stroke_preserve(cr);
    const double bx = std::min(s.x(kFace - 3), s.x(kFace + 5));
    set_linear(cr, bx, kLine - 8, bx + 8, kLine + 8, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
    cairo_fill(cr);
    bevel(cr, block, 1.2, 0.8, pal::stone_lt, 0.6, pal::shadow_deep, 0.6);
    // The hole.
    cairo_new_path(cr);
    ellipse(cr, s.x(kFace + 3), kLine, 2.0, 4.2);
    set(cr, pal::shadow_deep);
    cairo_fill(cr);
    if (heat > 0.5) {
      cairo_new_path(cr);
      ellipse(cr, s.x(kFace + 3), kLine, 2.0, 4.2);
      set(cr, pal::flame_orange, (heat - 0.5) * 1.8);
      cairo_fill(cr);
    }
    return;
  }
  // Brass lip over the shaft.
  cairo_new_path(cr);
  s.rect(cr, kFace + 4, kLine - 8, kFace + 6.5, 16, 1.2);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, kLine - 8, 0, kLine + 8, {{0, pal::gold_hi}, {0.4, pal::gold}, {1, pal::gold_deep}});
  cairo_fill(cr);
}

void draw_speertrap(cairo_t* cr, int dir, int f) {
  const Side s{dir};
  const double tip = kFace + 6 + kOut[f] * (s.reach() - kFace - 6);
  post(cr, s, f);
  muzzle(cr, s, f, false);
  // Only what is out of the muzzle shows.
  cairo_save(cr);
  const double cut = s.x(kFace + 4);
  if (dir == 1)
    cairo_rectangle(cr, cut, 0, kW - cut, kH);
  else
    cairo_rectangle(cr, 0, 0, cut, kH);
  cairo_clip(cr);
  spear(cr, s, tip, f == 11, f == 12);
  cairo_restore(cr);
  muzzle(cr, s, f, true);
  // About to strike: a red glow at the muzzle and the post shaking.
  if (f == 10) {
    cairo_new_path(cr);
    ellipse(cr, s.x(kFace + 9), kLine, 9, 9);
    set_radial(cr, s.x(kFace + 7), kLine, 0.5, 9,
               {{0, pal::flame_yellow, 0.55}, {0.4, pal::flame_red, 0.45}, {1, pal::flame_red, 0}});
    cairo_fill(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int i = 0; i < 2; ++i) {
      const double yy = 24 + i * 16;
      cairo_new_path(cr);
      cairo_move_to(cr, s.x(kFace + 3), yy - 3);
      cairo_curve_to(cr, s.x(kFace + 5), yy - 1, s.x(kFace + 5), yy + 1, s.x(kFace + 3), yy + 3);
      cairo_move_to(cr, s.x(kFace + 6), yy - 4.5);
      cairo_curve_to(cr, s.x(kFace + 9), yy - 1.5, s.x(kFace + 9), yy + 1.5, s.x(kFace + 6), yy + 4.5);
      set(cr, pal::flame_orange, 0.9);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
    }
  }
}

// A cold lamp drawn over the trap's lamp while the wrench holds it safe.
void draw_cold_lamp(cairo_t* cr) { lamp(cr, 8, 8, 0, true); }

// --- Spikes ------------------------------------------------------------------------

constexpr int kSpikeW = 75, kSpikeH = 30, kSpikes = 6;
constexpr double kSill = 21;  // top of the iron sill

void draw_spikes(cairo_t* cr) {
  // The haze: red heat over the sill, never fully clear, so the whole strip
  // is the floor the dragon stands on.
  cairo_rectangle(cr, 0, 0, kSpikeW, kSill + 1);
  set_linear(cr, 0, 0, 0, kSill + 1,
             {{0, pal::flame_red, 0.06}, {0.55, pal::flame_red, 0.16}, {1, pal::flame_orange, 0.45}});
  cairo_fill(cr);
  const double pitch = double(kSpikeW) / kSpikes;
  for (int i = 0; i < kSpikes; ++i) {
    const double l = i * pitch + 0.8, r = (i + 1) * pitch - 0.8, m = (l + r) / 2, top = 1.2 + (i % 2) * 2.2;
    const Shape spike = [=](cairo_t* q) {
      cairo_move_to(q, l, kSill + 1);
      cairo_curve_to(q, l + 2.5, kSill - 6, m - 1, top + 6, m, top);
      cairo_curve_to(q, m + 1, top + 6, r - 2.5, kSill - 6, r, kSill + 1);
      cairo_close_path(q);
    };
    cairo_new_path(cr);
    spike(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 1.8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
    // Lit face to the left of the ridge, shade to the right.
    set_linear(cr, l, 0, r, 0,
               {{0, hex(0xdfe8f6)}, {0.48, pal::stone_hi}, {0.52, pal::stone_dk}, {1, pal::stone_deep}});
    cairo_fill(cr);
    // Tips hot with danger.
    cairo_save(cr);
    clip_shape(cr, spike);
    cairo_rectangle(cr, l, top - 1, r - l, 8);
    set_linear(cr, 0, top, 0, top + 8,
               {{0, pal::flame_yellow, 0.95}, {0.35, pal::flame_red, 0.85}, {1, pal::flame_red, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, m - 0.4, top + 2.5);
    cairo_line_to(cr, l + 2.2, kSill);
    set(cr, {1, 1, 1}, 0.45);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
  }
  // The sill: dark iron with rivets, lit along its top.
  const Shape sill = rounded_rect_shape(0, kSill, kSpikeW, kSpikeH - kSill, 1.5);
  cairo_new_path(cr);
  sill(cr);
  set_linear(cr, 0, kSill, 0, kSpikeH, {{0, pal::iron_hi}, {0.35, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  bevel(cr, sill, 1.2, 0.8, pal::stone_hi, 0.7, pal::shadow_deep, 0.7);
  cairo_rectangle(cr, 0, kSill, kSpikeW, 0.9);
  set(cr, pal::ink_cool, 0.9);
  cairo_fill(cr);
  for (int i = 0; i < 5; ++i) rivet(cr, 7.5 + i * 15, kSill + 4.6, 1.4, false);
}

const RegisterArt reg_left{
    ArtDef{"spr_speertrap_left", kFrames, kW, kH, 0, 0, [](cairo_t* cr, int f) { draw_speertrap(cr, 1, f); }}};
const RegisterArt reg_right{
    ArtDef{"spr_speertrap_right", kFrames, kW, kH, 0, 0, [](cairo_t* cr, int f) { draw_speertrap(cr, 2, f); }}};
const RegisterArt reg_cold{
    ArtDef{"spr_speertrap_lamp_cold", 1, 16, 16, 8, 8, [](cairo_t* cr, int) { draw_cold_lamp(cr); }}};
const RegisterArt reg_spike{ArtDef{"spr_spike", 1, kSpikeW, kSpikeH, 0, 0, [](cairo_t* cr, int) { draw_spikes(cr); }}};

}  // namespace
}  // namespace artgen
