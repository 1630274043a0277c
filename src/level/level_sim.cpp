#include "level/level_sim.h"

#include <fstream>
#include <ostream>
#include <sstream>

#include "core/game_entity.h"
#include "level/level_format.h"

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

std::string read_level_run(const LevelRun& run, std::string& text) {
  if (!run.file.empty()) {
    std::ifstream in(run.file, std::ios::binary);
    if (!in) return "cannot read level file " + run.file;
    std::stringstream s;
    s << in.rdbuf();
    text = s.str();
    if (text.size() > (1u << 20)) return run.file + ": larger than any level (1 MB)";
    if (const std::string why = check_level_text(text); !why.empty()) return run.file + ": " + why;
  } else {
    const auto builtin = builtin_level(run.level);
    if (!builtin) return "level " + std::to_string(run.level) + " has no definition";
    text = std::string(*builtin);
  }
  return {};
}

void trace_level_frame(const rt::World& w, const Globals& g, const std::vector<std::string>& kinds, std::ostream& out) {
  const bool all = kinds.size() == 1 && kinds[0] == "all";
  const double ox = g.room_xoffset / g.U;
  for (rt::Entity* e : w.all()) {
    if (!all) {
      bool wanted = false;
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
