// Private storage: plain names only, atomic replacement.
#include <gtest/gtest.h>

#include <filesystem>

#include "runtime/platform.h"

namespace rt {
namespace {

// Runs Storage against real folders that TempDir creates and removes, and checks that two Random
// generators with the same seed agree. The storage tests judge by what is on disk afterwards: what
// a read returns after a replacing or failed write, and which files exist. TempDir is declared
// before the Storage that uses its path, so the folder outlasts it.
struct TempDir {
  std::filesystem::path p;
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "cm-storage-XXXXXX").string();
    // mkdtemp fills in the six X characters in place, so it needs the string's own writable
    // buffer.
    p = mkdtemp(t.data());
  }
  ~TempDir() { std::filesystem::remove_all(p); }
};

TEST(Storage, WritesReadsReplacesAndRemoves) {
  TempDir d;
  Storage s(d.p.string());
  EXPECT_FALSE(s.exists("gamestate.bin"));
  ASSERT_TRUE(s.write("gamestate.bin", {1, 2, 3}));
  ASSERT_TRUE(s.write("gamestate.bin", {9, 8}));
  std::vector<uint8_t> got;
  ASSERT_TRUE(s.read("gamestate.bin", got));
  EXPECT_EQ(got, (std::vector<uint8_t>{9, 8}));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.p), {}), 1) << "no temporary file left behind";
  EXPECT_TRUE(s.remove("gamestate.bin"));
  EXPECT_FALSE(s.read("gamestate.bin", got));
}

TEST(Storage, RefusesNamesThatLeaveTheFolder) {
  TempDir d;
  // The inner folder gives "../escape" a real place to land, inside the temporary folder, where
  // the last check can look for it.
  Storage s((d.p / "inner").string());
  std::filesystem::create_directory(d.p / "inner");
  for (const char* bad : {"", ".", "..", "../escape", "a/b", "/etc/passwd"}) {
    EXPECT_FALSE(s.write(bad, {1})) << bad;
    EXPECT_FALSE(s.exists(bad)) << bad;
  }
  EXPECT_FALSE(std::filesystem::exists(d.p / "escape"));
}

TEST(Storage, FailedWriteKeepsThePreviousFile) {
  TempDir d;
  Storage s(d.p.string());
  ASSERT_TRUE(s.write("settings.ini", {'o', 'l', 'd'}));
  // A folder in the way of the temporary file makes the write fail.
  std::filesystem::create_directory(d.p / "settings.ini.tmp");
  // With something inside it, the blocking folder cannot be cleared by a plain remove or replaced
  // by a rename.
  std::filesystem::create_directory(d.p / "settings.ini.tmp" / "x");
  EXPECT_FALSE(s.write("settings.ini", {'n', 'e', 'w'}));
  std::vector<uint8_t> got;
  ASSERT_TRUE(s.read("settings.ini", got));
  EXPECT_EQ(std::string(got.begin(), got.end()), "old");
  Storage gone((d.p / "missing").string());
  EXPECT_FALSE(gone.write("x", {1})) << "a missing folder is a failure, not a crash";
}

TEST(Random, SameSeedSameSequence) {
  Random a, b;
  a.seed(42);
  b.seed(42);
  for (int i = 0; i < 100; ++i) {
    // The value is kept because each call advances the generator. Mixing integer and real draws
    // also checks that both kinds advance the two generators alike.
    const int x = a.integer(1, 6);
    EXPECT_EQ(x, b.integer(1, 6));
    EXPECT_GE(x, 1);
    EXPECT_LE(x, 6);
    const double r = a.real();
    EXPECT_EQ(r, b.real());
    EXPECT_GE(r, 0.0);
    EXPECT_LT(r, 1.0);
  }
}

}  // namespace
}  // namespace rt
