// Command-line parsing on its own: option sets to plain values or to the
// message that refuses them. Built without the game.
#include "shell/cli.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace cm {
namespace {

// Turns a line of text into an argv and runs the command-line parser on it, so that each test case
// can be written as one string. Words are split at white space, two single quotes stand for an
// empty argument, and a program name is put in front. The pointers are gathered only once the word
// list is complete, since growing it could move the strings they point to. The tables below then
// check accepted sets, which leave exit_status empty, and refused ones, which set it to 2; help
// and version set it to 0.
CliParse parse(const std::string& line) {
  std::vector<std::string> words = {"cindermoor"};
  std::istringstream in(line);
  for (std::string w; in >> w;) words.push_back(w == "''" ? "" : w);
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  return parse_command_line(int(argv.size()), argv.data(), "9.9");
}

// Each case pairs a line with a check of the options it cares about. An accepted line must also
// leave the error text empty.
TEST(Cli, GoodOptionSetsGiveTheirValues) {
  struct Case {
    const char* line;
    std::function<void(const CommandLine&)> check;
  };
  const Case cases[] = {
      {"",
       [](const CommandLine& o) {
         EXPECT_FALSE(o.sim);
         EXPECT_EQ(o.display_w, 0);
         EXPECT_EQ(o.platform, "desktop");
         // An optional, because "not given" and "given as an empty string" mean different things;
         // a later case passes the empty one.
         EXPECT_FALSE(o.lang) << "not given: the system's language";
         EXPECT_EQ(o.frames, 1);
         // Tells the default of 1 from a frame count that was asked for, which the value alone
         // could not.
         EXPECT_FALSE(o.frames_given);
         EXPECT_EQ(o.renderer, "auto") << "chosen by what the OpenGL driver reports";
         EXPECT_FALSE(o.verbose);
         EXPECT_EQ(o.store, "none") << "no store, as on a desktop";
       }},
      {"--store test", [](const CommandLine& o) { EXPECT_EQ(o.store, "test"); }},
      {"--renderer opengl --verbose",
       [](const CommandLine& o) {
         EXPECT_EQ(o.renderer, "opengl");
         EXPECT_TRUE(o.verbose);
       }},
      {"--display 2048x1536 --platform ios --lang de --region AT --seed 42",
       [](const CommandLine& o) {
         EXPECT_EQ(o.display_w, 2048);
         EXPECT_EQ(o.display_h, 1536);
         EXPECT_EQ(o.platform, "ios");
         // The fallback "?" makes a missing value fail the comparison, where dereferencing an
         // empty optional would be undefined.
         EXPECT_EQ(o.lang.value_or("?"), "de");
         EXPECT_EQ(o.region, "AT");
         EXPECT_EQ(o.seed.value_or(0), 42u);
       }},
      {"--lang ''", [](const CommandLine& o) { EXPECT_EQ(o.lang.value_or("?"), "") << "given, though empty"; }},
      {"--level-file a.txt --level 12 --levels-dir set",
       [](const CommandLine& o) {
         EXPECT_EQ(o.level_file, "a.txt");
         EXPECT_EQ(o.level, 12);
         EXPECT_EQ(o.levels_dir, "set");
       }},
      {"sim --frames 0 --dump --timing --trace-audio",
       [](const CommandLine& o) {
         EXPECT_TRUE(o.sim);
         // Zero is an accepted count; -1 is among the refused ones below.
         EXPECT_EQ(o.frames, 0);
         EXPECT_TRUE(o.frames_given);
         EXPECT_TRUE(o.dump && o.timing && o.trace_audio);
       }},
      {"--lang de sim --seed 3",
       [](const CommandLine& o) {
         EXPECT_TRUE(o.sim);
         EXPECT_EQ(o.lang.value_or("?"), "de") << "a shared option before `sim` counts too";
         EXPECT_EQ(o.seed.value_or(0), 3u);
       }},
      {"sim --shot 1:a.png --shot 30:dir/b:c.png --taps t.taps --levels-dir set --level 3",
       [](const CommandLine& o) {
         // The check stops here if the size is wrong, before the entries are indexed.
         ASSERT_EQ(o.shots.size(), 2u);
         EXPECT_EQ(o.shots[0].frame, 1);
         EXPECT_EQ(o.shots[0].file, "a.png");
         EXPECT_EQ(o.shots[1].frame, 30);
         // Splitting "30:dir/b:c.png" at the first colon gives frame 30 and leaves the second
         // colon in the file name.
         EXPECT_EQ(o.shots[1].file, "dir/b:c.png") << "the first colon ends the frame";
         EXPECT_EQ(o.taps_file, "t.taps");
         EXPECT_EQ(o.levels_dir, "set");
       }},
      {"sim --trace obj_drake,,obj_spawn",
       [](const CommandLine& o) {
         // The empty name between the two commas is dropped and not kept as an entry.
         EXPECT_EQ(o.trace, (std::vector<std::string>{"obj_drake", "obj_spawn"}));
       }},
      {"--level-file a.txt --record r.taps --trace obj_drake,obj_spawn",
       [](const CommandLine& o) {
         EXPECT_FALSE(o.sim) << "the window traces too, while it records";
         EXPECT_EQ(o.record_file, "r.taps");
         EXPECT_EQ(o.trace, (std::vector<std::string>{"obj_drake", "obj_spawn"}));
       }},
      {"sim --replay r.taps --levels-dir set",
       [](const CommandLine& o) {
         // Lists the option that was typed so that it can be told from a default; --replay itself
         // is not in it.
         EXPECT_EQ(o.given, (std::vector<std::string>{"--levels-dir"})) << "it wins over the recording's folder";
       }},
      {"sim --lives 0 --coins 163835 --stars 3:2 --stars 1000:0 --booster 7 --booster 1000",
       [](const CommandLine& o) {
         // The fallback -1 keeps a real 0 apart from an option that was not given.
         EXPECT_EQ(o.lives.value_or(-1), 0);
         // The largest amount accepted: 163836 is refused in the table below.
         EXPECT_EQ(o.coins.value_or(-1), 163835);
         // Level 1000 and 0 stars are both still in range, while 1001:1 and 3:4 are refused below.
         // Repeated options are collected in the order given.
         EXPECT_EQ(o.stars, (std::vector<std::pair<int, int>>{{3, 2}, {1000, 0}}));
         EXPECT_EQ(o.boosters, (std::vector<int>{7, 1000}));
       }},
      {"verify",
       [](const CommandLine& o) {
         EXPECT_TRUE(o.verify);
         EXPECT_FALSE(o.sim);
         EXPECT_TRUE(o.verify_levels.empty()) << "every level";
         EXPECT_FALSE(o.no_taps);
       }},
      {"verify 3 12 --no-taps --levels-dir set --proofs taps",
       [](const CommandLine& o) {
         // Bare numbers after the command are levels, and options may follow them.
         EXPECT_EQ(o.verify_levels, (std::vector<int>{3, 12}));
         EXPECT_TRUE(o.no_taps);
         EXPECT_EQ(o.levels_dir, "set");
         EXPECT_EQ(o.proofs_dir, "taps");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const CliParse p = parse(c.line);
    // exit_status is set only when the program should stop, so a value here means the line was
    // refused; the error text is printed to show why.
    ASSERT_FALSE(p.exit_status) << p.err;
    EXPECT_EQ(p.err, "");
    c.check(p.options);
  }
}

// The message column is a part of the expected error text, often just the name of the option, so
// the rest of the wording may change freely. Several cases sit one step outside a limit, such as
// level 0 and 1001, or give an option to a command that does not take it.
TEST(Cli, BadOptionSetsAreRefusedWithTwoAndAReason) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"--display 1024", "--display wants WxH"},
      {"--display 0x768", "--display wants WxH"},
      {"--display 1024x768x2", "--display wants WxH"},
      {"--platform symbian", "platform"},
      {"--level 0", "level"},
      {"--level 1001", "level"},
      {"--levels-dir ''", "--levels-dir wants a folder"},
      {"--renderer ''", "--renderer wants a name"},
      {"sim --renderer software", "renderer"},  // the window only
      {"--store playstore", "store"},
      {"sim --store test", "store"},  // sim's store is the tap script's
      {"--frames 3", "frames"},                 // sim only
      {"sim --frames many", "frames"},
      {"sim --frames -1", "frames"},
      {"sim --no-such-option", "no-such-option"},
      {"sim --shot nonsense", "--shot wants F:FILE.png"},
      {"sim --shot 3:", "--shot wants F:FILE.png"},
      {"sim --shot :a.png", "--shot wants F:FILE.png"},
      {"sim --replay r.taps --taps t.taps", "excludes"},  // one script a run
      {"sim --record r.taps", "record"},                 // the window only
      {"--replay r.taps", "replay"},                     // sim only
      {"sim --shot 3x:a.png", "--shot wants F:FILE.png"},
      {"sim --lives 6", "lives"},
      {"sim --coins 163836", "coins"},
      {"sim --stars 3", "--stars wants LEVEL:N"},
      {"sim --stars 3:4", "--stars wants LEVEL:N"},
      {"sim --stars 1001:1", "--stars wants LEVEL:N"},
      {"sim --stars 3:1x", "--stars wants LEVEL:N"},
      {"sim --booster 0", "booster"},
      {"sim --seed -1", "seed"},
      {"verify 0", "LEVEL"},
      {"verify 1001", "LEVEL"},
      {"verify seven", "LEVEL"},
      {"verify --proofs ''", "--proofs wants a folder"},
      {"verify --levels-dir ''", "--levels-dir wants a folder"},
      {"verify --taps t.taps", "taps"},  // sim's
      {"sim --no-taps", "no-taps"},      // verify's
  };
  for (const Case& c : cases) {
    const CliParse p = parse(c.line);
    // Ends the test if the line was accepted, since the next line dereferences the status.
    ASSERT_TRUE(p.exit_status) << c.line;
    EXPECT_EQ(*p.exit_status, 2) << c.line;
    EXPECT_NE(p.err.find(c.message), std::string::npos) << c.line << ": " << p.err;
    // Searching backwards from position 0 can only match at the very start, so this checks that
    // the error begins with the program's name.
    EXPECT_EQ(p.err.rfind("cindermoor: ", 0), 0u) << c.line << ": " << p.err;
  }
}

// Help and version are also reported through exit_status, but with 0, and their text goes to out
// while err stays empty.
TEST(Cli, HelpAndVersionStopWithZero) {
  for (const char* line : {"--help", "sim --help", "--version"}) {
    const CliParse p = parse(line);
    ASSERT_TRUE(p.exit_status) << line;
    EXPECT_EQ(*p.exit_status, 0) << line;
    EXPECT_EQ(p.err, "") << line;
  }
  // The 9.9 is the version that parse hands in, so the test does not depend on the real one.
  EXPECT_NE(parse("--version").out.find("cindermoor 9.9"), std::string::npos);
  // The help for sim has to list the options it shares with the window, such as --levels-dir, as
  // well as its own, such as --frames.
  EXPECT_NE(parse("sim --help").out.find("--levels-dir"), std::string::npos);
  EXPECT_NE(parse("sim --help").out.find("--frames"), std::string::npos);
}

}  // namespace
}  // namespace cm
