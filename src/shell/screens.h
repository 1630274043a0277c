// The game's screens and how the game is put into a runtime world.
#pragma once

#include <functional>
#include <string>

#include "core/globals.h"
#include "core/screen_names.h"
#include "runtime/world.h"

namespace cm {

// Every entity kind of the game, once per process.
void register_kinds(rt::Kinds& k);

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
