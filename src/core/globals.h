// The game's shared state: the globals that outlive every screen, one plain
// struct owned by the game (tests make a fresh one). Each concern has its
// own part; the names stay flat (g.gamestep, g.lives) as the game uses them.
#pragma once

#include "core/attempt.h"
#include "core/audio_state.h"
#include "core/display_state.h"
#include "core/progress.h"
#include "core/settings_state.h"
#include "core/store_state.h"

namespace cm {

struct Globals : DisplayState, Attempt, PlayerProgress, SettingsState, AudioState, StoreState {};

}  // namespace cm
