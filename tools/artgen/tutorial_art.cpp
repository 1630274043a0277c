// The lessons' own pieces: the parchment speech bubble with its tail toward
// the old dragon, the pointing glove and the Example / Go button.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr int kBubbleW = 560, kBubbleH = 228;
constexpr double kBodyW = 514;  // the tail takes the rest, on the right

// The body with its tail on the upper right, as one outline.
Shape bubble_shape() {
  return [](cairo_t* cr) {
    const double x0 = 6, y0 = 6, x1 = kBodyW - 4, y1 = kBubbleH - 8, r = 34;
    cairo_new_path(cr);
    cairo_move_to(cr, x0 + r, y0);
    cairo_line_to(cr, x1 - r, y0);
    cairo_arc(cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    // The tail leaves the right side just below the corner.
    cairo_line_to(cr, x1, 44);
    cairo_curve_to(cr, x1 + 16, 36, kBubbleW - 18, 18, kBubbleW - 4, 12);
    cairo_curve_to(cr, kBubbleW - 22, 40, x1 + 14, 70, x1, 86);
    cairo_line_to(cr, x1, y1 - r);
    cairo_arc(cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_line_to(cr, x0 + r, y1);
    cairo_arc(cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_line_to(cr, x0, y0 + r);
    cairo_arc(cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
  };
}

void draw_bubble(cairo_t* cr, int) {
  const Shape s = bubble_shape();
  soft_shadow(cr, s, 3, 5, 6, pal::shadow_deep, 0.55);
  cairo_save(cr);
  clip_shape(cr, s);
  parchment(cr, 0, 0, kBubbleW, kBubbleH, 801);
  // A warm glow in the middle, darker toward the rim.
  set_radial(cr, kBodyW / 2, kBubbleH / 2, 20, kBodyW * 0.6,
             {{0, pal::parch_hi, 0.35}, {0.7, pal::parch, 0}, {1, pal::parch_edge, 0.35}});
  cairo_paint(cr);
  cairo_restore(cr);
  inner_glow(cr, s, 2, 2, 4, pal::parch_edge, 0.5);
  gold_band(cr, s, 4);
}

// A white glove pointing up, its fingertip at the art's origin. Pressed,
// the finger bends a little and the hand comes closer.
constexpr int kHandW = 60, kHandH = 84, kTipX = 16, kTipY = 5;

void draw_hand(cairo_t* cr, int frame) {
  const bool pressed = frame == 1;
  const double drop = pressed ? -5 : 0;  // the hand nearer the tip
  const Rgb glove = hex(0xfbfaf4), glove_sh = hex(0xc9cfdc), cuff = hex(0x3f78c8), cuff_dk = hex(0x234a86);
  cairo_save(cr);
  // Leaning a little to the right, about the fingertip.
  cairo_translate(cr, kTipX, kTipY);
  cairo_rotate(cr, 0.18);
  cairo_translate(cr, -kTipX, -kTipY);
  auto glove_fill = [&](const Shape& sh) {
    cairo_save(cr);
    sh(cr);
    set_linear(cr, 0, 0, kHandW, 0, {{0, glove}, {0.65, glove}, {1, glove_sh}});
    cairo_fill_preserve(cr);
    outline(cr, 2.2);
    cairo_restore(cr);
  };
  const double palm_y = 34 + drop;
  soft_shadow(cr, rounded_rect_shape(14, palm_y, 36, 34, 13), 3, 4, 4, pal::shadow_deep, 0.45);
  // Curled fingers behind the palm's top edge.
  for (int i = 0; i < 3; ++i) glove_fill(ellipse_shape(28 + i * 8.5, palm_y + 4 + i * 1.5, 6, 7.5));
  // The index finger.
  const double len = pressed ? 34 : 40;
  glove_fill(rounded_rect_shape(kTipX - 7, kTipY + (pressed ? 3 : 0), 14, len + 6, 7));
  glove_fill(rounded_rect_shape(12, palm_y, 38, 34, 13));
  // Thumb across the palm.
  glove_fill(ellipse_shape(20, palm_y + 18, 8, 6));
  // Knuckle lines.
  cairo_new_path(cr);
  cairo_move_to(cr, kTipX - 3, kTipY + len * 0.45);
  cairo_line_to(cr, kTipX + 3, kTipY + len * 0.45);
  outline(cr, 1.2, pal::ink, 0.5);
  // Cuff.
  const Shape c = rounded_rect_shape(13, palm_y + 31, 38, 13, 4);
  cairo_save(cr);
  c(cr);
  set_linear(cr, 0, palm_y + 31, 0, palm_y + 44, {{0, cuff}, {1, cuff_dk}});
  cairo_fill_preserve(cr);
  outline(cr, 2.2);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 17, palm_y + 35);
  cairo_line_to(cr, 47, palm_y + 35);
  outline(cr, 1.6, hex(0x9cc4ff), 0.8);
  cairo_restore(cr);
}

void draw_skip(cairo_t* cr, int frame) { draw_glossy_button(cr, 250, 86, kGoButton, frame == 1); }

const RegisterArt reg_bubble{ArtDef{"spr_tutorial_bubble", 1, kBubbleW, kBubbleH, 0, 0, draw_bubble}};
const RegisterArt reg_finger{ArtDef{"spr_tutobj_finger", 2, kHandW, kHandH, kTipX, kTipY, draw_hand}};
const RegisterArt reg_skip{ArtDef{"spr_tutorial_skip", 2, 250, 86, 125, 0, draw_skip}};

}  // namespace
}  // namespace artgen
