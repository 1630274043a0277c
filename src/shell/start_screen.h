// The start screen: background, logo and the Play button.
#pragma once

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

// Start background, stretched over the screen's width at 4:3, centred
// vertically. The tutorial screen shows it too.
class obj_bg_gamestart : public GameEntity {
 public:
  static constexpr const char* kName = "obj_bg_gamestart";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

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

 protected:
  void on_click() override;
  bool active() const override;  // hidden while the quit dialog is open
};

// Creates, in order, the start screen's entities.
void enter_gamestart(rt::World& w);

}  // namespace cm
