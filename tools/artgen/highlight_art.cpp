// The sparkle that marks what the selected tool can act on in a lesson
// level: a soft glow with a four-pointed star, white so the game tints it
// (gold on dragons, green on walls, blue on boxes). Three shapes, picked at
// random per sparkle.
#include <cmath>

#include "paint.h"
#include "registry.h"
#include "ui.h"

namespace artgen {
namespace {

constexpr int kS = 20;

void draw_highlight(cairo_t* cr, int f) {
  const double c = kS / 2.0;
  cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.55);
  cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 1, 1, 0.18);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  // A long star, a round one, and a star with a small twin.
  const double r = f == 1 ? 6.5 : 8.5;
  cairo_save(cr);
  if (f == 1) {
    cairo_translate(cr, c, c);
    cairo_rotate(cr, M_PI / 4);
    cairo_translate(cr, -c, -c);
  }
  sparkle(cr, c, c, r, 1);
  cairo_restore(cr);
  if (f == 2) sparkle(cr, c + 5.5, c - 5, 2.6, 0.9);
  cairo_new_path(cr);
  cairo_arc(cr, c, c, 1.6, 0, 2 * M_PI);
  set(cr, {1, 1, 1}, 1);
  cairo_fill(cr);
}

const RegisterArt reg_highlight{ArtDef{"spr_tutorial_highlight", 3, kS, kS, kS / 2, kS / 2, draw_highlight}};

}  // namespace
}  // namespace artgen
