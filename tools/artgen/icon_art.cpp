// The application icon: the little dragon's head and neck rising in front of
// a torch-lit stone tile with a gold rim. Drawn in 64 icon units at every
// size, with less detail as it shrinks: at 16 px only the tile, the head's
// outline, its horns and one big eye are left, so it still reads as the
// dragon in a panel or a window list.
#include "icon_art.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "paint.h"

namespace artgen {
namespace {

constexpr double kUnits = 64;
constexpr int kSizes[] = {16, 24, 32, 48, 64, 128, 256, 512};

struct Detail {
  bool tiny;   // 16 px: not even the back spikes
  bool small;  // 24 px and below: flat shapes, nothing finer than a pixel
  bool lined;  // 48 px and up: room for the eye's rim and glint
  bool fine;   // 64 px and up: stone texture, fang, soft shadows
  double ink;  // outline width in units, never thinner than a pixel
};

Detail detail_for(int px) {
  const double unit_px = px / kUnits;
  return {px <= 16, px <= 24, px >= 48, px >= 64, std::max(2.2, 1.0 / unit_px)};
}

void ink(cairo_t* cr, double w) {
  set(cr, pal::ink);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

Shape tile_shape(const Detail& d) {
  const double m = d.small ? 0.5 : 3.5;
  return rounded_rect_shape(m, m, kUnits - 2 * m, kUnits - 2 * m, d.small ? 11 : 12);
}

void tile(cairo_t* cr, const Detail& d) {
  const Shape s = tile_shape(d);
  cairo_save(cr);
  clip_shape(cr, s);
  set_linear(cr, 0, 0, kUnits, kUnits, {{0, pal::stone_lt}, {0.55, pal::stone_dk}, {1, pal::stone_deep}});
  cairo_paint(cr);
  if (d.fine) {
    // Three courses of blocks, each block lit on its top-left edge.
    for (int row = 0; row < 4; ++row) {
      const double y = row * 17 - 4;
      for (int col = -1; col < 3; ++col) {
        const double x = col * 26 + (row % 2 ? 13 : 0);
        const Shape block = rounded_rect_shape(x + 1, y + 1, 24, 15, 2.5);
        cairo_new_path(cr);
        block(cr);
        set(cr, pal::mortar, 0.35);
        cairo_set_line_width(cr, 1.4);
        cairo_stroke(cr);
        bevel(cr, block, 0.9, 0.8, pal::stone_hi, 0.35, pal::shadow_deep, 0.3);
      }
    }
  }
  // The torch is off to the top left; the far corner falls into shadow.
  light_pool(cr, 6, 4, 52, 46, pal::torch_glow, d.tiny ? 0.2 : d.small ? 0.35 : 0.55);
  set_radial(cr, 50, 56, 4, 40, {{0, pal::shadow_deep, 0.55}, {1, pal::shadow_deep, 0}});
  cairo_paint(cr);
  cairo_restore(cr);
}

void rim(cairo_t* cr, const Detail& d) {
  const Shape s = tile_shape(d);
  if (d.small) {
    // One pixel of gold over one of ink reads as a rim; a band would be mud.
    const double px = d.ink;
    cairo_new_path(cr);
    rounded_rect(cr, px * 0.5, px * 0.5, kUnits - px, kUnits - px, 11);
    set(cr, pal::gold);
    cairo_set_line_width(cr, px);
    cairo_stroke(cr);
    return;
  }
  gold_band(cr, s, 3.2);
}

// The neck runs down out of the tile, so the dragon peeks up over its rim.
void neck_path(cairo_t* cr) {
  cairo_move_to(cr, 12, 66);
  cairo_curve_to(cr, 12, 56, 15, 49, 21, 45);
  cairo_line_to(cr, 38, 47);
  cairo_curve_to(cr, 37, 54, 39, 60, 42, 66);
  cairo_close_path(cr);
}

void head_path(cairo_t* cr) {
  cairo_new_sub_path(cr);
  ellipse(cr, 26, 33.5, 16.5, 14.5);
  cairo_new_sub_path(cr);
  ellipse(cr, 42, 40, 13.5, 9.5);
}

void body_gradient(cairo_t* cr, double cx, double cy, double r) {
  set_radial2(cr, cx, cy, 0, cx + r * 0.3, cy + r * 0.35, r,
              {{0, pal::dragon_hi}, {0.45, pal::dragon}, {1, pal::dragon_dk}});
}

// A horn from its base (bx, by) to its tip, curving back.
void horn(cairo_t* cr, const Detail& d, double bx, double by, double tx, double ty, double w) {
  const double dx = tx - bx, dy = ty - by, len = std::hypot(dx, dy);
  const double nx = -dy / len * w / 2, ny = dx / len * w / 2;
  cairo_new_path(cr);
  cairo_move_to(cr, bx - nx, by - ny);
  cairo_curve_to(cr, bx - nx + dx * 0.5, by - ny + dy * 0.5, tx - nx * 0.4, ty - ny * 0.4 + 1, tx, ty);
  cairo_curve_to(cr, tx + nx * 0.5, ty + ny * 0.5, bx + nx + dx * 0.3, by + ny + dy * 0.3, bx + nx, by + ny);
  cairo_close_path(cr);
  set_linear(cr, tx, ty, bx, by, {{0, pal::belly_hi}, {0.6, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  ink(cr, d.ink * 0.9);
}

void spike(cairo_t* cr, const Detail& d, double bx, double by, double angle, double size) {
  cairo_save(cr);
  cairo_translate(cr, bx, by);
  cairo_rotate(cr, angle);
  cairo_new_path(cr);
  cairo_move_to(cr, -size * 0.65, 0);
  cairo_curve_to(cr, -size * 0.4, -size * 0.5, -size * 0.1, -size * 0.9, size * 0.1, -size);
  cairo_curve_to(cr, size * 0.25, -size * 0.7, size * 0.45, -size * 0.4, size * 0.65, 0);
  cairo_close_path(cr);
  set_linear(cr, 0, -size, 0, 0, {{0, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  ink(cr, d.ink * 0.8);
  cairo_restore(cr);
}

void neck(cairo_t* cr, const Detail& d) {
  cairo_save(cr);
  clip_shape(cr, tile_shape(d));
  cairo_new_path(cr);
  neck_path(cr);
  body_gradient(cr, 16, 44, 26);
  cairo_fill_preserve(cr);
  ink(cr, d.ink);
  // The warm belly down the front of the neck, with its plates.
  cairo_new_path(cr);
  neck_path(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 28, 46);
  cairo_curve_to(cr, 28, 54, 30, 60, 32, 66);
  cairo_line_to(cr, 44, 66);
  cairo_line_to(cr, 40, 46);
  cairo_close_path(cr);
  set_linear(cr, 28, 46, 40, 64, {{0, pal::belly_hi}, {0.5, pal::belly}, {1, pal::belly_dk}});
  cairo_fill_preserve(cr);
  ink(cr, d.ink * 0.7);
  if (!d.small) {
    cairo_new_path(cr);
    for (double y : {52.0, 58.0}) {
      cairo_move_to(cr, 29 + (y - 46) * 0.25, y);
      cairo_curve_to(cr, 33, y + 1.2, 37, y + 1.2, 41, y - 0.6);
    }
    set(cr, pal::belly_dk);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void head(cairo_t* cr, const Detail& d) {
  // Short and stout so that they stay horns, not ears, when small.
  const double hw = d.small ? 11 : 9;
  horn(cr, d, 15, 25, 6, 11, hw);
  horn(cr, d, 26, 21, 20, 7.5, hw);
  if (!d.tiny) spike(cr, d, 10.5, 33, -1.75, 6);
  if (!d.small) spike(cr, d, 10.5, 42, -2.1, 5);

  if (!d.small) {
    soft_shadow(
        cr, [](cairo_t* c) { head_path(c); }, 1.8, 2.4, d.fine ? 2.2 : 1.4, pal::shadow_deep, 0.5);
  }
  // Ink all round first, then the fill over its inner half: one outline for
  // the skull and the snout together.
  cairo_new_path(cr);
  head_path(cr);
  set(cr, pal::ink);
  cairo_set_line_width(cr, d.ink * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  head_path(cr);
  body_gradient(cr, 18, 23, 36);
  cairo_fill(cr);

  if (!d.small) {
    // Light on the brow and the snout, from the top left.
    cairo_new_path(cr);
    ellipse(cr, 44, 36, 8.5, 4.2);
    set_radial(cr, 43, 35, 0, 8.5, {{0, pal::dragon_hi, 0.8}, {1, pal::dragon_hi, 0}});
    cairo_fill(cr);
    cairo_new_path(cr);
    ellipse(cr, 42, 45.2, 3.8, 2.3);
    set(cr, mix(pal::cheek, {1, 1, 1}, 0.25), 0.85);
    cairo_fill(cr);
    // Nostril and smile.
    cairo_new_path(cr);
    ellipse(cr, 52.3, 36.6, 1.5, 1.1);
    set(cr, pal::ink);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 37.5, 45.8);
    cairo_curve_to(cr, 41, 49.6, 48.5, 49.8, 53.8, 45.4);
    ink(cr, std::max(1.4, d.ink * 0.75));
    if (d.fine) {
      // One small fang at the corner of the smile.
      cairo_new_path(cr);
      cairo_move_to(cr, 45.2, 48.9);
      cairo_line_to(cr, 46.4, 51.6);
      cairo_line_to(cr, 47.8, 48.8);
      cairo_close_path(cr);
      set(cr, pal::eye_white);
      cairo_fill_preserve(cr);
      ink(cr, 0.8);
    }
  }

  // The eye: big, so that it survives 16 px.
  const double ex = 30.5, ey = 31, rx = d.lined ? 6.2 : 7, ry = d.lined ? 7.6 : 8.2;
  cairo_new_path(cr);
  ellipse(cr, ex, ey, rx, ry);
  set(cr, pal::eye_white);
  cairo_fill_preserve(cr);
  if (d.lined) ink(cr, d.ink * 0.8);
  cairo_new_path(cr);
  cairo_save(cr);
  ellipse(cr, ex, ey, rx - 0.3, ry - 0.3);
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipse(cr, ex + rx * 0.38, ey + ry * 0.12, rx * 0.6, ry * 0.64);
  set(cr, pal::eye_pupil);
  cairo_fill(cr);
  if (d.lined) {
    cairo_new_path(cr);
    cairo_arc(cr, ex + rx * 0.12, ey - ry * 0.22, rx * 0.27, 0, 2 * M_PI);
    set(cr, pal::eye_white);
    cairo_fill(cr);
  }
  cairo_restore(cr);
  if (!d.small) {
    // A brow ridge that gives the face its cheer.
    cairo_new_path(cr);
    cairo_move_to(cr, ex - rx * 0.9, ey - ry * 1.12);
    cairo_curve_to(cr, ex - rx * 0.2, ey - ry * 1.45, ex + rx * 0.6, ey - ry * 1.4, ex + rx * 1.1, ey - ry * 1.0);
    ink(cr, std::max(1.4, d.ink * 0.7));
  }
}

void draw_icon(cairo_t* cr, int px) {
  const Detail d = detail_for(px);
  tile(cr, d);
  neck(cr, d);
  rim(cr, d);
  head(cr, d);
}

}  // namespace

bool write_icons(const std::filesystem::path& outdir) {
  for (int px : kSizes) {
    const std::string size = std::to_string(px) + "x" + std::to_string(px);
    const std::filesystem::path dir = outdir / size / "apps";
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      std::fprintf(stderr, "artgen: cannot create %s: %s\n", dir.c_str(), ec.message().c_str());
      return false;
    }
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(s);
    cairo_scale(cr, px / kUnits, px / kUnits);
    draw_icon(cr, px);
    cairo_status_t st = cairo_status(cr);
    cairo_destroy(cr);
    const std::filesystem::path file = dir / "cindermoor.png";
    if (st == CAIRO_STATUS_SUCCESS) st = cairo_surface_write_to_png(s, file.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "artgen: icon %s: %s\n", file.c_str(), cairo_status_to_string(st));
      return false;
    }
  }
  return true;
}

}  // namespace artgen
