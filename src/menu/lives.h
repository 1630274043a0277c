// Lives as the counters show them: one comes back every 1800 seconds from
// `status_gotlastlive`, five at most.
#pragma once

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

inline constexpr int kLifeSeconds = 1800;

// The lives the player holds now, with those regained since
// `status_gotlastlive` counted in.
int lives_now(rt::World& w, Globals& g);

}  // namespace cm
