// The portal's swirl: a ring of old carved stone around a sea-green vortex whose
// three arms turn a third of a round over the 60 frames (so the loop is
// seamless), with motes drawn into the eye. Entrance and exit share it; the
// exit plays it backwards.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr int kS = 64, kFrames = 60;
// Sea-green, so a portal never passes for a (violet) spawn point.
constexpr Rgb kDeep = hex(0x072a33), kViolet = hex(0x12707a), kMagenta = hex(0x3fd8b4), kCyan = hex(0xeafff4);

void arm(cairo_t* cr, double c, double turn, double width) {
  // A spiral arm from the rim into the eye.
  cairo_new_path(cr);
  for (int i = 0; i <= 40; ++i) {
    const double t = i / 40.0, r = 22 * (1 - t) + 2, a = turn + t * 2.6;
    const double x = c + std::cos(a) * r, y = c + std::sin(a) * r;
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_set_line_width(cr, width);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void draw_swirl(cairo_t* cr, int f) {
  const double c = kS / 2.0, turn = 2 * M_PI / 3 * f / kFrames;
  // Soft glow around the ring.
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 20, c, c, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, kMagenta.r, kMagenta.g, kMagenta.b, 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 1, kViolet.r, kViolet.g, kViolet.b, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // The vortex.
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 24, 0, 2 * M_PI);
  cairo_clip(cr);
  set_radial(cr, c, c, 1, 24, {{0, kCyan, 1}, {0.25, kMagenta, 1}, {0.7, kViolet, 1}, {1, kDeep, 1}});
  cairo_paint(cr);
  for (int k = 0; k < 3; ++k) {
    const double a = turn + 2 * M_PI * k / 3;
    set(cr, kDeep, 0.55);
    arm(cr, c, a + 0.35, 5);
    set(cr, kCyan, 0.55);
    arm(cr, c, a, 2.4);
  }
  // Motes spiralling in: each takes 60 frames from the rim to the eye.
  for (int m = 0; m < 6; ++m) {
    const double t = std::fmod(f / double(kFrames) + m / 6.0, 1.0);
    const double r = 21 * (1 - t) + 1, a = turn * 3 + m * 1.05 + t * 3.5;
    sparkle(cr, c + std::cos(a) * r, c + std::sin(a) * r, 1.6 + 1.4 * (1 - t), 0.9 * (1 - t * t));
  }
  cairo_restore(cr);
  // The eye.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 3.5, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
  // Carved stone ring, lit from the top left, with runes.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 29, 0, 2 * M_PI);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, 23.5, 2 * M_PI, 0);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_linear(cr, 6, 6, 58, 58, {{0, pal::stone_hi, 1}, {0.5, pal::stone, 1}, {1, pal::stone_deep, 1}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 4 * i + M_PI / 8;
    const double x = c + std::cos(a) * 26.2, y = c + std::sin(a) * 26.2;
    // Runes glow with the vortex, brighter as an arm passes under them.
    const double lit = 0.45 + 0.35 * std::cos(3 * (a - turn));
    cairo_new_path(cr);
    cairo_arc(cr, x, y, 1.5, 0, 2 * M_PI);
    set(cr, mix(kMagenta, kCyan, lit), 0.55 + 0.45 * lit);
    cairo_fill(cr);
  }
  // The keystone joints.
  for (int i = 0; i < 8; ++i) {
    const double a = M_PI / 4 * i;
    cairo_move_to(cr, c + std::cos(a) * 23.8, c + std::sin(a) * 23.8);
    cairo_line_to(cr, c + std::cos(a) * 28.6, c + std::sin(a) * 28.6);
  }
  set(cr, pal::mortar, 0.9);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // Highlight on the top-left of the rim.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 27.8, M_PI * 1.05, M_PI * 1.5);
  set(cr, {1, 1, 1}, 0.35);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

const RegisterArt reg_portal{ArtDef{"spr_portal", kFrames, kS, kS, kS / 2, kS / 2, draw_swirl}};

}  // namespace
}  // namespace artgen
