// The player's preferences: settings.ini in private storage, section
// [settings] with "music", "sound" (1 on, 0 off) and "menupage".
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/globals.h"
#include "runtime/platform.h"

namespace cm {

inline constexpr const char* kSettingsFile = "settings.ini";
inline constexpr const char* kSettingsSection = "settings";
inline constexpr const char* key_music = "music";
inline constexpr const char* key_sound = "sound";
inline constexpr const char* key_menupage = "menupage";

struct Settings {
  int music = 1;
  int sound = 1;
  int menupage = 1;
};

// Every value the INI text gives, as inih reads it: the last one of a
// section and key wins.
using IniValues = std::map<std::pair<std::string, std::string>, std::string>;
IniValues read_ini_values(std::string_view text);

// The three settings of an INI text. A missing or malformed value takes its
// default; "music" and "sound" are on unless they read exactly 0 or 1; the
// page is clamped into 1..pagecount.
Settings parse_settings(std::string_view text, int pagecount);

// The text with [settings] `key` set to `value`, every other line as it was
// (a new key goes at the end of the section, a missing section at the end).
std::string set_ini_value(std::string_view text, const std::string& key, const std::string& value);

// Start-up: set_music, set_sound and m_page from the file (defaults without one).
void load_settings(const rt::Storage& s, Globals& g);
// The stored map page within 1..pagecount; the level map reads it when it opens.
int read_menupage(const rt::Storage& s, int pagecount);
// Writes one key, keeping the other keys and any unknown lines; atomic.
// False when the file could not be written (the game carries on regardless).
bool write_setting(const rt::Storage& s, const std::string& key, int value);

}  // namespace cm
