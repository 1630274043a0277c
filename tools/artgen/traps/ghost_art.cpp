// The ghost: a pale, glowing sheet with a wavering tail and big sad eyes,
// bobbing over 30 frames. The demon door: a stone arch with a horned face on
// its keystone; its iron doors part over a furnace and a pair of claws lunge
// out in the middle of the opening (the deadly part), then it shuts. Asleep,
// a bolt is jammed across it and the face's eyes close.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr Rgb kGhost = hex(0xdff3ff), kGhostDk = hex(0x8fb6d8), kGhostInk = hex(0x2a3c5e);

// --- Ghost: 56 x 60, origin (28, 44) --------------------------------------------------
void draw_ghost(cairo_t* cr, int f) {
  const double t = 2 * M_PI * f / 30.0, bob = std::sin(t) * 2;
  const double cx = 28, top = 6 + bob;
  auto body = [&](cairo_t* c) {
    cairo_new_path(c);
    cairo_move_to(c, cx - 17, top + 20);
    cairo_curve_to(c, cx - 17, top - 2, cx + 17, top - 2, cx + 17, top + 20);
    // The tail: four soft waves that travel along it.
    const double base = top + 40;
    cairo_line_to(c, cx + 17, base);
    for (int i = 0; i < 4; ++i) {
      const double x0 = cx + 17 - i * 8.5, x1 = x0 - 8.5;
      const double dip = 5 + 2.5 * std::sin(t * 2 + i * 1.3);
      cairo_curve_to(c, x0 - 2, base + dip, x1 + 2, base + dip, x1, base);
    }
    cairo_close_path(c);
  };
  // Glow.
  cairo_pattern_t* g = cairo_pattern_create_radial(cx, top + 22, 6, cx, top + 22, 28);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.7, 0.9, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.5, 0.7, 1, 0);
  cairo_set_source(cr, g);
  cairo_paint(cr);
  cairo_pattern_destroy(g);
  body(cr);
  set(cr, kGhostInk, 0.85);
  cairo_set_line_width(cr, 2);
  cairo_stroke_preserve(cr);
  set_linear(cr, cx - 12, top, cx + 12, top + 44, {{0, {1, 1, 1}, 0.95}, {0.55, kGhost, 0.9}, {1, kGhostDk, 0.75}});
  cairo_fill(cr);
  // Eyes and a little wailing mouth.
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    ellipse(cr, cx + s * 6.5, top + 17, 3.6, 5);
    set(cr, kGhostInk);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, cx + s * 6.5 - 1.2, top + 15.3, 1.1, 0, 2 * M_PI);
    set(cr, {1, 1, 1}, 0.9);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  ellipse(cr, cx, top + 27 + std::sin(t) * 0.6, 2.6, 3.2 + std::sin(t) * 0.8);
  set(cr, kGhostInk, 0.9);
  cairo_fill(cr);
  // Two little arms waving.
  for (int s : {-1, 1}) {
    const double wave = std::sin(t + (s > 0 ? 0 : M_PI)) * 3;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + s * 15, top + 24);
    cairo_curve_to(cr, cx + s * 22, top + 22 + wave, cx + s * 24, top + 18 + wave, cx + s * 25, top + 15 + wave);
    set(cr, kGhostInk, 0.8);
    cairo_set_line_width(cr, 4.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke_preserve(cr);
    set(cr, kGhost, 0.95);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke(cr);
  }
}

// --- Demon door: 76 x 88, origin (38, 88) ----------------------------------------------
constexpr double kW = 76, kH = 88;

void arch_path(cairo_t* cr, double inset) {
  cairo_new_path(cr);
  cairo_move_to(cr, 6 + inset, kH);
  cairo_line_to(cr, 6 + inset, 34);
  cairo_arc(cr, kW / 2, 34, kW / 2 - 6 - inset, M_PI, 2 * M_PI);
  cairo_line_to(cr, kW - 6 - inset, kH);
  cairo_close_path(cr);
}

