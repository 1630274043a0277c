// The game's screens by name.
#pragma once

#include <string>

namespace cm {

inline const std::string rm_entry = "rm_entry";          // start-up, never visible
inline const std::string rm_gamestart = "rm_gamestart";  // start screen
inline const std::string rm_menu = "rm_menu";            // level map
inline const std::string rm_tutorial = "rm_tutorial";    // before levels 1 to 10
inline const std::string rm_igshop = "rm_igshop";        // game shop
inline const std::string rm_lvl = "rm_lvl";              // a level

}  // namespace cm
