// Any text as a level file: the checker never fails on it, and a text it
// passes parses into a record the game can build (the rules the game relies
// on hold).
#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/level_format.h"
#include "runtime/kinds.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string why = cm::check_level_text(text);
  if (!why.empty()) {
    if (why.rfind("line ", 0) != 0) std::abort();  // every complaint names its line
    return 0;
  }
  static const rt::Kinds kinds;
  const cm::LevelSettings s = cm::level_settings(text, int(size % 12), kinds);
  const auto lines = cm::string_split(cm::string_trim(text), '\n');
  if (s.lvl_room_setup.size() != lines.size() - 3) std::abort();
  if (s.lvl_time < 1 || !(s.lvl_spawnspeed > 0) || s.lvl_music < 1 || s.lvl_music > 4) std::abort();
  for (const cm::LevelRow& r : s.lvl_room_setup)
    if (r.token.empty() || r.token.find(' ') != std::string::npos) std::abort();
  // The pieces between the delimiters put back together are the text.
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) joined += (i ? "\n" : "") + lines[i];
  if (joined != cm::string_trim(text)) std::abort();
  return 0;
}
