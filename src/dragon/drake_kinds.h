// The dragon's view of the world's kinds, resolved once per world (again when
// more kinds are registered), with the scratch lists of its floor search.
// Private to the dragon's own files.
#pragma once

#include <vector>

#include "dragon/drake_ties.h"
#include "runtime/world.h"

namespace cm {

struct DrakeKinds {
  int resolved_for = -1;
  rt::KindId floor = -1, wall = -1, ceiling = -1;
  // By kind id: its place in the floor order, kFloorPlaces for a floor the
  // order does not name (it counts as normal), -1 for no floor.
  std::vector<int> floor_rank;
  rt::KindId place_group[kFloorPlaces] = {};
  rt::KindId box = -1, exit = -1, noble_exit = -1, killing_part = -1, blast = -1;
  rt::KindId portal_in = -1, portal_out = -1, slow[2] = {-1, -1}, fast[2] = {-1, -1};

  // The floor pieces near the feet, gathered once a step (see floor_step).
  std::vector<rt::Entity*> near_floor, scratch;
  double lift_top = 0;
  struct Piece {
    rt::Entity* e;
    bool box_shaped;
  };
  std::vector<Piece> mine;

  void resolve(const rt::Kinds& k);
  bool any(const rt::World& w, rt::KindId k) const { return w.count(k) > 0; }
};

// The world's, up to date with its registry.
DrakeKinds& drake_kinds(rt::World& w);

// Probes, relative to the feet.
inline rt::Rect floor_box_probe(double x, double y) { return {x - 16, y - 3, x + 16, y + 1}; }
inline rt::Rect body_rect(double x, double y) { return {x - 25, y - 25, x + 25, y + 2}; }
inline rt::Rect exit_probe(double x, double y) { return {x - 5, y - 10, x + 5, y + 20}; }
inline rt::Rect wall_probe(double x, double y, int dir) {
  return dir == 1 ? rt::Rect{x + 10, y - 34, x + 23, y - 15} : rt::Rect{x - 23, y - 34, x - 10, y - 15};
}
inline constexpr double kHeadTop = -43, kHeadBottom = -20;

// True when an entity of kind (or group) k meets the rectangle.
inline bool touches(rt::World& w, rt::KindId k, const rt::Rect& r) {
  return w.count(k) > 0 && w.collide_rect(k, r, true);
}

}  // namespace cm
