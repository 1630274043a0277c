// The sound manager's lists: the managed sounds in three parallel lists,
// emptied whenever a screen opens, and the music.
#pragma once

#include <vector>

#include "core/sound_types.h"

namespace cm {

struct AudioState {
  std::vector<rt::Voice> sounds;
  std::vector<SoundState> sound_states;
  std::vector<double> sound_gains;  // last gain set through the manager
  MusicSlot current_music;
  MusicSlot prev_music;  // fading out
};

}  // namespace cm
