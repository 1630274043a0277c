// Stone for level terrain and the level frame. Blocks sit on a 75-unit grid
// edge to edge, so courses and textures here repeat exactly with the tile and
// stones that cross a tile edge continue on the neighbouring block.
#pragma once

#include <cstdint>
#include <vector>

#include "paint.h"

namespace artgen {

struct StoneLook {
  Rgb hi, lt, body, dk, deep;
  Rgb mortar;     // joints
  Rgb ink;        // outlines and pits
  double joint;   // mortar width
  double radius;  // rounding of each stone's corners
  double pits;    // how weathered the faces are (0..1)
};

// Style A: the cool blue-grey dungeon stone of the start screen.
extern const StoneLook kDungeonStone;
// Style B: warm, finely dressed sandstone ashlar of the noble halls.
extern const StoneLook kNobleStone;

// Smooth noise repeating every `period` units in x and y; `cell` should divide it.
double tile_noise(double x, double y, double cell, double period, uint32_t seed);
// Three octaves of tile_noise, still repeating with `period`.
double tile_fbm(double x, double y, double cell, double period, uint32_t seed);

// One dressed stone lit from the top left, with pits and a soft bevel.
void dressed_stone(cairo_t* cr, double x, double y, double w, double h, Rgb c, const StoneLook& k, uint32_t seed);

// A course of stones between y and y + h. Joints are x positions in
// [0, period); the stone crossing x = period is drawn on both sides so the
// course continues into the next tile. Tones vary per stone by `seed`.
void stone_course(cairo_t* cr, double y, double h, double period, const std::vector<double>& joints, const StoneLook& k,
                  uint32_t seed, double lift = 0);

// Tone of stone number `i` of a course: same seed and index, same tone.
Rgb course_tone(const StoneLook& k, uint32_t seed, int i, double lift);

// Mottling and damp patches that repeat with the tile (alpha overlay).
void stone_mottle(cairo_t* cr, double w, double h, double period, const StoneLook& k, uint32_t seed, double strength);

// A short hairline crack with a lit lower lip.
void hairline_crack(cairo_t* cr, Rng& rng, double x, double y, double len, double angle, Rgb ink, Rgb lip,
                    double width);

}  // namespace artgen
