// The game's screens and how the game is put into a runtime world.
#pragma once

#include <functional>
#include <string>

#include "runtime/world.h"
#include "shell/globals.h"

namespace cm {

inline const std::string rm_entry = "rm_entry";          // start-up, never visible
inline const std::string rm_gamestart = "rm_gamestart";  // start screen
inline const std::string rm_menu = "rm_menu";            // level map
inline const std::string rm_tutorial = "rm_tutorial";    // before levels 1 to 10
inline const std::string rm_igshop = "rm_igshop";        // game shop
inline const std::string rm_lvl = "rm_lvl";              // a level

// Every entity kind of the game, once per process.
void register_kinds();

// Where the game's files are: art, fonts.
struct GameData {
  std::string dir;  // holds art/ and fonts/
  // Runs right after start-up in place of opening the start screen (a level
  // opened straight from the command line).
  std::function<void(rt::World&, Globals&)> after_start;
};

// Registers the screens, hands the globals to the world and asks for the
// entry screen; the first frame (or World::settle) runs the start-up.
void install_game(rt::World& w, Globals& g, const GameData& data);

}  // namespace cm
