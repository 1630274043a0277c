// Where level definitions come from: built in, or a designer's folder.
#pragma once

#include <map>
#include <string>

namespace cm {

struct LevelSet {
  std::string dir;                   // empty: the built-in levels
  std::map<int, std::string> texts;  // level number -> definition, checked
};

}  // namespace cm
