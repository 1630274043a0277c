// The rule every tool target follows before it acts: nothing while paused or
// after a tool was used this game step; otherwise the selected tool must be
// the one the target takes, with a piece left.
#pragma once

#include "shell/globals.h"

namespace cm {

// True when `tool` may be applied now.
inline bool tool_ready(const Globals& g, int tool) {
  return !g.pause && !g.toolused && g.activetool == tool && tool >= 1 && tool <= 8 && g.tools[size_t(tool)] > 0;
}

// Takes one piece of the tool and marks the step as used. Call after the
// target's own condition held.
inline void take_tool(Globals& g, int tool) {
  g.tools[size_t(tool)] -= 1;
  g.toolused = true;
}

}  // namespace cm
