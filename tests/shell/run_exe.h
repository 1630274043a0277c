// Runs the game's executable as a program and collects what it printed.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "game_harness.h"

namespace cm::test {

struct ExeResult {
  int status = -1;
  std::string out, err;
};

// `args` go to the executable as they stand (shell quoting applies).
inline ExeResult run_exe(const std::string& args) {
  TempDir d;
  const std::string out = (d.path / "out").string(), err = (d.path / "err").string();
  const int raw = std::system((std::string(CINDERMOOR_EXE) + " " + args + " >" + out + " 2>" + err).c_str());
  auto slurp = [](const std::string& f) {
    std::ifstream in(f);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

inline bool has(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

inline std::string write_file(const TempDir& d, const std::string& name, const std::string& text) {
  const std::string p = (d.path / name).string();
  std::ofstream(p, std::ios::binary) << text;
  return p;
}

}  // namespace cm::test
