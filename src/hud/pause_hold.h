// Pausing the level. The clock, the back key and a store event all open the
// pause through open_pause_menu; the opener sets `pause`. Until the full
// pause menu (Restart, Exit, sound and music switches) is part of the game,
// the pause is a title and a Continue button over the dim overlay.
#pragma once

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

class obj_pausehold : public GameEntity {
 public:
  static constexpr const char* kName = "obj_pausehold";
  void describe(FieldList& f) const override {
    f.add("var_blackbgobj", var_blackbgobj), f.add("var_continuebtn", var_continuebtn);
  }
  void on_create() override;
  void on_destroy() override;
  void on_back() override { close(); }
  void on_draw(rt::Painter& p) override;
  // The overlay fades out and clears `pause` when it is gone.
  void close();

  rt::Handle var_blackbgobj, var_continuebtn;
};

class obj_pausehold_continue : public PushButton {
 public:
  static constexpr const char* kName = "obj_pausehold_continue";
  void on_create() override;
  rt::Handle var_parentobj;

 protected:
  void on_click() override;
};

// Opens the pause over the level; the caller sets `pause`.
void open_pause_menu(rt::World& w);

void register_pause_kinds(rt::Kinds& k);

}  // namespace cm
