// The dialogs of a failed attempt: out of time and out of dragons. Each
// offers one purchase that lets the attempt go on (seconds, or the level's
// tool set again) and the two ways out, Exit and Restart, which the pause
// menu shares.
#pragma once

#include <array>
#include <vector>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/dialog.h"

namespace cm {

inline constexpr int kTimeRebuyPrice = 3;

// Both failure dialogs: the jingle, the hushed level, and what closing
// after a purchase brings back.
class FailDialog : public DialogPanel {
 public:
  void describe(FieldList& f) const override;
  void on_destroy() override;
  // The back key leaves as Exit does.
  void on_back() override;
  SoundHandle var_snd_fail;

 protected:
  void open_fail(const char* panel_art, double centre_y);
  void add_leave_buttons(double y);
  void on_closing() override;
  void draw_heading(rt::Painter& p, rt::Vec2 c, int text_key) const;
  std::vector<rt::Handle> var_children;
};

class obj_notime : public FailDialog {
 public:
  static constexpr const char* kName = "obj_notime";
  void on_create() override;
  // Paid for: the attempt goes on.
  void bought();
  rt::Handle var_buytime;

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 c) override;
};

class obj_notime_dragon : public GameEntity {
 public:
  static constexpr const char* kName = "obj_notime_dragon";
  void on_create() override;
};

// A purchase button: locked once, when created, if the coins fall short.
class PriceButton : public DialogButton {
 public:
  void describe(FieldList& f) const override;
  void on_draw(rt::Painter& p) override;
  int price = 0;
  bool var_locked = false;

 protected:
  void take_price(const char* art_name, int coins);
  bool enabled() const override { return !var_locked; }
  void on_press() override;
};

class obj_notime_buytime : public PriceButton {
 public:
  static constexpr const char* kName = "obj_notime_buytime";
  void on_create() override { take_price("spr_notime_buytime", kTimeRebuyPrice); }

 protected:
  void on_click() override;
};

class obj_ood : public FailDialog {
 public:
  static constexpr const char* kName = "obj_ood";
  static constexpr double kTilePitchX = 102, kTilePitchY = 88;
  void on_create() override;
  void bought();
  std::array<int, 9> settings_tools{};  // the level's standard set, 1..8
  rt::Handle var_rebuy;
  std::vector<rt::Handle> var_toolobj;

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 c) override;
};

class obj_ood_rebuy : public PriceButton {
 public:
  static constexpr const char* kName = "obj_ood_rebuy";
  void on_create() override { take_price("spr_ood_rebuy", g().lvl_settings.lvl_rebuyprice); }

 protected:
  void on_click() override;
};

// A tool of the set on offer, at 0.6 of the tool bar's size, with "+count".
class obj_ood_tools : public GameEntity {
 public:
  static constexpr const char* kName = "obj_ood_tools";
  static constexpr double kScale = 0.6;
  void describe(FieldList& f) const override { f.add("var_amount", var_amount); }
  void on_draw(rt::Painter& p) override;
  int var_amount = 0;
};

// Exit and Restart: both go to the level map, through the "-1" heart when
// the level is below three stars; Restart asks the map for the same level.
class LeaveButton : public DialogButton {
 public:
  void on_create() override;
  void on_press() override;
  // The caption shrinks to the button where a language runs longer.
  void on_draw(rt::Painter& p) override;
  // What a release over it does; ignored while the heart rises.
  void leave();

 protected:
  void on_click() override { leave(); }
  virtual bool restart() const = 0;
};

class obj_pausemenu_exit : public LeaveButton {
 public:
  static constexpr const char* kName = "obj_pausemenu_exit";

 protected:
  bool restart() const override { return false; }
};

class obj_pausemenu_retry : public LeaveButton {
 public:
  static constexpr const char* kName = "obj_pausemenu_retry";

 protected:
  bool restart() const override { return true; }
};

// True while the "-1" heart rises: the buttons that leave or go on wait.
bool leaving_level(const rt::World& w);
// The out-of-time and out-of-dragons outcomes open their dialogs.
void open_fail_dialog(rt::World& w, Globals& g, Outcome o);

void register_fail_kinds(rt::Kinds& k);

}  // namespace cm
