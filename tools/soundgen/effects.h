// Every sound effect of the game, by role name.
#pragma once

#include <string>
#include <vector>

#include "dsp.h"

namespace sg {

struct Effect {
  const char* name;
  Mono (*make)();
  double trim_db;  // level against the common loudness (quiet loops, soft clicks)
};

const std::vector<Effect>& effects();

}  // namespace sg
