// Every token a level row may hold builds its entity, without a warning.
#include "trap_harness.h"

namespace cm {
namespace {

// Names 91 tokens: 69 spelled out here and 22 made by the numbered families below. A new level
// token must be added by hand, because nothing here reads the registered kinds.
std::vector<std::string> every_token() {
  std::vector<std::string> t = {
      "obj_wall", "obj_wall_slowdown", "obj_wall_speedup", "obj_wall_nofloor", "obj_wall_blackfillup", "obj_wall_h5",
      "obj_wall_v5", "obj_wall_brick", "obj_nwall", "obj_nwall_slowdown", "obj_nwall_speedup", "obj_nwall_nofloor",
      "obj_wall_breakable", "obj_vwall_breakable", "obj_blocktool", "obj_tube_top", "obj_tube_mid", "obj_tube_bot",
      "obj_exit", "obj_exit_right", "obj_noble_exit", "obj_noble_exit_right", "obj_spawn", "obj_spawn2",
      "obj_trap1_left", "obj_trap1_right", "obj_flamethrower_left", "obj_flamethrower_right", "obj_flamethrower_top",
      "obj_flamethrower_bottom", "obj_dropweight", "obj_evilstatue_base", "obj_explosivamphore", "obj_speertrap_left",
      "obj_speertrap_right", "obj_spike", "obj_ghost", "obj_demondoor_left", "obj_demondoor_right",
      "obj_trapdoor_base", "obj_trapdoor_base_open", "obj_elevator", "obj_plattform", "obj_portal_entrance",
      "obj_portal_exit", "obj_skeleton", "obj_skull", "obj_chain1", "obj_chain2", "obj_chain3", "obj_candle",
      "obj_torch", "obj_lantern", "obj_rat", "obj_water_dripping", "obj_firefly", "obj_amphora", "obj_ify1",
      "obj_ify2", "obj_plant1", "obj_plant2", "obj_plant3", "obj_rail_h", "obj_rail_v", "obj_statue1", "obj_statue2",
      "obj_statue3", "obj_window1_normal", "obj_window1_noble"};
  auto numbered = [&](const std::string& base, int n) {
    for (int i = 1; i <= n; ++i) t.push_back(base + std::to_string(i));
  };
  // Suffixes run from 1 to n, so this gives obj_cobweb1 to obj_cobweb4.
  numbered("obj_cobweb", 4);
  numbered("obj_wall_crackle", 6);
  numbered("obj_nwall_crackle", 4);
  numbered("obj_moos", 4);
  numbered("obj_painting", 4);
  return t;
}

class Tokens : public test::TrapTest {};

TEST_F(Tokens, EveryTokenBuildsWithoutAWarning) {
  std::vector<std::string> warnings;
  // Hooked up before play(), so that warnings raised while the rows are being built are collected
  // along with those of the 60 steps.
  w().warn = [&](const std::string& what) { warnings.push_back(what); };
  std::string rows;
  const auto tokens = every_token();
  // Eight columns by nine rows, then the grid starts over: token 10 stands at x 220, y 120, and
  // token 72 shares x 40, y 40 with token 0.
  for (size_t i = 0; i < tokens.size(); ++i)
    rows += tokens[i] + " " + std::to_string(40 + 90 * (i % 8)) + " " + std::to_string(40 + 80 * (i / 8 % 9)) + "\r\n";
  play(rows);
  step(60);
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  // Counted after the 60 steps, so entities created by other entities are included.
  const auto before = w().all().size();
  EXPECT_GT(before, tokens.size()) << "each row made its entity (and the spawners their traps)";
}

}  // namespace
}  // namespace cm
