// Flamethrowers: a furnace port set into the wall's face with a brass fire
// cannon poking out of it, a red flange with danger stripes along the wall.
// The furnace's glow tells the rhythm (orange: short interval, blue: long,
// dark coals: jammed by the wrench). The mouth glows hotter as the shot
// nears (a heat layer the game fades in), flares with sparks in the warning
// and bursts with the muzzle flash. The fireball is a hot ball with a
// flickering tail.
//
// A thrower is drawn in its own frame: u across the wall (0 at the wall's
// face, the mouth at kT, negative into the wall), v along it. The body (u 0
// to kT) is the thrower's art, placed by the level row and tapped; the port
// (u below 0) and the heat layer are drawn with it, their origins put them
// in place. Each orientation maps the frame onto its arts.
#include <algorithm>
#include <cmath>
#include <functional>

#include "figures.h"
#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr double kT = 14;                // from the wall to the mouth
constexpr int kSideW = 14, kSideH = 58;  // on a wall
constexpr int kFlatW = 64, kFlatH = 14;  // on a ceiling or a floor
constexpr int kPortDepth = 16;           // the port's depth into the wall
constexpr int kHeatReach = 10;           // the heat layer's glow beyond the mouth

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double ease(double t) {
  t = clamp01(t);
  return t * t * (3 - 2 * t);
}

enum class Look { fast, slow, jammed };

// Where the thrower lies along its wall.
struct Span {
  double v0, v1;  // flange ends
  double axis;    // the nozzle's centre line
};
constexpr Span kSide{1, 57, 25};
constexpr Span kTop{2, 62, 32};
constexpr Span kBottom{2, 62, 31.5};
constexpr double kPortHalf = 19;  // the port's half length along the wall

// Maps the thrower's frame, u from u0 to u1, onto an art of orientation 1
// to 4 (the art's top left at u0 or u1, whichever is on its top or left).
void to_art(cairo_t* cr, int orientation, double u0, double u1) {
  cairo_matrix_t m;
  switch (orientation) {
    case 2: cairo_matrix_init(&m, -1, 0, 0, 1, u1, 0); break;
    case 3: cairo_matrix_init(&m, 0, 1, 1, 0, 0, -u0); break;
    case 4: cairo_matrix_init(&m, 0, -1, 1, 0, 0, u1); break;
    default: cairo_matrix_init(&m, 1, 0, 0, 1, -u0, 0); break;
  }
  cairo_transform(cr, &m);
}

// The art's origin for that mapping: where u = 0, v = 0 of the thrower falls.
int origin_x(int orientation, double u0, double u1) {
  return orientation == 1 ? int(-u0) : orientation == 2 ? int(u1 - kT) : 0;
}
int origin_y(int orientation, double u0, double u1) {
  return orientation == 3 ? int(-u0) : orientation == 4 ? int(u1 - kT) : 0;
}

// The cannon's outline: back collar, barrel, flared mouth.
void barrel_path(cairo_t* cr, double a) {
  cairo_new_sub_path(cr);
  cairo_move_to(cr, 2.6, a - 10);
  cairo_line_to(cr, 6.4, a - 10);
  cairo_line_to(cr, 6.4, a - 7);
  cairo_line_to(cr, 9.4, a - 7);
  cairo_curve_to(cr, 11.2, a - 7.2, 12.4, a - 9.6, 13.3, a - 10.6);
  cairo_curve_to(cr, 14.3, a - 9.8, 14.3, a + 9.8, 13.3, a + 10.6);
  cairo_curve_to(cr, 12.4, a + 9.6, 11.2, a + 7.2, 9.4, a + 7);
  cairo_line_to(cr, 6.4, a + 7);
  cairo_line_to(cr, 6.4, a + 10);
  cairo_line_to(cr, 2.6, a + 10);
  cairo_close_path(cr);
}

void mouth_path(cairo_t* cr, double a, double grow = 0) { ellipse(cr, 12.9, a, 1.4 + grow * 0.3, 8 + grow); }

