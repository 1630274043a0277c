// A level played in-process for trap tests: the real game with a fixture
// level, taps through the pointer as a player's, and the sounds heard.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../shell/game_harness.h"
#include "dragon/drake.h"
#include "hud/countdown.h"
#include "level/load_level.h"
#include "traps/trap.h"

namespace cm::test {

// Every tool plenty, 600 seconds, and one dragon to come that never does
// (no spawn point), so the level lasts while a test places its own.
inline const std::string kTrapHead =
    "! editor\r\n! 900 trap test\r\n600 100 1 2 3 0 30 2 3 9 9 9 9 9 9 9 9 9 9 9 9 9 9 1 1 1\r\n";

class TrapTest : public ::testing::Test {
 public:
  // Stand-in kinds a test needs, registered before the game's.
  virtual void stand_ins(rt::Kinds&) {}
  void SetUp() override { open(rt::DisplayInfo{}); }
  // The game again on another display.
  void open(const rt::DisplayInfo& display) {
    run = std::make_unique<GameRun>(display, [this](rt::Kinds& k) { stand_ins(k); });
    run->frame();
  }
  // Builds the level from its rows and plays through the start countdown:
  // the next frame runs game step 1.
  void play(const std::string& rows, int level = 900) {
    start_level_text(run->world, run->g, level, kTrapHead + rows);
    run->frame();
    for (int i = 0; i < 600 && g().pause; ++i) run->frame();
    ASSERT_FALSE(g().pause) << "the start countdown never ended";
    ASSERT_EQ(g().gamestep, 0);
    sounds();
  }
  double ox() const { return g().room_xoffset / g().U; }
  // Runs frames until the game step is `n` (its frame has run).
  void until_step(int n) {
    for (int guard = 0; g().gamestep < n && guard < 100000; ++guard) run->frame();
    ASSERT_EQ(g().gamestep, n) << "the clock stood still";
  }
  void step(int n = 1) { run->frames(n); }
  // A press and release at a play-field point with `tool` selected, in the
  // next frame (its game step is gamestep + 1).
  void tap(int tool, double x, double y) {
    g().activetool = tool;
    run->input(rt::InputEvent::Type::press, x, y);
    run->input(rt::InputEvent::Type::release, x, y);
    run->frame();
  }
  // Taps the entity's position.
  void tap(int tool, const rt::Entity* e) { tap(tool, e->x() - ox(), e->y()); }
  template <class T>
  T* first() const {
    return w().first<T>();
  }
  int count(const char* kind) const { return w().count(w().kinds().id(kind)); }
  // Roles of the sounds started since the last call.
  std::vector<std::string> sounds(rt::AudioOp::Kind kind = rt::AudioOp::Kind::play) {
    std::vector<std::string> out;
    auto& a = run->screen->audio();
    for (const auto& op : a.take_ops())
      if (op.kind == kind) out.push_back(a.sound_name(op.sound));
    return out;
  }
  static bool has(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  Globals& g() const { return run->g; }
  rt::World& w() const { return run->world; }
  std::unique_ptr<GameRun> run;
};

}  // namespace cm::test
