// The sim's progress options: set after loading, saved, seen by the next run.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using SimRun = test::ExeResult;
using test::has;

SimRun sim(const std::string& args) { return test::run_exe("sim " + args); }

std::string levels(std::initializer_list<std::pair<int, int>> set) {
  std::vector<int> v(60, 0);
  for (auto [level, n] : set) v[size_t(level - 1)] = n;
  std::string s = "[";
  for (size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + std::to_string(v[i]);
  return s + "]";
}

TEST(SimProgress, OptionsSetTheStateAndTheNextRunLoadsIt) {
  test::TempDir d;
  const std::string dir = " --data-dir " + d.path.string();
  const SimRun first =
      sim("--dump --lives 2 --coins 40000 --stars 3:2 --stars 10:3 --stars 3:1 --booster 7 "
          "--booster 60" +
          dir);
  ASSERT_EQ(first.status, 0) << first.err;
  const SimRun again = sim("--dump" + dir);
  ASSERT_EQ(again.status, 0) << again.err;
  for (const SimRun* r : {&first, &again}) {
    EXPECT_TRUE(has(r->out, "\"lives\":2,")) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_coins\":40000,")) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_totalstars\":4,")) << "the later --stars 3:1 wins: " << r->out;
    EXPECT_TRUE(has(r->out, "\"status_stars\":" + levels({{3, 1}, {10, 3}}))) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_booster\":" + levels({{7, 1}, {60, 1}}))) << r->out;
    EXPECT_TRUE(has(r->out, "\"status_gotlastlive\":")) << r->out;
  }
  // A first start without options: the new player.
  const SimRun fresh = sim("--dump");
  EXPECT_TRUE(has(fresh.out, "\"lives\":5,\"status_gotlastlive\":")) << fresh.out;
  EXPECT_TRUE(has(fresh.out, "\"status_coins\":10,")) << fresh.out;
  EXPECT_TRUE(has(fresh.out, "\"status_stars\":" + levels({}))) << fresh.out;
}

TEST(SimProgress, ValuesTheGameCannotHoldAreRefused) {
  for (const char* bad : {"--lives 6", "--lives -1", "--coins -1", "--coins 200000", "--stars 0:1", "--stars 3:4",
                          "--stars 3", "--stars 3:", "--stars x:1", "--stars 1001:1", "--stars 3:1x", "--booster 0",
                          "--booster 1001", "--lives two"}) {
    const SimRun r = sim(bad);
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_FALSE(r.err.empty()) << bad;
  }
}

}  // namespace
}  // namespace cm
