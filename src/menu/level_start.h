// The level start dialog over the level map: the level's title and best
// stars, the tools it gives with and without its booster, Play, and the
// booster bought for coins. Before it shows anything it sends a player
// without lives to the game shop and one without the stars a gate level
// needs to the not-enough-stars dialog.
#pragma once

#include <array>

#include "core/game_entity.h"
#include "widgets/dialog.h"
#include "widgets/dim_overlay.h"

namespace cm {

// The overlay of the map's dialogs: while one exists a dialog counts as open.
class obj_lvlselect_blackbg : public DimOverlay {
 public:
  static constexpr const char* kName = "obj_lvlselect_blackbg";
};

class obj_lvlselect : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_lvlselect";
  static constexpr double kEntryPitchX = 102, kEntryPitchY = 88;
  void describe(FieldList& f) const override;
  void on_create() override;

  int var_status = 0;
  bool var_cleanup = false;
  std::array<rt::Handle, 9> var_toolobjs{};  // [1..8]

  // After the booster was bought: every entry shows its booster count alone.
  void show_booster_bought();

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 corner) override;
  void on_closing() override;
};

class obj_startlvl : public DialogButton {
 public:
  static constexpr const char* kName = "obj_startlvl";
  void on_create() override;

 protected:
  void on_click() override;

 private:
  bool started_ = false;
};

class obj_lvlselect_cancel : public DialogButton {
 public:
  static constexpr const char* kName = "obj_lvlselect_cancel";
  void on_create() override;

 protected:
  void on_click() override;
};

// Frames 0 normal, 1 pressed, 3 bought; inert once bought.
class obj_buypremium : public DialogButton {
 public:
  static constexpr const char* kName = "obj_buypremium";
  // On its face: the price, then the coin, from its top left.
  static constexpr double kPriceDx = 116, kPriceDy = 0, kCoinDx = 160, kCoinDy = 43;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_release() override;
  void on_draw(rt::Painter& p) override;

  bool var_unlocked = false;
  bool enough_coins = false;
  rt::Handle var_coinobj;

 protected:
  void on_click() override;
};

// A coin: on the booster button, or (`var_for_buy` 1) the heap of a coin
// pack in the game shop, hidden while a purchase is processing.
class obj_coin : public GameEntity {
 public:
  static constexpr const char* kName = "obj_coin";
  void describe(FieldList& f) const override { f.add("var_for_buy", var_for_buy); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  // The heap of the pack in row 1..3.
  void for_offer(int row);
  int var_for_buy = 0;
};

// Frame 0 empty, 1 earned.
class obj_lvlselect_star : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlselect_star";
  void on_create() override;
};

// One tool: its picture and the boxes with its free and booster counts.
class obj_lvlselect_tools : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlselect_tools";
  static constexpr double kScale = 0.6;
  static constexpr double kBoxDx = 21, kBoxDy = 70;
  void describe(FieldList& f) const override;
  void on_destroy() override;
  void on_begin_step() override;
  void on_draw(rt::Painter& p) override;
  // Right after creation: the tool and its counts; places the parts.
  void set_tool(int tool, int free, int premium, bool has_booster, bool bought);
  // The booster was bought: the booster count alone, in the middle.
  void show_bought();

  int tool_id = 0;
  int var_free = 0, var_premium = 0;
  rt::Handle var_freebox, var_arrow, var_prembox;
};

class CountBox : public GameEntity {
 public:
  void describe(FieldList& f) const override { f.add("amount", amount); }
  void on_draw(rt::Painter& p) override;
  int amount = 0;
};

class obj_lvlselect_freebox : public CountBox {
 public:
  static constexpr const char* kName = "obj_lvlselect_freebox";
  void on_create() override;
};

class obj_lvlselect_prembox : public CountBox {
 public:
  static constexpr const char* kName = "obj_lvlselect_prembox";
  void on_create() override;
};

class obj_lvlselect_arrow : public GameEntity {
 public:
  static constexpr const char* kName = "obj_lvlselect_arrow";
  void on_create() override;
};

// True while a dialog of the map is open (its overlay exists, fading included).
bool menu_dialog_open(const rt::World& w);

// Opens the start dialog of `selected_lvl` (whose text load_level found).
void open_level_start(rt::World& w, Globals& g);

// Buys the booster of `selected_lvl` for its price: false, and nothing
// changes, when the coins do not cover it or it is bought already.
bool buy_booster(rt::World& w, Globals& g);

}  // namespace cm
