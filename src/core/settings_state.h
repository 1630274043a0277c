// The player's preferences, as settings.ini holds them.
#pragma once

namespace cm {

struct SettingsState {
  int set_music = 1;
  int set_sound = 1;
};

}  // namespace cm
