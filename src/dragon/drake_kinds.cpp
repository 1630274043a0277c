/*
 * Ties each place in the floor order to a group name and a floor type in one table, which the free
 * functions read directly. resolve() turns those names into kind ids and ranks the registered
 * kinds against them, so that later floor checks can compare numbers instead of strings.
 * drake_kinds() hands out the world's own copy and resolves it first when needed.
 */
#include "dragon/drake_kinds.h"

#include <algorithm>

namespace cm {

namespace {

// A row's index is the Floor value itself, so a place added to the enum needs its row at the same
// position; a missing last row would leave a null group name.
struct Place {
  const char* group;
  FloorType type;
};
// In the order of Floor.
constexpr Place kPlaces[kFloorPlaces] = {
    {"floor_box", FloorType::normal},
    {"floor_elevator", FloorType::slow},
    {"floor_platform", FloorType::platform},
    {"floor_brick", FloorType::normal},
    {"floor_h5", FloorType::normal},
    {"floor_wall_speedup", FloorType::fast},
    {"floor_wall_slowdown", FloorType::slow},
    {"floor_spike", FloorType::deadly},
    {"floor_wall", FloorType::normal},
    {"floor_nwall_speedup", FloorType::fast},
    {"floor_nwall_slowdown", FloorType::slow},
    {"floor_nwall", FloorType::normal},
    {"floor_wall_breakable", FloorType::normal},
    {"floor_trapdoor_base", FloorType::normal},
    {"floor_trapdoor", FloorType::normal},
    {"floor_vwall_breakable", FloorType::normal},
    {"floor_exit", FloorType::normal},
    {"floor_noble_exit", FloorType::normal},
};

bool in_lineage(const rt::Kinds& kinds, rt::KindId kind, rt::KindId k) {
  const auto& line = kinds.lineage(kind);
  return std::find(line.begin(), line.end(), k) != line.end();
}

}  // namespace

const char* floor_group(Floor f) { return kPlaces[int(f)].group; }
std::vector<std::string> floor_groups(Floor f) { return {kTerrainFloor, floor_group(f)}; }
FloorType floor_type(Floor f) { return kPlaces[int(f)].type; }

void DrakeKinds::resolve(const rt::Kinds& k) {
  resolved_for = k.size();
  floor = k.id(kTerrainFloor);
  wall = k.id(kTerrainWall);
  ceiling = k.id(kTerrainCeiling);
  for (int i = 0; i < kFloorPlaces; ++i) place_group[i] = k.id(kPlaces[i].group);
  floor_rank.assign(size_t(k.size()), -1);
  // The first matching place wins, so a kind in several groups takes the lowest rank.
  // obj_wall_brick gets 3, a kind in the floor group alone gets 18, and obj_wall_v5, which joins
  // no floor group, stays at -1.
  for (rt::KindId id = 0; id < k.size(); ++id) {
    int rank = -1;
    for (int i = 0; i < kFloorPlaces && rank < 0; ++i)
      if (in_lineage(k, id, place_group[i])) rank = i;
    if (rank < 0 && in_lineage(k, id, floor)) rank = kFloorPlaces;
    floor_rank[size_t(id)] = rank;
  }
  box = k.id("obj_blocktool");
  exit = k.id("obj_exit");
  noble_exit = k.id("obj_noble_exit");
  killing_part = k.id(kDrakeKillingPart);
  blast = k.id(kDrakeBlast);
  portal_in = k.id(kPortalEntrance);
  portal_out = k.id(kPortalExit);
  slow[0] = k.id("obj_wall_slowdown");
  slow[1] = k.id("obj_nwall_slowdown");
  fast[0] = k.id("obj_wall_speedup");
  fast[1] = k.id("obj_nwall_speedup");
}

DrakeKinds& drake_kinds(rt::World& w) {
  DrakeKinds& d = w.context<DrakeKinds>();
  // resolved_for starts at -1, so the first call for a world resolves too.
  if (d.resolved_for != w.kinds().size()) d.resolve(w.kinds());
  return d;
}

void register_drake_groups(rt::Kinds& k) {
  for (const Place& p : kPlaces) k.add_group(p.group);
  for (const char* g : {kDrakeKillingPart, kDrakeBlast, kPortalEntrance, kPortalExit}) k.add_group(g);
}

}  // namespace cm
