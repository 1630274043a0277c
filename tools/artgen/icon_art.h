// The application icon: the dragon's head on a stone tile, at the sizes
// desktops look for. Not game art: no manifest entry, no second density.
#pragma once

#include <filesystem>

namespace artgen {

// Writes OUTDIR/NxN/apps/cindermoor.png for every icon size; false after
// saying on stderr what failed.
bool write_icons(const std::filesystem::path& outdir);

}  // namespace artgen
