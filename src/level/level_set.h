// A designer's level set: lvlN.txt files from one folder, played in place of
// the built-in levels (--levels-dir).
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/level_set.h"

namespace cm {

// Reads and checks every plain lvlN.txt (N 1..max_level, no leading zero) in
// dir. Empty on success; else the file and line at fault. Names that look
// like a level file but are not plain ones (lvl01.txt, LVL2.txt) are skipped
// and listed in `skipped`.
std::string read_level_set(const std::string& dir, int max_level, LevelSet& out, std::vector<std::string>* skipped);

// Reads one untrusted level file and checks it. Empty on success, else the
// file and what is wrong with it.
std::string read_level_file(const std::string& path, std::string& text);

// The definition of level n: from the set when it has a folder (a missing file
// is no definition), else the built-in one.
std::optional<std::string_view> level_definition(const LevelSet& set, int n);

}  // namespace cm
