/*
 * Draws on a cairo context: paths and gradient sources, noise-based textures, blurred shadows and
 * glows, metal trim and font selection. A Shape adds a path and an Ink paints something; the
 * effects call them again whenever they need bounds, a mask or the final drawing. Shadows and
 * glows render an ink into an alpha mask at device resolution, blur it there and paint a colour
 * through it, while textures compute a colour per pixel from coordinate-hashed noise, so equal
 * seeds repeat. Many helpers clear the current path, and the simple ones leave their source or
 * line settings on the context, so callers bracket them with save and restore where that matters.
 */
#include "paint.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace artgen {

Pt cubic(Pt a, Pt b, Pt c, Pt d, double t) {
  const double u = 1 - t;
  return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * d.x,
          u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * d.y};
}

// Adds the closed outline of a curve whose full width runs from w0 to w1; nothing is painted, so
// the caller fills it. segments must be at least 1, since t is i / segments.
void tapered(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w0, double w1, int segments) {
  std::vector<Pt> left, right;
  for (int i = 0; i <= segments; ++i) {
    const double t = double(i) / segments;
    const Pt p = cubic(a, b, c, d, t);
    // The tangent comes from two points just either side of t. Clamping to 0..1 makes it one-sided
    // at the ends, so the curve is not sampled beyond them.
    const Pt q = cubic(a, b, c, d, std::min(1.0, t + 1e-3));
    const Pt o = cubic(a, b, c, d, std::max(0.0, t - 1e-3));
    double tx = q.x - o.x, ty = q.y - o.y;
    const double len = std::max(1e-9, std::hypot(tx, ty));  // a curve folded onto a point
    tx /= len;
    ty /= len;
    // Half the width at t, as each side moves out from the centre line. With w0 = 4 and w1 = 0, t
    // = 0.5 gives 1, a stroke 2 wide.
    const double hw = (w0 + (w1 - w0) * t) / 2;
    left.push_back({p.x - ty * hw, p.y + tx * hw});
    right.push_back({p.x + ty * hw, p.y - tx * hw});
  }
  cairo_new_sub_path(cr);
  cairo_move_to(cr, left[0].x, left[0].y);
  for (const Pt& p : left) cairo_line_to(cr, p.x, p.y);
  // The right side runs backwards so the outline goes up one side and down the other; in forward
  // order the two ends would be joined crosswise.
  for (auto it = right.rbegin(); it != right.rend(); ++it) cairo_line_to(cr, it->x, it->y);
  cairo_close_path(cr);
}

namespace {

// Pixels per user unit, taken as the device length of a unit step in x, so rotation does not
// change it. The floor of 0.25 keeps mask and image sizes from collapsing at tiny scales.
double device_scale(cairo_t* cr) {
  double dx = 1, dy = 0;
  cairo_user_to_device_distance(cr, &dx, &dy);
  return std::max(0.25, std::hypot(dx, dy));
}

double clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

void add_stops(cairo_pattern_t* p, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) cairo_pattern_add_color_stop_rgba(p, s.t, s.c.r, s.c.g, s.c.b, s.a);
}

// Takes over the caller's reference: the context holds its own after cairo_set_source, so the
// pattern lives until the source is replaced.
void use_pattern(cairo_t* cr, cairo_pattern_t* p) {
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
}

struct Box {
  double x1, y1, x2, y2;
};

// Bounds of the filled shape, without any stroke width. The caller's current path is lost, because
// cairo_save does not cover the path.
Box shape_extents(cairo_t* cr, const Shape& s) {
  cairo_save(cr);
  cairo_new_path(cr);
  s(cr);
  Box b{};
  cairo_fill_extents(cr, &b.x1, &b.y1, &b.x2, &b.y2);
  cairo_new_path(cr);
  cairo_restore(cr);
  return b;
}

