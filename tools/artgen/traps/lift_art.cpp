// The moving floors: the trapdoor (iron-shod stone ends, a plank door on a
// hinge), the elevator (an iron-framed deck), the platform (a deck on a
// little carriage whose wheel rides a rail) and their gearwheel. Wood and
// iron from the shared palette; the decks are fully solid where dragons
// stand, the trapdoor's middle is open.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

// A wooden deck w x h at (x, y): planks, a dark outline, light from the top left.
void deck(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  cairo_new_path(cr);
  rounded_rect(cr, x, y, w, h, 2.5);
  set(cr, pal::ink);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_new_path(cr);
  rounded_rect(cr, x + 1.2, y + 1.2, w - 2.4, h - 2.4, 1.8);
  cairo_clip(cr);
  set_linear(cr, x, y, x, y + h, {{0, pal::wood_hi, 1}, {0.45, pal::wood_lt, 1}, {1, pal::wood_dk, 1}});
  cairo_paint(cr);
  wood_grain(cr, x, y, w, h, seed, false, pal::wood_hi, pal::wood_dk);
  // Plank joints.
  for (double px = x + 18; px < x + w - 4; px += 19) {
    cairo_move_to(cr, px + 0.5, y + 1);
    cairo_line_to(cr, px + 0.5, y + h - 1);
  }
  set(cr, pal::wood_deep, 0.7);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // Top edge light.
  cairo_rectangle(cr, x + 1, y + 1.2, w - 2, 1.4);
  set(cr, {1, 1, 1}, 0.25);
  cairo_fill(cr);
  cairo_restore(cr);
}

// An iron band across a deck, with rivets.
void band(cairo_t* cr, double x, double y, double w, double h) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  set_linear(cr, x, y, x, y + h, {{0, pal::iron_hi, 1}, {1, pal::iron_dk, 1}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool, 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  rivet(cr, x + w / 2, y + h / 2, std::min(w, h) * 0.28, false);
}

void gear(cairo_t* cr, double c, double r, int teeth) {
  cairo_new_path(cr);
  for (int i = 0; i < teeth * 2; ++i) {
    const double a0 = M_PI * i / teeth, a1 = M_PI * (i + 1) / teeth;
    cairo_arc(cr, c, c, i % 2 == 0 ? r : r * 0.72, a0, a1);
  }
  cairo_close_path(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke_preserve(cr);
  set_linear(cr, c - r, c - r, c + r, c + r, {{0, pal::gold_lt, 1}, {1, pal::gold_dk, 1}});
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, r * 0.38, 0, 2 * M_PI);
  set(cr, pal::iron_dk);
  cairo_fill(cr);
  // Spokes show the turning.
  for (int i = 0; i < 3; ++i) {
    const double a = 2 * M_PI * i / 3;
    cairo_move_to(cr, c + std::cos(a) * r * 0.4, c + std::sin(a) * r * 0.4);
    cairo_line_to(cr, c + std::cos(a) * r * 0.68, c + std::sin(a) * r * 0.68);
  }
  set(cr, pal::gold_deep);
  cairo_set_line_width(cr, 1.3);
  cairo_stroke(cr);
}

// Trapdoor ends: 8 units of iron-shod stone on each side; the middle is open.
void draw_trapdoor_base(cairo_t* cr, int) {
  for (double x : {0.0, 67.0}) {
    cairo_new_path(cr);
    rounded_rect(cr, x, 0, 8, 15, 1.5);
    set_linear(cr, x, 0, x + 8, 15, {{0, pal::stone_hi, 1}, {1, pal::stone_dk, 1}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    band(cr, x + 0.6, 9.5, 6.8, 3.5);
  }
  // The hinge pin on the right end.
  cairo_new_path(cr);
  cairo_arc(cr, 68, 3.5, 2.4, 0, 2 * M_PI);
  set(cr, pal::iron_hi);
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
}

// The door: 60 x 10, its hinge (the origin) at the top right.
void draw_trapdoor(cairo_t* cr, int) {
  deck(cr, 0, 0, 60, 10, 71);
  band(cr, 8, 0.8, 5, 8.4);
  band(cr, 46, 0.8, 5, 8.4);
  // The hinge knuckle.
  cairo_new_path(cr);
  cairo_arc(cr, 57.5, 2.5, 2.4, 0, 2 * M_PI);
  set(cr, pal::iron_hi);
  cairo_fill(cr);
}

// Elevator: a 75 x 18 deck in an iron frame, a chain eye at each end.
void draw_elevator(cairo_t* cr, int) {
  deck(cr, 0, 0, 75, 14, 33);
  cairo_new_path(cr);
  rounded_rect(cr, 2, 12, 71, 6, 2);
  set_linear(cr, 0, 12, 0, 18, {{0, pal::iron_hi, 1}, {1, pal::iron_dk, 1}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {22.0, 37.5, 53.0}) rivet(cr, x, 15, 1.3, false);
  for (double x : {4.5, 70.5}) band(cr, x - 2.5, 1, 5, 12);
}

// Platform: a 75 x 14 deck on two struts over a carriage whose wheel (the
// gearwheel, at (8, 56)) rides a rail; 75 x 72 in all.
void draw_plattform(cairo_t* cr, int) {
  for (double x : {14.0, 55.0}) {
    cairo_new_path(cr);
    cairo_rectangle(cr, x, 12, 6, 36);
    set_linear(cr, x, 0, x + 6, 0, {{0, pal::iron_hi, 1}, {1, pal::iron_dk, 1}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  // Cross brace.
  cairo_move_to(cr, 17, 16);
  cairo_line_to(cr, 58, 44);
  cairo_move_to(cr, 58, 16);
  cairo_line_to(cr, 17, 44);
  set(cr, pal::iron, 0.9);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
  // The carriage.
  cairo_new_path(cr);
  rounded_rect(cr, 3, 44, 69, 20, 4);
  set_linear(cr, 0, 44, 0, 64, {{0, pal::wood_lt, 1}, {1, pal::wood_deep, 1}});
  cairo_fill_preserve(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, 1.4);
  cairo_stroke(cr);
  band(cr, 28, 46, 19, 4);
  // The far wheel (the near one is the gearwheel).
  cairo_new_path(cr);
  cairo_arc(cr, 67, 60, 6, 0, 2 * M_PI);
  set(cr, pal::iron_dk);
  cairo_fill_preserve(cr);
  set(cr, pal::ink_cool);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  deck(cr, 0, 0, 75, 14, 57);
}

const RegisterArt reg_trapdoor_base{
    ArtDef{"spr_trapdoor_base", 1, 75, 15, 0, 0, draw_trapdoor_base, {}, {{9, 0, 55, 15}}}};
const RegisterArt reg_trapdoor{ArtDef{"spr_trapdoor", 1, 60, 10, 60, 0, draw_trapdoor}};
const RegisterArt reg_elevator{ArtDef{"spr_elevator", 1, 75, 18, 0, 0, draw_elevator, {{1, 1, 73, 11}}}};
const RegisterArt reg_plattform{ArtDef{"spr_plattform", 1, 75, 72, 0, 0, draw_plattform, {{1, 1, 73, 11}}}};
const RegisterArt reg_gearwheel{
    ArtDef{"spr_gearwheel", 1, 16, 16, 8, 8, [](cairo_t* cr, int) { gear(cr, 8, 7.2, 8); }}};

}  // namespace
}  // namespace artgen
