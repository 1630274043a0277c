// Opening a level: from the level map, or straight from a tool.
#pragma once

#include <string>

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

// Opens level n from the map: its definition goes to selected_lvl_markup and
// the level start dialog opens; a level without one shows a message.
void load_level(rt::World& w, Globals& g, int n);

// Parses the text as level n and starts an attempt at once (no map, no start
// dialog): how `sim` and designers open a level.
void start_level_text(rt::World& w, Globals& g, int n, const std::string& text);

}  // namespace cm
