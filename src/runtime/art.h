// Art sheets: equal-sized frames with an origin, a collision mask and a tight
// bounding box per frame. Sizes and masks are in units (normal density).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/geom.h"

namespace rt {

// One frame's solid pixels (alpha above zero), a bit per unit cell.
class Mask {
 public:
  Mask() = default;
  Mask(int w, int h);
  int width() const { return w_; }
  int height() const { return h_; }
  void set(int x, int y);
  bool test(int x, int y) const {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
    return (rows_[size_t(y) * words_ + size_t(x >> 6)] >> (x & 63)) & 1u;
  }
  // Any solid cell in the half-open cell range [x0, x1) x [y0, y1)?
  bool any(int x0, int y0, int x1, int y1) const;
  // Tight box of the solid cells, in frame coordinates; empty when none.
  const Rect& bbox() const { return bbox_; }
  // Every cell of the bounding box is solid: rectangle tests are exact.
  bool full() const { return full_; }
  // Recomputes bbox and fullness after the last set().
  void finish();

 private:
  int w_ = 0, h_ = 0;
  size_t words_ = 0;
  std::vector<uint64_t> rows_;
  Rect bbox_;
  bool full_ = false;
};

struct Art {
  std::string name;  // including the density suffix
  int frames = 1;
  int w = 0, h = 0;         // frame size in units
  int ox = 0, oy = 0;       // origin in units from the frame's top left
  std::vector<Mask> masks;  // one per frame
  bool same_bbox = true;    // every frame has the same bounding box
  const Mask& mask(int frame) const;
};

// Reads a frame strip's alpha at unit resolution: returns false when missing.
// The callback fills alpha (w * frames by h, row-major). It may be called
// from several threads at once, each time for another file.
using AlphaReader = std::function<bool(const std::string& file, int w, int h, std::vector<uint8_t>& alpha)>;

// All arts of the game, from the manifest written by the art generator.
class ArtLibrary {
 public:
  // Reads "NAME FRAMES W H OX OY" lines. Masks come from NAME_nR's alpha,
  // shared by both densities (collision runs in units).
  bool load_manifest(const std::string& dir, const AlphaReader& reader, std::string* error);
  // The arts of another library, copied: runs that each need a world of
  // their own decode the pictures once.
  void copy_from(const ArtLibrary& other);
  // Registers an art directly (tests, generated shapes).
  const Art* add(Art art);
  const Art* find(const std::string& name) const;
  const std::string& dir() const { return dir_; }
  std::vector<const Art*> all() const;

 private:
  std::string dir_;
  std::map<std::string, std::unique_ptr<Art>> arts_;
};

}  // namespace rt
