// What the dragon needs from the kinds it meets. A kind says what it is by
// joining a group named here and, where the dragon reads a value of it, by
// implementing one of these interfaces: a misspelt name fails to compile
// instead of quietly reading 0.
#pragma once

#include <string>
#include <vector>

#include "dragon/terrain.h"

namespace cm {

// The order of floors: when several are under the feet, the first in this
// order decides how the dragon stands (and the box is also found by the
// wider box probe). A floor kind joins floor_groups(its place).
enum class Floor : int {
  box,
  elevator,
  platform,
  brick,
  h5,
  wall_speedup,
  wall_slowdown,
  spike,
  wall,
  nwall_speedup,
  nwall_slowdown,
  nwall,
  wall_breakable,
  trapdoor_base,
  trapdoor,
  vwall_breakable,
  exit,
  noble_exit,
};
inline constexpr int kFloorPlaces = int(Floor::noble_exit) + 1;

// What a floor does to a dragon standing on it.
enum class FloorType {
  normal,
  fast,      // two units a step faster
  slow,      // one unit a step slower
  platform,  // carries the dragon (a MovingFloor)
  deadly,    // kills an unshielded dragon
};

// The group of one place in the order, and the groups a floor kind of that
// place joins (with the floor group itself).
const char* floor_group(Floor f);
std::vector<std::string> floor_groups(Floor f);
FloorType floor_type(Floor f);
// The groups above, so kinds of later subsystems can join them.
void register_drake_groups(rt::Kinds& k);

// Groups of what harms the dragon: a killing part (blades, statue swords)
// kills an unshielded dragon on contact, whatever state its trap is in; a
// blast kills an unshielded dragon or breaks the ice of a frozen one.
inline constexpr const char* kDrakeKillingPart = "drake_killing_part";
inline constexpr const char* kDrakeBlast = "drake_blast";
// Portal ends join one of these groups and implement PortalEnd.
inline constexpr const char* kPortalEntrance = "portal_entrance";
inline constexpr const char* kPortalExit = "portal_exit";

// A floor that moves sideways and carries who stands on it.
class MovingFloor {
 public:
  virtual ~MovingFloor() = default;
  virtual bool carrying() const = 0;  // moving now (neither resting nor blocked)
  virtual double carry_speed() const = 0;
  virtual int carry_dir() const = 0;  // 1 right, 2 left
};

// One end of a portal pair.
class PortalEnd {
 public:
  virtual ~PortalEnd() = default;
  virtual int portal_pair() const = 0;          // the pair's portal_id
  virtual int forced_dir() const { return 0; }  // an exit may send the dragon on this way (0: as it came)
};

}  // namespace cm
