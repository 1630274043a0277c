// The whole game in one process on the headless back end, for screen tests.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "runtime/headless/headless.h"
#include "runtime/sdl/sdl_art.h"
#include "shell/screens.h"

namespace cm::test {

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string t = (std::filesystem::temp_directory_path() / "cm-test-XXXXXX").string();
    path = mkdtemp(t.data());
  }
  ~TempDir() { std::filesystem::remove_all(path); }
};

class GameRun {
 public:
  // `stand_ins` registers a test's own kinds in place of the game's.
  explicit GameRun(rt::DisplayInfo display = {}, const std::function<void(rt::Kinds&)>& stand_ins = nullptr) {
    world.display = display;
    world.storage = rt::Storage(data.path.string());
    world.fixed_seed = 7;
    std::string error;
    loaded = world.arts().load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", rt::sdl_alpha_reader(), &error);
    screen = std::make_unique<rt::HeadlessScreen>(world);
    if (stand_ins) stand_ins(world.kinds());
    install_game(world, g, GameData{CINDERMOOR_TEST_ASSETS, nullptr});
    world.settle();
  }
  // Play-field units, as in tap scripts.
  void input(rt::InputEvent::Type t, double x = 0, double y = 0) {
    world.push_input({t, x + g.room_xoffset / g.U, y, {}});
  }
  void tap(double x, double y) {
    input(rt::InputEvent::Type::press, x, y);
    frame();
    input(rt::InputEvent::Type::release, x, y);
    frame();
  }
  void back() {
    input(rt::InputEvent::Type::back);
    frame();
  }
  void frame(bool draw = false) { screen->frame(draw); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  TempDir data;
  rt::World world;
  Globals g;
  std::unique_ptr<rt::HeadlessScreen> screen;
  bool loaded = false;
};

}  // namespace cm::test
