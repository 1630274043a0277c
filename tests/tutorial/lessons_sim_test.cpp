// The lessons played headless through `sim`: their phases from the trace,
// in a level and on the tutorial screen, with the taps a player makes.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <vector>

#include "shell/run_exe.h"

namespace cm {
namespace {

using test::has;

// Runs the sim program with command-line options and judges the lessons by the text it prints.
// Taps go in through small script files in a temporary directory, and fixture levels through
// --levels-dir. rows_of turns the traced lines into Rows, of_kind picks one entity kind, and the
// tests then compare frame numbers, phases and steps across rows; audio and dump output is
// searched as plain text. Each test checks the exit status before it reads the output, because a
// failed run may have printed little or nothing.
const std::string kFixtures = CINDERMOOR_TEST_FIXTURES;
const std::string kLessonLevels = " --levels-dir " + kFixtures + "/lesson_levels";

test::ExeResult sim(const std::string& args) { return test::run_exe("sim " + args); }

// One traced entity in one frame: its numbers by name, and its kind.
struct Row {
  std::string kind;
  std::map<std::string, double> n;
  // A name the trace does not have reads as -1e9, which equals none of the expected values, and
  // the lookup adds no entry to the map.
  double operator[](const std::string& k) const {
    auto it = n.find(k);
    return it == n.end() ? -1e9 : it->second;
  }
};

// Keeps the lines that begin with a frame number and name a kind; lines that lack either are
// passed over, so other output can be mixed in.
std::vector<Row> rows_of(const std::string& out) {
  std::vector<Row> rows;
  static const std::regex kind_re("\"kind\":\"([a-zA-Z0-9_]+)\"");
  // Matches bare numbers only: a digit, sign or point must follow the colon, so quoted values such
  // as the kind itself are left out.
  static const std::regex num_re("\"([a-zA-Z_0-9]+)\":(-?[0-9.e+-]+)");
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) {
    std::smatch m;
    if (line.rfind("{\"f\":", 0) != 0 || !std::regex_search(line, m, kind_re)) continue;
    Row r;
    r.kind = m[1];
    for (auto it = std::sregex_iterator(line.begin(), line.end(), num_re); it != std::sregex_iterator(); ++it)
      r.n[(*it)[1]] = std::stod((*it)[2]);
    rows.push_back(r);
  }
  return rows;
}

// Copies the rows in the order of the trace, so front() and back() of the result are the first and
// last ones printed.
std::vector<Row> of_kind(const std::vector<Row>& rows, const std::string& kind) {
  std::vector<Row> out;
  for (const Row& r : rows)
    if (r.kind == kind) out.push_back(r);
  return out;
}

// Gives the first number under the key, so a caller who means one line passes that line alone. A
// missing key fails the test and returns -1, and the test goes on.
double number(const std::string& json, const std::string& key) {
  std::smatch m;
  const std::regex re("\"" + key + "\":(-?[0-9.e+]+)");
  EXPECT_TRUE(std::regex_search(json, m, re)) << key;
  return m.empty() ? -1 : std::stod(m[1]);
}

// What every lesson shows, from its own script: the last scripted phase and
// the phases whose length is a fixed number of frames (not a glide).
struct LessonCase {
  // It is also the number of the level the lesson is played in and, added to 800, that of its
  // text.
  int n;
  int last_phase;
  std::map<int, int> fixed;  // phase -> frames
};

// Lesson 3, for example, must run through phases 1 to 7, with 30 frames in phase 2, 24 in phase 5
// and 72 in phase 7. Phases not listed are checked for their order only.
const LessonCase kLessons[] = {
    {1, 4, {{4, 60}}},
    {2, 4, {{4, 192}}},
    {3, 7, {{2, 30}, {5, 24}, {7, 72}}},
    {4, 5, {{2, 126}, {5, 96}}},
    {5, 7, {{4, 160}, {7, 36}}},
    {6, 7, {{2, 12}, {7, 160}}},
    {7, 5, {{2, 30}, {5, 40}}},
    {8, 7, {{2, 30}, {5, 35}, {6, 35}, {7, 36}}},
    {9, 3, {{3, 200}}},
    {10, 4, {{4, 60}}},
};

TEST(LessonSim, EveryLessonPlaysItsPhasesInOrderAndStartsOverInItsLevel) {
  for (const LessonCase& c : kLessons) {
    const std::string kind = "obj_tutorial" + std::to_string(c.n);
    SCOPED_TRACE(kind);
    const auto r = sim("--level " + std::to_string(c.n) + " --frames 700 --trace " + kind +
                       ",obj_tutobj_finger,obj_tutobj_tool" + kLessonLevels);
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<Row> all = rows_of(r.out), rows = of_kind(all, kind);
    ASSERT_FALSE(rows.empty());
    // The id tells the first run from its repeat, since both are of the same kind.
    const double first = rows.front()["id"];
    std::map<int, int> frames_in;  // phase -> frames, first run only
    std::vector<int> order;
    int text_frames = 0;
    double last_frame = 0, prev_f = 0;
    const Row* again = nullptr;
    for (const Row& row : rows) {
      // Two neighbouring rows with the same f would be two lessons alive together. The check
      // stands before the id test so that it covers the first row of the repeat too.
      EXPECT_NE(row["f"], prev_f) << "one lesson at a time";
      prev_f = row["f"];
      if (row["id"] != first) {
        again = &row;
        break;
      }
      const int phase = int(row["var_phase"]);
      // A phase is noted only when it changes, so one that came back would appear twice and break
      // the comparison below.
      if (order.empty() || order.back() != phase) order.push_back(phase);
      ++frames_in[phase];
      if (row["draw_txt"] == 800 + c.n) ++text_frames;
      last_frame = row["f"];
      EXPECT_EQ(row["var_volume"], 0.5);
      EXPECT_EQ(row["var_repeat"], 1);
    }
    std::vector<int> expected;
    for (int p = 1; p <= c.last_phase; ++p) expected.push_back(p);
    EXPECT_EQ(order, expected) << "every phase once, in order";
    EXPECT_EQ(text_frames, 145) << "the text shows for 145 frames, also under the countdown";
    // A phase that did not run is created here with 0 frames and so fails.
    for (const auto& [phase, frames] : c.fixed) EXPECT_EQ(frames_in[phase], frames) << "phase " << phase;
    ASSERT_NE(again, nullptr) << "a fresh lesson after the end";
    EXPECT_EQ((*again)["f"], last_frame + 1);
    EXPECT_EQ((*again)["var_phase"], 1) << "it starts over with its text";
    EXPECT_EQ((*again)["var_volume"], 0.5);
    EXPECT_EQ((*again)["x"], 25);
    EXPECT_EQ((*again)["y"], 535);
    int props_left = 0;
    // Counts finger and tool rows in the very frame in which the repeat begins, where a prop left
    // over from the first run would show.
    for (const Row& row : all) props_left += row.kind != kind && row["f"] == (*again)["f"];
    EXPECT_EQ(props_left, 0) << "the props went with the lesson that made them";
  }
}

TEST(LessonSim, TheSceneStandsStillBehindThePauseMenu) {
  // The back key opens the pause menu at 220 and closes it at 280.
  test::TempDir d;
  const std::string taps = test::write_file(d, "pause.taps", "220 back\n280 back\n");
  const auto r = sim("--level 3 --frames 340 --taps " + taps + " --trace obj_tutorial3,obj_tutobj_finger" + kLessonLevels);
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<Row> rows = rows_of(r.out);
  std::map<int, Row> lesson, finger;
  // The trace was asked for these two kinds alone, so whatever is not the lesson is the finger.
  for (const Row& row : rows) (row.kind == "obj_tutorial3" ? lesson : finger)[int(row["f"])] = row;
  ASSERT_TRUE(lesson.count(221) && lesson.count(275));
  const Row& held = lesson.at(221);
  // The pause has to fall into the scene, because the text phase counts on under an overlay, as
  // the last check shows.
  EXPECT_GT(held["var_phase"], 1);
  // Frame 280 is included: the key that closes the menu comes in it, and the scene has not moved
  // on yet.
  for (int f = 221; f <= 280; ++f) {
    EXPECT_EQ(lesson.at(f)["var_phase"], held["var_phase"]) << f;
    EXPECT_EQ(lesson.at(f)["var_step"], held["var_step"]) << f;
    EXPECT_EQ(finger.at(f)["x"], finger.at(221)["x"]) << f;
    EXPECT_EQ(finger.at(f)["y"], finger.at(221)["y"]) << f;
  }
  EXPECT_NE(lesson.at(339)["var_step"], held["var_step"]) << "it runs on once the menu has gone";
  // The countdown is a dim overlay too, yet the text counted on under it.
  EXPECT_EQ(lesson.at(100)["var_step"], 100);
}

TEST(LessonSim, ATapOnTheBubbleSkipsTheTextAndNothingElse) {
  test::TempDir d;
  // Under the countdown, after it while the text shows, and during the scene.
  const std::string taps = test::write_file(
      d, "bubble.taps", "60 press 200 640\n61 release 200 640\n135 press 200 640\n136 release 200 640\n"
                        "150 press 200 640\n151 release 200 640\n");
  const auto r = sim("--level 1 --frames 160 --taps " + taps + " --trace obj_tutorial1" + kLessonLevels);
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<int, Row> at;
  for (const Row& row : rows_of(r.out)) at[int(row["f"])] = row;
  // The frame number equals var_step as long as the text runs, so step 62 shows that the held tap
  // did not cost a step either.
  EXPECT_EQ(at.at(62)["var_phase"], 1) << "the countdown's overlay holds the tap";
  EXPECT_EQ(at.at(62)["var_step"], 62);
  EXPECT_EQ(at.at(135)["var_phase"], 1);
  // The text would last 145 frames by itself, so a scene that starts in frame 136 can only come
  // from the tap.
  EXPECT_EQ(at.at(136)["var_phase"], 2) << "the release starts the scene at once";
  EXPECT_EQ(at.at(136)["var_step"], 1) << "and its first step runs in the same frame";
  EXPECT_EQ(at.at(152)["var_phase"], 2) << "a tap during the scene does nothing";
  // Step 1 was frame 136, so frame 152 is step 17 if the third tap changed nothing.
  EXPECT_EQ(at.at(152)["var_step"], 17);
}

// From the start screen to level 1's start dialog and its Play button.
std::string to_tutorial(const test::TempDir& d, const std::string& more) {
  return test::write_file(d, "map.taps",
                          "5 press 512 499\n6 release 512 499\n20 press 243 210\n21 release 243 210\n"
                          "70 press 512 607\n71 release 512 607\n" +
                              more);
}

TEST(LessonSim, TheTutorialScreenPlaysTheLessonOnceAtFullVolumeThenStartsTheLevel) {
  test::TempDir d;
  const std::string taps = to_tutorial(d, "");
  const auto r = sim("--frames 520 --dump --trace-audio --trace obj_tutorial1,obj_tutorial_roomcontrol --taps " +
                     taps + kLessonLevels + " --data-dir " + (d.path / "data").string());
  ASSERT_EQ(r.status, 0) << r.err;
  const std::vector<Row> rows = rows_of(r.out);
  const std::vector<Row> lessons = of_kind(rows, "obj_tutorial1"), control = of_kind(rows, "obj_tutorial_roomcontrol");
  ASSERT_FALSE(lessons.empty());
  ASSERT_FALSE(control.empty());
  // On the tutorial screen: one lesson, at full volume, played once.
  const Row& shown = lessons.front();
  EXPECT_EQ(shown["var_volume"], 1);
  EXPECT_EQ(shown["var_repeat"], 0);
  EXPECT_EQ(shown["x"], 175);
  EXPECT_EQ(shown["y"], 265);
  double shown_last = 0;
  // Volume 1 marks the tutorial screen's lesson and 0.5 the level's. The loop leaves shown_last at
  // the last frame of the former.
  std::set<double> on_screen;
  for (const Row& l : lessons)
    if (l["var_volume"] == 1) on_screen.insert(l["id"]), shown_last = l["f"];
  EXPECT_EQ(on_screen.size(), 1u) << "no repeat on the tutorial screen";
  // Then the decoration fades for 30 frames and the level starts.
  // The controller steps before its lesson: it sees the lesson gone one frame later.
  EXPECT_EQ(control.back()["var_waited"], 29);
  // With var_waited counted from 0 to 29, the controller lasts 30 frames past the lesson; the
  // level's own lesson begins in the frame after that, at + 31.
  EXPECT_EQ(control.back()["f"], shown_last + 30);
  const Row* in_level = nullptr;
  for (const Row& l : lessons)
    if (l["var_volume"] == 0.5) {
      in_level = &l;
      break;
    }
  ASSERT_NE(in_level, nullptr) << "the level's own lesson";
  EXPECT_EQ((*in_level)["f"], shown_last + 31);
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_lvl\""));
  EXPECT_EQ(number(r.out, "lives"), 4) << "the life goes when the level starts";
  // Its sounds at full gain there, at half gain in the level.
  std::istringstream in(r.out);
  int loud = 0, soft = 0;
  for (std::string line; std::getline(in, line);) {
    if (!has(line, "\"audio\":\"gain\"") || !has(line, "\"sound\":\"tool_selected\"")) continue;
    (number(line, "f") < shown_last ? loud : soft) += 1;
    // The frame decides which gain is due: 1 before the lesson's last frame on the tutorial
    // screen, 0.5 from there on.
    EXPECT_EQ(number(line, "gain"), number(line, "f") < shown_last ? 1 : 0.5) << line;
  }
  EXPECT_EQ(loud, 1);
  const size_t music = r.out.find("\"audio\":\"play\",\"sound\":\"level_music1\"");
  ASSERT_NE(music, std::string::npos);
  // Finds the start of the matching line to read its own f. On the first line rfind gives npos,
  // and npos + 1 wraps to 0, the start of the output.
  const size_t line = r.out.rfind('\n', music) + 1;
  EXPECT_LT(number(r.out.substr(line, music - line), "f"), shown_last) << "the level's track, from the tutorial on";
}