// One horizontal + vertical box pass over an A8 buffer, edges clamped.
// The vertical pass walks rows with per-column sums to stay cache friendly.
void box_pass(std::vector<float>& buf, int w, int h, int r) {
  if (r < 1) return;
  const float norm = 1.0f / float(2 * r + 1);
  std::vector<float> line(w);
  for (int y = 0; y < h; ++y) {
    float* row = &buf[size_t(y) * w];
    float acc = 0;
    // The first window is summed in full and later ones slide by adding one sample and dropping
    // another. For 10 20 30 with r = 1 the sum starts at 10 + 10 + 20 = 40, then gains 30 and
    // loses 10 to reach 60, so the middle stays 20.
    for (int k = -r; k <= r; ++k) acc += row[std::clamp(k, 0, w - 1)];
    for (int x = 0; x < w; ++x) {
      // Results go to a side buffer because the sliding sum still has to subtract original values
      // from the row.
      line[x] = acc * norm;
      acc += row[std::min(x + r + 1, w - 1)] - row[std::max(x - r, 0)];
    }
    std::copy(line.begin(), line.end(), row);
  }
  // A second full buffer for the same reason: rows up to r above the current one are still
  // subtracted unblurred.
  std::vector<float> out(buf.size());
  std::vector<float> acc(w, 0.0f);
  auto at = [&](int y) { return &buf[size_t(std::clamp(y, 0, h - 1)) * w]; };
  for (int k = -r; k <= r; ++k) {
    const float* src = at(k);
    for (int x = 0; x < w; ++x) acc[x] += src[x];
  }
  for (int y = 0; y < h; ++y) {
    float* dst = &out[size_t(y) * w];
    const float* add = at(y + r + 1);
    const float* sub = at(y - r);
    for (int x = 0; x < w; ++x) {
      dst[x] = acc[x] * norm;
      acc[x] += add[x] - sub[x];
    }
  }
  buf.swap(out);
}

// Approximate gaussian blur of an A8 surface (three box passes).
void blur_a8(cairo_surface_t* surf, double sigma_px) {
  // Pending cairo drawing must reach the pixels before they are read directly; the mark_dirty at
  // the end tells cairo they were changed.
  cairo_surface_flush(surf);
  const int w = cairo_image_surface_get_width(surf);
  const int h = cairo_image_surface_get_height(surf);
  const int stride = cairo_image_surface_get_stride(surf);
  unsigned char* d = cairo_image_surface_get_data(surf);
  // Floats carry the values through all three passes, so rounding to bytes happens once.
  std::vector<float> buf(size_t(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) buf[size_t(y) * w + x] = d[y * stride + x];
  // Three boxes of width 2r + 1 have a combined variance of ((2r + 1)^2 - 1) / 4, which gives the
  // 4 * sigma^2 + 1 under the root. Sigma 2 gives 2.06, so r = 2. Sigma 0 gives 0.5, which lround
  // takes up to 1, so even a zero sigma softens the mask; inner_glow_ink skips the call in that
  // case.
  const int r = int(std::lround(std::sqrt(sigma_px * sigma_px * 4.0 + 1.0) / 2.0));
  for (int i = 0; i < 3; ++i) box_pass(buf, w, h, r);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      d[y * stride + x] = (unsigned char)std::clamp(buf[size_t(y) * w + x] + 0.5f, 0.0f, 255.0f);
  cairo_surface_mark_dirty(surf);
}

// A8 mask covering box b (units) at the context's device scale.
struct Mask {
  // Owned by whoever holds the Mask, until apply_mask or an explicit destroy releases it.
  cairo_surface_t* surf;
  // Top left corner in user units, and pixels per user unit.
  double x, y, scale;
};

Mask make_mask(cairo_t* cr, Box b) {
  const double s = device_scale(cr);
  // Rounded up so the box is fully covered, and at least one pixel so an empty box still gives a
  // usable surface. A width of 10.2 at scale 2 needs 21 pixels.
  const int pw = std::max(1, int(std::ceil((b.x2 - b.x1) * s)));
  const int ph = std::max(1, int(std::ceil((b.y2 - b.y1) * s)));
  Mask m{cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph), b.x1, b.y1, s};
  return m;
}

// Paints the current source through the mask and frees the surface, so m must not be used again.
// The device scale makes the pixels span user units again, which puts the mask back over its box.
void apply_mask(cairo_t* cr, Mask& m) {
  cairo_surface_set_device_scale(m.surf, m.scale, m.scale);
  cairo_mask_surface(cr, m.surf, m.x, m.y);
  cairo_surface_destroy(m.surf);
}

}  // namespace

// ---- colour -----------------------------------------------------------------
void set(cairo_t* cr, Rgb c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// Strokes and consumes the current path. Colour, width, join and cap stay set on the context
// afterwards.
void outline(cairo_t* cr, double w, Rgb c, double a) {
  set(cr, c, a);
  cairo_set_line_width(cr, w);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void set_linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
  add_stops(p, stops);
  use_pattern(cr, p);
}

void set_radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops) {
  set_radial2(cr, cx, cy, r0, cx, cy, r1, stops);
}