// Red and dark stripes across the flange between v0 and v1.
void hazard_stripes(cairo_t* cr, double v0, double v1) {
  if (v1 - v0 < 2) return;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0.8, v0, 3.4, v1 - v0);
  cairo_clip(cr);
  for (double s = v0 - 6; s < v1 + 6; s += 4) {
    cairo_new_path(cr);
    cairo_move_to(cr, 0, s);
    cairo_line_to(cr, 5, s + 3);
    cairo_line_to(cr, 5, s + 5);
    cairo_line_to(cr, 0, s + 2);
    cairo_close_path(cr);
    set(cr, pal::ink_cool, 0.85);
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// The furnace port in the wall's face: an iron frame, slats, coals behind.
void draw_port(cairo_t* cr, const Span& s, Look look) {
  const double a = s.axis, v0 = a - kPortHalf, v1 = a + kPortHalf, d = kPortDepth;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // A soft shadow on the stone and the port's glow spilling out.
  const Rgb glow = look == Look::slow ? hex(0x5ab4ff) : look == Look::fast ? pal::flame_orange : pal::ember;
  const double glow_a = look == Look::jammed ? 0.0 : 0.6;
  if (glow_a > 0) {
    cairo_save(cr);
    cairo_translate(cr, -d / 2, a);
    cairo_scale(cr, (d / 2 + 7) / (kPortHalf + 7), 1);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, kPortHalf + 7, 0, 2 * M_PI);
    set_radial(cr, 0, 0, 4, kPortHalf + 7, {{0, glow, glow_a}, {0.5, glow, glow_a * 0.45}, {1, glow, 0}});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  rounded_rect(cr, -d, v0, d + 1, v1 - v0, 3.2);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  // Coals.
  cairo_new_path(cr);
  rounded_rect(cr, -d + 2.2, v0 + 2.2, d - 2.4, v1 - v0 - 4.4, 1.6);
  switch (look) {
    case Look::fast:
      set_radial(cr, -d / 2, a, 1, kPortHalf,
                 {{0, pal::flame_yellow}, {0.35, pal::flame_orange}, {0.75, pal::flame_red}, {1, pal::ember_dk}});
      break;
    case Look::slow:
      set_radial(cr, -d / 2, a, 1, kPortHalf,
                 {{0, hex(0xd8f4ff)}, {0.35, hex(0x5ab4ff)}, {0.75, hex(0x2a5ad0)}, {1, hex(0x141e4a)}});
      break;
    case Look::jammed:
      set_radial(cr, -d / 2, a, 1, kPortHalf, {{0, hex(0x4a2018)}, {0.6, hex(0x2a1410)}, {1, hex(0x120a0a)}});
      break;
  }
  cairo_fill(cr);
  // Slats across the opening, lit on their top edge.
  for (double v = v0 + 6; v < v1 - 3; v += 5.2) {
    cairo_new_path(cr);
    cairo_rectangle(cr, -d + 1.5, v - 1.1, d - 1.5, 2.2);
    set_linear(cr, 0, v - 1.1, 0, v + 1.1, {{0, pal::iron_hi}, {1, pal::iron_dk}});
    cairo_fill(cr);
  }
  // Frame lit from the top left, brass rivets in the corners.
  cairo_new_path(cr);
  rounded_rect(cr, -d + 0.7, v0 + 0.7, d - 0.4, v1 - v0 - 1.4, 2.6);
  set_linear(cr, -d, v0, 0, v1, {{0, pal::iron_hi}, {1, pal::iron_dk}});
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  rivet(cr, -d + 2.6, v0 + 2.6, 1.3, true);
  rivet(cr, -d + 2.6, v1 - 2.6, 1.3, true);
}

void draw_body(cairo_t* cr, const Span& s, Look look) {
  const double a = s.axis;
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // The flange along the wall: red enamel, gold edge, stripes at its ends.
  cairo_new_path(cr);
  rounded_rect(cr, 0, s.v0, 5.2, s.v1 - s.v0, 2);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  rounded_rect(cr, 0.6, s.v0 + 0.7, 4, s.v1 - s.v0 - 1.4, 1.4);
  set_linear(cr, 0, s.v0, 0, s.v1, {{0, pal::stop_hi}, {0.3, pal::stop}, {1, pal::stop_dk}});
  cairo_fill(cr);
  hazard_stripes(cr, s.v0 + 5, a - 11.5);
  hazard_stripes(cr, a + 11.5, s.v1 - 5);
  cairo_new_path(cr);
  cairo_move_to(cr, 4.1, s.v0 + 2);
  cairo_line_to(cr, 4.1, s.v1 - 2);
  set(cr, pal::gold_lt, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  rivet(cr, 2.5, s.v0 + 2.9, 1.3, true);
  rivet(cr, 2.5, s.v1 - 2.9, 1.3, true);

  // The cannon: dark outline, brass body shaded across the barrel.
  cairo_new_path(cr);
  barrel_path(cr, a);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.8);
  cairo_stroke_preserve(cr);
  set_linear(cr, 0, a - 10.6, 0, a + 10.6,
             {{0, pal::gold_hi}, {0.22, pal::gold_lt}, {0.55, pal::gold}, {0.85, pal::gold_dk}, {1, pal::gold_deep}});
  cairo_fill(cr);
  // Iron barrel between collar and mouth, with the red danger band.
  cairo_new_path(cr);
  cairo_rectangle(cr, 6.4, a - 7, 3.1, 14);
  set_linear(cr, 0, a - 7, 0, a + 7, {{0, pal::iron_hi}, {0.35, pal::iron}, {1, pal::iron_dk}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 7.2, a - 7.2, 1.6, 14.4);
  set_linear(cr, 0, a - 7.2, 0, a + 7.2, {{0, pal::stop_hi}, {0.4, pal::stop}, {1, pal::stop_deep}});
  cairo_fill(cr);
  // Glints along the top.
  cairo_new_path(cr);
  cairo_move_to(cr, 3.6, a - 8.6);
  cairo_line_to(cr, 5.4, a - 8.6);
  cairo_move_to(cr, 10.2, a - 6.8);
  cairo_curve_to(cr, 11.3, a - 7.4, 12.2, a - 8.6, 12.9, a - 9.3);
  set(cr, {1, 1, 1}, 0.75);
  cairo_set_line_width(cr, 0.9);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  // The mouth: a sooty opening with embers deep inside (cold when jammed).
  cairo_new_path(cr);
  mouth_path(cr, a);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_new_path(cr);
  mouth_path(cr, a, -1.6);
  if (look == Look::jammed)
    set(cr, hex(0x2a2426));
  else
    set_radial(cr, 12.9, a, 0.3, 6.4, {{0, pal::flame_orange}, {0.5, pal::flame_red}, {1, pal::ember_dk}});
  cairo_fill(cr);
}

// The heat, faded in by the game as a shot nears: glowing coals in the port,
// glowing metal at the front, a white-hot opening and a bloom beyond it.
void draw_heat(cairo_t* cr, const Span& s) {
  const double a = s.axis, d = kPortDepth;
  cairo_new_path(cr);
  rounded_rect(cr, -d + 2.2, a - kPortHalf + 2.2, d - 2.4, 2 * kPortHalf - 4.4, 1.6);
  set_radial(cr, -d / 2, a, 1, kPortHalf,
             {{0, pal::flame_core, 0.9}, {0.5, pal::flame_yellow, 0.6}, {1, pal::flame_orange, 0.2}});
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  barrel_path(cr, a);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, a - 12, kT + 1, 24);
  set_linear(cr, 3, 0, kT, 0, {{0, pal::flame_red, 0}, {0.55, pal::flame_red, 0.55}, {1, pal::flame_orange, 0.9}});
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_new_path(cr);
  mouth_path(cr, a, -0.8);
  set_radial(cr, 12.9, a, 0.3, 7.5, {{0, pal::flame_core}, {0.45, pal::flame_yellow}, {1, pal::flame_orange}});
  cairo_fill(cr);
  cairo_new_path(cr);
  ellipse(cr, kT + 1, a, kHeatReach + 1, 12);
  set_radial(cr, kT, a, 1, kHeatReach + 1,
             {{0, pal::flame_yellow, 0.75}, {0.4, pal::flame_orange, 0.4}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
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

constexpr int kWarnW = 64, kWarnH = 56, kWarnOx = 14, kWarnOy = 28;
constexpr double kWarnMouth = kWarnOx + 7;

void draw_warning(cairo_t* cr, int f) {
  const double k = f / 19.0;
  const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * f / 10.0);
  const double power = 0.6 + 0.4 * ease(k);
  const double cy = kWarnOy, mx = kWarnMouth;
  // Red alarm halo, throbbing.
  cairo_new_path(cr);
  ellipse(cr, mx + 4, cy, 24 + 4 * pulse, 21 + 4 * pulse);
  set_radial(cr, mx + 4, cy, 2, 27,
             {{0, pal::flame_orange, 0.5 * power}, {0.5, pal::flame_red, 0.32 * power}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  // The barrel glowing red hot behind the mouth.
  cairo_new_path(cr);
  ellipse(cr, mx - 5, cy, 8, 7.5);
  set_radial(cr, mx - 3, cy, 1, 9, {{0, pal::flame_orange, 0.6 * power}, {1, pal::flame_red, 0}});
  cairo_fill(cr);
  // Tongues licking out, longer as the shot nears.
  const double len = 7 + 17 * ease(k) + 3 * pulse;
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
  // Smoke: rolls out of the blast, drifts ahead slowing down, spreads and
  // thins away by the end.
  Rng rng(77);
  for (int i = 0; i < 10; ++i) {
    // Spread evenly across the cone, each a little off its lane.
    const double side = -0.9 + 1.8 * ((i * 7) % 10 + 0.5) / 10 + rng.range(-0.08, 0.08);
    const double reach = rng.range(22, 44), born = rng.range(2, 7);
    const double size = rng.range(0, 1.5);  // every puff draws its numbers each frame: the same puff
    const double t = f - born;
    if (t < 0) continue;
    const double k = t / (33 - born);
    const double go = 1 - (1 - k) * (1 - k);  // fast first, then drifting
    const double x = x0 + 14 + reach * go;
    const double y = cy + side * (4 + 14 * go);
    const double r = 2.5 + 7 * go + size;
    const double a = 0.7 * std::min(1.0, t / 2.5) * (1 - ease(k));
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
    spark(cr, x0 + std::cos(ang) * d, cy + std::sin(ang) * d, std::cos(ang) * 2, std::sin(ang) * 2, 0.8, 1 - f / life);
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
  const char* body;
  const char* port;
  const char* heat;
  int orientation;
  Span span;
};
const Facing kFacings[] = {
    {"spr_flamethrower_left", "spr_flamethrower_left_port", "spr_flamethrower_left_heat", 1, kSide},
    {"spr_flamethrower_right", "spr_flamethrower_right_port", "spr_flamethrower_right_heat", 2, kSide},
    {"spr_flamethrower_top", "spr_flamethrower_top_port", "spr_flamethrower_top_heat", 3, kTop},
    {"spr_flamethrower_bottom", "spr_flamethrower_bottom_port", "spr_flamethrower_bottom_heat", 4, kBottom},
};

// An art of the thrower's frame from u0 to u1, in place by its origin.
void add_part(const char* name, int frames, const Facing& f, double u0, double u1,
              std::function<void(cairo_t*, int)> draw) {
  const bool upright = f.orientation <= 2;
  const int across = int(u1 - u0), along = upright ? kSideH : kFlatW;
  const int o = f.orientation;
  RegisterArt{ArtDef{name, frames, upright ? across : along, upright ? along : across, origin_x(o, u0, u1),
                     origin_y(o, u0, u1), [o, u0, u1, draw](cairo_t* cr, int frame) {
                       cairo_save(cr);
                       to_art(cr, o, u0, u1);
                       draw(cr, frame);
                       cairo_restore(cr);
                     }}};
}

const bool registered = [] {
  for (const Facing& f : kFacings) {
    const Span s = f.span;
    add_part(f.body, 3, f, 0, kT, [s](cairo_t* cr, int frame) { draw_body(cr, s, Look(frame)); });
    add_part(f.port, 3, f, -kPortDepth - 8, 0, [s](cairo_t* cr, int frame) { draw_port(cr, s, Look(frame)); });
    add_part(f.heat, 1, f, -kPortDepth, kT + kHeatReach, [s](cairo_t* cr, int) { draw_heat(cr, s); });
  }
  return true;
}();

const RegisterArt reg_warning{ArtDef{"spr_flamethrower_warning", 20, kWarnW, kWarnH, kWarnOx, kWarnOy,
                                     [](cairo_t* cr, int f) { draw_warning(cr, f); }}};
const RegisterArt reg_muzzle{ArtDef{"spr_flamethrower_muzzlefire", 34, kMuzW, kMuzH, kMuzOx, kMuzOy,
                                    [](cairo_t* cr, int f) { draw_muzzle(cr, f); }}};
const RegisterArt reg_ball{
    ArtDef{"spr_fireball", 24, kBallW, kBallH, kBallOx, kBallOy, [](cairo_t* cr, int f) { draw_fireball(cr, f); }}};

}  // namespace
}  // namespace artgen