TEST(LessonSim, ExampleSkipsToTheSceneAndGoStartsTheLevelOnce) {
  test::TempDir d;
  // Example, Go, and Go again before the level opens.
  const std::string taps =
      to_tutorial(d, "76 press 455 543\n77 release 455 543\n80 press 455 543\n81 release 455 543\n");
  const auto r = sim("--frames 82 --dump --trace obj_tutorial1 --taps " + taps + kLessonLevels + " --data-dir " +
                     (d.path / "data").string());
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<int, Row> at;
  for (const Row& row : rows_of(r.out)) at[int(row["f"])] = row;
  // The press alone does nothing; the release in frame 77 does.
  EXPECT_EQ(at.at(76)["var_phase"], 1);
  EXPECT_EQ(at.at(77)["var_phase"], 2) << "Example: straight to the demonstration";
  EXPECT_EQ(at.at(77)["var_step"], 1);
  // Both taps hit the same point: the first skipped the text, and the second, released in frame
  // 81, starts the level.
  EXPECT_EQ(at.at(82)["var_volume"], 0.5) << "Go: the level's lesson";
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_lvl\""));
  EXPECT_EQ(number(r.out, "lives"), 4);
}

TEST(LessonSim, TheDesignersLevelOptionSkipsTheTutorialScreen) {
  const auto r = sim("--level 1 --frames 2 --dump" + kLessonLevels);
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(has(r.out, "\"screen\":\"rm_lvl\""));
}

