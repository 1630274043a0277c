// Base of the game's entity kinds: the runtime's entity plus the globals.
#pragma once

#include <string>
#include <vector>

#include "runtime/world.h"
#include "shell/globals.h"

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

// Fonts, by role. Sizes in units.
enum Font : rt::FontId {
  font_body = 0,    // readable body text
  font_medium = 1,  // bold captions
  font_large = 2,   // bold titles and big buttons
  font_huge = 3,    // countdowns and banners
  font_small = 4,   // bold captions of two lines on small buttons
};

// Drawing depth: larger is further back.
namespace depth {
inline constexpr double background = 1000;
inline constexpr double level_backdrop = 900;
inline constexpr double terrain_back = 200;    // tubes, spawn points
inline constexpr double behind_terrain = 101;  // dying inside a gap between walls
inline constexpr double terrain = 100;
inline constexpr double normal = 0;           // dragons, traps
inline constexpr double terrain_front = -50;  // exit fronts
inline constexpr double effects = -80;
inline constexpr double frame = -100;  // the level's frame
inline constexpr double hud = -200;
inline constexpr double dialog_overlay = -1000;
inline constexpr double dialog = -1010;
inline constexpr double dialog_button = -1020;
}  // namespace depth

}  // namespace cm
