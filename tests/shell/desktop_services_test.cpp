// The window build's services as start-up sets them up from config.ini: the
// analytics log in private storage, and the payment notice on or off.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "persistence/game_config.h"
#include "runtime/headless/headless.h"
#include "runtime/net/https_notice.h"
#include "runtime/sdl/desktop_analytics.h"
#include "shell/desktop_services.h"
#include "../shell/game_harness.h"

namespace cm {
namespace {

// Starts the window build's services on a temporary storage folder and checks what they make of
// its config.ini. The slurp and write helpers read and fill files there, and start_game plays one
// run of the game over such a folder, so that several calls on the same one act like successive
// runs. What is compared is the analytics log left behind, the parsed settings, and which payment
// and analytics services the world refers to while the desktop ones exist and after they are gone.
std::string slurp(const std::filesystem::path& f) {
  std::ifstream in(f);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the text is on disk before anything
// reads it. An existing file is replaced.
void write(const std::filesystem::path& f, const std::string& text) { std::ofstream(f) << text; }

// One start of the window build's game, up to its start screen.
void start_game(const std::filesystem::path& dir, rt::PlatformKind platform, double now,
                const std::function<void(rt::World&)>& play = {}) {
  // Platform, storage and clock are set before the services are built from this world, since the
  // config and the time stamps depend on them.
  rt::World world;
  world.display.platform = platform;
  world.storage = rt::Storage(dir.string());
  world.fixed_seed = 7;
  world.clock = [now] { return now; };
  // Declared after the world and so destroyed before it, which matters because it puts the world's
  // former services back when it goes.
  DesktopServices services(world);
  rt::HeadlessScreen screen(world);
  Globals g;
  install_game(world, g, GameData{CINDERMOOR_TEST_ASSETS, nullptr});
  world.settle();
  screen.frame(false);
  // The default is an empty function, and calling that would throw.
  if (play) play(world);
}

// Without a config.ini the settings come back empty. With one, the section counts as well as the
// key: the host under [settings] must not replace the one under [payment].
TEST(GameConfig, ReadsItsKeysAndIgnoresTheRest) {
  test::TempDir d;
  const rt::Storage storage(d.path.string());
  GameConfig none = read_game_config(storage);
  EXPECT_TRUE(none.payment_host.empty() && none.payment_secret.empty() && none.analytics_key.empty());
  write(d.path / "config.ini",
        "; set by whoever ships the build\n"
        "[payment]\nhost = pay.example.org:8443\nsecret = Ab3dEf6hIj9k\nca_file = /etc/cm/ca.pem\nother = 1\n"
        "[analytics]\nkey = ABCDEFGHIJ0123456789\nkey_ios = IOSKEY0000IOSKEY0000\n"
        "[settings]\nhost = not.this.one\n");
  const GameConfig c = read_game_config(storage);
  EXPECT_EQ(c.payment_host, "pay.example.org:8443");
  EXPECT_EQ(c.payment_secret, "Ab3dEf6hIj9k");
  EXPECT_EQ(c.payment_ca_file, "/etc/cm/ca.pem");
  EXPECT_EQ(analytics_key(c, rt::PlatformKind::desktop), "ABCDEFGHIJ0123456789");
  // Only iOS has a key of its own here; Android shares the general one with the desktop.
  EXPECT_EQ(analytics_key(c, rt::PlatformKind::android), "ABCDEFGHIJ0123456789");
  EXPECT_EQ(analytics_key(c, rt::PlatformKind::ios), "IOSKEY0000IOSKEY0000");
}

// Three runs share one folder, and the whole file is compared, so a run that overwrote the log
// would be noticed. The line break inside the last event of the second run becomes a space, which
// keeps one event to one line.
TEST(DesktopServices, AnalyticsLinesAreAppendedAcrossRuns) {
  test::TempDir d;
  const double noon = 1798113600;  // 2026-12-24T12:00:00Z
  start_game(d.path, rt::PlatformKind::desktop, noon,
             [](rt::World& w) { w.analytics().send_event("Level completed: 3"); });
  // Written after the first run, so that one starts without a key and the next with one, of which
  // the log shows only the last four characters.
  write(d.path / "config.ini", "[analytics]\nkey = ABCDEFGHIJ0123456789\nkey_ios = IOSKEY0000IOSKEY0000\n");
  // The clock is 61 seconds on, which gives the stamp 12:01:01.
  start_game(d.path, rt::PlatformKind::desktop, noon + 61, [](rt::World& w) {
    w.analytics().send_event("Level completed: 12");
    w.analytics().send_event("Level completed: 13\nforged line");
  });
  // The platform picks key_ios, hence the ending 0000 in the last line.
  start_game(d.path, rt::PlatformKind::ios, noon + 3600);
  EXPECT_EQ(slurp(d.path / "analytics.log"),
            "2026-12-24T12:00:00Z Analytics started without an application key; events are only logged here\n"
            "2026-12-24T12:00:00Z Level completed: 3\n"
            "2026-12-24T12:01:01Z Analytics started with application key ...6789\n"
            "2026-12-24T12:01:01Z Level completed: 12\n"
            "2026-12-24T12:01:01Z Level completed: 13 forged line\n"
            "2026-12-24T13:00:00Z Analytics started with application key ...0000\n");
}

// Of the five configs only the last has both a usable host and a secret. A host with a path or
// query attached is refused even though a secret is set.
TEST(DesktopServices, ThePaymentNoticeNeedsAHostAndASecret) {
  struct Case {
    const char* config;
    bool enabled;
  };
  for (const Case& c : {Case{"", false}, Case{"[payment]\nhost = pay.example.org\n", false},
                        Case{"[payment]\nsecret = Ab3dEf6hIj9k\n", false},
                        Case{"[payment]\nhost = pay.example.org/evil?\nsecret = Ab3dEf6hIj9k\n", false},
                        Case{"[payment]\nhost = pay.example.org\nsecret = Ab3dEf6hIj9k\n", true}}) {
    test::TempDir d;
    write(d.path / "config.ini", c.config);
    rt::World world;
    world.storage = rt::Storage(d.path.string());
    // Expected to fill for two of the five: the host without a secret and the malformed host. A
    // missing host, with or without a secret, stays silent.
    std::vector<std::string> warnings;
    {
      DesktopServices services(world, [&](const std::string& m) { warnings.push_back(m); });
      EXPECT_EQ(services.payment_notice().enabled(), c.enabled) << c.config;
      // The world points to the services' own notice even when it is disabled.
      EXPECT_EQ(&world.payment_notice(), &services.payment_notice());
      if (!c.enabled) {
        // A disabled notice answers with 0 and sends nothing; the enabled one is deliberately not
        // asked to send.
        EXPECT_EQ(world.payment_notice().send({{"user", "1"}}), 0u) << c.config;
      }
      // Only a host that was set but cannot be used is worth a word.
      EXPECT_EQ(!warnings.empty(), !c.enabled && std::string(c.config).find("host") != std::string::npos) << c.config;
    }
    // The inner block has ended and destroyed the services, so the world must no longer refer to
    // them.
    EXPECT_EQ(&world.payment_notice(), &world.recording_payment_notice()) << "the recording one is back";
    EXPECT_EQ(&world.analytics(), &world.recording_analytics());
  }
}

}  // namespace
}  // namespace cm
