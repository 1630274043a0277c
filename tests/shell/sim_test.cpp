// The headless runner as a program: its options, tap scripts, dumps and shots.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "run_exe.h"

namespace cm {
namespace {

using Result = test::ExeResult;
using test::has;
using test::run_exe;
using test::write_file;

// Each case is a separate run of the program whose printed dump is searched for fragments of JSON
// text. The comma in "U":1, closes the number, so a longer one starting with 1 would not match.
TEST(Sim, DumpShowsDisplayAndLanguage) {
  struct Case {
    const char* args;
    std::vector<const char*> want;
  };
  // The offset is half of what the screen has beyond the 1024-unit play field, in screen pixels.
  // At 1332x768 the screen is 2664 wide and the field 1024 x 2 = 2048, so (2664 - 2048) / 2 = 308;
  // in portrait (1152 - 2048) / 2 = -448.
  const Case cases[] = {
      {"--display 1331x998 --platform android",
       {"\"U\":1,", "\"RETINA_SUFFIX\":\"_nR\"", "\"screen_h\":768", "\"room_xoffset\":0"}},
      {"--display 1332x768 --platform android",
       {"\"U\":2,", "\"RETINA_SUFFIX\":\"\"", "\"room_xoffset\":308", "\"screen_w\":2664"}},
      {"--display 1920x1080", {"\"U\":1,", "\"screen_w\":1024", "\"screen_h\":768", "\"room_xoffset\":0"}},
      {"--display 768x1024 --platform ios", {"\"room_xoffset\":-448", "\"lg_store\":\"App Store\""}},
      {"--platform android", {"\"lg_store\":\"Play Store\"", "\"screen\":\"rm_gamestart\""}},
      {"--lang de", {"\"lang\":\"de\"", "\"lg_store\":\"Store\""}},
      {"--lang fr", {"\"lang\":\"en\""}},
      {"--lang ''", {"\"lang\":\"en\"", "\"MAXLEVEL\":60"}},
  };
  for (const Case& c : cases) {
    const Result r = run_exe(std::string("sim --dump ") + c.args);
    ASSERT_EQ(r.status, 0) << c.args << "\n" << r.err;
    for (const char* w : c.want) EXPECT_TRUE(has(r.out, w)) << c.args << ": no " << w << " in " << r.out;
  }
}

// The scripts name play-field units, and a press and its release stand on separate frames because
// a button acts on the release.
TEST(Sim, TapScriptPlaysAndQuitEndsTheRun) {
  test::TempDir d;
  // Back opens the dialog; "Quit" sits 10 units left of the panel's left edge.
  const std::string taps = write_file(d, "quit.taps",
                                      "# open the quit dialog and leave\n"
                                      "2 back\n"
                                      "10 press 380 480   # on Quit\n"
                                      "11 release 380 480\n");
  const Result r = run_exe("sim --frames 100 --dump --taps " + taps);
  EXPECT_EQ(r.status, 0) << r.err;
  // The dump stops at the frame of the release, 11, although 100 were asked for: the quit itself
  // ended the run.
  EXPECT_TRUE(has(r.out, "\"frame\":11,")) << r.out;

  // 512, 499 is the middle of the Play button (384 + 115 down). Two frames are left after the
  // release for the map to come up.
  const std::string play = write_file(d, "play.taps", "3 press 512 499\n4 release 512 499\n");
  const Result p = run_exe("sim --frames 6 --dump --taps " + play);
  EXPECT_EQ(p.status, 0) << p.err;
  EXPECT_TRUE(has(p.out, "\"screen\":\"rm_menu\"")) << p.out;
}

TEST(Sim, BadOptionsAndScriptLinesExitWithTwo) {
  test::TempDir d;
  struct Case {
    std::string args;
    std::string message;
  };
  const Case cases[] = {
      {"sim --display 1024", "--display wants WxH"},
      {"sim --display 0x768", "--display wants WxH"},
      {"sim --platform symbian", "platform"},
      {"sim --frames many", "frames"},
      {"sim --no-such-option", "no-such-option"},
      {"sim --shot nonsense", "--shot wants F:FILE.png"},
      {"sim --frames 5 --shot 9:x.png", "outside frames 1..5"},
      {"sim --taps " + write_file(d, "a.taps", "1 back\n\n2 poke 3 4\n"), "a.taps:3: unknown event 'poke'"},
      {"sim --taps " + write_file(d, "b.taps", "x press 1 2\n"), "b.taps:1: expected a frame number"},
      {"sim --taps " + write_file(d, "c.taps", "# fine\n4 press 10\n"), "c.taps:2: press needs X and Y"},
      {"sim --taps " + write_file(d, "e.taps", "0 back\n"), "e.taps:1: frame numbers start at 1"},
      {"sim --taps " + write_file(d, "f.taps", "5 back now\n"), "f.taps:1: unexpected 'now'"},
      {"sim --taps /no/such/file", "cannot read tap script"},
  };
  // Both checks are EXPECTs, so one wrong message does not hide the cases after it.
  for (const Case& c : cases) {
    const Result r = run_exe(c.args);
    EXPECT_EQ(r.status, 2) << c.args;
    EXPECT_TRUE(has(r.err, c.message)) << c.args << ": " << r.err;
  }
  EXPECT_EQ(run_exe("--help").status, 0);
  EXPECT_TRUE(has(run_exe("--version").out, "cindermoor "));
}

TEST(Sim, ShotsAreWrittenAtTheScreensSize) {
  test::TempDir d;
  const std::string a = (d.path / "a.png").string(), b = (d.path / "b.png").string();
  EXPECT_EQ(run_exe("sim --frames 3 --shot 1:" + a).status, 0);
  EXPECT_EQ(run_exe("sim --display 2048x1536 --platform ios --frames 2 --shot 2:" + b).status, 0);
  // Reads the size straight from the PNG header: 8 bytes of signature, 4 of chunk length and 4 of
  // chunk type come first, so the width starts at byte 16 and the height at byte 20, both
  // big-endian. A width of 2048 is stored as 0, 0, 8, 0, and 8 << 8 gives 2048.
  auto png_size = [](const std::string& f, int& w, int& h) {
    std::ifstream in(f, std::ios::binary);
    unsigned char hdr[24] = {};
    in.read(reinterpret_cast<char*>(hdr), 24);
    w = (hdr[16] << 24) | (hdr[17] << 16) | (hdr[18] << 8) | hdr[19];
    h = (hdr[20] << 24) | (hdr[21] << 16) | (hdr[22] << 8) | hdr[23];
    // A file shorter than 24 bytes leaves the stream failed, so it is turned down here along with
    // anything that lacks the PNG letters.
    return in.good() && hdr[1] == 'P' && hdr[2] == 'N' && hdr[3] == 'G';
  };
  int w = 0, h = 0;
  ASSERT_TRUE(png_size(a, w, h));
  EXPECT_EQ(w, 1024);
  EXPECT_EQ(h, 768);
  ASSERT_TRUE(png_size(b, w, h));
  EXPECT_EQ(w, 2048);
  EXPECT_EQ(h, 1536);
}

TEST(Sim, DataDirIsCreatedAndTheDefaultOneIsRemoved) {
  test::TempDir d;
  // Neither "nested" nor "save" exists yet, so the program has to create the whole path and not
  // just its last folder.
  const auto dir = d.path / "nested" / "save";
  EXPECT_EQ(run_exe("sim --data-dir " + dir.string()).status, 0);
  EXPECT_TRUE(std::filesystem::is_directory(dir));
  // The default folder is a fresh one under TMPDIR, gone after the run.
  const auto tmp = d.path / "tmp";
  std::filesystem::create_directory(tmp);
  EXPECT_EQ(run_exe("sim --frames 2 --dump").status, 0);
  // run_exe puts the executable first on the command line, which leaves no place for a variable in
  // front of it; this run therefore goes to the shell directly.
  const std::string cmd = "TMPDIR=" + tmp.string() + " " + CINDERMOOR_EXE + " sim --frames 2 >/dev/null";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_empty(tmp));
}

}  // namespace
}  // namespace cm
