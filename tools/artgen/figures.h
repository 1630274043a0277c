// Reusable props and characters drawn in the shared style: the little green
// dragon, torch flames, chains, banners, gold coins. Units throughout.
#pragma once

#include <cstdint>

#include "paint.h"

namespace artgen {

struct DragonLook {
  bool facing_right = true;
  bool eyes_closed = false;  // sleeping / blissful
  bool wave = false;         // raises the near arm
  bool wings_up = false;
};

// Sitting dragon, feet resting on (x, feet_y), total height about `height`.
void draw_dragon(cairo_t* cr, double x, double feet_y, double height, const DragonLook& look);
// Same outline in one flat colour (emblems, far-away silhouettes).
void draw_dragon_silhouette(cairo_t* cr, double x, double feet_y, double height, bool facing_right, Rgb c,
                            double alpha);

// A single teardrop tongue of fire, base centre at (cx, base_y).
void flame_tongue(cairo_t* cr, double cx, double base_y, double w, double h, double sway);
// The outer silhouette draw_flame() fills, for callers adding a thick outline.
void flame_outline_path(cairo_t* cr, double cx, double base_y, double w, double h, uint32_t seed);
// The free parts of a flame's shape: the main tongue's lean (in widths), the
// side tongues' heights (in heights) and leans (in widths).
struct FlameShape {
  double sway = 0, left = 0.58, right = 0.52;
  double left_sway = -0.3, right_sway = 0.28;
};
// Layered cartoon flame (red rim to white core) with side tongues; the seed
// picks a shape.
void draw_flame(cairo_t* cr, double cx, double base_y, double w, double h, uint32_t seed);
void draw_flame(cairo_t* cr, double cx, double base_y, double w, double h, const FlameShape& shape);

// Iron wall sconce with a burning torch; (x, y) is the wall plate centre.
// Light pools are left to the caller so it can light the scene around it.
void draw_wall_torch(cairo_t* cr, double x, double y, double scale, uint32_t seed);
// The sconce alone, for a flame drawn apart (animated); the flame's base
// and size, before the scale, are these.
void draw_wall_sconce(cairo_t* cr, double x, double y, double scale);
inline constexpr double kSconceFlameY = -44, kSconceFlameW = 34, kSconceFlameH = 70;

// Iron chain hanging on a sagging curve between two points.
void draw_chain(cairo_t* cr, double x0, double y0, double x1, double y1, double sag, double link_len);

// Iron anchor plate with a stud, for chains and hooks on walls.
void draw_wall_ring(cairo_t* cr, double cx, double cy, double r);

// Hanging cloth banner on a rod: top centre at (cx, top), swallowtail bottom.
void draw_banner(cairo_t* cr, double cx, double top, double w, double h, Rgb cloth, Rgb cloth_dk, uint32_t seed);

// Gold coin seen at an angle, and a heap of them.
void draw_coin(cairo_t* cr, double cx, double cy, double r, double tilt);
void draw_coin_pile(cairo_t* cr, double cx, double base_y, double w, double h, uint32_t seed);

}  // namespace artgen
