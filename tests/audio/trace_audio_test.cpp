// `cindermoor sim --trace-audio`: one JSON line per voice operation.
#include <gtest/gtest.h>

#include <sstream>

#include "../shell/run_exe.h"

namespace cm {
namespace {

using test::run_exe;

// Picks out the lines carrying an "audio" key and keeps their order. Other output, such as the
// state that --dump writes, is passed over without being parsed.
std::vector<std::string> audio_lines(const std::string& out) {
  std::vector<std::string> lines;
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);)
    if (l.find("\"audio\":") != std::string::npos) lines.push_back(l);
  return lines;
}

TEST(TraceAudio, StartScreenRecordsTheTitleMusicLoopedAtFullGain) {
  const test::ExeResult r = run_exe("sim --frames 90 --trace-audio");
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = audio_lines(r.out);
  ASSERT_EQ(lines.size(), 1u) << "nothing else sounds on an untouched start screen";
  // Comparing the whole line fixes field names, field order and number format, so 90 frames must
  // give exactly this one play, on voice 1 at frame 0.
  EXPECT_EQ(lines[0],
            "{\"f\":0,\"audio\":\"play\",\"sound\":\"title_music\",\"voice\":1,\"music\":true,\"loop\":1,\"gain\":1,"
            "\"pitch\":1}");
  EXPECT_TRUE(audio_lines(run_exe("sim --frames 90").out).empty()) << "only when asked for";
}

TEST(TraceAudio, PlayButtonSoundsAndTheMusicRunsOn) {
  test::TempDir d;
  // The press comes on frame 3 and the release on frame 4. The button sound and the title's fade
  // both carry frame 4, so it is the release that counts.
  const std::string taps = test::write_file(d, "play.taps", "3 press 512 499\n4 release 512 499\n");
  const test::ExeResult r = run_exe("sim --frames 10 --trace-audio --dump --taps " + taps);
  ASSERT_EQ(r.status, 0) << r.err;
  const auto lines = audio_lines(r.out);
  // The title's start, the button, the title's fade and the start of the menu music, in that
  // order.
  ASSERT_EQ(lines.size(), 4u) << r.out;
  EXPECT_EQ(lines[1],
            "{\"f\":4,\"audio\":\"play\",\"sound\":\"start_button\",\"voice\":2,\"music\":false,\"loop\":0,"
            "\"gain\":1,\"pitch\":1}");
  // The screen change does not cut the title music: the map's own music
  // takes over with a fade.
  EXPECT_EQ(lines[2], "{\"f\":4,\"audio\":\"gain\",\"sound\":\"title_music\",\"voice\":1,\"music\":true,\"gain\":0,"
                      "\"fade_ms\":500}");
  EXPECT_TRUE(test::has(lines[3], "\"audio\":\"play\",\"sound\":\"menu_music\"")) << lines[3];
  EXPECT_TRUE(test::has(r.out, "\"screen\":\"rm_menu\""));
  EXPECT_TRUE(test::has(r.out, "\"current_music\":\"menu_music\",\"prev_music\":\"title_music\""));
}

}  // namespace
}  // namespace cm
