// The level chosen and the attempt at it, reset when an attempt starts.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/level_set.h"
#include "core/level_settings.h"
#include "core/tools.h"
#include "runtime/entity.h"

namespace cm {

struct Attempt {
  // Level selection.
  LevelSet levels;       // where definitions come from: built in, or --levels-dir
  int selected_lvl = 0;  // 0 until a level is opened
  std::string selected_lvl_markup;
  LevelSettings lvl_settings;

  int gamestep = 0;
  int maxstep = 0;
  int stepspersec = 30;
  bool pause = false;
  bool toolused = false;
  int activetool = tool_none;
  std::array<int, 9> tools{};  // [1..8]; [0] unused
  int rescued = 0;
  int lastspawn = 0;
  int spawn_points = 0;
  std::vector<rt::Handle> spawn_point;
  int use_spawn = 0;

  // How check_winloose decided the attempt; `sim` reports it.
  Outcome outcome = Outcome::running;
};

}  // namespace cm