void set_radial2(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                 std::initializer_list<Stop> stops) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx0, cy0, r0, cx1, cy1, r1);
  add_stops(p, stops);
  use_pattern(cr, p);
}

// ---- paths --------------------------------------------------------------------
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Capping the radius at half the shorter side keeps the corner arcs from overlapping: a 20 by 10
  // box with r = 8 gets 5.
  r = std::min({r, w / 2, h / 2});
  // Without a new sub-path cairo would draw a line from the current point to the first arc.
  // Between the arcs that same joining line forms the straight sides.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

// Points are transformed as they are added, so the path survives the restore while the scale does
// not, and a later stroke keeps an even width. rx and ry must not be zero, as that would make the
// matrix singular.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_close_path(cr);
  cairo_restore(cr);
}

// Captures by value, so the Shape can outlive this call and be replayed any number of times.
Shape rounded_rect_shape(double x, double y, double w, double h, double r) {
  return [=](cairo_t* cr) { rounded_rect(cr, x, y, w, h, r); };
}

Shape ellipse_shape(double cx, double cy, double rx, double ry) {
  return [=](cairo_t* cr) { ellipse(cr, cx, cy, rx, ry); };
}

void fill_shape(cairo_t* cr, const Shape& s) {
  cairo_new_path(cr);
  s(cr);
  cairo_fill(cr);
}

// Narrows the clip already in force. Only restoring an earlier state or resetting the clip widens
// it again, so call this between save and restore.
void clip_shape(cairo_t* cr, const Shape& s) {
  cairo_new_path(cr);
  s(cr);
  cairo_clip(cr);
}

