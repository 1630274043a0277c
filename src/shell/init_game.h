#pragma once

#include <string>
#include <vector>

#include "core/globals.h"
#include "runtime/world.h"
#include "shell/screens.h"

namespace cm {

// The start-up sequence, run once by the entry screen.
void init_game(rt::World& w, Globals& g, const GameData& data);

// The art base names (without density suffix) loaded before the first screen.
const std::vector<std::string>& get_registrated_sprite_names();

}  // namespace cm
