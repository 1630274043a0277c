// Art registry: every family file registers its arts with static RegisterArt
// objects; main.cpp renders whatever ended up here.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

namespace artgen {

// A box in units inside one frame.
struct Area {
  double x, y, w, h;
};

// All sizes are in units (normal-density pixels). draw() paints one frame
// into the box (0,0)-(w,h); the caller has already scaled and clipped.
struct ArtDef {
  std::string name;
  int frames = 1;
  int w = 0, h = 0;
  int ox = 0, oy = 0;
  std::function<void(cairo_t*, int frame)> draw;
  // The game's collision mask is alpha > 0, so terrain promises these: every
  // frame covers `solid` fully (alpha 255) and leaves `hollow` empty.
  std::vector<Area> solid = {}, hollow = {};
};

std::vector<ArtDef>& registry();

struct RegisterArt {
  explicit RegisterArt(ArtDef def);
};

}  // namespace artgen
