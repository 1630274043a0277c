// The shipped levels in data/levels: their files, parameter lines and
// contents against the rules the whole set keeps, their star gates, and
// (in-process) where their pieces end up.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "../shell/game_harness.h"
#include "../shell/run_exe.h"
#include "level/level_format.h"
#include "level/load_level.h"
#include "shell/screens.h"

namespace cm {
namespace {

// Each level file is read once into a shared map, which the tests then check at rising depth. The
// first tests look at the raw text, then at the parameter numbers and object rows parsed from it.
// The later ones run the real game: the executable draws the map to show whether star gates open,
// and an in-process run builds each level to measure its pieces. The parser forgives bad input and
// reports nothing itself, so a broken file shows up as a failed expectation in one of the tests.
constexpr int kLevels = 60;
constexpr int kLessonBand = 530;  // the lesson bubble lives below this line in levels 1..10

// One object line of a level. The optional keeps a row without a fourth field apart from one that
// gives 0 there.
struct Row {
  std::string token;
  int x = 0, y = 0;
  std::optional<int> special;
};

struct ShippedLevel {
  int n = 0;
  std::string text;
  std::vector<std::string> lines;  // without their CR LF
  std::vector<int> params;         // the 26 numbers
  std::vector<Row> rows;
};

std::string levels_dir() { return std::string(CINDERMOOR_SOURCE_DIR) + "/data/levels"; }

// Every lvlN.txt there is, by number.
const std::map<int, ShippedLevel>& shipped() {
  // Built on the first call and constant afterwards, so the tests share one parse and may hold
  // references into it.
  static const std::map<int, ShippedLevel> all = [] {
    std::map<int, ShippedLevel> m;
    for (int n = 1; n <= kLevels; ++n) {
      // Binary mode keeps the CR LF pairs in the text exactly as on disk; the line ending checks
      // depend on that.
      std::ifstream in(levels_dir() + "/lvl" + std::to_string(n) + ".txt", std::ios::binary);
      // A missing file leaves a hole in the map instead of failing here, so a set that is still
      // growing can be tested; the gap test reports holes.
      if (!in) continue;
      ShippedLevel l;
      l.n = n;
      std::stringstream s;
      s << in.rdbuf();
      l.text = s.str();
      // A final line break adds no empty last entry, so the number of lines is the number of real
      // lines in the file.
      std::istringstream lines(l.text);
      for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        l.lines.push_back(line);
      }
      if (l.lines.size() > 2) {
        std::istringstream p(l.lines[2]);
        // Reading stops at the first field that is not a whole number. A malformed line thus gives
        // a shorter vector, which the check for 26 entries catches.
        for (int v; p >> v;) l.params.push_back(v);
      }
      // Each line from the fourth on becomes a row, even an empty or damaged one, so the row count
      // is the line count less three.
      for (size_t i = 3; i < l.lines.size(); ++i) {
        std::istringstream r(l.lines[i]);
        Row row;
        r >> row.token >> row.x >> row.y;
        if (int sp; r >> sp) row.special = sp;
        l.rows.push_back(row);
      }
      m[n] = std::move(l);
    }
    return m;
  }();
  return all;
}

// The map is ordered by number, so its last key is the highest level. With no levels the result is
// 0 and the gap loop does not run.
int highest() { return shipped().empty() ? 0 : shipped().rbegin()->first; }

// Expands to a skip statement and a loop head, so it belongs directly in a test body: the skip
// returns from the enclosing function. The block after it sees the number as n and the level as l,
// and a continue there goes on to the next level.
#define FOR_EACH_LEVEL                                    \
  if (shipped().empty()) GTEST_SKIP() << "no levels yet"; \
  for (const auto& [n, l] : shipped())

// Checks both directions: no number is absent below the highest one, and the folder holds no file
// that the loader would pass over. Levels above the highest may still be missing.
TEST(ShippedLevels, NoGapFromOneToTheHighest) {
  for (int n = 1; n <= highest(); ++n) {
    EXPECT_TRUE(shipped().count(n)) << "lvl" << n << ".txt is missing";
  }
  for (const auto& entry : std::filesystem::directory_iterator(levels_dir())) {
    const std::string name = entry.path().filename().string();
    if (name == ".gitkeep" || name == "solutions") continue;
    bool known = false;
    // Whole names are compared, so a file such as lvl07.txt is reported. The loader only opens
    // lvl7.txt and would never notice the other one.
    for (int n = 1; n <= kLevels; ++n) known = known || name == "lvl" + std::to_string(n) + ".txt";
    EXPECT_TRUE(known) << name << " is no level of the set (lvl1.txt .. lvl60.txt)";
  }
}

TEST(ShippedLevels, FilesAreWellFormed) {
  FOR_EACH_LEVEL {
    SCOPED_TRACE("lvl" + std::to_string(n) + ".txt");
    EXPECT_EQ(check_level_text(l.text), "");
    // CR LF after every line, the last one too, and no bare LF.
    ASSERT_GE(l.text.size(), 2u);
    EXPECT_EQ(l.text.substr(l.text.size() - 2), "\r\n");
    for (size_t i = 0; i < l.text.size(); ++i)
      if (l.text[i] == '\n') {
        ASSERT_TRUE(i > 0 && l.text[i - 1] == '\r') << "a bare LF at byte " << i;
      }
    ASSERT_GE(l.lines.size(), 4u);
    EXPECT_EQ(l.lines[0], "! Cindermoor level editor 1.0");
    EXPECT_EQ(l.lines[1].rfind("! " + std::to_string(n) + " ", 0), 0u) << l.lines[1];
    for (size_t i = 2; i < l.lines.size(); ++i) {
      // The emptiness test has to come first in the condition below, because front and back are
      // undefined on an empty string.
      const std::string& line = l.lines[i];
      EXPECT_TRUE(!line.empty() && line.front() != ' ' && line.back() != ' ' && line.find("  ") == std::string::npos)
          << "line " << i + 1 << " is not fields separated by single spaces: '" << line << "'";
    }
  }
}

TEST(ShippedLevels, ParameterLinesKeepTheSetsRanges) {
  // The levels whose dragons come at another pace than every 10 s.
  const std::set<int> other_pace = {9, 16, 22, 30, 36, 41, 47, 52, 56, 60};
  // The upper limits for one tool: the count that comes with the level and the count with the
  // booster.
  struct Tool {
    const char* name;
    int free_max, booster_max;
  };
  // Entry 0 is a filler, so that the index is the tool number used in the loop over 1 to 8.
  const Tool tools[9] = {{"", 0, 0},      {"wand", 20, 40},    {"wrench", 20, 40}, {"shield", 20, 35}, {"ice", 20, 40},
                         {"box", 12, 24}, {"pickaxe", 20, 40}, {"jump", 40, 60},   {"dragons", 40, 60}};
  FOR_EACH_LEVEL {
    SCOPED_TRACE("lvl" + std::to_string(n) + ".txt");
    const std::vector<int>& p = l.params;
    ASSERT_EQ(p.size(), 26u) << "the parameter line has 26 whole numbers";
    auto in = [](int v, int lo, int hi) { return v >= lo && v <= hi; };
    EXPECT_TRUE(in(p[0], 15, 360)) << "time " << p[0];
    EXPECT_TRUE(in(p[1], 4, 150)) << "spawn interval " << p[1];
    if (!other_pace.count(n)) {
      // The levels with another pace only have to stay within 4 to 150, apart from levels 9 and
      // 52, whose values are fixed below.
      EXPECT_EQ(p[1], 100) << "spawn interval";
    }
    if (n == 9) {
      EXPECT_EQ(p[1], 150);
    }
    if (n == 52) {
      EXPECT_EQ(p[1], 4);
    }
    EXPECT_TRUE(in(p[2], 1, 10) && in(p[3], 2, 14) && in(p[4], 3, 18))
        << "stars " << p[2] << " " << p[3] << " " << p[4];
    EXPECT_TRUE(p[2] <= p[3] && p[3] <= p[4]) << "star thresholds grow";
    EXPECT_EQ(p[5], n % 10 == 0 ? 27 * (n / 10) : 0) << "stars needed";
    EXPECT_TRUE(in(p[6], 15, 180)) << "rebuy seconds " << p[6];
    EXPECT_TRUE(in(p[7], 1, 3)) << "rebuy price " << p[7];
    // The booster costs more as the game goes on: none in the lessons, then
    // 2 coins up to level 30, 3 up to 50, 4 after.
    EXPECT_EQ(p[8], n <= 10 ? 0 : n <= 30 ? 2 : n <= 50 ? 3 : 4) << "booster price";
    for (int i = 1; i <= 8; ++i) {
      // The tools take pairs of parameters from index 9 on: tool 1 reads 9 and 10, tool 8 reads 23
      // and 24. Index 25, the last, is left for the music.
      const int free = p[size_t(8 + 2 * i - 1)], boosted = p[size_t(8 + 2 * i)];
      // Only the dragons have a lower limit above zero, namely 3; a level may offer none of the
      // other tools.
      EXPECT_TRUE(in(free, i == 8 ? 3 : 0, tools[i].free_max)) << tools[i].name << " " << free;
      EXPECT_TRUE(in(boosted, 0, tools[i].booster_max)) << tools[i].name << " with the booster " << boosted;
      if (n <= 10) {
        EXPECT_EQ(boosted, 0) << tools[i].name << ": a lesson level has no booster set";
      }
    }
    EXPECT_GE(p[23], p[4]) << "enough dragons for three stars";
    EXPECT_TRUE(in(p[25], 1, 4)) << "music " << p[25];
  }
}

TEST(ShippedLevels, ContentsKeepTheSetsRules) {
  const std::set<int> many_spawns = {16, 35, 50, 58};
  // The allowed special values for elevators and platforms. They are signed, and a value between
  // two listed ones fails.
  const std::set<int> distances = {-10, -9, -5, -3, 5, 9, 10, 12, 18, 20, 29};
  FOR_EACH_LEVEL {
    SCOPED_TRACE("lvl" + std::to_string(n) + ".txt");
    EXPECT_TRUE(l.rows.size() >= 30 && l.rows.size() <= 230) << l.rows.size() << " object lines";
    int spawns = 0, exits = 0;
    for (const Row& r : l.rows) {
      const std::string where = r.token + " " + std::to_string(r.x) + " " + std::to_string(r.y);
      EXPECT_TRUE(r.x >= 26 && r.x <= 761 && r.y >= 3 && r.y <= 738) << where << " lies outside the level area";
      if (r.token == "obj_spawn" || r.token == "obj_spawn2") ++spawns;
      // Matches by part of the name, so variants such as obj_noble_exit_right count as exits,
      // while a token that also contains "portal" does not.
      if (r.token.find("exit") != std::string::npos && r.token.find("portal") == std::string::npos) ++exits;
      // A row without a special value is accepted as it is; the checks below only judge values
      // that are present.
      if (!r.special) continue;
      if (r.token == "obj_elevator" || r.token == "obj_plattform") {
        EXPECT_TRUE(distances.count(*r.special)) << where << ": distance " << *r.special;
      }
      if (r.token.rfind("obj_flamethrower_", 0) == 0) {
        EXPECT_TRUE(*r.special == 3 || *r.special == 4) << where << ": speed " << *r.special;
      }
      if (r.token.rfind("obj_portal_", 0) == 0) {
        EXPECT_TRUE(*r.special >= 1 && *r.special <= 3) << where << ": portal " << *r.special;
      }
    }
    EXPECT_GE(spawns, 1) << "a spawn point";
    EXPECT_GE(exits, 1) << "an exit";
    if (n == 16) {
      // Level 16 must also pass the general rule of at least three below; this pins its exact
      // number.
      EXPECT_EQ(spawns, 9);
    }
    if (many_spawns.count(n))
      EXPECT_GE(spawns, 3);
    else
      EXPECT_LE(spawns, 2) << "only levels 16, 35, 50 and 58 have three or more spawn points";
  }
  // Level 11 is the smallest, level 60 the largest.
  const auto& all = shipped();
  // The comparison waits until both end points of the set exist. It is strict, so another level
  // with as many rows as level 11 or level 60 fails.
  if (all.count(11) && all.count(60)) {
    for (const auto& [n, l] : all) {
      if (n != 11) {
        EXPECT_GT(l.rows.size(), all.at(11).rows.size()) << "level " << n << " against level 11";
      }
      if (n != 60) {
        EXPECT_LT(l.rows.size(), all.at(60).rows.size()) << "level " << n << " against level 60";
      }
    }
  }
}

// Compares each gate with the most stars obtainable before it. A gate of 27 at level 10 is just
// reachable, since nine levels give 27. The levels before the gate must also exist, or those stars
// could not be earned.
TEST(ShippedLevels, StarGatesCanBeReached) {
  FOR_EACH_LEVEL {
    const int need = l.params.size() > 5 ? l.params[5] : 0;
    if (need == 0) continue;
    // Three stars in every level before the gate are enough.
    EXPECT_GE(3 * (n - 1), need) << "level " << n << " needs " << need << " stars";
    for (int m = 1; m < n; ++m) {
      EXPECT_TRUE(shipped().count(m)) << "level " << m << " before the gate of " << n;
    }
  }
}

// With three stars in every level before a gate, the map opens the gate; with
// one star fewer than it needs it stays shut.
TEST(ShippedLevels, MapOpensEachGateWithThreeStarsBefore) {
  // Counted so that a set without gates ends as skipped rather than as passed with nothing tried.
  int gates = 0;
  FOR_EACH_LEVEL {
    const int need = l.params.size() > 5 ? l.params[5] : 0;
    if (need == 0) continue;
    ++gates;
    for (const bool short_of_one : {false, true}) {
      std::vector<int> stars(size_t(n), 3);  // [1..n-1]
      int total = 3 * (n - 1);
      // Taken from the first levels on, so that the level before the gate
      // stays completed.
      for (int m = 1; short_of_one && m < n - 1 && total > need - 1; ++m) {
        // Brings the total down to one below the gate. For level 20 with a gate of 54 the total
        // starts at 57 and must become 53: level 1 gives up 3 stars, level 2 gives up 1, and the
        // loop ends.
        const int take = std::min(3, total - (need - 1));
        stars[size_t(m)] -= take;
        total -= take;
      }
      test::TempDir d;
      // The map shows the gate's page.
      std::ofstream(d.path / "settings.ini") << "[settings]\nmenupage=" << (n - 1) / 25 + 1 << "\n";
      std::string args;
      // Each earlier level is passed explicitly as number:stars, for example 1:2 for level 1 with
      // two stars.
      for (int m = 1; m < n; ++m) args += " --stars " + std::to_string(m) + ":" + std::to_string(stars[size_t(m)]);
      const auto r = test::run_exe("sim --data-dir " + d.path.string() + " --taps " + CINDERMOOR_TEST_FIXTURES +
                                   "/taps/map_level1.taps --frames 12 --dump" + args);
      ASSERT_EQ(r.status, 0) << r.err;
      // The comma after the number matters: without it, a search for level 1 would also match
      // level 10.
      const std::string button = "{\"lvl\":" + std::to_string(n) + ",\"status\":";
      const auto at = r.out.find(button);
      ASSERT_NE(at, std::string::npos) << "level " << n << " is not on the map's page: " << r.out;
      // Cuts out the start of this button's entry, so that the lock state of a button elsewhere in
      // the dump cannot satisfy the check.
      const std::string state = r.out.substr(at, 80);
      if (short_of_one)
        EXPECT_TRUE(test::has(state, "\"lock\":true")) << "level " << n << " with " << total << " stars: " << state;
      else
        EXPECT_TRUE(test::has(state, "\"status\":0,") && test::has(state, "\"lock\":false"))
            << "level " << n << " with " << total << " stars: " << state;
    }
  }
  if (gates == 0) GTEST_SKIP() << "no star gate yet";
}

// Built in a running game: every piece a row makes lies in the level area
// and, in a lesson level, above the lesson's band.
TEST(ShippedLevels, PiecesLieInTheLevelAreaAndAboveTheLessonBand) {
  FOR_EACH_LEVEL {
    SCOPED_TRACE("lvl" + std::to_string(n) + ".txt");
    test::GameRun run;
    ASSERT_TRUE(run.loaded);
    start_level_text(run.world, run.g, n, l.text);
    run.frame();
    ASSERT_EQ(run.world.screen(), rm_lvl);
    std::set<std::string> kinds;
    for (const Row& r : l.rows) kinds.insert(r.token);
    for (const char* variant : {"obj_exit_right", "obj_noble_exit_right", "obj_trapdoor_base_open"})
      if (kinds.count(variant)) kinds.insert(std::string(variant).substr(0, std::string(variant).rfind('_')));
    if (kinds.count("obj_window1_normal") || kinds.count("obj_window1_noble")) kinds.insert("obj_window1");
    const double ox = run.g.room_xoffset / run.g.U;
    int checked = 0;
    for (const rt::Entity* e : run.world.all()) {
      // Skips what no row asked for, such as entities the game adds itself, and pieces without
      // art, which have no box to measure.
      if (!kinds.count(e->kind_name()) || !e->art()) continue;
      const rt::Art& a = *e->art();
      // The art's box, mirrored or scaled as the piece stands.
      const double x0 = e->x() - ox - a.ox * e->xscale(), x1 = e->x() - ox + (a.w - a.ox) * e->xscale();
      // The art's origin is the point that sits at the entity's position, so the box reaches back
      // by the scaled origin and forward by the scaled rest.
      const double y0 = e->y() - a.oy * e->yscale(), y1 = e->y() + (a.h - a.oy) * e->yscale();
      // A negative scale swaps the two edges. A piece 30 wide with origin 0, mirrored at x 100,
      // gives x0 = 100 and x1 = 70, so left must be 70.
      const double left = std::min(x0, x1), right = std::max(x0, x1);
      const double top = std::min(y0, y1), bottom = std::max(y0, y1);
      const std::string what = e->kind_name() + " at " + std::to_string(int(left)) + " " + std::to_string(int(top));
      // Half a unit of slack on each side of 26..776 and 3..768 absorbs fractional positions.
      EXPECT_TRUE(left >= 25.5 && top >= 2.5 && right <= 776.5 && bottom <= 768.5) << what << " leaves the level area";
      if (n <= 10) {
        EXPECT_LE(bottom, kLessonBand + 0.5) << what << " reaches into the lesson band";
      }
      // The total is compared with the row count after the loop. If kind names stopped matching
      // the tokens, the test would fail instead of passing with hardly a piece measured.
      ++checked;
    }
    EXPECT_GE(checked, int(l.rows.size()) / 2) << "the pieces were found";
  }
}

}  // namespace
}  // namespace cm
