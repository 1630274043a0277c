// Starting an attempt, the level clock, spawning and the outcome.
#pragma once

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

// Starts an attempt at `selected_lvl` with `lvl_settings` in place: spends a
// life unless the level has three stars, saves, fills the tools, resets the
// attempt and enters the level screen.
void start_lvl(rt::World& w, Globals& g);

// Start of every level frame, paused or not, in this order.
void increase_gamestep(Globals& g);
void check4dragonspawn(rt::World& w, Globals& g);
// End of every level frame: opens the end dialog the attempt has earned.
void check_winloose(rt::World& w, Globals& g);

// -1 locked, 0 open, 1..3 completed with that many stars.
int get_lvl_status(const Globals& g, int level);

// Stars earned by `rescued` against the level's thresholds.
int stars_for(const Globals& g, int rescued);

}  // namespace cm
