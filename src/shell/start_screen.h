// The start screen: background, logo and the Play button.
#pragma once

#include <vector>

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

// One picture the start background draws: art, frame, place, scale, opacity.
struct StartPiece {
  const rt::Art* art = nullptr;
  int frame = 0;
  double x = 0, y = 0, scale = 1, alpha = 1;
};

// Start background: the hall, as high as the screen and centred (the
// picture is wide enough for displays up to 2.25:1 and cut at the sides on
// narrower ones), with its torches flickering, embers rising, gold glinting
// and a sleeping dragon's "z"s drifting up. The two floor figures stand
// inside the screen on every display. The tutorial screen shows it too.
class obj_bg_gamestart : public GameEntity {
 public:
  static constexpr const char* kName = "obj_bg_gamestart";
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;

  // Everything drawn over the hall this frame, back to front; the first two
  // are the awake dragon and the hoard with its sleeper.
  std::vector<StartPiece> pieces() const;

 private:
  int tick_ = 0;  // frames since the screen opened
};

// The logo, shrunk to fit a screen narrower than itself.
class obj_logo : public GameEntity {
 public:
  static constexpr const char* kName = "obj_logo";
  void on_create() override;
};

class obj_startgame : public PushButton {
 public:
  static constexpr const char* kName = "obj_startgame";
  void on_create() override;
  void on_back() override;
  // A purchase begun in the shop may end here.
  void on_store_event(const rt::StoreEvent& ev) override;

 protected:
  void on_click() override;
  bool active() const override;  // hidden while the quit dialog is open
};

// Creates, in order, the start screen's entities.
void enter_gamestart(rt::World& w);

}  // namespace cm
