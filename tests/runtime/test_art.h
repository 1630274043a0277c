// Small hand-made arts for runtime tests: no files needed.
#pragma once

#include <functional>
#include <string>

#include "runtime/art.h"

namespace rt::test {

// A w x h frame whose solid cells are where `solid(x, y)` holds.
inline Art make_art(const std::string& name, int w, int h, int ox, int oy, const std::function<bool(int, int)>& solid,
                    int frames = 1) {
  Art a;
  a.name = name;
  a.frames = frames;
  a.w = w;
  a.h = h;
  a.ox = ox;
  a.oy = oy;
  for (int f = 0; f < frames; ++f) {
    Mask m(w, h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (solid(x, y)) m.set(x, y);
    a.masks.push_back(std::move(m));
  }
  return a;
}

inline Art block_art(const std::string& name, int w, int h, int ox = 0, int oy = 0) {
  return make_art(name, w, h, ox, oy, [](int, int) { return true; });
}

}  // namespace rt::test
