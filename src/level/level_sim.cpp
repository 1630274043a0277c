/*
 * Finds the text of the one level a run asks for, then reports that run as JSON lines and a named
 * outcome. read_level_run comes before play and returns its complaint as text; trace_level_frame
 * only reads the world and the globals.
 */
#include "level/level_sim.h"

#include <ostream>

#include "core/game_entity.h"
#include "level/level_format.h"
#include "level/level_set.h"

namespace cm {

const char* outcome_name(Outcome o) {
  switch (o) {
    case Outcome::win: return "win";
    case Outcome::notime: return "notime";
    case Outcome::ood: return "ood";
    case Outcome::running: break;
  }
  return "running";
}

std::string read_level_run(const LevelRun& run, const LevelSet& set, std::string& text) {
  // A file wins over the level number, and the set is then not consulted.
  if (!run.file.empty()) return read_level_file(run.file, text);
  const auto def = level_definition(set, run.level);
  if (!def) {
    std::string why = "level " + std::to_string(run.level) + " has no definition";
    if (!set.dir.empty()) why += " in " + set.dir + " (no lvl" + std::to_string(run.level) + ".txt)";
    return why;
  }
  text = std::string(*def);
  return {};
}

void trace_level_frame(const rt::World& w, const Globals& g, const std::vector<std::string>& kinds, std::ostream& out) {
  const bool all = kinds.size() == 1 && kinds[0] == "all";
  // Brings the offset into the units of x(): offset 300 with U 2 gives 150, so an entity at 200 is
  // printed at 50.
  const double ox = g.room_xoffset / g.U;
  for (rt::Entity* e : w.all()) {
    if (!all) {
      bool wanted = false;
      // An empty list matches no entity, so nothing is printed.
      for (const std::string& k : kinds) wanted = wanted || w.is_kind(e, w.kinds().id(k));
      if (!wanted) continue;
    }
    out << "{\"f\":" << w.frame_count() << ",\"gamestep\":" << g.gamestep << ",\"kind\":\"" << e->kind_name()
        << "\",\"id\":" << e->serial() << ",\"x\":" << e->x() - ox << ",\"y\":" << e->y();
    if (auto* ge = dynamic_cast<const GameEntity*>(e)) {
      FieldList f;
      ge->describe(f);
      for (const auto& [name, v] : f.numbers) out << ",\"" << name << "\":" << v;
    }
    out << ",\"image_index\":" << e->frame() << "}\n";
  }
}

}  // namespace cm
