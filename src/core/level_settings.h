// The parsed level definition: what the level format holds, slot by slot.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace cm {

// One object line: token, position of the art's top-left corner in
// play-field units, and the optional fourth field.
struct LevelRow {
  std::string token;
  double x = 0, y = 0;
  std::optional<double> special;  // only where the line has exactly four fields
};

// The parsed definition, one field per slot.
struct LevelSettings {
  std::vector<LevelRow> lvl_room_setup;  // slot 0, definition order
  int lvl_time = 0;                      // 1: seconds
  double lvl_spawnspeed = 0;             // 3: seconds between dragons
  std::array<int, 4> lvl_stars{};        // 4: [1..3] dragons for 1, 2, 3 stars
  std::array<int, 9> t_free{};           // 5: [1..8] tool set without booster
  std::array<int, 9> t_coin{};           // 6: [1..8] tool set with booster
  int t_coin_price = 0;                  // 7: 0 = no booster
  int lvl_timeReBuy = 0;                 // 8: seconds added by buying time
  int lvl_rebuyprice = 0;                // 9: coins for the tool set again
  std::string lvl_tutorial;              // 10: tutorial kind, empty for none
  int lvl_needstars = 0;                 // 11
  int lvl_music = 1;                     // 12: 1..4
};

}  // namespace cm
