// The level map in one process: a player set up, the map opened as the
// game opens it, and what it shows.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/game_harness.h"
#include "level/level_links.h"
#include "menu/level_map.h"
#include "persistence/settings_file.h"

namespace cm::test {

// Stands in for the dim overlay of a dialog over the map.
class FakeMapDialog : public GameEntity {
 public:
  static constexpr const char* kName = "test_map_dialog";
};

inline std::string fixture_text(const std::string& name) {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

struct MapRun : GameRun {
  explicit MapRun(rt::DisplayInfo d = {})
      : GameRun(d, [](rt::Kinds& k) { k.add<FakeMapDialog>("", {kMapDialogGroup}); }) {
    // The start dialog is the other side of load_level: here it only
    // records which level it was asked for.
    level_links(world).open_start_dialog = [this](rt::World&, Globals& gl) { opened.push_back(gl.selected_lvl); };
  }

  // Best stars of levels first..last, and the total as loading derives it.
  void stars(int first, int last, int n) {
    for (int l = first; l <= last; ++l) g.status_stars[size_t(l)] = n;
    total();
  }
  void total() {
    g.status_totalstars = 0;
    for (int l = 1; l <= 1000; ++l) g.status_totalstars += g.status_stars[size_t(l)];
  }
  // A level set of the given fixtures, as --levels-dir installs it.
  void level(int n, const std::string& fixture) {
    g.levels.dir = CINDERMOOR_TEST_FIXTURES;
    g.levels.texts[n] = fixture_text(fixture);
  }

  void open() {
    world.goto_screen(rm_menu);
    frame();
  }
  MapState state() const {
    const auto m = map_state(world);
    EXPECT_TRUE(m.has_value()) << "not on the map";
    return m.value_or(MapState{});
  }
  MapButtonState button(int lvl) const {
    for (const MapButtonState& b : state().buttons)
      if (b.lvl == lvl) return b;
    ADD_FAILURE() << "no button for level " << lvl << " on the page";
    return {};
  }
  obj_menu_startlevelbtn* button_entity(int lvl) const {
    for (auto* b : world.all<obj_menu_startlevelbtn>())
      if (b->lvl_id == lvl) return b;
    return nullptr;
  }
  // The middle of a level's plaque, in play-field units.
  rt::Vec2 plaque(int lvl) const {
    const rt::Vec2 c = button_corner((lvl - 1) % kLevelsPerPage);
    return {c.x + kPlaqueCx, c.y + kPlaqueCy};
  }
  void tap_level(int lvl) {
    const rt::Vec2 p = plaque(lvl);
    tap(p.x, p.y);
  }
  void open_dialog() { world.create<FakeMapDialog>(0, 0); }
  void close_dialog() {
    for (auto* d : world.all<FakeMapDialog>()) world.destroy(d);
  }

  // How often a sound was started since forget_sounds().
  int played(const std::string& role) const {
    const auto& ops = screen->audio().ops();
    int n = 0;
    for (size_t i = seen_ops; i < ops.size(); ++i)
      n += ops[i].kind == rt::AudioOp::Kind::play && screen->audio().sound_name(ops[i].sound) == role;
    return n;
  }
  void forget_sounds() { seen_ops = screen->audio().ops().size(); }

  std::vector<int> opened;  // levels the start dialog was asked for
  size_t seen_ops = 0;
};

}  // namespace cm::test
