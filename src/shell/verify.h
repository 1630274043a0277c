// `cindermoor verify`: every level's proof replayed headless, as `sim --level
// N --seed 1 --taps lvlN.taps` plays it, and judged: a win with three stars.
// With no_taps it plays the levels untouched instead and judges that no
// level gives away its stars.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cm {

struct VerifyOptions {
  std::vector<int> levels;  // empty: every level from 1 to the highest there is
  std::string levels_dir;   // lvlN.txt files in place of the built-in levels
  std::string proofs_dir;   // lvlN.taps files; empty: LEVELS_DIR/solutions, or the built-in proofs
  bool no_taps = false;     // play without taps and check what that gives
  std::string assets_dir;   // art and fonts
};

// One line per level on out, what went wrong on err. Returns 0 when every
// level passed, 1 when one failed, 2 on a usage error.
int run_verify(const VerifyOptions& o, std::ostream& out, std::ostream& err);

// The proof of built-in level n (data/levels/solutions/lvlN.taps), compiled in.
std::optional<std::string_view> builtin_proof(int n);

// Levels below this number are lessons: without taps they may give stars,
// just not all three. From it on an untouched level gives none.
inline constexpr int kFirstPlainLevel = 11;

}  // namespace cm