TEST(LessonSim, PropsNeverTouchTheLevel) {
  const std::string band = " --levels-dir " + kFixtures + "/lesson_band";
  {
    SCOPED_TRACE("lesson 1: dragons pace the band through the walls and the explosion");
    const auto r = sim("--level 1 --frames 1200 --trace obj_drake,obj_tutorial_xplosion" + band);
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<int, std::vector<Row>> by_frame;
    // Grouped by frame, because a dragon and an explosion can only be compared where they stood at
    // the same moment.
    for (const Row& row : rows_of(r.out)) by_frame[int(row["f"])].push_back(row);
    int caught = 0;
    double min_x = 1e9, max_x = -1e9;
    std::set<double> dragons;
    for (const auto& [f, rs] : by_frame)
      for (const Row& e : rs) {
        if (e.kind != "obj_drake") continue;
        dragons.insert(e["id"]);
        min_x = std::min(min_x, e["x"]), max_x = std::max(max_x, e["x"]);
        // Caught means within 64 units on both axes, measured from a point 22 above the dragon's
        // y: a dragon at y 322 is level with an explosion at y 300.
        for (const Row& b : rs)
          if (b.kind == "obj_tutorial_xplosion" && std::abs(e["x"] - b["x"]) < 64 && std::abs(e["y"] - 22 - b["y"]) < 64)
            ++caught;
      }
    // Without a single overlap the checks after this one would prove nothing.
    EXPECT_GT(caught, 0) << "the fixture puts dragons into the lesson's explosion";
    EXPECT_EQ(dragons.size(), 3u);
    EXPECT_FALSE(has(r.out, "obj_drake_dying")) << "nobody dies";
    EXPECT_LT(min_x, 150) << "they turn only at the level's own walls";
    EXPECT_GT(max_x, 580);
  }
  {
    SCOPED_TRACE("lesson 9: its spawn point releases no dragon");
    const auto r = sim("--level 9 --frames 900 --trace obj_drake" + band);
    ASSERT_EQ(r.status, 0) << r.err;
    std::map<double, Row> first_seen;
    // emplace keeps the row that is already there, so each id retains its first position, where
    // the dragon came out.
    for (const Row& row : rows_of(r.out)) first_seen.emplace(row["id"], row);
    EXPECT_EQ(first_seen.size(), 3u) << "the level's three dragons";
    for (const auto& [id, row] : first_seen) EXPECT_LT(row["x"], 200) << "each comes out of the level's spawn";
  }
}

}  // namespace
}  // namespace cm

