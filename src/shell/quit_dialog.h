// The quit dialog of the start screen, opened by the back key.
#pragma once

#include "core/game_entity.h"
#include "widgets/dialog.h"
#include "widgets/dim_overlay.h"

namespace cm {

class obj_quit_black : public DimOverlay {
 public:
  static constexpr const char* kName = "obj_quit_black";
};

// The panel with its two buttons; it closes at once, without a fade.
class obj_quit_confirm : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_quit_confirm";
  void on_create() override;

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 corner) override;
};

class obj_quit_confirm_yes : public DialogButton {
 public:
  static constexpr const char* kName = "obj_quit_confirm_yes";
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_quit_confirm_no : public DialogButton {
 public:
  static constexpr const char* kName = "obj_quit_confirm_no";
  void on_create() override;

 protected:
  void on_click() override;
};

bool quit_dialog_open(const rt::World& w);
void open_quit_dialog(rt::World& w);

}  // namespace cm
