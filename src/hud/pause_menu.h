// The pause menu. The clock, the back key and a store event all open it
// through open_pause_menu; the opener sets `pause`. Restart and Exit leave
// as the failure dialogs do; the sound and music switches are written to
// the settings file at once and take effect when the menu is left.
#pragma once

#include "core/game_entity.h"
#include "widgets/dialog.h"

namespace cm {

class obj_pausemenu : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_pausemenu";
  // Its corner from the play field's left edge.
  static constexpr double kX = 245, kY = 100;
  void describe(FieldList& f) const override;
  void on_create() override;
  // Closes as Continue does, without the click and applying only the music.
  void on_back() override;
  // The menu is left with Continue.
  void leave_with_continue();

  rt::Handle var_retrybtn, var_exitbtn, var_soundbtn, var_musicbtn, var_continuebtn;

 protected:
  void on_closing() override;
  void draw_content(rt::Painter& p, rt::Vec2 c) override;
};

class obj_pausemenu_continue : public DialogButton {
 public:
  static constexpr const char* kName = "obj_pausemenu_continue";
  void on_create() override;
  void on_press() override;

 protected:
  void on_click() override;
};

// A switch: frame 0 on, 1 pressed, 2 off. A release over it flips the
// setting and writes it, even while the "-1" heart rises.
class SettingSwitch : public GameEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_showimg", var_showimg); }
  void on_press() override { set_frame(1); }
  void on_leave() override { set_frame(var_showimg); }
  void on_global_release() override { set_frame(var_showimg); }
  void on_release() override;
  int var_showimg = 0;

 protected:
  void take_setting(const char* art_name, int& setting, const char* key);

 private:
  int* setting_ = nullptr;
  const char* key_ = nullptr;
};

class obj_pausemenu_sound : public SettingSwitch {
 public:
  static constexpr const char* kName = "obj_pausemenu_sound";
  void on_create() override;
};

class obj_pausemenu_music : public SettingSwitch {
 public:
  static constexpr const char* kName = "obj_pausemenu_music";
  void on_create() override;
};

// Opens the pause menu over the level; the caller sets `pause`.
void open_pause_menu(rt::World& w);

void register_pause_kinds(rt::Kinds& k);

}  // namespace cm
