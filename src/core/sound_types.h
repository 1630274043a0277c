// The sound manager's state as the globals hold it.
#pragma once

#include "core/sounds.h"
#include "runtime/audio.h"

namespace cm {

// A managed sound's state.
enum class SoundState {
  started,
  paused,      // paused by itself (pause_sound)
  all_paused,  // paused by a pause of all sounds (pause_all_sounds)
  stopped,
};
const char* sound_state_name(SoundState s);

// A managed sound: its position in the three lists, or none. Valid only on
// the screen where it was obtained.
struct SoundHandle {
  int index = -1;
  bool none() const { return index < 0; }
  bool operator==(const SoundHandle&) const = default;
};
inline constexpr SoundHandle no_sound{};

// A music track and its playing voice; both none when empty.
struct MusicSlot {
  Snd track = Snd::none;
  rt::Voice voice = rt::kNoVoice;
  bool none() const { return track == Snd::none; }
};

}  // namespace cm
