/*
 * Checks an override first, then a short list of candidate folders, and returns the first that
 * holds the art manifest along with the folders it looked at.
 */
#include "shell/data_folder.h"

namespace cm {

bool holds_game_data(const std::filesystem::path& folder) {
  std::error_code ec;
  // The error_code overload gives false for a path that can't be read instead of throwing.
  return std::filesystem::is_regular_file(folder / "art" / "art.manifest", ec);
}

DataFolderSearch find_data_folder(const char* env, const std::filesystem::path& exe_dir,
                                  const std::filesystem::path& share_from_bin,
                                  const std::filesystem::path& installed_share) {
  DataFolderSearch s;
  // An override isn't checked for data, and nothing else is tried after it.
  if (env && *env) {
    s.folder = env;
    s.tried.push_back(env);
    return s;
  }
  std::vector<std::filesystem::path> candidates;
  if (!exe_dir.empty()) {
    candidates.push_back(exe_dir / "data");
    // Normalized so the duplicate test below can compare text: /opt/bin with ../share becomes
    // /opt/share.
    if (!share_from_bin.empty()) candidates.push_back((exe_dir / share_from_bin).lexically_normal());
  }
  if (!installed_share.empty()) candidates.push_back(installed_share.lexically_normal());
  for (const std::filesystem::path& c : candidates) {
    // The relative and the configured share folder are one in a plain install.
    if (!s.tried.empty() && s.tried.back() == c.string()) continue;
    s.tried.push_back(c.string());
    if (holds_game_data(c)) {
      s.folder = c.string();
      return s;
    }
  }
  return s;
}

}  // namespace cm
