// settings.ini: defaults, odd values, and writing one key without touching
// anything else.
#include "persistence/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../shell/game_harness.h"

namespace cm {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

// Exercises the settings file on three levels: parsing text in memory, editing one key in text or
// on disk, and running the game executable on a data directory. The in-memory tests call
// parse_settings, set_ini_value and read_ini_values directly. The disk tests open an rt::Storage
// on a temporary directory, write through write_setting and compare the raw bytes slurp returns.
// Their steps build on one another, since a later write edits the file an earlier one left.
std::string slurp(const fs::path& p) {
  // Binary mode hands the bytes back as stored, so a comparison sees line endings as they are.
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(SettingsFile, MissingOrOddValuesTakeSensibleOnes) {
  struct Case {
    const char* what;
    std::string text;
    // page lies between 1 and 3 because the parse below is told there are three pages. A row that
    // leaves a key out expects 1 for it.
    int music, sound, page;
  };
  // Numbers out of range are clamped: menupage 7 and 1e300 give 3, while 0 and -4 give 1.
  // Malformed values such as 2.5 or two fall back to the default 1 instead. The s suffix on the
  // nul row keeps the text behind the nul; without it the string would end there and the sound
  // line would be lost.
  const Case cases[] = {
      {"no file", "", 1, 1, 1},
      {"all set", "[settings]\nmusic=0\nsound=0\nmenupage=3\n", 0, 0, 3},
      {"blanks and comments", "[settings]\n music = 0 ; off\nsound=1\n", 0, 1, 1},
      {"switches other than 0 or 1 are on", "[settings]\nmusic=2\nsound=-1\n", 1, 1, 1},
      {"words are malformed", "[settings]\nmusic=off\nsound=\nmenupage=two\n", 1, 1, 1},
      {"whole reals count", "[settings]\nmusic=0.0\nmenupage=2.0\n", 0, 1, 2},
      {"half a page is malformed", "[settings]\nmenupage=2.5\n", 1, 1, 1},
      {"page above the last", "[settings]\nmenupage=7\n", 1, 1, 3},
      {"page far above the last", "[settings]\nmenupage=1e300\n", 1, 1, 3},
      {"page 0", "[settings]\nmenupage=0\n", 1, 1, 1},
      {"negative page", "[settings]\nmenupage=-4\n", 1, 1, 1},
      {"another section", "[window]\nmusic=0\n", 1, 1, 1},
      {"no section", "music=0\n", 1, 1, 1},
      {"last one wins", "[settings]\nmusic=0\nmusic=1\nsound=1\n[settings]\nsound=0\n", 1, 0, 1},
      {"CRLF and a BOM", "\xEF\xBB\xBF[settings]\r\nmusic=0\r\nsound=0\r\n", 0, 0, 1},
      {"a broken line does not stop the rest", "oops\n[settings\nx\n[settings]\nsound=0\n", 1, 0, 1},
      {"nul bytes", "[settings]\nmusic=0\0junk\nsound=0\n"s, 0, 0, 1},
  };
  for (const Case& c : cases) {
    const Settings s = parse_settings(c.text, 3);
    EXPECT_EQ(s.music, c.music) << c.what;
    EXPECT_EQ(s.sound, c.sound) << c.what;
    EXPECT_EQ(s.menupage, c.page) << c.what;
  }
}

TEST(SettingsFile, WritingOneKeyKeepsEveryOtherLine) {
  test::TempDir d;
  rt::Storage st(d.path.string());
  const fs::path file = d.path / kSettingsFile;
  // The temporary stream is destroyed at the end of this statement, which puts the text on disk
  // before the first write reads it. sound stands only under [later], so writing it must add a
  // line to [settings] and leave that one alone.
  std::ofstream(file) << "; written by hand\n"
                         "[window]\n"
                         "size=800x600\n"
                         "\n"
                         "[settings]\n"
                         "music=1   ; on\n"
                         "extra = keep me\n"
                         "menupage=2\n"
                         "\n"
                         "[later]\n"
                         "sound=1\n"
                         "x";  // no newline at the end
  // music and menupage are replaced where they stand, and the remark behind music goes with its
  // old value. sound is new to the section, so it lands after the last filled line, ahead of the
  // blank one.
  ASSERT_TRUE(write_setting(st, key_music, 0));
  ASSERT_TRUE(write_setting(st, key_menupage, 3));
  ASSERT_TRUE(write_setting(st, key_sound, 0));
  EXPECT_EQ(slurp(file),
            "; written by hand\n"
            "[window]\n"
            "size=800x600\n"
            "\n"
            "[settings]\n"
            "music=0\n"
            "extra = keep me\n"
            "menupage=3\n"
            "sound=0\n"
            "\n"
            "[later]\n"
            "sound=1\n"
            "x\n");
  Globals g;
  load_settings(st, g);
  EXPECT_EQ(g.set_music, 0);
  EXPECT_EQ(g.set_sound, 0);
  EXPECT_EQ(g.m_page, 3);
  // The file holds 3, but with only two pages the reader must answer 2.
  EXPECT_EQ(read_menupage(st, 2), 2) << "clamped to the pages there are";
  EXPECT_EQ(std::distance(fs::directory_iterator(d.path), {}), 1) << "no temporary file left";

  // From nothing.
  fs::remove(file);
  // With no file there is no section either, so the header is written along with the key. The next
  // write must find that header again and not add another.
  ASSERT_TRUE(write_setting(st, key_sound, 0));
  EXPECT_EQ(slurp(file), "[settings]\nsound=0\n");
  ASSERT_TRUE(write_setting(st, key_sound, 1));
  EXPECT_EQ(slurp(file), "[settings]\nsound=1\n");
}

TEST(SettingsFile, EditsAgreeWithTheReaderOnOddTexts) {
  const std::string long_comment = "; " + std::string(300, 'x');
  // inih reads long lines in pieces: here the key sits in the second piece.
  const std::string key_in_tail = "[settings]\n; " + std::string(197, 'x') + "music=0\nsound=0\n";
  // The comment mark, its blank and 197 letters put 199 characters ahead of music=0. If the reader
  // took the line whole, the key would be part of the comment and the loop below would not test
  // the split.
  ASSERT_EQ(read_ini_values(key_in_tail).count({kSettingsSection, key_music}), 1u) << "the fixture needs the split";
  const std::string texts[] = {
      "",
      "\n\n",
      "[settings]",
      "[settings]\nmusic=1\n  0\n",                       // continuation line
      "[settings]\nmusic=1\n\n  0\n; c\n  1\nsound=0\n",  // continuations across blanks and comments
      "[settings]\nmusic=0\nmusic=1\n[other]\nmusic=5\n[settings]\nsound=1\n",
      "[settings]\n" + long_comment + "\nmusic=0\n",
      key_in_tail,
      "[settings]\nmenupage=" + std::string(400, '9') + "\n",
      "[settings] ; c\nmusic : 0\n",
      "\xEF\xBB\xBFmusic=1\n",
      "[settings]\nx\ny=1\n",
      "[settings]\nmusic=0\0sound=0\n"s,
      // Found by the fuzzer: a second write used to append another section.
      "[settings]c=1&\nse\x00"
      "\x00"
      "\n\n\x08"
      "&e\n\n\xec"
      "l\rXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXXX\n\n\n\n:"
      "\n\n\x06"
      "\n\n\n\n\r1\nse\ro"s,
  };
  for (const std::string& text : texts) {
    for (const char* key : {key_music, key_sound, key_menupage}) {
      for (const char* value : {"0", "1", "3"}) {
        const std::string out = set_ini_value(text, key, value);
        // The reader is the yardstick: the edited text must read as the old values with this one
        // key set, so an edit that loses or revives another key shows up.
        IniValues want = read_ini_values(text);
        want[{kSettingsSection, key}] = value;
        EXPECT_EQ(read_ini_values(out), want) << key << "=" << value << " in:\n" << text << "\ngave:\n" << out;
        // A writer that could not find the key it had just written would add it again, and the
        // text would grow with every write.
        EXPECT_EQ(set_ini_value(out, key, value), out) << "a second write of the same value changes nothing";
      }
    }
  }
  // The long comment holding the key in its tail survives the write.
  const std::string out = set_ini_value(key_in_tail, key_music, "1");
  EXPECT_NE(out.find(std::string(197, 'x') + "music=0"), std::string::npos) << out;
}

TEST(SettingsFile, ChoicesSurviveARestart) {
  test::TempDir d;
  const std::string dir = d.path.string();
  auto dump = [&] {
    const std::string out = (d.path / "out").string();
    // A separate process shares no memory with the test, so the second dump can only know the
    // choices from the file.
    const std::string cmd = std::string(CINDERMOOR_EXE) + " sim --dump --data-dir " + dir + " >" + out;
    EXPECT_EQ(std::system(cmd.c_str()), 0);
    return slurp(out);
  };
  const std::string first = dump();
  // The comma belongs to the pattern: without it a value of 10 would pass for 1.
  EXPECT_NE(first.find("\"set_music\":1,"), std::string::npos) << first;
  EXPECT_NE(first.find("\"set_sound\":1,"), std::string::npos) << first;
  EXPECT_NE(first.find("\"m_page\":1,"), std::string::npos) << first;
  EXPECT_FALSE(fs::exists(d.path / kSettingsFile)) << "a new installation needs no settings file";

  rt::Storage st(dir);
  ASSERT_TRUE(write_setting(st, key_music, 0));
  ASSERT_TRUE(write_setting(st, key_menupage, 3));
  const std::string second = dump();
  EXPECT_NE(second.find("\"set_music\":0,"), std::string::npos) << second;
  EXPECT_NE(second.find("\"set_sound\":1,"), std::string::npos) << second;
  EXPECT_NE(second.find("\"m_page\":3,"), std::string::npos) << second;
}

TEST(SettingsFile, UnusableFilesGiveDefaultsAndAreReplacedOnWriting) {
  test::TempDir d;
  rt::Storage st(d.path.string());
  const fs::path file = d.path / kSettingsFile;
  {
    std::ofstream out(file, std::ios::binary);
    out << "[settings]\nmusic=0\n";
    // 2u << 20 is 2,097,152 semicolons. The valid music=0 ahead of them shows that the file is
    // refused as a whole, since 1 is expected below.
    out << std::string(2u << 20, ';');  // far more than a settings file can be
  }
  Globals g;
  // 5 is neither the default nor the value in the file, so a 1 afterwards proves that loading
  // assigned the field.
  g.set_music = 5;
  load_settings(st, g);
  EXPECT_EQ(g.set_music, 1);
  ASSERT_TRUE(write_setting(st, key_sound, 0));
  EXPECT_EQ(slurp(file), "[settings]\nsound=0\n");

  // A folder in the way: the write fails, nothing crashes, the file stays.
  fs::create_directories(d.path / (std::string(kSettingsFile) + ".tmp") / "x");
  // The folder bears the temporary file's name and is not empty, so it can neither be opened for
  // writing nor be replaced by a file.
  EXPECT_FALSE(write_setting(st, key_music, 0));
  EXPECT_EQ(slurp(file), "[settings]\nsound=0\n");
}

}  // namespace
}  // namespace cm
