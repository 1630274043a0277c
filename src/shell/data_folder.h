// Where the game's data (art, sound, fonts) is: beside the executable in a
// build tree, in the share folder of an installed game. No game header, so
// the lookup is tested on its own.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace cm {

struct DataFolderSearch {
  std::string folder;              // empty: no data found
  std::vector<std::string> tried;  // every folder looked at, in order
};

// A folder holds the game's data when its art manifest is there: artgen
// writes it last, so a half-built or unrelated `data` folder never counts.
bool holds_game_data(const std::filesystem::path& folder);

// `env` is CINDERMOOR_ASSETS (null or empty: not set), taken as it stands
// when set. Otherwise the first folder with data of: `exe_dir`/data (a build
// tree), `exe_dir`/`share_from_bin` (an installed game, wherever its prefix
// was moved), `installed_share` (the prefix the build was configured for).
DataFolderSearch find_data_folder(const char* env, const std::filesystem::path& exe_dir,
                                  const std::filesystem::path& share_from_bin,
                                  const std::filesystem::path& installed_share);

}  // namespace cm
