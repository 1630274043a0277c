// The player's progress (saved) and what the dialogs hand to the level map.
#pragma once

#include <array>

namespace cm {

// A point in time: seconds since the Unix epoch.
using DateTime = double;

struct PlayerProgress {
  // A designer's try (--level-file): play with the loaded progress, but
  // save_gamestate writes nothing and a bad file is left as it is.
  bool progress_read_only = false;
  int lives = 5;
  DateTime status_gotlastlive = 0;
  std::array<int, 1001> status_stars{};  // [1..1000]
  int status_totalstars = 0;
  std::array<int, 1001> status_booster{};  // [1..1000], 0 or 1
  int status_coins = 10;

  // Level map hand-over.
  int menu_autostart_lvl = 0;
  int menu_animate_lvl = 0;
  int menu_release_lock_lvl = 0;
  int menu_change_page = 0;
  int m_page = 1;
  int m_pagecount = 3;
};

}  // namespace cm
