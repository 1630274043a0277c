// Small value types shared by the whole runtime. Everything is in world units
// unless a name says pixels.
#pragma once

#include <cmath>
#include <cstdint>

namespace rt {

struct Vec2 {
  double x = 0, y = 0;
};

// Axis-aligned rectangle, half-open: [x0, x1) x [y0, y1).
struct Rect {
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  bool contains(double x, double y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
  bool overlaps(const Rect& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

struct Color {
  uint8_t r = 255, g = 255, b = 255;
  static constexpr Color rgb(uint32_t hex) { return Color{uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex)}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

inline double deg2rad(double d) { return d * M_PI / 180.0; }

}  // namespace rt
