// gamestate.bin: layout, tamper test, start-over, failures and crashes.
#include "persistence/save_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <set>

#include "../shell/game_harness.h"

namespace cm {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// Follows the player's progress from memory to gamestate.bin and back: Globals are turned into a
// Progress, encoded with random parts, written through the world's storage, then decoded and
// applied on loading. The tests enter this path at different points, calling the encoder and
// decoder directly to change single bytes, or loading and saving in a temporary folder to see what
// happens on disk. Expected times rest on this fixed moment, so a new player can be compared as a
// whole value. The last tests use child processes for file permissions and for kills in the middle
// of a save.
constexpr double kNow = 1.7e9;

// A world with just storage, random numbers and a fixed clock.
struct Store {
  // Declared before the world, so the folder exists when the constructor hands its path to the
  // storage and is destroyed after the world that uses it.
  test::TempDir dir;
  rt::World w;
  Globals g;
  Store() {
    w.storage = rt::Storage(dir.path.string());
    w.random.seed(99);
    w.clock = [] { return kNow; };
  }
  fs::path file() const { return dir.path / kGamestateFile; }
  // Writes past the game's storage, so a test can place bytes that the encoder would not produce.
  void put(const Bytes& b) const {
    std::ofstream(file(), std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
  }
  // Gives an empty vector when there is no file, which then fails a size or content check.
  Bytes get() const {
    std::ifstream in(file(), std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
  }
};

// The 13 bytes in front are three one-byte lives parts and five two-byte coin parts. A record is a
// filler byte, then stars and booster in two bytes each: level 7 starts at 13 + 6 * 5 = 43, with
// stars at 44 and booster at 46.
size_t record(int level) { return 13 + size_t(level - 1) * 5; }
int u16_at(const Bytes& b, size_t at) { return b[at] | (b[at + 1] << 8); }
// Stores the low byte first and drops anything above 16 bits, so -40 is written as 0xffd8 and
// s16_at reads it back as -40.
void put_u16(Bytes& b, size_t at, int v) {
  b[at] = uint8_t(v & 0xff);
  b[at + 1] = uint8_t((v >> 8) & 0xff);
}
int s16_at(const Bytes& b, size_t at) { return int16_t(uint16_t(u16_at(b, at))); }

// The same seed gives the same progress, since std::mt19937 has a defined sequence. Lives stay
// within 0 to 5, coins within 0 to 4999, stars within 0 to 3 and boosters within 0 to 1, so the
// result is a state the load accepts. Entry 0 of both arrays is left alone, as levels count from
// 1.
Progress sample(int seed) {
  Progress p = new_player(kNow - seed);
  std::mt19937 r{unsigned(seed)};
  p.lives = int(r() % 6);
  p.coins = int(r() % 5000);
  for (int n = 1; n <= kSavedLevels; ++n) {
    p.stars[size_t(n)] = int(r() % 4);
    p.booster[size_t(n)] = int(r() % 2);
  }
  return p;
}

Progress decoded(const Bytes& b) {
  Progress p;
  EXPECT_EQ(decode_gamestate(b, p), Decoded::good);
  return p;
}

TEST(SaveFile, FirstStartSetsUpANewPlayerAndWritesTheFile) {
  // GameRun is built on the real clock here, not on kNow, so the stored moment can only be held
  // between two readings taken around the start-up.
  const double before = rt::system_clock_seconds();
  test::GameRun run;
  const double after = rt::system_clock_seconds();
  const Globals& g = run.g;
  EXPECT_EQ(g.lives, 5);
  EXPECT_EQ(g.status_coins, 10);
  EXPECT_EQ(g.status_totalstars, 0);
  for (int n = 1; n <= kSavedLevels; ++n) {
    ASSERT_EQ(g.status_stars[size_t(n)], 0) << n;
    ASSERT_EQ(g.status_booster[size_t(n)], 0) << n;
  }
  EXPECT_GE(g.status_gotlastlive, before);
  EXPECT_LE(g.status_gotlastlive, after);

  std::vector<uint8_t> bytes;
  ASSERT_TRUE(run.world.storage.read(kGamestateFile, bytes)) << "the file exists right after start-up";
  EXPECT_EQ(bytes.size(), kGamestateSize);
  EXPECT_EQ(decoded(bytes), progress_of(g));
}

TEST(SaveFile, SaveThenLoadGivesBackEveryValue) {
  const Progress full = [] {
    Progress p = new_player(-12345.678);  // any double survives, bit for bit
    p.lives = 0;
    p.coins = 32767;
    p.stars.fill(3);
    p.booster.fill(1);
    // Entry 0 belongs to no level and is not in the file. Left at 3 and 1 by the fills, it would
    // make the comparison after loading fail.
    p.stars[0] = p.booster[0] = 0;
    return p;
  }();
  for (const Progress& p : {new_player(kNow), sample(1), sample(2), full}) {
    Store s;
    apply_progress(p, s.g);
    ASSERT_TRUE(save_gamestate(s.w, s.g));
    const Bytes first = s.get();
    // Saving the same state twice must give different bytes that decode to the same progress; the
    // last check of the loop compares the two.
    ASSERT_TRUE(save_gamestate(s.w, s.g));
    const Bytes second = s.get();
    EXPECT_NE(first, second) << "random parts and fillers differ between saves";

    Globals loaded;
    load_gamestate(s.w, loaded);
    EXPECT_EQ(progress_of(loaded), p);
    int total = 0;
    // The star total is not a value of its own in Progress; loading has to derive it from the
    // levels, so it is summed here separately.
    for (int n = 1; n <= kSavedLevels; ++n) total += p.stars[size_t(n)];
    EXPECT_EQ(loaded.status_totalstars, total);
    EXPECT_EQ(decoded(first), decoded(second));
  }
}

TEST(SaveFile, PartsAddUpAndStayWithinTheirTypes) {
  struct Case {
    int lives, coins;
  };
  rt::Random rnd;
  // The coin cases sit around the limits of a signed 16-bit part: 32767 fits in one, 32768 needs
  // at least two, and 100000 needs four because 3 * 32767 = 98301 is too little.
  for (const Case c :
       {Case{0, 0}, Case{1, 1}, Case{5, 10}, Case{3, 32767}, Case{5, 32768}, Case{2, 100000}, Case{4, kMaxCoins}}) {
    Progress p = new_player(kNow);
    p.lives = c.lives;
    p.coins = c.coins;
    // The split into parts is random, so one encoding could hit a good split by luck; 50 per case
    // make a wrapped or negative part likelier to show.
    for (int i = 0; i < 50; ++i) {
      const Bytes b = encode_gamestate(p, rnd);
      ASSERT_EQ(b.size(), kGamestateSize);
      int lives = 0, coins = 0;
      for (size_t k = 0; k < 3; ++k) {
        const int part = int8_t(b[k]);
        EXPECT_GE(part, 0);
        if (c.lives == 0) {
          EXPECT_EQ(part, 0) << "with 0 lives every part is 0";
        }
        lives += part;
      }
      for (size_t k = 0; k < 5; ++k) {
        const int part = s16_at(b, 3 + 2 * k);
        ASSERT_GE(part, 0) << c.coins << ": a part wrapped";
        coins += part;
      }
      EXPECT_EQ(lives, c.lives);
      EXPECT_EQ(coins, c.coins);
      for (int n = 1; n <= kSavedLevels; ++n) ASSERT_LE(b[record(n)], 254) << "filler";
      EXPECT_EQ(decoded(b).coins, c.coins);
    }
  }
  // Offsets: star and booster terms differ for every level.
  for (int n = 1; n <= kSavedLevels; ++n) {
    ASSERT_NE(star_offset(n), booster_offset(n)) << n;
    // The highest star term, 3 * 251 = 753 plus the level's offset, must fit an unsigned 16-bit
    // field, or it would wrap and decode to another count.
    ASSERT_LE(3 * 251 + std::max(star_offset(n), booster_offset(n)), 65535) << n;
  }
}

// A good file of `p` with one change made to its bytes.
Bytes tampered(const Progress& p, const std::function<void(Bytes&, int m)>& change) {
  rt::Random rnd;
  Bytes b = encode_gamestate(p, rnd);
  // The multiplier comes from the coins and lives before the change. A change that alters either
  // sum therefore leaves the level values scaled by the old multiplier.
  change(b, save_multiplier(p.coins, p.lives));
  return b;
}

TEST(SaveFile, TamperTestRejectsWhatThePlayerCannotHave) {
  Progress p = sample(3);
  // An even multiplier, so that a booster of exactly 0.5 can be written.
  while (save_multiplier(p.coins, p.lives) % 2 != 0) ++p.coins;
  const int level = 7;
  const size_t star_at = record(level) + 1, booster_at = record(level) + 3;
  struct Case {
    const char* what;
    std::function<void(Bytes&, int)> change;
    Decoded want;
    // Run only for files that decode as good, where the wanted star or booster value can be looked
    // at.
    std::function<void(const Progress&)> check = nullptr;
  };
  // A level value is stored as its offset plus count times m. Four stars are offset + 4 * m, while
  // offset + 3 * m + 1 is one unit over the limit and already refused. For stars a fraction is cut
  // off, so 3 * m / 2 gives 1; for boosters m / 2 is refused. Moving lives between parts keeps
  // their sum and so the multiplier, but flipping a coin bit changes it and spoils the levels.
  const Case cases[] = {
      {"lives parts adding up to 6", [](Bytes& b, int) { b[0] = 2, b[1] = 2, b[2] = 2; }, Decoded::bad},
      {"lives parts moved around, same sum", [&](Bytes& b, int) { b[0] = uint8_t(p.lives), b[1] = 0, b[2] = 0; },
       Decoded::good},
      {"booster 0.5", [&](Bytes& b, int m) { put_u16(b, booster_at, booster_offset(level) + m / 2); }, Decoded::bad},
      {"booster 2", [&](Bytes& b, int m) { put_u16(b, booster_at, booster_offset(level) + 2 * m); }, Decoded::bad},
      {"booster -1", [&](Bytes& b, int m) { put_u16(b, booster_at, booster_offset(level) - m); }, Decoded::bad},
      {"booster 1", [&](Bytes& b, int m) { put_u16(b, booster_at, booster_offset(level) + m); }, Decoded::good,
       [&](const Progress& q) { EXPECT_EQ(q.booster[level], 1); }},
      {"stars 4", [&](Bytes& b, int m) { put_u16(b, star_at, star_offset(level) + 4 * m); }, Decoded::bad},
      {"stars just above 3", [&](Bytes& b, int m) { put_u16(b, star_at, star_offset(level) + 3 * m + 1); },
       Decoded::bad},
      {"stars below 0", [&](Bytes& b, int) { put_u16(b, star_at, star_offset(level) - 1); }, Decoded::bad},
      {"stars of level 1000 above 3", [&](Bytes& b, int) { put_u16(b, record(1000) + 1, 65535); }, Decoded::bad},
      {"stars 1.5, taken as 1", [&](Bytes& b, int m) { put_u16(b, star_at, star_offset(level) + 3 * m / 2); },
       Decoded::good, [&](const Progress& q) { EXPECT_EQ(q.stars[level], 1); }},
      {"stars 3", [&](Bytes& b, int m) { put_u16(b, star_at, star_offset(level) + 3 * m); }, Decoded::good,
       [&](const Progress& q) { EXPECT_EQ(q.stars[level], 3); }},
      {"filler changed", [&](Bytes& b, int) { b[record(level)] ^= 0x55; }, Decoded::good},
      {"coins changed: every level decodes wrong", [](Bytes& b, int) { b[3] ^= 1; }, Decoded::bad},
      {"one byte short", [](Bytes& b, int) { b.pop_back(); }, Decoded::too_short},
      {"empty", [](Bytes& b, int) { b.clear(); }, Decoded::too_short},
      {"bytes after the layout", [](Bytes& b, int) { b.insert(b.end(), 3000, 0xee); }, Decoded::good},
  };
  for (const Case& c : cases) {
    Progress q;
    EXPECT_EQ(decode_gamestate(tampered(p, c.change), q), c.want) << c.what;
    if (c.check && c.want == Decoded::good) c.check(q);
  }
}

TEST(SaveFile, NegativeSumsAreTakenAsTheyAre) {
  // Negative lives or coins with the multiplier of those sums: a file the
  // game never writes, but not one the load rejects.
  Bytes b(kGamestateSize, 0);
  // The other lives and coin parts stay 0, so the sums are exactly -2 and -40. The life moment is
  // eight zero bytes, which is 0.0.
  b[0] = uint8_t(int8_t(-2));
  put_u16(b, 3, uint16_t(int16_t(-40)));
  const int m = save_multiplier(-40, -2);
  for (int n = 1; n <= kSavedLevels; ++n) {
    // A bare offset means no stars. Level 4 alone gets 2 * m, so reading back 2 shows that the
    // decoder used the multiplier of the negative sums.
    put_u16(b, record(n) + 1, star_offset(n) + (n == 4 ? 2 * m : 0));
    put_u16(b, record(n) + 3, booster_offset(n));
  }
  Progress p;
  ASSERT_EQ(decode_gamestate(b, p), Decoded::good);
  EXPECT_EQ(p.lives, -2);
  EXPECT_EQ(p.coins, -40);
  EXPECT_EQ(p.stars[4], 2);
}

TEST(SaveFile, ABadOrBrokenFileMeansStartingOver) {
  const Progress good = sample(4);
  rt::Random rnd;
  std::mt19937 noise(5);
  // The generator has a fixed seed, so the same noise is tested in each run and a failure can be
  // repeated.
  auto random_bytes = [&](size_t n) {
    Bytes b(n);
    for (auto& x : b) x = uint8_t(noise());
    return b;
  };
  struct Case {
    const char* what;
    Bytes bytes;
  };
  const Case cases[] = {
      {"lives 6", tampered(good, [](Bytes& b, int) { b[0] = 2, b[1] = 2, b[2] = 2; })},
      {"booster 2", tampered(good, [](Bytes& b, int m) { put_u16(b, record(9) + 3, booster_offset(9) + 2 * m); })},
      {"truncated",
       [&] {
         Bytes b = encode_gamestate(good, rnd);
         // 4000 bytes cut the file inside the level records, though the lives and coins in front
         // are whole.
         b.resize(4000);
         return b;
       }()},
      {"empty", {}},
      {"random bytes", random_bytes(kGamestateSize)},
      {"10 MB of random bytes", random_bytes(10u << 20)},
  };
  for (const Case& c : cases) {
    Store s;
    s.put(c.bytes);
    load_gamestate(s.w, s.g);
    EXPECT_EQ(progress_of(s.g), new_player(kNow)) << c.what;
    EXPECT_EQ(s.g.status_totalstars, 0) << c.what;
    // Loading must also repair the disk: the file is read again after the load, and it has to hold
    // the new player that memory got.
    const Bytes now = s.get();
    EXPECT_EQ(now.size(), kGamestateSize) << c.what;
    EXPECT_EQ(decoded(now), new_player(kNow)) << c.what << ": the file holds a new player";
  }

  // A good file followed by 10 MB of anything keeps its progress.
  Store s;
  Bytes big = encode_gamestate(good, rnd);
  const Bytes tail = random_bytes(10u << 20);
  big.insert(big.end(), tail.begin(), tail.end());
  s.put(big);
  load_gamestate(s.w, s.g);
  EXPECT_EQ(progress_of(s.g), good);
  // An equal size shows that the 10 MB tail is still there; a save on loading would have cut the
  // file to kGamestateSize.
  EXPECT_EQ(s.get().size(), big.size()) << "a good file is not rewritten on loading";
}

TEST(SaveFile, BalancesBeyondTheLayoutAreClampedNeverWrapped) {
  struct Case {
    int lives, coins, stars, booster;
    int want_lives, want_coins, want_stars, want_booster;
  };
  // Stars are clamped into 0 to 3, but a booster counts as owned for any value other than 0, so -1
  // stars become 0 while booster -1 becomes 1. INT_MAX checks that the clamping itself does not
  // overflow, and 150000 coins need all five parts, as four hold at most 131068.
  const Case cases[] = {
      {5, 32767, 3, 1, 5, 32767, 3, 1},
      {5, 32768, 3, 1, 5, 32768, 3, 1},
      {2, 150000, 0, 0, 2, 150000, 0, 0},
      {1, kMaxCoins, 1, 0, 1, kMaxCoins, 1, 0},
      {1, kMaxCoins + 1, 1, 0, 1, kMaxCoins, 1, 0},
      {1, INT_MAX, 1, 0, 1, kMaxCoins, 1, 0},
      {0, -5, 0, 0, 0, 0, 0, 0},
      {6, 10, 0, 0, 5, 10, 0, 0},  // more lives than the file may hold would wipe it on the next load
      {-3, 10, 0, 0, 0, 10, 0, 0},
      {5, 10, 7, 4, 5, 10, 3, 1},
      {5, 10, -1, -1, 5, 10, 0, 1},
  };
  for (const Case& c : cases) {
    Store s;
    s.g.lives = c.lives;
    s.g.status_coins = c.coins;
    s.g.status_stars[12] = c.stars;
    s.g.status_booster[12] = c.booster;
    ASSERT_TRUE(save_gamestate(s.w, s.g));
    EXPECT_EQ(s.g.lives, c.want_lives) << "memory follows the file";
    EXPECT_EQ(s.g.status_coins, c.want_coins) << "memory follows the file";
    // Loading into fresh Globals makes sure the compared values come from the file and are not
    // left over in memory.
    Globals back;
    load_gamestate(s.w, back);
    EXPECT_EQ(back.lives, c.want_lives) << c.lives;
    EXPECT_EQ(back.status_coins, c.want_coins) << c.coins;
    EXPECT_EQ(back.status_stars[12], c.want_stars) << c.stars;
    EXPECT_EQ(back.status_booster[12], c.want_booster) << c.booster;
  }
}

TEST(SaveFile, ALifeClockThatComparesWithNothingRestartsNow) {
  // NaN is neither before nor after any time, and an infinite moment makes the elapsed time
  // infinite, so no count of periods could be worked out from them. They are valid doubles in the
  // file, which is why the load resets the moment alone and does not start over.
  for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
    Store s;
    Progress p = sample(6);
    p.gotlastlive = bad;
    rt::Random rnd;
    s.put(encode_gamestate(p, rnd));
    load_gamestate(s.w, s.g);
    EXPECT_EQ(s.g.status_gotlastlive, kNow);
    EXPECT_EQ(s.g.status_coins, p.coins) << "the rest of the progress stays";
  }
}

TEST(SaveFile, AFailedWriteKeepsTheGameAndThePreviousFile) {
  Store s;
  const Progress before = sample(7);
  apply_progress(before, s.g);
  ASSERT_TRUE(save_gamestate(s.w, s.g));
  const Bytes old = s.get();
  // A folder in the way of the temporary file: the write fails like on a full disk.
  fs::create_directories(s.dir.path / (std::string(kGamestateFile) + ".tmp") / "x");
  // The folder blocking the temporary name is not empty, so it cannot simply be removed or
  // replaced by a file. The new balance is within the limits, so clamping has no part in the
  // checks that follow.
  s.g.status_coins = 777;
  EXPECT_FALSE(save_gamestate(s.w, s.g));
  EXPECT_EQ(s.g.status_coins, 777) << "the game goes on with the value in memory";
  EXPECT_EQ(s.get(), old);

  // No folder at all: a new player in memory, nothing written, no crash.
  rt::World w;
  w.storage = rt::Storage((s.dir.path / "missing").string());
  w.clock = [] { return kNow; };
  Globals g;
  // A balance other than a new player's 10 coins shows that the load really resets memory when
  // there is nothing to read.
  g.status_coins = 55;
  load_gamestate(w, g);
  EXPECT_EQ(progress_of(g), new_player(kNow));
  EXPECT_FALSE(save_gamestate(w, g));
}

TEST(SaveFile, AnUnreadableFileIsKeptAsideNotOverwritten) {
  Store s;
  rt::Random rnd;
  const Bytes good = encode_gamestate(sample(8), rnd);
  s.put(good);
  ::chmod(s.file().c_str(), 0);
  ::chmod(s.dir.path.c_str(), 0777);
  // Root reads everything: drop to an ordinary user in a child process.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // Root must be given up before the load, since it would read the file regardless of its mode.
    // That cannot be undone in this process, hence the child.
    if (geteuid() == 0 && setuid(65534) != 0) _exit(3);
    rt::World w;
    w.storage = rt::Storage(s.dir.path.string());
    w.clock = [] { return kNow; };
    Globals g;
    load_gamestate(w, g);
    // The child reports through its exit status, as its gtest results would be lost to the parent.
    // _exit also skips destructors, so the copy of Store in the child does not clean up the folder
    // that the parent still checks.
    _exit(progress_of(g) == new_player(kNow) ? 0 : 4);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: cannot drop root, 4: not a new player";
  ::chmod((s.dir.path / (std::string(kGamestateFile) + ".unreadable")).c_str(), 0644);
  // The file put aside keeps its mode of 0, so it had to be made readable first for a parent that
  // is not root.
  std::ifstream aside(s.dir.path / (std::string(kGamestateFile) + ".unreadable"), std::ios::binary);
  EXPECT_EQ(Bytes(std::istreambuf_iterator<char>(aside), {}), good) << "the old progress is still there";
  EXPECT_EQ(decoded(s.get()), new_player(kNow));
}

TEST(SaveFile, ReadOnlyProgressNeverTouchesTheFolder) {
  const Progress good = sample(11);
  rt::Random rnd;
  struct Case {
    const char* what;
    std::optional<Bytes> bytes;  // none: no file
    Progress loads;
  };
  const Case cases[] = {
      {"no file", std::nullopt, new_player(kNow)},
      {"a good file", encode_gamestate(good, rnd), good},
      {"lives 6", tampered(good, [](Bytes& b, int) { b[0] = 2, b[1] = 2, b[2] = 2; }), new_player(kNow)},
      {"truncated", Bytes(100, 7), new_player(kNow)},
  };
  // A set of names ignores the order in which the folder is listed, and it would also reveal a
  // temporary file or a save put aside.
  auto listing = [](const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  };
  for (const Case& c : cases) {
    Store s;
    if (c.bytes) s.put(*c.bytes);
    const auto names = listing(s.dir.path);
    // Set before loading, because the load itself writes a new player when the file is absent or
    // bad.
    s.g.progress_read_only = true;
    load_gamestate(s.w, s.g);
    EXPECT_EQ(progress_of(s.g), c.loads) << c.what;
    // 9 lives are over the limit on purpose: the save must still bring memory down to kMaxLives
    // although it writes nothing.
    s.g.lives = 9;
    s.g.status_coins += 5;
    EXPECT_TRUE(save_gamestate(s.w, s.g)) << c.what << ": not writing is no failure";
    EXPECT_EQ(s.g.lives, kMaxLives) << c.what << ": memory is clamped as if saved";
    EXPECT_EQ(listing(s.dir.path), names) << c.what;
    if (c.bytes) {
      EXPECT_EQ(s.get(), *c.bytes) << c.what;
    }
  }
}

// The state of save number k: every value tells k, so a mix of two saves shows.
Progress state_of_save(int k) {
  // The number goes into the life moment, where a double holds it exactly, so the test can read k
  // from a file and rebuild the whole expected state. For k = 100007 that is 5 lives, 7 coins, 3
  // stars and booster 1 on the first 60 levels.
  Progress p = new_player(k);
  p.lives = k % 6;
  p.coins = k % 1000;
  for (int n = 1; n <= 60; ++n) {
    p.stars[size_t(n)] = k % 4;
    p.booster[size_t(n)] = k % 2;
  }
  return p;
}

TEST(SaveFile, KilledWhileSavingNeverLeavesABadFile) {
  Store s;
  apply_progress(state_of_save(0), s.g);
  // A good file must exist before the first kill, which may come before the child has finished a
  // save of its own.
  ASSERT_TRUE(save_gamestate(s.w, s.g));
  // Seeded differently in each run, so the kills fall at new moments every time the test is run.
  std::mt19937 moment(std::random_device{}());
  std::set<int> seen;
  int tmp_left = 0;
  for (int round = 1; round <= 300; ++round) {
    // The child sends one byte just before its first save, so the random delay is counted from
    // there and not spent on process start-up.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      rt::World w;
      w.storage = rt::Storage(s.dir.path.string());
      w.random.seed(uint64_t(round));
      Globals g;
      if (write(ready[1], "r", 1) != 1) _exit(1);
      // The loop has no end; the kill stops it. Starting at round * 100000 gives each round its
      // own numbers, so a file found later also tells which round wrote it.
      for (int k = round * 100000;; ++k) {
        apply_progress(state_of_save(k), g);
        save_gamestate(w, g);
      }
    }
    // Once the parent has closed its write end, a child that dies early makes the read return 0
    // and the test fail, where it would otherwise wait forever.
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    // The kill comes after 0 to 7999 microseconds, so it can hit before, during or between saves.
    usleep(useconds_t(moment() % 8000));
    kill(pid, SIGKILL);
    // Waiting for the child ensures that it is gone and writes no more when the file is examined.
    waitpid(pid, nullptr, 0);

    if (fs::exists(s.dir.path / (std::string(kGamestateFile) + ".tmp"))) ++tmp_left;
    Progress p;
    const Bytes b = s.get();
    ASSERT_EQ(decode_gamestate(b, p), Decoded::good) << "round " << round;
    // The recorded number leads to the one state this file may hold; lives, coins or levels from
    // another save would differ from it.
    const int k = int(p.gotlastlive);
    ASSERT_EQ(p, state_of_save(k)) << "round " << round << ": a mix of two saves";
    Globals g;
    // The normal load is tried as well, since it has to cope with a temporary file that a kill
    // left beside the good one.
    load_gamestate(s.w, g);
    ASSERT_EQ(progress_of(g), p) << "round " << round;
    seen.insert(k);
  }
  // Not vacuous: kills came after saves had finished and in the middle of them.
  EXPECT_GT(seen.size(), 1u);
  // A leftover temporary file is proof that a kill struck before a save had finished; without one
  // the rounds would have tested nothing but completed saves.
  EXPECT_GT(tmp_left, 0);
  std::cout << "[ killed 300 saving processes: " << seen.size() << " distinct saves found, " << tmp_left
            << " kills left a half-written temporary file ]\n";
}

}  // namespace
}  // namespace cm
