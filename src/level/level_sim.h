// What `sim` needs to run one level directly: opening it, per-frame traces of
// chosen kinds, and the closing outcome line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "core/globals.h"
#include "level/level_set.h"
#include "runtime/world.h"

namespace cm {

struct LevelRun {
  int level = 0;                   // --level N (with --level-file: the level's number, else 0)
  std::string file;                // --level-file FILE
  std::vector<std::string> trace;  // kinds to trace, or {"all"}
  bool active() const { return level > 0 || !file.empty(); }
};

// Reads and checks the level file (an error names file, line and field) or
// looks the level up in the set. Empty on success, with the text in `text`.
std::string read_level_run(const LevelRun& run, const LevelSet& set, std::string& text);

// One line per traced entity: frame, clock, kind, id, play-field position,
// its var_ fields and image_index.
void trace_level_frame(const rt::World& w, const Globals& g, const std::vector<std::string>& kinds, std::ostream& out);

const char* outcome_name(Outcome o);

}  // namespace cm
