// A level played in-process with real dragons, plus stand-ins for the kinds
// that later mechanisms bring (elevator, platform, spikes, blades, swords,
// portals), registered before the game's own kinds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../shell/game_harness.h"
#include "dragon/drake.h"
#include "dragon/drake_effects.h"
#include "dragon/drake_ties.h"
#include "dragon/terrain.h"
#include "level/load_level.h"

namespace cm::test {

// A 75 x 15 slab with its top left at the position.
struct Slab : LevelEntity {
  void on_create() override { set_shape_rect(rt::Rect{0, 0, 75, 15}); }
};

// Rises by `rise` units every unpaused step.
struct StandInElevator : Slab {
  static constexpr const char* kName = "obj_elevator";
  double rise = 0;
  void on_step() override {
    if (!g().pause) move_by(0, -rise);
  }
};

// Travels sideways at var_speed unless resting or blocked.
struct StandInPlatform : Slab, MovingFloor {
  static constexpr const char* kName = "obj_plattform";
  int var_cd = 0, var_blocked = 0, var_mdir = 1;
  double var_speed = 1.25;
  bool carrying() const override { return var_cd == 0 && var_blocked == 0; }
  double carry_speed() const override { return var_speed; }
  int carry_dir() const override { return var_mdir; }
  void on_step() override {
    if (!g().pause && var_cd == 0 && var_blocked == 0) move_by(var_mdir == 1 ? var_speed : -var_speed, 0);
  }
};

struct StandInSpike : Slab {
  static constexpr const char* kName = "obj_spike";
};

// A trap part: a tall rectangle centred on its position.
struct Part : GameEntity {
  void on_create() override { set_shape_rect(rt::Rect{-6, -40, 6, 0}); }
};
struct StandInBlade : Part {
  static constexpr const char* kName = "obj_trap1_blade";
};
struct StandInSword : Part {
  static constexpr const char* kName = "obj_evilstatue_sword";
};

struct StandInPortal : GameEntity, PortalEnd {
  int portal_id = 1;
  int var_force_dir = 0;
  int portal_pair() const override { return portal_id; }
  int forced_dir() const override { return var_force_dir; }
  void on_create() override { set_shape_rect(rt::Rect{-8, -30, 8, 0}); }
};
struct StandInPortalEntrance : StandInPortal {
  static constexpr const char* kName = "obj_portal_entrance";
};
struct StandInPortalExit : StandInPortal {
  static constexpr const char* kName = "obj_portal_exit";
};

// The lesson of level 7, so that level counts as a lesson level.
struct StandInLesson : GameEntity {
  static constexpr const char* kName = "obj_tutorial7";
};

inline void register_stand_ins(rt::Kinds& k) {
  // Each joins the groups its real kind will join.
  k.add_stand_in<StandInElevator>("", floor_groups(Floor::elevator));
  k.add_stand_in<StandInPlatform>("", floor_groups(Floor::platform));
  k.add_stand_in<StandInSpike>("", [] {
    auto g = floor_groups(Floor::spike);
    g.push_back(kTerrainCeiling);
    return g;
  }());
  k.add_stand_in<StandInBlade>("", {kDrakeKillingPart});
  k.add_stand_in<StandInSword>("", {kDrakeKillingPart});
  k.add_stand_in<StandInPortalEntrance>("", {kPortalEntrance});
  k.add_stand_in<StandInPortalExit>("", {kPortalExit});
  k.add_stand_in<StandInLesson>();
}

inline std::string fixture(const std::string& name) {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A level with every tool at hand and one dragon to come that never does (no
// spawn point), so the level lasts while tests place their own dragons.
inline const std::string kManualHead =
    "! editor\r\n! 900 dragon test\r\n600 100 1 2 3 0 30 2 3 9 9 0 0 9 9 9 9 9 9 9 9 9 9 1 1 1\r\n";

// A run of `n` pieces of one kind side by side.
inline std::string row_of(const std::string& token, double x, double y, int n, double pitch = 75) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += token + " " + std::to_string(int(x + i * pitch)) + " " + std::to_string(int(y)) + "\r\n";
  return s;
}

class DrakeTest : public ::testing::Test {
 public:
  void SetUp() override {
    run = std::make_unique<GameRun>(rt::DisplayInfo{}, register_stand_ins);
    run->frame();
  }
  // Builds the level and plays through the start countdown.
  void play(const std::string& text, int level = 900) {
    start_level_text(run->world, run->g, level, text);
    run->frame();
    for (int i = 0; i < 600 && g().pause; ++i) run->frame();
    ASSERT_FALSE(g().pause) << "the start countdown never ended";
    run->frame();  // the first step of play: tools may be used from here on
    sounds();      // forget the countdown's
  }
  double ox() const { return g().room_xoffset / g().U; }
  // A dragon with its feet at the play-field point, walking in `dir`.
  obj_drake* drake_at(double x, double y, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), y);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  rt::Vec2 at(const rt::Entity* e) const { return {e->x() - ox(), e->y()}; }
  void step(int n = 1) { run->frames(n); }
  // Applies a tool as a press on the dragon would; true when it was taken.
  bool use(obj_drake* d, int tool) {
    g().activetool = tool;
    g().tools[size_t(tool)] = std::max(g().tools[size_t(tool)], 1);
    const int before = g().tools[size_t(tool)];
    d->on_press();
    return g().tools[size_t(tool)] == before - 1;
  }
  // A tool that must be taken, then one step.
  void apply(obj_drake* d, int tool) {
    EXPECT_TRUE(use(d, tool)) << "tool " << tool;
    step();
  }
  template <class T>
  int count() const {
    return w().count<T>();
  }
  int count(const char* kind) const { return w().count(w().kinds().id(kind)); }
  // Roles of the sounds started since the last call.
  std::vector<std::string> sounds(rt::AudioOp::Kind kind = rt::AudioOp::Kind::play) {
    std::vector<std::string> out;
    auto& a = run->screen->audio();
    auto ops = a.take_ops();
    stops_.clear();
    for (const auto& op : ops) {
      if (op.kind == kind) out.push_back(a.sound_name(op.sound));
      if (op.kind == rt::AudioOp::Kind::stop) stops_.push_back(a.sound_name(a.sound_of_voice(op.voice)));
    }
    return out;
  }
  // Sounds stopped during the span the last sounds() call covered.
  const std::vector<std::string>& stopped() const { return stops_; }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }

  Globals& g() const { return run->g; }
  rt::World& w() const { return run->world; }
  std::unique_ptr<GameRun> run;
  std::vector<std::string> stops_;
};

}  // namespace cm::test
