/*
 * Plays each chosen level headless through run_sim and turns the result into a pass or a fault.
 * run_verify loads the level set and the art, settles which levels to play and where their proofs
 * come from, then takes each level through the same steps: find its text, check it, parse its
 * taps, play, judge. The first step that fails fills Verdict::fault and skips the rest for that
 * level, but the next level still gets its turn. The faults are repeated on err at the end and
 * decide the exit status.
 */
#include "shell/verify.h"

#include <cstdio>
#include <fstream>
#include <ostream>
#include <sstream>

#include "level/level_format.h"
#include "level/level_set.h"
#include "persistence/save_file.h"
#include "runtime/art.h"
#include "runtime/sdl/sdl_art.h"
#include "shell/sim.h"

namespace cm {

namespace {

// Indexed by tool number, so the order must match tools_given and tools_left; slot 0 only keeps
// the numbering from 1.
const char* const kToolNames[] = {"", "wand", "wrench", "shield", "ice", "box", "pickaxe", "jump"};

// Returns false only when the file cannot be opened, leaving text alone; an empty file counts as
// read and gives an empty string.
bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Steps run at 30 to the second: with maxstep 3600 and gamestep 2715, the 885 steps left print as
// 29.5 s.
std::string seconds_left(const SimResult& r) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f s", double(r.maxstep - r.gamestep) / 30.0);
  return buf;
}

// "wand 1, ice 2, dragons button 3", or "none".
std::string tools_used(const SimResult& r, const std::vector<Tap>& taps) {
  std::string s;
  for (int i = 1; i <= 7; ++i) {
    const int used = r.tools_given[size_t(i)] - r.tools_left[size_t(i)];
    if (used <= 0) continue;
    s += (s.empty() ? "" : ", ") + std::string(kToolNames[i]) + " " + std::to_string(used);
  }
  // The dragons button takes no piece: its presses are counted instead.
  int button = 0;
  for (const Tap& t : taps) button += t.tool == 8;
  if (button > 0) s += (s.empty() ? "" : ", ") + std::string("dragons button ") + std::to_string(button);
  return s.empty() ? "none" : s;
}

// Both can be filled: a level that ran but was judged short keeps its line and gets a fault. An
// empty line prints as -.
struct Verdict {
  std::string line;   // what the run gave
  std::string fault;  // empty when the level passed
};

}  // namespace

