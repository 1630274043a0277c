// Shared drawing helpers. Everything works in units; helpers that rasterise
// (noise textures, blurs) query the current device scale so both densities
// come out crisp and identical in layout.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

#include "palette.h"

namespace artgen {

struct Pt {
  double x, y;
};

// A point on the cubic Bezier curve a-b-c-d at t in 0..1.
Pt cubic(Pt a, Pt b, Pt c, Pt d, double t);
// Closed path around a cubic centreline whose width tapers from w0 to w1,
// traced in `segments` steps.
void tapered(cairo_t* cr, Pt a, Pt b, Pt c, Pt d, double w0, double w1, int segments = 28);

// A shape appends a path to the context; the same shape can then be filled,
// stroked, clipped to or shadowed.
using Shape = std::function<void(cairo_t*)>;
// Ink paints coverage with whatever source is set (fills, strokes, both):
// for silhouettes no single path describes, like fattened glyphs.
using Ink = std::function<void(cairo_t*)>;
Ink fill_ink(const Shape& s);

struct Stop {
  double t;
  Rgb c;
  double a = 1.0;
};

// ---- colour and patterns --------------------------------------------------
void set(cairo_t* cr, Rgb c, double a = 1.0);
// Strokes the current path as the game's dark outline: round joins and caps.
void outline(cairo_t* cr, double w, Rgb c = pal::ink, double a = 1.0);
void set_linear(cairo_t* cr, double x0, double y0, double x1, double y1, std::initializer_list<Stop> stops);
void set_radial(cairo_t* cr, double cx, double cy, double r0, double r1, std::initializer_list<Stop> stops);
// Radial gradient from an offset inner centre, for "lit from top left" balls.
void set_radial2(cairo_t* cr, double cx0, double cy0, double r0, double cx1, double cy1, double r1,
                 std::initializer_list<Stop> stops);

// ---- paths ------------------------------------------------------------------
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
Shape rounded_rect_shape(double x, double y, double w, double h, double r);
Shape ellipse_shape(double cx, double cy, double rx, double ry);

void fill_shape(cairo_t* cr, const Shape& s);
void clip_shape(cairo_t* cr, const Shape& s);
// Stroke centred on the outline of s, round joins.
void stroke_shape(cairo_t* cr, const Shape& s, double width);

// ---- deterministic randomness ---------------------------------------------
// Our own generator so every build on every machine draws the same pixels.
struct Rng {
  uint64_t state;
  explicit Rng(uint64_t seed) : state(seed * 0x9e3779b97f4a7c15ull + 0x632be59bd9b4e019ull) {}
  uint64_t next();
  double uniform();                    // [0,1)
  double range(double lo, double hi);  // [lo,hi)
  int irange(int lo, int hi);          // [lo,hi]
};

double hash01(int x, int y, uint32_t seed);
double value_noise(double x, double y, uint32_t seed);  // smooth, [0,1]
double fbm(double x, double y, uint32_t seed, int octaves);

// ---- rasterised effects -----------------------------------------------------
struct Rgba {
  double r, g, b, a;
};
// Paints fn(unit_x, unit_y) (straight alpha) over the rectangle at device
// resolution, through the current clip and operator. For smooth functions
// pass max_res (pixels per unit) to evaluate coarser and interpolate.
void paint_pixels(cairo_t* cr, double x, double y, double w, double h, const std::function<Rgba(double, double)>& fn,
                  double max_res = 0);

// Soft drop shadow (or glow) of a filled shape.
void soft_shadow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, Rgb c, double alpha);
// Soft light or shade along the inside edge of a shape, on the side opposite
// to (dx,dy): dx,dy > 0 lights the top-left rim.
void inner_glow(cairo_t* cr, const Shape& s, double dx, double dy, double blur, Rgb c, double alpha);
// Convenience: the standard top-left light / bottom-right shade bevel.
void bevel(cairo_t* cr, const Shape& s, double depth, double blur, Rgb light, double la, Rgb dark, double da);
// The same three effects for arbitrary ink.
void soft_shadow_ink(cairo_t* cr, const Ink& ink, double dx, double dy, double blur, Rgb c, double alpha);
void inner_glow_ink(cairo_t* cr, const Ink& ink, double dx, double dy, double blur, Rgb c, double alpha);
void bevel_ink(cairo_t* cr, const Ink& ink, double depth, double blur, Rgb light, double la, Rgb dark, double da);
// Paints `paint` restricted to the coverage of `ink`.
void paint_inside(cairo_t* cr, const Ink& ink, const std::function<void(cairo_t*)>& paint);

// Warm light (torch glow) with a smooth falloff. SCREEN keeps highlights
// soft; ADD is for strong light over dark, opaque scenery.
void light_pool(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb c, double strength,
                cairo_operator_t op = CAIRO_OPERATOR_SCREEN);

// ---- materials ----------------------------------------------------------------
// Each fills the current clip region's box (x,y,w,h); clip first for shapes.
void wood_grain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, bool vertical, Rgb light, Rgb dark);
void parchment(cairo_t* cr, double x, double y, double w, double h, uint32_t seed);
// Fine grain overlay to take the digital flatness off large fills.
void grain(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, double strength, double scale = 1.6);

// A gold band along a shape's outline: dark rim, gold body, light top edge.
void gold_band(cairo_t* cr, const Shape& s, double width);
// Round gold (or iron) rivet / stud lit from the top left.
void rivet(cairo_t* cr, double cx, double cy, double r, bool gold = true);

// ---- text -------------------------------------------------------------------
// Loads a TrueType face once per process; nullptr if missing.
cairo_font_face_t* font_face(const char* path);
inline constexpr const char* kDisplayFont = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
// Selects a face at `size` with hinting off, so glyph outlines and advances
// are the same at every density (hinting would snap them per pixel grid).
void use_font(cairo_t* cr, const char* path, double size);

}  // namespace artgen
