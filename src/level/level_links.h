// What a level asks of the subsystems above it: the dialogs that open and
// close a level belong to the HUD and the menu, which install them here.
// An unset link means that dialog is not part of the game yet.
#pragma once

#include <functional>

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

struct LevelLinks {
  // After load_level found the definition: the level start dialog.
  std::function<void(rt::World&, Globals&)> open_start_dialog;
  // check_winloose decided the attempt. Called once per decision: a dialog
  // that lets the attempt go on (bought time, the tool set again) sets
  // `outcome` back to running.
  std::function<void(rt::World&, Globals&, Outcome)> open_end_dialog;
  // The lives changed (one taken at the start, one given back by a win):
  // the menu renews the lives reminder.
  std::function<void(rt::World&, Globals&)> lives_changed;
};

inline LevelLinks& level_links(rt::World& w) { return w.context<LevelLinks>(); }

}  // namespace cm