namespace cm {
namespace {

TEST(LessonSim, ALessonLevelKeepsOneMascotThroughEveryRepeatAndOtherLevelsHaveNone) {
  const auto lesson = sim("--level 1 --frames 700 --trace obj_tutorial_drake,obj_tutorial1" + kLessonLevels);
  ASSERT_EQ(lesson.status, 0) << lesson.err;
  std::set<double> drakes, lessons;
  std::map<double, int> per_frame;
  for (const Row& row : rows_of(lesson.out)) {
    if (row.kind == "obj_tutorial_drake") drakes.insert(row["id"]), ++per_frame[row["f"]];
    if (row.kind == "obj_tutorial1") lessons.insert(row["id"]);
  }
  EXPECT_GE(lessons.size(), 2u) << "the lesson started over";
  EXPECT_EQ(drakes.size(), 1u) << "one mascot for all its runs";
  // One entry for each of the 700 frames: the single mascot stays throughout, also while one
  // lesson gives way to the next.
  EXPECT_EQ(per_frame.size(), 700u);
  const auto plain = sim("--level 11 --frames 60 --trace obj_tutorial_drake,obj_tutobj_finger --levels-dir " +
                         kFixtures + "/menu_levels");
  ASSERT_EQ(plain.status, 0) << plain.err;
  EXPECT_TRUE(rows_of(plain.out).empty()) << "no lesson, no mascot";
}

}  // namespace
}  // namespace cm

