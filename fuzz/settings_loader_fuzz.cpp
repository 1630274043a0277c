// Any text as settings.ini: reading gives values in range, and writing one
// key changes that key and nothing else the reader sees.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const cm::Settings s = cm::parse_settings(text, 3);
  if ((s.music != 0 && s.music != 1) || (s.sound != 0 && s.sound != 1) || s.menupage < 1 || s.menupage > 3)
    std::abort();

  const char* keys[] = {cm::key_music, cm::key_sound, cm::key_menupage};
  const std::string key = keys[size % 3];
  const std::string value = std::to_string(size % 4);
  const std::string out = cm::set_ini_value(text, key, value);
  cm::IniValues want = cm::read_ini_values(text);
  want[{cm::kSettingsSection, key}] = value;
  if (cm::read_ini_values(out) != want) std::abort();
  if (cm::set_ini_value(out, key, value) != out) std::abort();  // writing it again changes nothing
  return 0;
}
