// Back end for play: a real window, mouse and touch, Escape or the Android
// back key, 30 frames per second.
#pragma once

#include <string>

#include "runtime/world.h"

namespace rt {

// Size of the monitor the window opens on; false without a display.
bool desktop_display_size(int& w, int& h);

// The per-user folder for the game's files; empty when there is none.
std::string user_data_folder();
// The user's first preferred language as a two-letter code ("en" if unknown).
std::string system_language();

// Runs the world until it quits or the window is closed. Returns the exit status.
int run_window(World& w, const std::string& title);

}  // namespace rt