namespace cm {
namespace {

TEST(LessonSim, WithTheWandSelectedTheDragonsSparkleEveryFourthStepAndNotWhilePaused) {
  test::TempDir d;
  // There is no second back key, so the pause menu stays open until the run ends.
  const std::string taps = test::write_file(d, "wand.taps", "140 tool 1\n260 back\n");
  const auto r = sim("--level 1 --frames 320 --taps " + taps + " --trace obj_tutorial_highlight" + kLessonLevels);
  ASSERT_EQ(r.status, 0) << r.err;
  std::map<double, Row> born;
  std::map<double, std::map<int, double>> steps;  // id -> frame -> var_step
  for (const Row& row : rows_of(r.out)) {
    born.emplace(row["id"], row);
    steps[row["id"]][int(row["f"])] = row["var_step"];
  }
  // From the tool tap at 140 to the pause at 260 there are about 120 frames. At one sparkle every
  // fourth step that makes some 30 for each dragon, so 20 leaves room.
  ASSERT_GT(born.size(), 20u) << "about 7.5 a second for each dragon";
  for (const auto& [id, first] : born) {
    EXPECT_EQ(int(first["gamestep"]) % 4, 0) << "born in a fourth step";
    EXPECT_EQ(first["var_step"], 0);
    EXPECT_LT(first["f"], 262) << "none is born behind the pause menu";
  }
  // Behind the pause menu they stand still, and they are there again after it.
  int held = 0;
  for (const auto& [id, by_frame] : steps)
    if (by_frame.count(270) && by_frame.count(300)) {
      // Counted, because with no sparkle present in both frames the comparison would not run at
      // all.
      ++held;
      EXPECT_EQ(by_frame.at(270), by_frame.at(300));
    }
  EXPECT_GT(held, 0);
}

}  // namespace
}  // namespace cm
