// The game shop (rm_igshop): lives for coins on the left, coin packs from the
// platform's store on the right, the map's counters along the top and the
// way back to the level map.
#pragma once

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

// Where the shop's pieces stand, in play-field units.
namespace shop_layout {
inline constexpr double kPanelY = 392;                 // panels' middles
inline constexpr double kLivesX = 290, kCoinsX = 734;  // panels' middles
inline constexpr double kHeadingDy = -206;             // the heading from the panel's middle
inline constexpr double kHeartDy = -28, kStepperDx = 128;
inline constexpr double kBuyDy = 150;
inline constexpr double kOfferDy0 = -90, kOfferPitch = 118;  // offer 1's middle, and the next
inline constexpr int kLifePrice = 3;                         // coins per life
}  // namespace shop_layout

class obj_igshop_backbtn : public PushButton {
 public:
  static constexpr const char* kName = "obj_igshop_backbtn";
  void on_create() override;
  void on_back() override;

 protected:
  void on_click() override;
};

// The lives panel: how many lives to buy and what they cost.
class obj_igshop_buylive : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_buylive";
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_begin_step() override;
  void on_draw(rt::Painter& p) override;

  // The lives that may still be bought: 5 - lives.
  int room() const;
  void change(int by);  // the steppers
  bool can_buy() const;
  void buy();

  int var_amount = 0;
  int var_price = 0;
  rt::Handle var_minus, var_plus, var_heart, var_buy, var_box;
};

// A part of the lives panel.
class LivesPanelPart : public PushButton {
 public:
  rt::Handle parent;

 protected:
  obj_igshop_buylive* panel() const;
  void on_click() override {}
};

class obj_igshop_buylive_minusbtn : public LivesPanelPart {
 public:
  static constexpr const char* kName = "obj_igshop_buylive_minusbtn";
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_igshop_buylive_plusbtn : public LivesPanelPart {
 public:
  static constexpr const char* kName = "obj_igshop_buylive_plusbtn";
  void on_create() override;

 protected:
  void on_click() override;
};

// The big heart with the lives chosen.
class obj_igshop_buylive_heart : public LivesPanelPart {
 public:
  static constexpr const char* kName = "obj_igshop_buylive_heart";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  void on_press() override {}
};

class obj_igshop_buylive_buybtn : public LivesPanelPart {
 public:
  static constexpr const char* kName = "obj_igshop_buylive_buybtn";
  void describe(FieldList& f) const override { f.add("var_disabled", var_disabled); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  int var_disabled = 1;

 protected:
  void on_click() override;
  bool enabled() const override { return var_disabled == 0; }
};

// The groove the heart and the steppers sit in.
class obj_igshop_buylive_box : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_buylive_box";
  void on_create() override;
  rt::Handle parent;
};

// The coins panel: the three packs, the discount badge, the clock while a
// purchase runs; it hands every store event on to the purchase processing.
class obj_igshop_buycoins : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_buycoins";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  void on_store_event(const rt::StoreEvent& ev) override;
  rt::Handle var_offers[4], var_badge, var_clock;
};

class obj_igshop_buycoins_offer : public PushButton {
 public:
  static constexpr const char* kName = "obj_igshop_buycoins_offer";
  void describe(FieldList& f) const override { f.add("var_index", var_index); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  // What the offer shows under its coins, and whether the store sent it.
  const std::string& price_text() const;
  bool price_from_store() const;
  int var_index = 1;
  rt::Handle var_coin;

 protected:
  void on_click() override;
  bool active() const override;  // hidden while a purchase is processing
};

class obj_igshop_discount : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_discount";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  std::string text() const;  // "10%#for free"
  int var_index = 3;
};

// Turns while a purchase is processing, in place of the offers.
class obj_igshop_clock : public GameEntity {
 public:
  static constexpr const char* kName = "obj_igshop_clock";
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  bool shown() const;
  double var_long = 0, var_short = -90;  // degrees, counter-clockwise positive
};

void enter_igshop(rt::World& w);
void register_game_shop_kinds(rt::Kinds& k);

}  // namespace cm