void stroke_shape(cairo_t* cr, const Shape& s, double width) {
  cairo_new_path(cr);
  s(cr);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

// ---- randomness ---------------------------------------------------------------
uint64_t Rng::next() {
  // splitmix64
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
// The top 53 bits divided by 2^53 fill a double exactly, giving values from 0 up to but not
// including 1.
double Rng::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
// Both ends are included: irange(1, 6) adds a remainder of 0 to 5 to 1. hi must not be less than
// lo; hi = lo - 1 would divide by zero.
int Rng::irange(int lo, int hi) { return lo + int(next() % uint64_t(hi - lo + 1)); }

// Keeps no state: the same cell and seed give the same value in whatever order pixels are visited.
// Negative coordinates wrap to unsigned, and the result covers 0 to 1 with both ends included.
double hash01(int x, int y, uint32_t seed) {
  uint32_t h = uint32_t(x) * 0x8da6b343u ^ uint32_t(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return (h & 0xffffff) / double(0xffffff);
}

double value_noise(double x, double y, uint32_t seed) {
  // Floor, not truncation, keeps cells continuous across zero: x = -0.25 falls in cell -1 with tx
  // = 0.75.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = int(fx), iy = int(fy);
  double tx = x - fx, ty = y - fy;
  // Eases the blend so its slope is zero at cell borders, which hides the grid; 0.25 becomes
  // 0.15625.
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  const double a = hash01(ix, iy, seed), b = hash01(ix + 1, iy, seed);
  const double c = hash01(ix, iy + 1, seed), d = hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

// Layers noise of rising frequency and halving weight. Dividing by the total weight, 0.875 for
// three octaves, keeps the result within 0 to 1. octaves must be at least 1, or that total is
// zero.
double fbm(double x, double y, uint32_t seed, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += amp * value_noise(x, y, seed + uint32_t(i) * 101u);
    norm += amp;
    // The uneven factor and the shift keep the cell corners of successive octaves from lining up.
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
    amp *= 0.5;
  }
  return sum / norm;
}

// ---- rasterised effects ---------------------------------------------------------
void paint_pixels(cairo_t* cr, double x, double y, double w, double h, const std::function<Rgba(double, double)>& fn,
                  double max_res) {
  // Only what the clip lets through is worth computing.
  double cx1, cy1, cx2, cy2;
  cairo_clip_extents(cr, &cx1, &cy1, &cx2, &cy2);
  const double x2 = std::min(x + w, cx2), y2 = std::min(y + h, cy2);
  // The start is rounded outwards to a whole unit when the clip cuts it. fn still receives user
  // coordinates, so a changed clip does not slide the pattern.
  x = std::max(x, std::floor(cx1));
  y = std::max(y, std::floor(cy1));
  w = x2 - x;
  h = y2 - y;
  if (w <= 0 || h <= 0) return;
  // A positive max_res caps the pixels per unit; otherwise the image matches the device.
  const double s = max_res > 0 ? std::min(device_scale(cr), max_res) : device_scale(cr);
  const int pw = std::max(1, int(std::ceil(w * s)));
  const int ph = std::max(1, int(std::ceil(h * s)));
  cairo_surface_t* img = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
  unsigned char* data = cairo_image_surface_get_data(img);
  const int stride = cairo_image_surface_get_stride(img);
  for (int j = 0; j < ph; ++j) {
    auto* row = reinterpret_cast<uint32_t*>(data + j * stride);
    // Samples are taken at pixel centres, hence the half.
    const double uy = y + (j + 0.5) / s;
    for (int i = 0; i < pw; ++i) {
      const Rgba c = fn(x + (i + 0.5) / s, uy);
      const double a = clamp01(c.a);
      const uint32_t A = uint32_t(a * 255 + 0.5);
      // ARGB32 stores colour already multiplied by alpha, while fn returns it unmultiplied. Red
      // 0.5 at alpha 0.5 is stored as 64 beside an alpha of 128. Clamping first means no channel
      // can exceed the alpha.
      const uint32_t R = uint32_t(clamp01(c.r) * a * 255 + 0.5);
      const uint32_t G = uint32_t(clamp01(c.g) * a * 255 + 0.5);
      const uint32_t B = uint32_t(clamp01(c.b) * a * 255 + 0.5);
      row[i] = (A << 24) | (R << 16) | (G << 8) | B;
    }
  }
  cairo_surface_mark_dirty(img);
  cairo_surface_set_device_scale(img, s, s);
  cairo_save(cr);
  cairo_set_source_surface(cr, img, x, y);
  if (s < device_scale(cr)) cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BILINEAR);
  // Repeats the border pixels, so filtering at the rectangle's rim does not blend with
  // transparency.
  cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
  cairo_new_path(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_fill(cr);
  cairo_restore(cr);
  cairo_surface_destroy(img);
}

Ink fill_ink(const Shape& s) {
  return [s](cairo_t* cr) {
    cairo_new_path(cr);
    s(cr);
    cairo_fill(cr);
  };
}

namespace {

// The ink runs here and in ink_mask on fresh contexts, so it must set its own line width, font and
// the like. It also runs more than once per effect and has to draw the same thing each time.
Box ink_extents(const Ink& ink) {
  // Record in user space (with only the device scale, for stroke widths).
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* rc = cairo_create(rec);
  cairo_set_source_rgba(rc, 0, 0, 0, 1);
  ink(rc);
  cairo_destroy(rc);
  Box b{};
  double w = 0, h = 0;
  cairo_recording_surface_ink_extents(rec, &b.x1, &b.y1, &w, &h);
  b.x2 = b.x1 + w;
  b.y2 = b.y1 + h;
  cairo_surface_destroy(rec);
  return b;
}

// Renders ink into an A8 mask over box b, offset by (dx,dy); optionally inverted.
Mask ink_mask(cairo_t* cr, const Ink& ink, Box b, double dx, double dy, bool invert) {
  Mask mask = make_mask(cr, b);
  cairo_t* mc = cairo_create(mask.surf);
  // For an inverted mask the surface starts solid and the ink erases its own shape, so an ink that
  // sets its own operator would defeat this.
  if (invert) {
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_paint(mc);
    cairo_set_operator(mc, CAIRO_OPERATOR_DEST_OUT);
  }
  cairo_scale(mc, mask.scale, mask.scale);
  // Applied after the scale, so the offsets are in user units. With ink starting at 10, dx = 3 and
  // a margin of 5, the shadow's box starts at 8 and the ink lands at 10 - 8 + 3 = 5, just inside
  // the margin.
  cairo_translate(mc, -b.x1 + dx, -b.y1 + dy);
  cairo_set_source_rgba(mc, 0, 0, 0, 1);
  ink(mc);
  cairo_destroy(mc);
  return mask;
}

}  // namespace

// The shadow is painted whole, also beneath the ink, so call this before drawing the ink itself.
void soft_shadow_ink(cairo_t* cr, const Ink& ink, double dx, double dy, double blur, Rgb c, double alpha) {
  Box b = ink_extents(ink);
  // Three box passes spread by about three sigma, so the box grows by that much plus a little
  // slack to avoid cutting the blur off.
  const double m = blur * 3 + 2;
  b = {b.x1 + dx - m, b.y1 + dy - m, b.x2 + dx + m, b.y2 + dy + m};
  Mask mask = ink_mask(cr, ink, b, dx, dy, false);
  blur_a8(mask.surf, blur * mask.scale);
  cairo_save(cr);
  set(cr, c, alpha);
  apply_mask(cr, mask);
  cairo_restore(cr);
}

// Blurs everything outside a shifted copy of the ink and keeps the part that falls on the ink. A
// positive offset uncovers the top and left edges, so the colour gathers there; a negative one
// favours the bottom and right.
void inner_glow_ink(cairo_t* cr, const Ink& ink, double dx, double dy, double blur, Rgb c, double alpha) {
  Box b = ink_extents(ink);
  // The box is not moved with the ink, so the margin must also hold the offset on whichever side
  // it falls.
  const double m = blur * 3 + std::max(std::fabs(dx), std::fabs(dy)) + 2;
  b = {b.x1 - m, b.y1 - m, b.x2 + m, b.y2 + m};
  Mask outside = ink_mask(cr, ink, b, dx, dy, true);
  if (blur > 0) blur_a8(outside.surf, blur * outside.scale);
  // Keep only what falls on the ink itself.
  Mask inside = ink_mask(cr, ink, b, 0, 0, false);
  cairo_surface_flush(outside.surf);
  cairo_surface_flush(inside.surf);
  unsigned char* o = cairo_image_surface_get_data(outside.surf);
  const unsigned char* in = cairo_image_surface_get_data(inside.surf);
  // One stride and size serve both masks, since they were made from the same box and context.
  const int stride = cairo_image_surface_get_stride(outside.surf);
  const int w = cairo_image_surface_get_width(outside.surf);
  const int h = cairo_image_surface_get_height(outside.surf);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = y * stride + x;
      // Multiplies two coverages on a 0 to 255 scale, with 127 added for rounding: 128 by 128
      // gives 64, and 255 leaves the other value unchanged.
      o[i] = (unsigned char)((o[i] * in[i] + 127) / 255);
    }
  cairo_surface_mark_dirty(outside.surf);
  cairo_surface_destroy(inside.surf);
  cairo_save(cr);
  set(cr, c, alpha);
  apply_mask(cr, outside);
  cairo_restore(cr);
}

// The dark edge at the bottom right goes down first, so the light one at the top left lies over it
// where they meet. A strength of zero skips the whole mask and blur.
void bevel_ink(cairo_t* cr, const Ink& ink, double depth, double blur, Rgb light, double la, Rgb dark, double da) {
  if (da > 0) inner_glow_ink(cr, ink, -depth, -depth, blur, dark, da);
  if (la > 0) inner_glow_ink(cr, ink, depth, depth, blur, light, la);
}

void paint_inside(cairo_t* cr, const Ink& ink, const std::function<void(cairo_t*)>& paint) {
  // Ink may be several operations, so it becomes a mask of its own.
  cairo_push_group(cr);
  // Painted into its own group, so overlapping operations combine with each other before the mask
  // trims them.
  paint(cr);
  cairo_pattern_t* content = cairo_pop_group(cr);
  cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
  // Only the ink's coverage counts in an alpha group, whatever colours it sets.
  cairo_set_source_rgba(cr, 0, 0, 0, 1);
  ink(cr);
  cairo_pattern_t* mask = cairo_pop_group(cr);
  cairo_save(cr);
  cairo_set_source(cr, content);
  cairo_mask(cr, mask);
  cairo_restore(cr);
  cairo_pattern_destroy(mask);
  cairo_pattern_destroy(content);
}

void soft_shadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, Rgb c, double alpha) {
  soft_shadow_ink(cr, fill_ink(s), dx, dy, blur, c, alpha);
}

void inner_glow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, Rgb c, double alpha) {
  inner_glow_ink(cr, fill_ink(s), dx, dy, blur, c, alpha);
}

