// Tool numbers, how an attempt ended and how a dragon dies: the words every
// level subsystem shares.
#pragma once

namespace cm {

// Tool numbers: index into `tools` and value of `activetool`.
enum Tool : int {
  tool_none = 0,
  tool_wand = 1,
  tool_wrench = 2,
  tool_shield = 3,
  tool_ice = 4,
  tool_box = 5,
  tool_pickaxe = 6,
  tool_jump = 7,
  tool_dragons = 8,  // no target: calls the next dragon; tools[8] counts dragons to come
};

// How an attempt at a level ended.
enum class Outcome {
  running,  // not decided yet
  win,      // enough dragons rescued
  notime,   // time ran out without a star
  ood,      // out of dragons without a star
};

// How a dragon dies (its var_dieani); each kind has its own dying animation.
enum DeathKind : int {
  death_none = 0,       // removed without dying: escaped or fallen out
  death_cut = 1,        // blades, swords, spears, spikes, demon doors, stuck
  death_explosion = 2,  // explosions
  death_ghost = 3,      // ghosts
  death_crushed = 4,    // drop weights
};

}  // namespace cm
