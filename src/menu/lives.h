// Lives: at most five, one spent when a level without three stars starts,
// given back by a win, and one regained every 1800 seconds counted from the
// stored moment (`status_gotlastlive`), also while the game is closed. A
// reminder tells the player when all of them are back.
#pragma once

#include <string>

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

inline constexpr double kLifeSeconds = 1800;
// The game's own name for its reminder, so it cancels only that one.
inline constexpr const char* kLivesReminderId = "cindermoor.lives";
inline constexpr const char* kLivesReminderTitle = "Cindermoor";

// Credits the lives regenerated up to now, moving the stored moment on by
// the whole periods that passed (also with all lives there), saves when
// anything changed, and returns the lives. A stored moment in the future
// (the clock was set back) or unreadable restarts the period now.
int lives_now(rt::World& w, Globals& g);

// Seconds, rounded, until the next life; 0 with all lives there.
int seconds_to_next_life(rt::World& w, const Globals& g);
// "29:05", "0:07": minutes without a leading zero, seconds with two digits.
std::string life_clock_text(int seconds);

// Renews the reminder: cancels the game's pending one and, while lives are
// missing, schedules one for the moment all of them are back.
void update_push_notification(rt::World& w, Globals& g);

}  // namespace cm
