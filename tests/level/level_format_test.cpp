// The level definition format: splitting, trimming, the parameter line, rows,
// and the checks a level file from the command line goes through.
#include "level/level_format.h"

#include <gtest/gtest.h>

#include "runtime/entity.h"
#include "runtime/kinds.h"

namespace cm {
namespace {

// A separator yields an empty piece wherever nothing stands between it and its neighbour or an end
// of the text, so two spaces give three pieces and empty text gives one.
TEST(LevelText, SplitAndTrim) {
  using V = std::vector<std::string>;
  struct Case {
    const char* text;
    V pieces;
  };
  for (const Case& c : {Case{"a b c", V{"a", "b", "c"}}, Case{"a  b", V{"a", "", "b"}}, Case{"", V{""}},
                        Case{"abc", V{"abc"}}, Case{" x ", V{"", "x", ""}}})
    EXPECT_EQ(string_split(c.text, ' '), c.pieces) << '"' << c.text << '"';
  // Trimming takes spaces and line feeds off both ends but stops at a carriage return. The CR here
  // shields the space before it, leaving "a b \r".
  EXPECT_EQ(string_trim("\n  a b \r\n \n"), "a b \r");
  EXPECT_EQ(string_trim("\t x\t"), "\t x\t") << "tabs stay";
  EXPECT_EQ(string_trim(" \n "), "");
}

const rt::Kinds kinds_;  // no lesson kinds

std::string level(const std::string& params, const std::string& rows) {
  return "! editor 1.0\r\n! 3 a level\r\n" + params + "\r\n" + rows;
}

// All 26 fields. From field 7 on they come in pairs: 7 and 8 are the two prices, then tool i has
// its free count in field 7 + 2i and its coin count in the next, so tool 8 reads 5 and 8 from
// fields 23 and 24.
const std::string kParams = "90 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8 2";

TEST(LevelText, ParameterLineFillsEverySlot) {
  const LevelSettings s = level_settings(level(kParams, "obj_wall 100 600\r\nobj_plattform 10 20 -5\r\n"), 0, kinds_);
  EXPECT_EQ(s.lvl_time, 90);
  // The file gives the interval in tenths of a second: 100 becomes 10.
  EXPECT_DOUBLE_EQ(s.lvl_spawnspeed, 10);
  // The three star thresholds fill slots 1 to 3, so a star count can index them directly; slot 0
  // stays 0.
  EXPECT_EQ(s.lvl_stars, (std::array<int, 4>{0, 1, 2, 3}));
  EXPECT_EQ(s.lvl_needstars, 0);
  EXPECT_EQ(s.lvl_timeReBuy, 30);
  EXPECT_EQ(s.lvl_rebuyprice, 2);
  EXPECT_EQ(s.t_coin_price, 3);
  EXPECT_EQ(s.t_free, (std::array<int, 9>{0, 1, 0, 0, 0, 2, 3, 0, 5}));
  EXPECT_EQ(s.t_coin, (std::array<int, 9>{0, 2, 0, 0, 0, 4, 6, 0, 8}));
  EXPECT_EQ(s.lvl_music, 2);
  ASSERT_EQ(s.lvl_room_setup.size(), 2u);
  EXPECT_EQ(s.lvl_room_setup[0].token, "obj_wall");
  EXPECT_FALSE(s.lvl_room_setup[0].special.has_value());
  EXPECT_EQ(s.lvl_room_setup[1].token, "obj_plattform");
  EXPECT_EQ(s.lvl_room_setup[1].special, -5) << "a trailing CR is not part of the number";
  EXPECT_TRUE(s.lvl_tutorial.empty());
}

// Music 2 and 4 are kept, while 7, 0 and a missing 26th field fall back to 1. Every case runs with
// three endings of the last row, since a file may stop without a line break or with half of one.
TEST(LevelText, SpawnIntervalMusicAndRowEdges) {
  struct Case {
    std::string params;
    double spawn;
    int music;
  };
  const std::string head = "90 ", tail = " 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8";
  for (const Case& c : {Case{head + "4" + tail + " 2", 0.4, 2}, Case{head + "150" + tail + " 4", 15, 4},
                        Case{head + "100" + tail + " 7", 10, 1}, Case{head + "100" + tail + " 0", 10, 1},
                        Case{head + "100" + tail, 10, 1}})
    for (const char* end : {"\r\n", "", "\r"}) {
      const LevelSettings s =
          level_settings(level(c.params, std::string("obj_exit 1 2\r\nobj_spawn 3 4 1 9") + end), 0, kinds_);
      EXPECT_DOUBLE_EQ(s.lvl_spawnspeed, c.spawn) << c.params;
      EXPECT_EQ(s.lvl_music, c.music) << c.params;
      ASSERT_EQ(s.lvl_room_setup.size(), 2u) << "last line ending '" << end << "'";
      EXPECT_EQ(s.lvl_room_setup[1].y, 4);
      // The reader is lenient where check_level_text is strict: a row of five fields loses its
      // extra values here but is an error there.
      EXPECT_FALSE(s.lvl_room_setup[1].special.has_value()) << "five fields read as three";
    }
}

// The lesson is found by kind name, "obj_tutorial" plus the level number, so registering this
// empty kind is enough to give level 3 a lesson.
struct obj_tutorial3 : rt::Entity {
  static constexpr const char* kName = "obj_tutorial3";
};

TEST(LevelText, TutorialComesFromTheSelectedLevel) {
  // Hides the empty file-wide registry, so the lesson exists in this test alone.
  rt::Kinds kinds_;
  kinds_.add<obj_tutorial3>();
  const std::string text = level(kParams, "obj_exit 1 2\r\n");
  EXPECT_EQ(level_settings(text, 3, kinds_).lvl_tutorial, "obj_tutorial3");
  EXPECT_EQ(level_settings(text, 12, kinds_).lvl_tutorial, "") << "the comment line's number does not count";
}

TEST(LevelText, MalformedFilesNameLineAndField) {
  struct Case {
    std::string text, error;
  };
  const std::string rows = "obj_exit 1 2\r\n";
  // Lines count from 1 and fields from 0. A double space shows up as an empty field 1, because
  // splitting keeps empty pieces, and 1e300 parses as a number, so the limit has to catch it.
  const Case cases[] = {
      {"! a\r\n! b\r\n", "line 3: a level needs two comment lines and a parameter line"},
      {"! a\r\n\r\n" + kParams + "\r\n" + rows, "line 2: blank line"},
      {"editor\r\n! b\r\n" + kParams + "\r\n" + rows, "line 1: expected a comment line starting with '!'"},
      {level("90 100 1 2 3", rows), "line 3: the parameter line has 5 fields, needs 25 or 26"},
      {level(kParams + " 9", rows), "line 3: the parameter line has 27 fields, at most 26"},
      {level("90 ten 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8", rows),
       "line 3: field 1 (spawn interval): expected a number, got 'ten'"},
      {level("90 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 -5 8", rows),
       "line 3: field 23 (free dragons): must not be negative"},
      {level("0 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8", rows),
       "line 3: field 0 (time): a level needs at least one second"},
      {level(kParams, ""), "line 4: a level needs at least one object line"},
      {level(kParams, rows + "obj_wall 5\r\n"), "line 5: an object line needs a token, x and y"},
      {level(kParams, "obj_wall 5 six\r\n"), "line 4: field 2 (y): expected a number, got 'six'"},
      {level(kParams, "obj_wall 5 6 7 8\r\n"), "line 4: an object line has at most four fields"},
      {level(kParams, "obj_wall  5 6\r\n"), "line 4: field 1 (x): expected a number, got ''"},
      {level(kParams, rows + "\r\n" + rows), "line 5: blank line"},
      // Numbers the record's whole numbers cannot hold.
      {level("1e300 100 1 2 3 0 30 2 3 1 2 0 0 0 0 0 0 2 4 3 6 0 0 5 8", rows),
       "line 3: field 0 (time): at most 1000000"},
      {level(kParams, "obj_elevator 5 6 -3e12\r\n"), "line 4: field 3 (special value): at most 1000000 either way"},
  };
  for (const Case& c : cases) EXPECT_EQ(check_level_text(c.text), c.error) << c.text;
  // An empty result means the text is accepted; a negative special value is allowed, unlike a
  // negative count in the parameter line.
  EXPECT_EQ(check_level_text(level(kParams, rows + "obj_plattform 5 6 -9\r\n")), "");
}

}  // namespace
}  // namespace cm