void bevel(cairo_t* cr, const Shape& s, double depth, double blur, Rgb light, double la, Rgb dark, double da) {
  if (da > 0) inner_glow(cr, s, -depth, -depth, blur, dark, da);
  if (la > 0) inner_glow(cr, s, depth, depth, blur, light, la);
}

// Draws a unit circle scaled to rx by ry, so neither may be zero. op applies to this fill alone,
// as the restore puts the old operator back.
void light_pool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double strength, cairo_operator_t op) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
  // Smooth (1 - t^2)^2 falloff so the pool has no visible edge.
  for (int i = 0; i <= 12; ++i) {
    // Cairo blends linearly between stops, so thirteen of them trace the curve closely. Halfway
    // out, t = 0.5 gives 0.5625 of the strength.
    const double t = i / 12.0;
    const double k = (1 - t * t) * (1 - t * t) * strength;
    cairo_pattern_add_color_stop_rgba(p, t, c.r, c.g, c.b, k);
  }
  cairo_set_source(cr, p);
  cairo_pattern_destroy(p);
  cairo_set_operator(cr, op);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- materials ---------------------------------------------------------------------
void wood_grain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool vertical, Rgb light,
                Rgb dark) {
  paint_pixels(cr, x, y, w, h, [&](double ux, double uy) {
    const double a = vertical ? uy : ux;  // along the grain
    const double b = vertical ? ux : uy;  // across it
    // Noise changes slowly along the grain and faster across it, and bends the rings by up to 22
    // units.
    const double warp = fbm(a * 0.006, b * 0.05, seed, 3) * 22.0;
    double ring = 0.5 + 0.5 * std::sin((b + warp) * 0.62);
    // The fourth power thins the rings to narrow lines: a middling 0.5 drops to 0.0625. The sine
    // repeats about every 10 units across the grain.
    ring = ring * ring * ring * ring;
    const double streak = fbm(a * 0.015, b * 0.9, seed + 7, 2);
    const double t = clamp01(0.62 + (streak - 0.5) * 0.7 - ring * 0.45);
    const Rgb c = mix(dark, light, t);
    return Rgba{c.r, c.g, c.b, 1};
  });
}

void parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed) {
  paint_pixels(cr, x, y, w, h, [&](double ux, double uy) {
    const double blot = fbm(ux * 0.012, uy * 0.012, seed, 4);
    const double fibre = value_noise(ux * 0.05, uy * 0.9, seed + 3);
    const double fleck = hash01(int(ux * 1.3), int(uy * 1.3), seed + 9);
    double t = 0.25 + (blot - 0.5) * 1.1 + (fibre - 0.5) * 0.12;
    // Roughly 4 cells in 1000 pass the threshold, each about 0.77 units wide, and show as small
    // flecks.
    if (fleck > 0.996) t += 0.35;
    // t runs from about -0.36 to 1.21 once flecks are added, so both branches limit the blend. The
    // negative side is steeper: t = -0.2 blends by 0.5.
    Rgb c =
        t < 0 ? mix(pal::parch, pal::parch_hi, std::min(1.0, -t * 2.5)) : mix(pal::parch, pal::parch_dk, clamp01(t));
    return Rgba{c.r, c.g, c.b, 1};
  });
}

void grain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double strength, double scale) {
  paint_pixels(
      cr, x, y, w, h,
      [&](double ux, double uy) {
        const double n =
            value_noise(ux * scale, uy * scale, seed) * 0.6 + value_noise(ux * 0.08, uy * 0.08, seed + 1) * 0.4 - 0.5;
        // The sign of n picks white or black and its size sets the opacity, so the texture
        // lightens and darkens about equally. With n = 0.2 and strength 0.1 the alpha is 0.04, and
        // it never exceeds strength.
        const double v = n > 0 ? 1.0 : 0.0;
        return Rgba{v, v, v, std::fabs(n) * 2 * strength};
      },
      std::max(1.0, scale));  // finer than its features buys nothing but PNG size
}

