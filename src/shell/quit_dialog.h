// The quit dialog of the start screen, opened by the back key.
#pragma once

#include "core/game_entity.h"
#include "widgets/dim_overlay.h"
#include "widgets/push_button.h"

namespace cm {

class obj_quit_black : public DimOverlay {
 public:
  static constexpr const char* kName = "obj_quit_black";
};

// The panel; it owns the overlay and both buttons and closes them with itself.
class obj_quit_confirm : public GameEntity {
 public:
  static constexpr const char* kName = "obj_quit_confirm";
  void on_create() override;
  void on_destroy() override;
  void on_back() override;
  void on_draw(rt::Painter& p) override;

  rt::Handle var_black, var_yes, var_no;
};

class obj_quit_confirm_yes : public PushButton {
 public:
  static constexpr const char* kName = "obj_quit_confirm_yes";
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_quit_confirm_no : public PushButton {
 public:
  static constexpr const char* kName = "obj_quit_confirm_no";
  void on_create() override;

  rt::Handle var_parent;

 protected:
  void on_click() override;
};

bool quit_dialog_open(const rt::World& w);
void open_quit_dialog(rt::World& w);

}  // namespace cm
