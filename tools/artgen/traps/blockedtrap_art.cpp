// The countdown marker beside a trap the wrench has jammed: a steel badge
// with a cog and a wrench across it. The cog turns a tooth every 35 frames
// so the loop is seamless; in the block's last third the rim glows hot and
// pulses.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr int kS = 40, kFrames = 35, kTeeth = 8;

void cog(cairo_t* cr, double c, double turn) {
  cairo_new_path(cr);
  for (int i = 0; i < kTeeth * 2; ++i) {
    const double a0 = turn + M_PI * i / kTeeth, a1 = turn + M_PI * (i + 1) / kTeeth;
    const double r = i % 2 == 0 ? 11.5 : 8.5;
    cairo_arc(cr, c, c, r, a0, a1);
  }
  cairo_close_path(cr);
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, c, c, 3.2, 0, -2 * M_PI);
}

void wrench(cairo_t* cr, double c) {
  cairo_save(cr);
  cairo_translate(cr, c, c);
  cairo_rotate(cr, -M_PI / 4);
  cairo_new_path(cr);
  rounded_rect(cr, -2.6, -9, 5.2, 18, 2.4);
  // Open jaw at the top.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, -11, 5.4, 0, 2 * M_PI);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke_preserve(cr);
  set_linear(cr, -5, -16, 5, 9, {{0, pal::gold_hi, 1}, {0.5, pal::gold, 1}, {1, pal::gold_dk, 1}});
  cairo_fill(cr);
  cairo_new_path(cr);
  rounded_rect(cr, -2.2, -17.5, 4.4, 6.5, 1.2);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  cairo_restore(cr);
}

void draw_marker(cairo_t* cr, int f, bool late) {
  const double c = kS / 2.0;
  const double pulse = late ? 0.5 + 0.5 * std::sin(2 * M_PI * f / kFrames * 2) : 0;
  // Glow behind the badge.
  if (late) {
    cairo_pattern_t* g = cairo_pattern_create_radial(c, c, 10, c, c, c);
    cairo_pattern_add_color_stop_rgba(g, 0, pal::flame_orange.r, pal::flame_orange.g, pal::flame_orange.b,
                                      0.35 + 0.35 * pulse);
    cairo_pattern_add_color_stop_rgba(g, 1, pal::flame_red.r, pal::flame_red.g, pal::flame_red.b, 0);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    cairo_pattern_destroy(g);
  }
  // The badge: dark rim, steel face lit from the top left.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 15.5, 0, 2 * M_PI);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 14, 0, 2 * M_PI);
  if (late)
    set_linear(cr, 4, 4, 36, 36, {{0, mix(pal::flame_yellow, pal::flame_orange, 1 - pulse), 1}, {1, pal::ember, 1}});
  else
    set_linear(cr, 4, 4, 36, 36, {{0, pal::stone_hi, 1}, {1, pal::stone_dk, 1}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 12, 0, 2 * M_PI);
  set_radial(cr, c - 4, c - 4, 1, 16, {{0, pal::iron_hi, 1}, {1, pal::iron_dk, 1}});
  cairo_fill(cr);
  // The turning cog.
  const double turn = 2 * M_PI / kTeeth * f / kFrames;
  cog(cr, c, turn);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  set_linear(cr, 8, 8, 32, 32, {{0, pal::stone_hi, 1}, {1, pal::stone, 1}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool, 0.9);
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  wrench(cr, c);
  // A glint on the rim.
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 13.2, M_PI * 1.05, M_PI * 1.45);
  set(cr, {1, 1, 1}, late ? 0.5 : 0.35);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
}

const RegisterArt reg_calm{
    ArtDef{"spr_blockedtrap", kFrames, kS, kS, kS / 2, kS / 2, [](cairo_t* cr, int f) { draw_marker(cr, f, false); }}};
const RegisterArt reg_late{ArtDef{"spr_blockedtrap_late", kFrames, kS, kS, kS / 2, kS / 2,
                                  [](cairo_t* cr, int f) { draw_marker(cr, f, true); }}};

}  // namespace
}  // namespace artgen
