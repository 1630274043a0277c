// Base of the game's entity kinds: the runtime's entity plus the globals.
#pragma once

#include <string>
#include <vector>

#include "core/draw.h"
#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

// An entity's own fields by name, for traces and tools.
struct FieldList {
  std::vector<std::pair<std::string, double>> numbers;
  void add(const char* name, double v) { numbers.emplace_back(name, v); }
  void add(const char* name, const rt::Handle& h) { numbers.emplace_back(name, h.none() ? -1.0 : double(h.index)); }
};

class GameEntity : public rt::Entity {
 public:
  Globals& g() const { return *static_cast<Globals*>(world().user); }
  // Runs after level construction has moved the entity to its final place,
  // for kinds that remember where they started.
  virtual void on_level_placed() {}
  // Adds the kind's var_ fields (handles as their slot, -1 for none).
  virtual void describe(FieldList&) const {}
};

// An entity of the level itself: it stands still (animation included) while
// the level is paused.
class LevelEntity : public GameEntity {
 public:
  bool frozen() const override { return g().pause; }
};

}  // namespace cm
