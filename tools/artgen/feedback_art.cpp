// Tool feedback: the golden burst where a tool took effect and the two speed
// icons of the wand (chevrons pointing the way a thing now goes faster, or
// back against it when it slows).
#include <algorithm>
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

double ease_out(double t) {
  t = std::clamp(t, 0.0, 1.0);
  return 1 - (1 - t) * (1 - t);
}

// A ring of light expanding from the tap with stars flying out, 20 frames.
constexpr int kClickS = 48;
void draw_clickfeedback(cairo_t* cr, int f) {
  const double c = kClickS / 2.0, k = f / 19.0, a = f < 8 ? 1 : 1 - (f - 7) / 12.0;
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 4 + 16 * ease_out(k * 1.3), 0, 2 * M_PI);
  set(cr, pal::gold_deep, 0.5 * a);
  cairo_set_line_width(cr, 3.2 * (1 - k) + 0.6);
  cairo_stroke_preserve(cr);
  set(cr, pal::gold_hi, a);
  cairo_set_line_width(cr, 1.8 * (1 - k) + 0.4);
  cairo_stroke(cr);
  for (int i = 0; i < 6; ++i) {
    const double ang = 2 * M_PI * i / 6 + 0.3;
    const double d = 5 + 15 * ease_out(k * 1.1);
    sparkle(cr, c + std::cos(ang) * d, c + std::sin(ang) * d, 3.6 * (1 - 0.6 * k), a);
  }
  if (f < 5) {
    cairo_new_path(cr);
    cairo_arc(cr, c, c, 6 - f, 0, 2 * M_PI);
    set(cr, {1, 1, 1}, 0.9 - f * 0.15);
    cairo_fill(cr);
  }
}

// Two chevrons pointing right; each pops in, drifts up and fades over 24 frames.
constexpr int kIconW = 44, kIconH = 30;
void chevron(cairo_t* cr, double x, double y, double s) {
  cairo_move_to(cr, x - 5 * s, y - 8 * s);
  cairo_line_to(cr, x + 4 * s, y);
  cairo_line_to(cr, x - 5 * s, y + 8 * s);
}

void draw_speed_icon(cairo_t* cr, int f, bool faster) {
  const double pop = f < 4 ? 0.6 + 0.55 * f / 4.0 : (f < 6 ? 1.15 - 0.075 * (f - 4) : 1);
  const double a = f < 16 ? 1 : 1 - (f - 15) / 8.0;
  const double drift = faster ? f * 0.35 : -f * 0.2;
  const Rgb body = faster ? pal::go : pal::stop, hi = faster ? pal::go_hi : pal::stop_hi,
            deep = faster ? pal::go_deep : pal::stop_deep;
  cairo_save(cr);
  cairo_translate(cr, kIconW / 2.0 + drift, kIconH / 2.0);
  cairo_scale(cr, pop, pop);
  // Slowing: the chevrons point back, against the way it goes.
  if (!faster) cairo_scale(cr, -1, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (int pass = 0; pass < 3; ++pass) {
    cairo_new_path(cr);
    chevron(cr, -5, 0, 1);
    chevron(cr, 6, 0, 1);
    if (pass == 0)
      set(cr, deep, a), cairo_set_line_width(cr, 7.5);
    else if (pass == 1)
      set(cr, body, a), cairo_set_line_width(cr, 5);
    else
      set(cr, hi, a * 0.9), cairo_set_line_width(cr, 1.8);
    if (pass == 2) cairo_translate(cr, -0.6, -0.9);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

const RegisterArt reg_click{
    ArtDef{"spr_clickfeedback", 20, kClickS, kClickS, kClickS / 2, kClickS / 2, draw_clickfeedback}};
const RegisterArt reg_speedup{ArtDef{"spr_feedback_speedup", 24, kIconW, kIconH, kIconW / 2, kIconH / 2,
                                     [](cairo_t* cr, int f) { draw_speed_icon(cr, f, true); }}};
const RegisterArt reg_slowdown{ArtDef{"spr_feedback_slowdown", 24, kIconW, kIconH, kIconW / 2, kIconH / 2,
                                      [](cairo_t* cr, int f) { draw_speed_icon(cr, f, false); }}};

}  // namespace
}  // namespace artgen
