// A whole level through `sim`: one dragon meets an amphora and then a
// statue. Left alone it dies at the amphora; with the wand used on both in
// time (statue_gallery.taps) it walks under the sleeping statue to the exit.
#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "../../shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

std::string fixture(const std::string& kind, const std::string& name) {
  return std::string(CINDERMOOR_TEST_FIXTURES) + "/" + kind + "/" + name;
}

// The numbers of one traced line by key.
std::map<std::string, double> numbers(const std::string& line) {
  std::map<std::string, double> v;
  for (size_t p = line.find('"'); p != std::string::npos; p = line.find('"', p)) {
    const size_t e = line.find('"', p + 1);
    if (e == std::string::npos || e + 1 >= line.size()) break;
    if (line[e + 1] != ':') {
      p = e + 1;
      continue;
    }
    const char* start = line.c_str() + e + 2;
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    if (end != start) v[line.substr(p + 1, e - p - 1)] = value;
    p = size_t(end ? end - line.c_str() : e + 2);
  }
  return v;
}

TEST(StatueSim, TheWandOnAmphoraAndStatueBringsTheDragonThrough) {
  struct Case {
    const char* taps;  // none: left alone
    const char* outcome;
    int rescued;
    bool burst_on_dragon, statue_reached;  // the dragon woke the statue, which then slept
  };
  for (const Case c : {Case{nullptr, "ood", 0, true, false}, Case{"statue_gallery.taps", "win", 1, false, true}}) {
    SCOPED_TRACE(c.taps ? c.taps : "no taps");
    std::string args = "sim --level-file " + fixture("levels", "statue_gallery.txt") +
                       " --trace obj_drake,obj_drake_dying2,obj_evilstatue_base,obj_explosivamphore";
    if (c.taps) args += " --taps " + fixture("taps", c.taps);
    const auto r = run_exe(args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(has(r.out, std::string("{\"outcome\":\"") + c.outcome + "\",\"rescued\":" + std::to_string(c.rescued)))
        << r.out.substr(r.out.rfind('{'));

    int dragon_first = -1, dying = 0, awake_from = -1, asleep_from = -1;
    std::istringstream in(r.out);
    for (std::string line; std::getline(in, line);) {
      const auto v = numbers(line);
      if (!v.count("f")) continue;
      const int f = int(v.at("f"));
      if (has(line, "\"kind\":\"obj_drake\"") && dragon_first < 0) dragon_first = f;
      if (has(line, "\"kind\":\"obj_drake_dying2\"")) ++dying;
      if (has(line, "\"kind\":\"obj_evilstatue_base\"")) {
        EXPECT_EQ(v.at("var_sleeptime4"), 12) << "the trace shows the statue's fields";
        if (v.at("var_active") == 1 && awake_from < 0) awake_from = f;
        if (awake_from >= 0 && v.at("var_active") == 0 && asleep_from < 0) asleep_from = f;
      }
    }
    ASSERT_GT(dragon_first, 0);
    EXPECT_EQ(dying > 0, c.burst_on_dragon) << "an explosion: death kind 2";
    EXPECT_EQ(awake_from > 0, c.statue_reached) << "the dragon reached the statue's line";
    if (c.statue_reached) {
      EXPECT_LT(asleep_from - awake_from, 31) << "asleep before its first swing";
    }
  }
}

}  // namespace
}  // namespace cm
