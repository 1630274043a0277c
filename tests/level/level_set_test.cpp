// A designer's level folder: which files count as levels, and clear errors
// for the ones that are not.
#include "level/level_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "../shell/run_exe.h"

namespace cm {
namespace {

namespace fs = std::filesystem;
using test::write_file;

const std::string kHead = "! editor\r\n! 1 test\r\n30 100 1 2 3 0 30 2 3 1 1 0 0 0 0 0 0 0 0 0 0 0 0 3 3 1\r\n";
const std::string kLevel = kHead + "obj_spawn 100 100\r\n";

TEST(LevelSet, OnlyPlainLevelNamesAreRead) {
  test::TempDir d;
  write_file(d, "lvl1.txt", kLevel);
  write_file(d, "lvl12.txt", kLevel + "obj_exit 300 300\r\n");
  write_file(d, "lvl1000.txt", kLevel);
  // Look like levels but are not plain names: skipped, and said so.
  for (const char* name :
       {"lvl01.txt", "LVL2.txt", "lvl3.txt.bak", "lvl0.txt", "lvl1001.txt", "lvl4.TXT", "lvl-5.txt", "lvl 6.txt"})
    write_file(d, name, "not a level");
  // Neither this nor the folder below turns up in the skipped list, which is for files that
  // resemble a level name.
  write_file(d, "notes.txt", "not a level either");
  fs::create_directory(d.path / "lvl7");

  LevelSet set;
  std::vector<std::string> skipped;
  ASSERT_EQ(read_level_set(d.path.string(), 1000, set, &skipped), "");
  EXPECT_EQ(set.dir, d.path.string());
  std::vector<int> levels;
  for (const auto& [n, text] : set.texts) levels.push_back(n);
  // Levels come out by number, not by file name, where lvl1000 would stand before lvl12. 1000
  // itself is still within the limit passed in.
  EXPECT_EQ(levels, (std::vector<int>{1, 12, 1000}));
  EXPECT_EQ(set.texts.at(12), kLevel + "obj_exit 300 300\r\n");
  // The skipped names come sorted by character code: capitals before small letters, and a space
  // before '-' before digits. That keeps the list the same whatever order the folder is read in.
  EXPECT_EQ(skipped, (std::vector<std::string>{"LVL2.txt", "lvl 6.txt", "lvl-5.txt", "lvl0.txt", "lvl01.txt",
                                               "lvl1001.txt", "lvl3.txt.bak", "lvl4.TXT"}));

  // A missing file is a level without definition, not the built-in one.
  EXPECT_TRUE(level_definition(set, 12));
  EXPECT_FALSE(level_definition(set, 2));
  EXPECT_EQ(level_definition(set, 1).value_or(""), kLevel);

  // An empty folder is a set without levels.
  test::TempDir empty;
  // Reuses the filled set on purpose: level 1 was in it and has to be gone afterwards. The list of
  // skipped names may be left out with a null pointer.
  ASSERT_EQ(read_level_set(empty.path.string(), 1000, set, nullptr), "");
  EXPECT_FALSE(level_definition(set, 1));
}

TEST(LevelSet, ABadFileIsNamedWithItsLineAndNothingIsKept) {
  struct Case {
    const char* what;
    std::function<void(const test::TempDir&)> make;
    std::string message;
  };
  const Case cases[] = {
      {"a short parameter line", [](const test::TempDir& d) { write_file(d, "lvl2.txt", "! a\r\n! b\r\n90 x\r\n"); },
       "lvl2.txt: line 3: the parameter line has 2 fields"},
      {"no object line", [](const test::TempDir& d) { write_file(d, "lvl3.txt", kHead); },
       "lvl3.txt: line 4: a level needs at least one object line"},
      {"the lowest bad level is named",
       [](const test::TempDir& d) {
         write_file(d, "lvl9.txt", "nonsense\r\n");
         // Cuts kLevel from its parameter line on, so the only fault is the second line. lvl9.txt
         // is bad as well, but the lower number is reported.
         write_file(d, "lvl4.txt", "! a\r\nno comment\r\n" + kLevel.substr(kLevel.find("30 100")));
       },
       "lvl4.txt: line 2: expected a comment line"},
      {"a folder with a level's name", [](const test::TempDir& d) { fs::create_directory(d.path / "lvl5.txt"); },
       "cannot read level file"},
      {"larger than any level",
       [](const test::TempDir& d) { write_file(d, "lvl6.txt", kLevel + std::string(2u << 20, ' ')); },
       "lvl6.txt: larger than any level"},
  };
  for (const Case& c : cases) {
    test::TempDir d;
    // A good level beside each bad file shows that one failure discards the whole set, including
    // what could be read.
    write_file(d, "lvl1.txt", kLevel);
    c.make(d);
    LevelSet set;
    // Gives the set something to lose, so that the check for an empty one proves it was cleared.
    set.dir = "before";
    const std::string why = read_level_set(d.path.string(), 1000, set, nullptr);
    // Searches for a part of the message, since the full text also carries the temporary folder's
    // path and, in some cases, more detail at the end.
    EXPECT_NE(why.find(c.message), std::string::npos) << c.what << ": " << why;
    EXPECT_NE(why.find(d.path.string() + "/lvl"), std::string::npos) << c.what << ": named with its folder: " << why;
    EXPECT_TRUE(set.dir.empty() && set.texts.empty()) << c.what;
  }
  LevelSet set;
  EXPECT_EQ(read_level_set("/no/such/folder", 1000, set, nullptr), "cannot read level folder /no/such/folder");
}

}  // namespace
}  // namespace cm
