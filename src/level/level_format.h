// Level definitions: the text format, the parser and the settings record.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_settings.h"
#include "runtime/kinds.h"

namespace cm {

// Pieces between delimiters: n delimiters give n + 1 pieces.
std::vector<std::string> string_split(std::string_view text, char delimiter);
// Without leading and trailing line feeds and spaces (nothing else).
std::string string_trim(std::string_view text);

// Parses a trusted definition. The lesson slot names the kind obj_tutorialN
// of the selected level when `kinds` has one.
LevelSettings level_settings(std::string_view text, int selected_lvl, const rt::Kinds& kinds);

// Checks an untrusted definition (a level file given on the command line).
// Returns an empty string when it is sound, else "line N, field F: why".
std::string check_level_text(std::string_view text);

// The built-in definition of a level, or nullopt when it has none.
std::optional<std::string_view> builtin_level(int n);

}  // namespace cm