void gold_band(cairo_t* cr, const Shape& s, double width) {
  // Must come before any path is built, because measuring clears it.
  const Box b = shape_extents(cr, s);
  cairo_save(cr);
  set(cr, pal::ink);
  // Three units wider than the gold drawn over it, leaving a 1.5 unit ink rim on each side.
  stroke_shape(cr, s, width + 3.0);
  // Ends only 30% of the way across the box, so the gradient runs mostly downwards with a slight
  // slant.
  cairo_pattern_t* p = cairo_pattern_create_linear(b.x1, b.y1, b.x2 * 0.3 + b.x1 * 0.7, b.y2);
  add_stops(p, {{0.0, pal::gold_hi},
                {0.18, pal::gold_lt},
                {0.45, pal::gold},
                {0.62, pal::gold_dk},
                {0.8, pal::gold_lt},
                {1.0, pal::gold_dk}});
  use_pattern(cr, p);
  stroke_shape(cr, s, width);
  // Thin bright line along the band's upper side sells the metal; keep it on the band.
  cairo_push_group(cr);
  // The inner save limits the upward shift to the highlight; the trimming stroke below must sit on
  // the unshifted band.
  cairo_save(cr);
  cairo_translate(cr, 0, -width * 0.22);
  set(cr, pal::gold_hi, 0.8);
  stroke_shape(cr, s, width * 0.28);
  cairo_restore(cr);
  // Erases whatever the next stroke does not cover, which is why this happens in a group: straight
  // on the target it would wipe the artwork around the band.
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  set(cr, pal::ink);
  stroke_shape(cr, s, width);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void rivet(cairo_t* cr, double cx, double cy, double r, bool gold) {
  cairo_save(cr);
  set(cr, pal::ink, 0.35);
  cairo_new_path(cr);
  cairo_arc(cr, cx + r * 0.25, cy + r * 0.35, r * 1.05, 0, 2 * M_PI);
  cairo_fill(cr);
  // The gradient starts from a point up and left of centre but still inside the rim, so the dome
  // looks lit from the top left, opposite the shadow.
  if (gold)
    set_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r,
                {{0, pal::gold_hi}, {0.45, pal::gold_lt}, {0.8, pal::gold}, {1, pal::gold_dk}});
  else
    set_radial2(cr, cx - r * 0.35, cy - r * 0.4, 0, cx, cy, r,
                {{0, pal::stone_hi}, {0.5, pal::stone}, {1, pal::stone_deep}});
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  // Keeps the circle so the rim stroke below can reuse it.
  cairo_fill_preserve(cr);
  set(cr, pal::ink, 0.9);
  // The rim scales with the rivet but not below 0.8: r = 2 would give 0.44, while r = 10 gives
  // 2.2.
  cairo_set_line_width(cr, std::max(0.8, r * 0.22));
  cairo_stroke(cr);
  set(cr, {1, 1, 1}, 0.85);
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.38, r * 0.22, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
}

// ---- text -------------------------------------------------------------------------
namespace {
// Cairo identifies user data by the key's address, so its contents do not matter.
const cairo_user_data_key_t kFtFaceKey{};

// Started once on first use and kept for the life of the process. Null means FreeType failed to
// start, and font_face then yields null as well.
FT_Library ft_library() {
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}
}  // namespace

// The cache keeps the reference, so callers must not destroy the returned face. Null means the
// font could not be loaded.
cairo_font_face_t* font_face(const char* path) {
  static std::mutex lock;
  static std::map<std::string, cairo_font_face_t*> cache;
  // Held through loading as well as lookup, because the shared FreeType library must not open
  // faces from two threads at once.
  std::lock_guard<std::mutex> guard(lock);
  auto it = cache.find(path);
  if (it != cache.end()) return it->second;
  cairo_font_face_t* cf = nullptr;
  FT_Face face = nullptr;
  if (ft_library() && FT_New_Face(ft_library(), path, 0, &face) == 0) {
    cf = cairo_ft_font_face_create_for_ft_face(face, 0);
    // Cairo does not own the FreeType face, so its release is tied to the end of the cairo face;
    // freeing it earlier would leave cairo with a dangling pointer.
    cairo_font_face_set_user_data(cf, &kFtFaceKey, face, [](void* f) { FT_Done_Face(static_cast<FT_Face>(f)); });
  }
  // Failures are stored too, so a path that did not load is not tried again.
  cache[path] = cf;
  return cf;
}

// If the font cannot be loaded the context keeps its current face, but size and options still
// apply.
void use_font(cairo_t* cr, const char* path, double size) {
  if (cairo_font_face_t* ff = font_face(path)) cairo_set_font_face(cr, ff);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* fo = cairo_font_options_create();
  // With hinting off, glyph shapes and advances are not snapped to pixels, so text keeps its
  // proportions at different scales.
  cairo_font_options_set_hint_style(fo, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(fo, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_antialias(fo, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(cr, fo);
  cairo_font_options_destroy(fo);
}

}  // namespace artgen
