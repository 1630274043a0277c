// Flamethrowers: a riveted iron plate on the wall with a brass fire cannon,
// a red danger band and a lamp that tells its rhythm (orange: short
// interval, blue: long, dark: jammed by the wrench). The mouth glows hotter
// as the shot nears (a separate heat layer the game fades in), flares with
// sparks in the warning, and bursts with the muzzle flash. The fireball is
// a hot ball with a flickering tail.
//
// A thrower is drawn in its own frame: u across the wall (0 at the wall, the
// mouth at kT), v along it; each orientation maps that frame onto the art.
#include <algorithm>
#include <cmath>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr double kT = 14;                  // from the wall to the mouth
constexpr int kSideW = 14, kSideH = 58;    // on a wall
constexpr int kFlatW = 64, kFlatH = 14;    // on a ceiling or a floor
constexpr int kHeatReach = 10;             // the heat layer's glow beyond the mouth

const Rgb kLampFast = hex(0xff8a1e), kLampFastHi = hex(0xffe08a);
const Rgb kLampSlow = hex(0x3aa8ff), kLampSlowHi = hex(0xc8f0ff);
const Rgb kLampOff = hex(0x30343c), kLampOffHi = hex(0x6a7080);

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double ease(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

enum class Look { fast, slow, jammed };

// Where the thrower lies along its wall.
struct Span {
  double v0, v1;  // plate ends
  double axis;    // the nozzle's centre line
  double lamp;    // the lamp's place
};
constexpr Span kSide{1, 57, 25, 45};
constexpr Span kTop{3, 61, 32, 52};
constexpr Span kBottom{3, 61, 31.5, 52};

// Maps the thrower's frame onto an art of orientation 1 to 4; `reach` is the
// room left beyond the mouth (the heat layer).
void to_art(cairo_t* cr, int orientation, double reach) {
  cairo_matrix_t m;
  switch (orientation) {
    case 2: cairo_matrix_init(&m, -1, 0, 0, 1, kT + reach, 0); break;
    case 3: cairo_matrix_init(&m, 0, 1, 1, 0, 0, 0); break;
    case 4: cairo_matrix_init(&m, 0, -1, 1, 0, 0, kT + reach); break;
    default: cairo_matrix_init_identity(&m); break;
  }
  cairo_transform(cr, &m);
}

// The cannon's outline: back collar, barrel, flared mouth.
void barrel_path(cairo_t* cr, double a) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 3, a - 7.5);
  cairo_line_to(cr, 5.8, a - 7.5);
  cairo_line_to(cr, 5.8, a - 5.4);
  cairo_line_to(cr, 9.6, a - 5.4);
  cairo_curve_to(cr, 11.2, a - 5.6, 12.4, a - 7.2, 13.2, a - 8);
  cairo_curve_to(cr, 14.2, a - 7.4, 14.2, a + 7.4, 13.2, a + 8);
  cairo_curve_to(cr, 12.4, a + 7.2, 11.2, a + 5.6, 9.6, a + 5.4);
  cairo_line_to(cr, 5.8, a + 5.4);
  cairo_line_to(cr, 5.8, a + 7.5);
  cairo_line_to(cr, 3, a + 7.5);
  cairo_close_path(cr);
}

void mouth_path(cairo_t* cr, double a, double grow = 0) { ellipse(cr, 13.0, a, 1.3 + grow * 0.4, 5.8 + grow); }

