// The tool shop in the level: any of the eight tools, dragons included, for
// coins. The tool bar opens it on a tool; the level stays paused while it
// shows. A purchase pays, saves, adds the pieces, selects the tool and
// closes the shop.
#pragma once

#include "core/game_entity.h"
#include "widgets/dialog.h"

namespace cm {

inline constexpr int kShopMaxAmount = 99;

// Coins for `amount` pieces of `tool`; nothing for a number that is no tool.
int update_toolshop_price(int tool, int amount);

class obj_shop : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_shop";
  // Its corner from the play field's left edge.
  static constexpr double kX = 183, kY = 165;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void set_tool(int tool);
  void step_tool(int by);
  void change_amount(int by);
  void buy();
  bool can_buy() const;

  int tool_id = 1;
  int amount = 0;
  int price = 0;
  rt::Handle var_close, var_minus, var_plus, var_buybtn, var_amount, var_tool, var_tool_prev, var_tool_next,
      var_prev, var_next;

 protected:
  void on_closing() override;
  void draw_content(rt::Painter& p, rt::Vec2 c) override;
};

// Every button of the shop acts through its shop.
class ShopButton : public DialogButton {
 protected:
  obj_shop* shop() const { return dialog<obj_shop>(); }
};

class obj_shop_close : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_close";
  void on_create() override { set_art("spr_lvlselect_cancel"); }

 protected:
  void on_click() override;
};

class obj_shop_minus : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_minus";
  void on_create() override { set_art("spr_shop_minus"); }

 protected:
  void on_click() override;
};

class obj_shop_plus : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_plus";
  void on_create() override { set_art("spr_shop_plus"); }

 protected:
  void on_click() override;
};

class obj_shop_prev : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_prev";
  void on_create() override { set_art("spr_shop_prev"); }

 protected:
  void on_click() override;
};

class obj_shop_next : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_next";
  void on_create() override { set_art("spr_shop_next"); }

 protected:
  void on_click() override;
};

// The price with its coin; disabled while the amount is 0 or the coins fall
// short, which the shop decides every frame.
class obj_shop_buybtn : public ShopButton {
 public:
  static constexpr const char* kName = "obj_shop_buybtn";
  void on_create() override { set_art("spr_shop_buybtn"); }
  void on_draw(rt::Painter& p) override;

 protected:
  bool enabled() const override;
  void on_click() override;
};

class obj_shop_amount : public GameEntity {
 public:
  static constexpr const char* kName = "obj_shop_amount";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  rt::Handle var_parent;
};

// The tool on offer (`offset` 0) and its neighbours in the cycle (-1, +1).
class ShopToolPicture : public GameEntity {
 public:
  void on_draw(rt::Painter& p) override;
  rt::Handle var_parent;
  int offset = 0;
};

class obj_shop_tool : public ShopToolPicture {
 public:
  static constexpr const char* kName = "obj_shop_tool";
};

class obj_shop_tool_prev : public ShopToolPicture {
 public:
  static constexpr const char* kName = "obj_shop_tool_prev";
};

class obj_shop_tool_next : public ShopToolPicture {
 public:
  static constexpr const char* kName = "obj_shop_tool_next";
};

// The tool before or after `tool` in the cycle 1..8.
int shop_cycle(int tool, int by);

void register_shop_kinds(rt::Kinds& k);

}  // namespace cm