// The horned face on the keystone; eyes from 1 (open, glowing) to 0 (shut).
void face(cairo_t* cr, double eyes, double glow) {
  const double c = kW / 2;
  // Horns.
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    cairo_move_to(cr, c + s * 7, 8);
    cairo_curve_to(cr, c + s * 12, 2, c + s * 16, 1, c + s * 18, -1 + 2);
    cairo_curve_to(cr, c + s * 15, 5, c + s * 12, 8, c + s * 10, 12);
    cairo_close_path(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke_preserve(cr);
    set(cr, pal::parch_dk);
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  ellipse(cr, c, 12, 9, 8);
  set(cr, pal::ink_cool);
  cairo_fill_preserve(cr);
  set_radial(cr, c - 2, 10, 1, 9, {{0, pal::stone_lt, 1}, {1, pal::stone_dk, 1}});
  cairo_fill(cr);
  for (int s : {-1, 1}) {
    cairo_new_path(cr);
    ellipse(cr, c + s * 3.6, 11, 2.4, std::max(0.3, 1.9 * eyes));
    set(cr, mix(pal::ink, pal::flame_yellow, glow * eyes));
    cairo_fill(cr);
  }
  // Fangs.
  cairo_move_to(cr, c - 4, 16);
  cairo_line_to(cr, c - 2.5, 19);
  cairo_line_to(cr, c - 1, 16);
  cairo_move_to(cr, c + 1, 16);
  cairo_line_to(cr, c + 2.5, 19);
  cairo_line_to(cr, c + 4, 16);
  set(cr, {1, 1, 1}, 0.9);
  cairo_fill(cr);
}

void draw_door(cairo_t* cr, double open, double lunge, double eyes, double glow, bool bolt) {
  // Stone arch.
  arch_path(cr, 0);
  set(cr, pal::ink_cool);
  cairo_fill(cr);
  arch_path(cr, 1.5);
  set_linear(cr, 0, 0, kW, kH, {{0, pal::stone_hi, 1}, {0.5, pal::stone, 1}, {1, pal::stone_deep, 1}});
  cairo_fill(cr);
  // The furnace inside.
  arch_path(cr, 8);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  set_radial(cr, kW / 2, 70, 4, 50,
             {{0, mix(pal::flame_core, pal::ember_dk, 1 - glow), 1},
              {0.4, mix(pal::flame_orange, pal::ember_dk, 1 - glow), 1},
              {1, pal::shadow_deep, 1}});
  cairo_fill(cr);
  // Claws reaching out of the fire.
  if (lunge > 0) {
    for (int s : {-1, 1}) {
      const double bx = kW / 2 + s * 11, by = 62 - 26 * lunge;
      for (int k = 0; k < 3; ++k) {
        cairo_new_path(cr);
        const double fx = bx + s * (k * 6 - 6);
        cairo_move_to(cr, fx - 2.8, by + 30);
        cairo_curve_to(cr, fx - 2, by + 14, fx + s * 5, by + 4, fx + s * 9, by - 4 * lunge);
        cairo_curve_to(cr, fx + s * 2.5, by + 7, fx + 2, by + 15, fx + 2.8, by + 30);
        cairo_close_path(cr);
        set(cr, pal::ink);
        cairo_set_line_width(cr, 1);
        cairo_stroke_preserve(cr);
        set_linear(cr, fx, by, fx, by + 30, {{0, {1, 0.95, 0.85}, 1}, {0.4, pal::flame_red, 1}, {1, pal::ember_dk, 1}});
        cairo_fill(cr);
      }
    }
  }
  // The two iron doors, sliding apart.
  const double half = (kW - 16) / 2, shift = half * open;
  for (int s : {-1, 1}) {
    const double x0 = s < 0 ? 8 - shift : kW / 2 + shift;
    cairo_new_path(cr);
    cairo_rectangle(cr, x0, 10, half, kH - 10);
    set_linear(cr, x0, 0, x0 + half, 0, {{0, pal::iron_hi, 1}, {1, pal::iron_dk, 1}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink_cool);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    for (double y : {44.0, 64.0, 80.0}) {
      cairo_move_to(cr, x0 + 1, y);
      cairo_line_to(cr, x0 + half - 1, y);
    }
    set(cr, pal::iron_dk);
    cairo_set_line_width(cr, 2);
    cairo_stroke(cr);
    for (double y : {44.0, 64.0, 80.0}) rivet(cr, x0 + half / 2, y, 1.4, false);
  }
  cairo_restore(cr);
  // Rim light on the arch.
  arch_path(cr, 1.5);
  set(cr, {1, 1, 1}, 0.18);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  if (bolt) {
    cairo_new_path(cr);
    rounded_rect(cr, 4, 56, kW - 8, 7, 2);
    set_linear(cr, 0, 56, 0, 63, {{0, pal::gold_lt, 1}, {1, pal::gold_dk, 1}});
    cairo_fill_preserve(cr);
    set(cr, pal::ink);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    rivet(cr, 8, 59.5, 1.6, true);
    rivet(cr, kW - 8, 59.5, 1.6, true);
  }
  face(cr, eyes, glow);
}

void draw_demondoor(cairo_t* cr, int f) {
  // 1..14 part the doors, 15..32 the claws lunge (deadly), 33..49 close.
  double open = 0, lunge = 0, glow = 0.35;
  if (f >= 1 && f < 15) open = f / 14.0, glow = 0.35 + 0.5 * open;
  if (f >= 15 && f <= 32) open = 1, glow = 1, lunge = std::sin(M_PI * (f - 14) / 19.0);
  if (f > 32) open = 1 - (f - 32) / 17.0, glow = 0.35 + 0.5 * open;
  draw_door(cr, open, lunge, 1, glow, false);
}

void draw_demondoor_sleep(cairo_t* cr, int f) { draw_door(cr, 0, 0, 1 - f / 4.0, 0.2, f >= 2); }

const RegisterArt reg_ghost{ArtDef{"spr_ghost", 30, 56, 60, 28, 44, draw_ghost}};
const RegisterArt reg_door{ArtDef{"spr_demondoor", 50, int(kW), int(kH), 38, 88, draw_demondoor}};
const RegisterArt reg_sleep{ArtDef{"spr_demondoor_sleep", 5, int(kW), int(kH), 38, 88, draw_demondoor_sleep}};

}  // namespace
}  // namespace artgen