// Red and dark stripes in a little inset panel of the plate.
void hazard_panel(cairo_t* cr, double v0, double v1) {
  if (v1 - v0 < 3) return;
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 1.1, v0, 2.8, v1 - v0, 0.8);
  cairo_clip_preserve(cr);
  set(cr, pal::stop);
  cairo_fill(cr);
  for (double s = v0 - 4; s < v1 + 4; s += 3.2) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, s);
    cairo_line_to(cr, 5, s + 2.6);
    cairo_line_to(cr, 5, s + 4.2);
    cairo_line_to(cr, 0, s + 1.6);
    cairo_close_path(cr);
    set(cr, pal::stop_deep);
    cairo_fill(cr);
  }
  cairo_reset_clip(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 1.1, v0, 2.8, v1 - v0, 0.8);
  set(cr, pal::ink_cool, 0.8);
  cairo_set_line_width(cr, 0.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void lamp(cairo_t* cr, double v, Look look) {
  const double cu = 3.1;
  const Rgb body = look == Look::fast ? kLampFast : look == Look::slow ? kLampSlow : kLampOff;
  const Rgb hi = look == Look::fast ? kLampFastHi : look == Look::slow ? kLampSlowHi : kLampOffHi;
  if (look != Look::jammed) {
    cairo_new_path(cr);
    cairo_arc(cr, cu, v, 5.5, 0, 2 * M_PI);
    set_radial(cr, cu, v, 1.5, 5.5, {{0, body, 0.55}, {1, body, 0}});
    cairo_fill(cr);
  }
  // Brass bezel.
  cairo_new_path(cr);
  cairo_arc(cr, cu, v, 3.3, 0, 2 * M_PI);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cu, v, 2.8, 0, 2 * M_PI);
  set_linear(cr, cu - 3, v - 3, cu + 3, v + 3, {{0, pal::gold_lt}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // Glass.
  cairo_new_path(cr);
  cairo_arc(cr, cu, v, 2.0, 0, 2 * M_PI);
  set_radial2(cr, cu - 0.6, v - 0.7, 0.1, cu, v, 2.1, {{0, hi}, {0.55, body}, {1, mix(body, pal::ink_cool, 0.5)}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, cu - 0.7, v - 0.8, 0.6, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, look == Look::jammed ? 0.35 : 0.9);
  cairo_fill(cr);
}

void draw_thrower(cairo_t* cr, int orientation, const Span& s, Look look) {
  cairo_save(cr);
  to_art(cr, orientation, 0);
  const double a = s.axis;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // Mounting plate, lit from the top left end.
  cairo_new_path(cr);
  rounded_rect(cr, 0, s.v0, 5.6, s.v1 - s.v0, 2);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 0.6, s.v0 + 0.7, 4.4, s.v1 - s.v0 - 1.4, 1.5);
  set_linear(cr, 0, s.v0, 0, s.v1, {{0, pal::iron_hi}, {0.5, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 4.3, s.v0 + 2);
  cairo_line_to(cr, 4.3, s.v1 - 2);
  set(cr, pal::stone_hi, 0.35);
  cairo_set_line_width(cr, 0.6);
  cairo_stroke(cr);
  rivet(cr, 2.8, s.v0 + 3.4, 1.4, false);
  rivet(cr, 2.8, s.v1 - 3.4, 1.4, false);
  hazard_panel(cr, s.v0 + 6, a - 9.5);
  hazard_panel(cr, a + 9.5, s.lamp - 4.6);
  hazard_panel(cr, s.lamp + 4.6, s.v1 - 6);
  lamp(cr, s.lamp, look);

  // The cannon: dark outline, brass body shaded across the barrel.
  cairo_new_path(cr);
  barrel_path(cr, a);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, a - 8, 0, a + 8,
             {{0, pal::gold_hi}, {0.25, pal::gold_lt}, {0.55, pal::gold}, {0.85, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // Iron barrel between collar and mouth.
  cairo_new_path(cr);
  cairo_rectangle(cr, 5.8, a - 5.4, 3.9, 10.8);
  set_linear(cr, 0, a - 5.4, 0, a + 5.4, {{0, pal::iron_hi}, {0.35, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  // The red danger band.
  cairo_new_path(cr);
  cairo_rectangle(cr, 7.0, a - 5.6, 1.7, 11.2);
  set_linear(cr, 0, a - 5.6, 0, a + 5.6, {{0, pal::stop_hi}, {0.4, pal::stop}, {1, pal::stop_deep}});
  cairo_fill(cr);
  // A glint along the top of the barrel.
  cairo_new_path(cr);
  cairo_move_to(cr, 3.8, a - 6.3);
  cairo_line_to(cr, 5.0, a - 6.3);
  cairo_move_to(cr, 10.4, a - 5.2);
  cairo_curve_to(cr, 11.4, a - 5.6, 12.2, a - 6.4, 12.8, a - 6.9);
  set(cr, {1, 1, 1}, 0.7);
  cairo_set_line_width(cr, 0.8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The mouth: a sooty opening with embers deep inside.
  cairo_new_path(cr);
  mouth_path(cr, a);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  mouth_path(cr, a, -1.4);
  if (look == Look::jammed)
    set(cr, hex(0x2a2426));
  else
    set_radial(cr, 13.0, a, 0.3, 4.8, {{0, pal::flame_red}, {0.6, pal::ember}, {1, pal::ember_dk}});
  cairo_fill(cr);
  cairo_restore(cr);
}

// The hot mouth, faded in by the game as a shot nears: glowing metal at the
// front, a white-hot opening and a bloom beyond it.
void draw_heat(cairo_t* cr, int orientation, const Span& s) {
  cairo_save(cr);
  to_art(cr, orientation, kHeatReach);
  const double a = s.axis;
  cairo_save(cr);
  cairo_new_path(cr);
  barrel_path(cr, a);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, a - 9, kT + 1, 18);
  set_linear(cr, 4, 0, kT, 0, {{0, pal::flame_red, 0}, {0.55, pal::flame_red, 0.55}, {1, pal::flame_orange, 0.9}});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  mouth_path(cr, a, -0.6);
  set_radial(cr, 13.0, a, 0.3, 5.6, {{0, pal::flame_core}, {0.45, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, kT + 1, a, kHeatReach + 1, 10);
  set_radial(cr, kT, a, 1, kHeatReach + 1,
             {{0, pal::flame_yellow, 0.75}, {0.4, pal::flame_orange, 0.4}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------------------
// Sparks, flame tongues and smoke, drawn facing right.
// ---------------------------------------------------------------------------

void spark(cairo_t* cr, double x, double y, double dx, double dy, double r, double a) {
  if (a <= 0.01 || r <= 0.05) return;
  cairo_new_path(cr);
  cairo_move_to(cr, x - dx, y - dy);
  cairo_line_to(cr, x, y);
  set(cr, pal::flame_orange, a * 0.7);
  cairo_set_line_width(cr, r * 1.3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set(cr, pal::flame_core, a);
  cairo_fill(cr);
}

// A flame tongue from (x, y) pointing along +x, `len` long, `w` wide.
void tongue_right(cairo_t* cr, double x, double y, double len, double w, double sway, const Rgb& c, double a) {
  if (len <= 0.3 || a <= 0.01) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_rotate(cr, M_PI / 2);  // the tongue's up (-y) becomes +x
  cairo_new_path(cr);
  flame_tongue(cr, 0, 0, w, len, sway);
  cairo_restore(cr);
  set(cr, c, a);
  cairo_fill(cr);
}

void smoke_puff(cairo_t* cr, double x, double y, double r, double a) {
  if (r <= 0.2 || a <= 0.01) return;
  cairo_new_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set_radial2(cr, x - r * 0.35, y - r * 0.4, 0, x, y, r * 1.05,
              {{0, hex(0x9a9090), a}, {0.65, hex(0x5e5454), a}, {1, hex(0x2e2628), a * 0.9}});
  cairo_fill(cr);
}

// ---------------------------------------------------------------------------
// The warning: 20 frames of a mouth flaring up, two pulses, sparks spitting.
// Its origin sits 7 units behind the mouth, on the axis.
// ---------------------------------------------------------------------------

constexpr int kWarnW = 60, kWarnH = 48, kWarnOx = 14, kWarnOy = 24;
constexpr double kWarnMouth = kWarnOx + 7;

void draw_warning(cairo_t* cr, int f) {
  const double k = f / 19.0;
  const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * f / 10.0);
  const double power = 0.45 + 0.55 * ease(k);
  const double cy = kWarnOy, mx = kWarnMouth;
  // Red alarm halo, throbbing.
  cairo_new_path(cr);
  ellipse(cr, mx + 2, cy, 20 + 3 * pulse, 17 + 3 * pulse);
  set_radial(cr, mx + 2, cy, 2, 22,
             {{0, pal::flame_orange, 0.5 * power}, {0.5, pal::flame_red, 0.32 * power}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  // The barrel glowing red hot behind the mouth.
  cairo_new_path(cr);
  ellipse(cr, mx - 5, cy, 8, 7.5);
  set_radial(cr, mx - 3, cy, 1, 9, {{0, pal::flame_orange, 0.6 * power}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  // Tongues licking out, longer as the shot nears.
  const double len = 5 + 15 * ease(k) + 3 * pulse;
  const double sway = 1.2 * std::sin(f * 1.3);
  tongue_right(cr, mx - 1, cy, len, 10, sway, pal::flame_red, 0.85);
  tongue_right(cr, mx - 1, cy - 2.5, len * 0.55, 5, -0.8 + 0.5 * sway, pal::flame_orange, 0.9);
  tongue_right(cr, mx - 1, cy + 2.5, len * 0.6, 5, 0.9 + 0.5 * sway, pal::flame_orange, 0.9);
  tongue_right(cr, mx - 1, cy, len * 0.7, 6.5, sway * 0.6, pal::flame_yellow, 0.95);
  tongue_right(cr, mx - 1, cy, len * 0.38, 3.5, sway * 0.3, pal::flame_core, 1);
  // A white-hot mouth.
  cairo_new_path(cr);
  ellipse(cr, mx - 1, cy, 2 + pulse, 5.5 + pulse);
  set_radial(cr, mx - 1, cy, 0.3, 6, {{0, {1, 1, 1}, 0.95}, {0.6, pal::flame_core, 0.8}, {1, pal::flame_yellow, 0}});
  cairo_fill(cr);
  // Sparks spat out in a cone, each on its own path.
  Rng rng(41);
  for (int i = 0; i < 9; ++i) {
    const double born = rng.range(0, 14), life = rng.range(5, 9);
    const double ang = rng.range(-0.75, 0.75), speed = rng.range(2.2, 3.6);
    const double t = f - born;
    const double t2 = t + 20;  // the previous round of the same spark, for a seamless start
    for (double tt : {t, t2}) {
      if (tt < 0 || tt > life) continue;
      const double d = 2 + speed * tt;
      const double x = mx + std::cos(ang) * d, y = cy + std::sin(ang) * d + 0.05 * tt * tt;
      spark(cr, x, y, std::cos(ang) * 2.5, std::sin(ang) * 2.5, 0.9, 1 - tt / life);
    }
  }
  if (f % 5 < 2) sparkle(cr, mx + 3, cy - 6, 3.5, 0.8);
}

// ---------------------------------------------------------------------------
// The muzzle flash: 34 frames. A blast of flame out of the mouth in the first
// few, then it rolls off into smoke that drifts ahead and spreads.
// ---------------------------------------------------------------------------

constexpr int kMuzW = 84, kMuzH = 60, kMuzOx = 8, kMuzOy = 30;

void draw_muzzle(cairo_t* cr, int f) {
  const double cy = kMuzOy, x0 = kMuzOx;
  // Smoke: rolls out from frame 3, thins away by the end.
  Rng rng(77);
  for (int i = 0; i < 9; ++i) {
    const double side = rng.range(-1, 1), speed = rng.range(0.6, 1.3), born = rng.range(1, 6);
    const double t = f - born;
    if (t < 0) continue;
    const double life = 33 - born;
    const double k = t / life;
    const double x = x0 + 16 + speed * t * 1.1 + 6 * side * side;
    const double y = cy + side * (3 + t * 0.45);
    const double r = 3 + t * 0.32 + rng.range(0, 2);
    const double a = 0.75 * std::min(1.0, t / 3.0) * (1 - ease(k));
    smoke_puff(cr, x, y, r, a);
  }
  // Flame blast: full at frame 2, gone by frame 12.
  const double grow = ease((f + 1) / 3.0);
  const double fade = f < 3 ? 1 : 1 - ease((f - 3) / 9.0);
  if (fade > 0.01) {
    const double len = (14 + 30 * grow) * (0.7 + 0.3 * fade);
    const double w = 14 + 10 * grow;
    cairo_new_path(cr);
    ellipse(cr, x0 + 14 + len * 0.35, cy, len * 0.6, w * 0.75);
    set_radial(cr, x0 + 14, cy, 2, len * 0.8,
               {{0, pal::flame_yellow, 0.55 * fade}, {0.6, pal::flame_orange, 0.25 * fade}, {1, pal::flame_red, 0}});
    cairo_fill(cr);
    const double sway = 1.5 * std::sin(f * 1.7);
    tongue_right(cr, x0 - 2, cy, len + 14, w, sway, pal::flame_red, 0.95 * fade);
    tongue_right(cr, x0 + 4, cy - w * 0.22, len * 0.6, w * 0.5, -1.5, pal::flame_red, 0.9 * fade);
    tongue_right(cr, x0 + 4, cy + w * 0.22, len * 0.65, w * 0.5, 1.5, pal::flame_red, 0.9 * fade);
    tongue_right(cr, x0 - 2, cy, len * 0.85 + 12, w * 0.72, sway * 0.7, pal::flame_orange, fade);
    tongue_right(cr, x0 - 2, cy, len * 0.6 + 10, w * 0.45, sway * 0.4, pal::flame_yellow, fade);
    tongue_right(cr, x0 - 2, cy, len * 0.3 + 8, w * 0.25, 0, pal::flame_core, fade);
  }
  // Embers thrown out with the blast.
  Rng re(5);
  for (int i = 0; i < 8; ++i) {
    const double ang = re.range(-0.9, 0.9), v = re.range(1.8, 3.2), life = re.range(8, 14);
    if (f > life) continue;
    const double d = 14 + v * f;
    spark(cr, x0 + std::cos(ang) * d, cy + std::sin(ang) * d, std::cos(ang) * 2, std::sin(ang) * 2, 0.8,
          1 - f / life);
  }
}

// ---------------------------------------------------------------------------
// The fireball: 24 frames, facing right, origin just behind the front of
// the ball (where it bursts). Frames 0 to 3 grow it out of the mouth, 4 to
// 23 are one loop of its flight.
// ---------------------------------------------------------------------------

constexpr int kBallW = 56, kBallH = 32, kBallOx = 46, kBallOy = 16;
constexpr double kBallX = 41, kBallR = 8;

void draw_fireball(cairo_t* cr, int f) {
  const bool birth = f < 4;
  const double grow = birth ? (f + 1) / 4.0 : 1;
  const double ph = birth ? 0 : 2 * M_PI * (f - 4) / 20.0;
  const double cy = kBallOy, bx = kBallX;
  const double r = kBallR * (0.45 + 0.55 * grow);
  // Soft halo: what the eye reads first, and a kinder target to tap.
  cairo_new_path(cr);
  ellipse(cr, bx - 6, cy, 14 + 3 * grow, 12);
  set_radial(cr, bx - 2, cy, r * 0.5, 15,
             {{0, pal::flame_orange, 0.5 * grow}, {0.6, pal::flame_red, 0.2 * grow}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  // Tail: layered tongues streaming behind, flickering through the loop.
  const double tail = (16 + 18 * grow) * (1 + 0.08 * std::sin(ph * 2));
  auto stream = [&](double off, double len, double w, double wob, const Rgb& c, double a) {
    const double wy = cy + off + wob * std::sin(ph + off);
    cairo_new_path(cr);
    tapered(cr, {bx, cy + off * 0.5}, {bx - len * 0.35, wy}, {bx - len * 0.7, cy + off - wob * std::sin(ph * 2)},
            {bx - len, cy + off * 1.4 + wob * std::cos(ph)}, w, 0.6, 20);
    set(cr, c, a);
    cairo_fill(cr);
  };
  stream(-3.5, tail * 0.75, r * 1.1, 1.6, pal::flame_red, 0.9);
  stream(3.5, tail * 0.8, r * 1.1, 1.6, pal::flame_red, 0.9);
  stream(0, tail, r * 1.7, 1.2, pal::flame_red, 0.95);
  stream(0, tail * 0.8, r * 1.3, 1.0, pal::flame_orange, 1);
  stream(-1, tail * 0.5, r * 0.8, 0.8, pal::flame_yellow, 1);
  // The ball: dark rim, hot layers, white core swirling.
  cairo_new_path(cr);
  cairo_arc(cr, bx, cy, r + 0.9, 0, 2 * M_PI);
  set(cr, pal::ember, 0.95);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, bx, cy, r, 0, 2 * M_PI);
  set_radial2(cr, bx + r * 0.25, cy - r * 0.2, 0.2, bx, cy, r,
              {{0, pal::flame_core}, {0.35, pal::flame_yellow}, {0.75, pal::flame_orange}, {1, pal::flame_red}});
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double ang = ph + i * 2 * M_PI / 3;
    cairo_new_path(cr);
    cairo_arc(cr, bx, cy, r * 0.55, ang, ang + 1.3);
    set(cr, {1, 1, 0.9}, 0.6);
    cairo_set_line_width(cr, r * 0.18);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, bx + r * 0.3, cy - r * 0.15, r * 0.32, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.95);
  cairo_fill(cr);
  // Embers shed behind, one loop of their drift.
  if (!birth) {
    for (int i = 0; i < 4; ++i) {
      const double t = std::fmod((f - 4) / 20.0 + i / 4.0, 1.0);
      const double x = bx - 8 - 34 * t, y = cy + (i % 2 ? 1 : -1) * (2 + 5 * t) + std::sin(ph + i) * 1.5;
      spark(cr, x, y, -1.2, 0, 0.8 * (1 - t), 1 - t);
    }
  }
}

// ---------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------

struct Facing {
  const char* name;
  const char* heat;
  int orientation;
  Span span;
};
const Facing kFacings[] = {
    {"spr_flamethrower_left", "spr_flamethrower_left_heat", 1, kSide},
    {"spr_flamethrower_right", "spr_flamethrower_right_heat", 2, kSide},
    {"spr_flamethrower_top", "spr_flamethrower_top_heat", 3, kTop},
    {"spr_flamethrower_bottom", "spr_flamethrower_bottom_heat", 4, kBottom},
};

const bool registered = [] {
  for (const Facing& f : kFacings) {
    const bool upright = f.orientation <= 2;
    const int w = upright ? kSideW : kFlatW, h = upright ? kSideH : kFlatH;
    RegisterArt{ArtDef{f.name, 3, w, h, 0, 0, [f](cairo_t* cr, int frame) {
                         draw_thrower(cr, f.orientation, f.span, Look(frame));
                       }}};
    // The heat layer reaches past the mouth; its origin stays on the thrower's.
    const int hw = upright ? kSideW + kHeatReach : kFlatW, hh = upright ? kSideH : kFlatH + kHeatReach;
    const int hox = f.orientation == 2 ? kHeatReach : 0, hoy = f.orientation == 4 ? kHeatReach : 0;
    RegisterArt{ArtDef{f.heat, 1, hw, hh, hox, hoy, [f](cairo_t* cr, int) { draw_heat(cr, f.orientation, f.span); }}};
  }
  return true;
}();

const RegisterArt reg_warning{
    ArtDef{"spr_flamethrower_warning", 20, kWarnW, kWarnH, kWarnOx, kWarnOy, [](cairo_t* cr, int f) {
             draw_warning(cr, f);
           }}};
const RegisterArt reg_muzzle{ArtDef{"spr_flamethrower_muzzlefire", 34, kMuzW, kMuzH, kMuzOx, kMuzOy,
                                    [](cairo_t* cr, int f) { draw_muzzle(cr, f); }}};
const RegisterArt reg_ball{
    ArtDef{"spr_fireball", 24, kBallW, kBallH, kBallOx, kBallOy, [](cairo_t* cr, int f) { draw_fireball(cr, f); }}};

}  // namespace
}  // namespace artgen