int run_verify(const VerifyOptions& o, std::ostream& out, std::ostream& err) {
  LevelSet set;
  if (!o.levels_dir.empty()) {
    std::vector<std::string> skipped;
    if (const std::string why = read_level_set(o.levels_dir, kSavedLevels, set, &skipped); !why.empty()) {
      err << "cindermoor verify: " << why << "\n";
      return 1;
    }
    for (const std::string& name : skipped)
      err << "cindermoor verify: warning: " << name << " in " << o.levels_dir
          << " is not a plain lvlN.txt name, skipped\n";
  }
  for (int n : o.levels)
    if (n < 1 || n > kSavedLevels) {
      err << "cindermoor verify: level " << n << " is outside 1.." << kSavedLevels << "\n";
      return 2;
    }

  // No level named: every level up to the highest one there is, so that a
  // gap in the set is a failure, not a level quietly left out.
  std::vector<int> levels = o.levels;
  if (levels.empty()) {
    int highest = 0;
    // With levels 1, 2 and 4 present, highest ends as 4, the list is 1 to 4, and level 3 later
    // fails with `no level file`.
    for (int n = 1; n <= kSavedLevels; ++n)
      if (level_definition(set, n)) highest = n;
    for (int n = 1; n <= highest; ++n) levels.push_back(n);
  }
  if (levels.empty()) {
    err << "cindermoor verify: no levels to verify\n";
    return 1;
  }

  // Every level's run gets a world of its own; the pictures are decoded once.
  rt::ArtLibrary arts;
  if (std::string error; !arts.load_manifest(o.assets_dir + "/art", rt::sdl_alpha_reader(), &error)) {
    err << "cindermoor verify: " << error << "\n";
    return 1;
  }
  // From here on an empty proofs_dir stands for the built-in proofs, both for the lookup and for
  // the name shown in messages.
  const std::string proofs_dir =
      !o.proofs_dir.empty() ? o.proofs_dir : (o.levels_dir.empty() ? "" : o.levels_dir + "/solutions");
  std::vector<std::pair<int, std::string>> failed;
  for (int n : levels) {
    Verdict v;
    const auto text = level_definition(set, n);
    // Stays empty under no_taps, which is what makes the run below an untouched one.
    std::vector<Tap> taps;
    std::string proof_name = proofs_dir.empty() ? "built-in proof of level " + std::to_string(n)
                                                : proofs_dir + "/lvl" + std::to_string(n) + ".taps";
    if (!text) {
      v.fault = "no level file";
    } else if (const std::string why = check_level_text(*text); !why.empty()) {
      v.fault = "level file: " + why;
    } else if (!o.no_taps) {
      std::string proof;
      bool found = false;
      if (proofs_dir.empty()) {
        if (const auto p = builtin_proof(n)) proof = std::string(*p), found = true;
      } else {
        found = read_file(proof_name, proof);
      }
      std::string error;
      if (!found)
        v.fault = "no proof (" +
                  (proofs_dir.empty() ? "data/levels/solutions/lvl" + std::to_string(n) + ".taps" : proof_name) + ")";
      else if (!parse_taps(proof, proof_name, taps, error))
        v.fault = "proof: " + error;
    }
    if (v.fault.empty()) {
      SimOptions so;
      // Fixed, so that a proof's taps meet the same play each time; under another seed a good
      // proof could fail.
      so.seed = 1;
      so.level.level = n;
      so.levels_dir = o.levels_dir;
      so.taps = taps;
      so.assets_dir = o.assets_dir;
      so.arts = &arts;
      SimResult r;
      so.result = &r;
      std::ostringstream sim_out, sim_err;
      const int status = run_sim(so, sim_out, sim_err);
      std::istringstream warnings(sim_err.str());
      // What the run wrote to sim_err is passed on with its level number even when the level
      // passes; sim_out is dropped.
      for (std::string l; std::getline(warnings, l);) err << "level " << n << ": " << l << "\n";
      if (status != 0 || !r.level_ran) {
        v.fault = "the run stopped (status " + std::to_string(status) + ")";
      } else {
        v.line = std::string(outcome_name(r.outcome)) + ", " + std::to_string(r.stars) +
                 (r.stars == 1 ? " star" : " stars") + ", rescued " + std::to_string(r.rescued) + ", time left " +
                 seconds_left(r) + (o.no_taps ? "" : ", tools used: " + tools_used(r, taps));
        // Only the stars count here, not the outcome: level 10 passes with 2 stars and fails with
        // 3, while level 11 already fails with 1.
        if (o.no_taps) {
          if (n >= kFirstPlainLevel && r.stars > 0)
            v.fault = "gives " + std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars") +
                      " without any tap (none allowed from level " + std::to_string(kFirstPlainLevel) + " on)";
          else if (n < kFirstPlainLevel && r.stars >= 3)
            v.fault = "gives 3 stars without any tap (a lesson level may give at most 2)";
        } else if (r.outcome != Outcome::win) {
          // The outcome is tested before the stars, so a lost run is reported as lost and not as
          // short of stars.
          v.fault = std::string("the proof does not win: ") + outcome_name(r.outcome);
        } else if (r.stars < 3) {
          v.fault = "the proof wins only " + std::to_string(r.stars) + (r.stars == 1 ? " star" : " stars") +
                    " (rescued " + std::to_string(r.rescued) + ")";
        }
      }
    }
    out << "level " << n << (o.no_taps ? " without taps: " : ": ") << (v.line.empty() ? "-" : v.line)
        << (v.fault.empty() ? ", ok" : ", FAILED: " + v.fault) << "\n";
    if (!v.fault.empty()) failed.emplace_back(n, v.fault);
  }
  // Flushed before the summary goes to err, so that the level lines come first when both streams
  // share a terminal.
  out.flush();
  const std::string what = o.no_taps ? "played without taps" : "proved";
  if (failed.empty()) {
    out << "verify: " << levels.size() << (levels.size() == 1 ? " level " : " levels ") << what << ", all ok\n";
    return 0;
  }
  for (const auto& [n, why] : failed) err << "cindermoor verify: level " << n << ": " << why << "\n";
  err << "cindermoor verify: " << failed.size() << " of " << levels.size() << " levels failed\n";
  return 1;
}

}  // namespace cm
