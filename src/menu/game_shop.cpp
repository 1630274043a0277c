/*
 * Runs the screen that sells lives for coins and coins for money. enter_igshop activates the store
 * and places both panels, which create their own parts. Buttons of the lives panel reach it
 * through their parent handle and call change() or buy(); the panel owns the amount and keeps the
 * price at amount times kLifePrice. In the coin panel a click starts a purchase, and while
 * iap_processing in the shared Globals is not 0 the clock shows in place of the offers and the
 * badge.
 */
#include "menu/game_shop.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "menu/level_start.h"
#include "menu/lives.h"
#include "menu/map_parts.h"
#include "persistence/save_file.h"
#include "store/iap.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

using namespace shop_layout;

constexpr rt::Color kInk = rt::Color::rgb(0x2A160C);
constexpr rt::Color kHeadingInk = rt::Color::rgb(0x5A0A10);
// A price the store has not confirmed yet is greyed; its own is black.
constexpr rt::Color kDefaultPrice = rt::Color::rgb(0x77706A);
constexpr rt::Color kStorePrice = rt::kBlack;

// Left edge of the play field in the units entities are placed in: the room offset divided by U.
double field_left(const Globals& g) { return g.room_xoffset / g.U; }

void draw_heading(rt::Painter& p, const Globals& g, double x, double y, int key) {
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x, y, g.text(key), 2, rt::kWhite, 1, kHeadingInk, 0.7);
}

}  // namespace

// --- Back ------------------------------------------------------------------------

void obj_igshop_backbtn::on_create() {
  set_art("spr_menu_back");
  depth = depth::hud;
  play_music(world(), Snd::menu_music, 1);
}

void obj_igshop_backbtn::on_click() {
  play_unmanaged_sound(world(), Snd::back);
  world().goto_screen(rm_menu);
}

// Leaves for the same screen as a click does, but without the click's sound.
void obj_igshop_backbtn::on_back() { world().goto_screen(rm_menu); }

// --- Lives for coins ----------------------------------------------------------------

void obj_igshop_buylive::describe(FieldList& f) const {
  f.add("var_amount", var_amount);
  f.add("var_price", var_price);
}

// How many lives still fit: with a maximum of five and 3 lives left it is 2. A count above the
// maximum gives 0, not a negative offer.
int obj_igshop_buylive::room() const { return std::max(0, kMaxLives - g().lives); }

void obj_igshop_buylive::on_create() {
  set_art("spr_igshop_panel");
  set_collidable(false);
  depth = depth::dialog;
  rt::World& w = world();
  // Lives due since the last count are credited before the offer is made.
  lives_now(w, g());
  // The offer opens at the largest amount that fits; the player steps down from there.
  var_amount = room();
  var_price = var_amount * kLifePrice;
  auto part = [&](auto* e) {
    // The parent handle is what panel() looks up later, so a part without it would do nothing when
    // clicked.
    e->parent = handle();
    return e->handle();
  };
  var_box = part(w.create<obj_igshop_buylive_box>(x(), y() + kHeartDy));
  var_minus = part(w.create<obj_igshop_buylive_minusbtn>(x() - kStepperDx, y() + kHeartDy));
  var_plus = part(w.create<obj_igshop_buylive_plusbtn>(x() + kStepperDx, y() + kHeartDy));
  var_heart = part(w.create<obj_igshop_buylive_heart>(x(), y() + kHeartDy));
  var_buy = part(w.create<obj_igshop_buylive_buybtn>(x(), y() + kBuyDy));
  // Run once by hand, after the buy button exists, so that the button has its right state from the
  // start.
  on_begin_step();
}

void obj_igshop_buylive::on_begin_step() {
  // A life that came back while the shop shows makes room for one less:
  // buying never takes the lives above five.
  if (var_amount > room()) {
    var_amount = room();
    var_price = var_amount * kLifePrice;
  }
  // Worked out anew each step, because coins, amount and price can all change while the shop
  // shows.
  if (auto* b = world().get<obj_igshop_buylive_buybtn>(var_buy)) b->var_disabled = can_buy() ? 0 : 1;
}

// An amount of 0 costs nothing and would pass the coin test, so it is refused separately.
bool obj_igshop_buylive::can_buy() const { return var_amount > 0 && g().status_coins >= var_price; }

void obj_igshop_buylive::change(int by) {
  const int to = var_amount + by;
  // A step out of range changes nothing and makes no sound: with room for 2 and 2 chosen, plus
  // asks for 3 and is ignored.
  if (to < 0 || to > room()) return;
  var_amount = to;
  var_price = var_amount * kLifePrice;
  play_sound(world(), Snd::stepper, 0);
}

void obj_igshop_buylive::buy() {
  rt::World& w = world();
  Globals& gl = g();
  // Tested here again, since the button's flag dates from the last begin step and lives or coins
  // may have changed after it.
  if (!can_buy()) return;
  gl.lives = std::min(kMaxLives, gl.lives + var_amount);
  gl.status_coins -= var_price;
  // Saved only after lives and coins have both changed, so the save never holds one half of the
  // trade.
  save_gamestate(w, gl);
  update_push_notification(w, gl);
  // With the amount at 0 a second click fails can_buy(). The begin step only lowers the amount, so
  // the player has to press plus to buy again.
  var_amount = 0;
  var_price = 0;
  // Disables the button now instead of at the next begin step.
  if (auto* b = w.get<obj_igshop_buylive_buybtn>(var_buy)) b->var_disabled = 1;
  play_sound(w, Snd::purchase, 0);
}

void obj_igshop_buylive::on_draw(rt::Painter& p) {
  draw_self(p);
  draw_heading(p, g(), x(), y() + kHeadingDy, txt::buy_lives);
}

// Null once the panel is gone, so callers test the result before using it.
obj_igshop_buylive* LivesPanelPart::panel() const { return world().get<obj_igshop_buylive>(parent); }

void obj_igshop_buylive_minusbtn::on_create() {
  set_art("spr_shop_minus");
  depth = depth::dialog_button;
}

void obj_igshop_buylive_minusbtn::on_click() {
  if (obj_igshop_buylive* s = panel()) s->change(-1);
}

void obj_igshop_buylive_plusbtn::on_create() {
  set_art("spr_shop_plus");
  depth = depth::dialog_button;
}

void obj_igshop_buylive_plusbtn::on_click() {
  if (obj_igshop_buylive* s = panel()) s->change(+1);
}

void obj_igshop_buylive_heart::on_create() {
  set_art("spr_igshop_heart");
  set_collidable(false);
  depth = depth::dialog_button;
}

void obj_igshop_buylive_heart::on_draw(rt::Painter& p) {
  draw_self(p);
  const obj_igshop_buylive* s = panel();
  if (!s) return;
  const TextStyle style(p, font_huge);
  draw_text_outline(p, x(), y() - 4, std::to_string(s->var_amount), 3, rt::kWhite, 1, kHeadingInk, 0.8);
}

void obj_igshop_buylive_buybtn::on_create() {
  set_art("spr_shop_buybtn");
  depth = depth::dialog_button;
}

void obj_igshop_buylive_buybtn::on_click() {
  if (obj_igshop_buylive* s = panel()) s->buy();
}

void obj_igshop_buylive_buybtn::on_draw(rt::Painter& p) {
  // Frame 1 is the pressed look and is left alone; otherwise the frame follows the state, 0 for
  // enabled and 2 for disabled.
  if (frame_index() != 1) set_frame(enabled() ? 0 : 2);
  draw_self(p);
  const obj_igshop_buylive* s = panel();
  if (!art() || !s) return;
  // The price moves with the pressed button picture.
  const double cy = y() + (frame_index() == 1 ? pressed_shift : 0);
  const double a = enabled() ? 1 : 0.6;
  draw_price_and_coin(p, x(), cy, std::to_string(s->var_price), a, kInk, world().art("spr_lvlselect_coin"));
}

void obj_igshop_buylive_box::on_create() {
  set_art("spr_igshop_buylive_box");
  set_collidable(false);
  // A lower depth is drawn later, so the box lies over the panel picture.
  depth = depth::dialog + -5;
}

// --- Coins for money ----------------------------------------------------------------

void obj_igshop_buycoins::on_create() {
  set_art("spr_igshop_panel");
  set_collidable(false);
  depth = depth::dialog;
  rt::World& w = world();
  // Rows count from 1 because the row number is also the index into iap_config and var_offers. Row
  // 1 sits at kOfferDy0, row 3 two pitches below it.
  for (int row = 1; row <= 3; ++row) {
    const double oy = y() + kOfferDy0 + (row - 1) * kOfferPitch;
    auto* offer = w.create<obj_igshop_buycoins_offer>(x(), oy);
    offer->var_index = row;
    auto* coin = w.create<obj_coin>(x() - 114, oy - 5);  // in the offer's hollow
    coin->for_offer(row);
    offer->var_coin = coin->handle();
    var_offers[row] = offer->handle();
  }
  // The badge belongs to the third offer: two pitches down, then 40 up and 166 to the right. The
  // clock takes the middle row.
  var_badge = w.create<obj_igshop_discount>(x() + 166, y() + kOfferDy0 + 2 * kOfferPitch - 40)->handle();
  var_clock = w.create<obj_igshop_clock>(x(), y() + kOfferDy0 + kOfferPitch)->handle();
}

void obj_igshop_buycoins::on_draw(rt::Painter& p) {
  draw_self(p);
  draw_heading(p, g(), x(), y() + kHeadingDy, txt::buy_coins);
}

// Store answers reach the purchase code through this panel.
void obj_igshop_buycoins::on_store_event(const rt::StoreEvent& ev) { process_iap(world(), ev); }

void obj_igshop_buycoins_offer::on_create() {
  set_art("spr_igshop_offer");
  depth = depth::dialog - 1;
}

// The exact opposite of obj_igshop_clock::shown(), so offers and clock are never both visible.
bool obj_igshop_buycoins_offer::active() const { return g().iap_processing == 0; }

const std::string& obj_igshop_buycoins_offer::price_text() const {
  // The clamp keeps a stray index on a real pack: 0 reads pack 1 and 7 reads pack 3.
  return g().iap_config[size_t(std::clamp(var_index, 1, 3))].price;
}

bool obj_igshop_buycoins_offer::price_from_store() const {
  return g().iap_config[size_t(std::clamp(var_index, 1, 3))].price_from_store == 1;
}

void obj_igshop_buycoins_offer::on_click() {
  rt::World& w = world();
  start_iap_purchase(w, g(), var_index);
  play_sound(w, Snd::tap, 0);
}

void obj_igshop_buycoins_offer::on_draw(rt::Painter& p) {
  if (!active()) return;
  draw_self(p);
  const CoinPack& pack = g().iap_config[size_t(std::clamp(var_index, 1, 3))];
  // While pressed, both lines of text move down by 3 with the button.
  const double sink = frame_index() == 1 ? 3 : 0;
  const double tx = x() + 40;
  {
    const TextStyle style(p, font_large);
    draw_text_outline(p, tx, y() - 17 + sink, std::to_string(pack.coins) + " X", 2, rt::Color::rgb(0xFFE08A), 1, kInk,
                      0.7);
  }
  const TextStyle style(p, font_medium);
  // The colour tells whether the store has supplied this price or it is still the default.
  draw_text_outline(p, tx, y() + 25 + sink, pack.price, 1, price_from_store() ? kStorePrice : kDefaultPrice, 1,
                    rt::kWhite, 0.35);
}

void obj_igshop_discount::on_create() {
  set_art("spr_igshop_discount");
  set_collidable(false);
  depth = depth::dialog_button - 5;
}

std::string obj_igshop_discount::text() const {
  // A discount of 20 gives "20%#" followed by the for_free text.
  return std::to_string(g().iap_config[size_t(std::clamp(var_index, 1, 3))].discount) + "%#" + g().text(txt::for_free);
}

void obj_igshop_discount::on_draw(rt::Painter& p) {
  const Globals& gl = g();
  // Hidden during a purchase, like the offers, and also when the pack has no discount to show.
  if (gl.iap_processing != 0 || gl.iap_config[size_t(std::clamp(var_index, 1, 3))].discount <= 0) return;
  rt::ArtDraw d;
  // The text below is turned by the same 30 degrees; change both together.
  d.angle = 30;
  p.draw_art(art(), 0, x(), y(), d);
  const TextStyle style(p, font_small);
  draw_text_outline_transformed(p, x(), y(), text(), 2, rt::kWhite, 1, rt::Color::rgb(0x5A0A10), 0.8, 0.8, 30);
}

void obj_igshop_clock::describe(FieldList& f) const {
  f.add("var_long", var_long);
  f.add("var_short", var_short);
}

void obj_igshop_clock::on_create() {
  set_art("spr_igshop_clock");
  set_collidable(false);
  depth = depth::dialog_button;
}

bool obj_igshop_clock::shown() const { return g().iap_processing != 0; }

void obj_igshop_clock::on_step() {
  // The hands stand still while hidden and go on from the same angles at the next purchase.
  if (!shown()) return;
  // Clockwise: the angles fall.
  var_long -= 20;
  // A sixtieth of the long hand's 20 degrees: the long hand goes round in 18 steps, the short one
  // in 1080.
  var_short -= 1.0 / 3.0;
  // Adding a full turn leaves the picture the same and keeps the angle from growing without end;
  // -360 becomes 0.
  if (var_long <= -360) var_long += 360;
  if (var_short <= -360) var_short += 360;
}

void obj_igshop_clock::on_draw(rt::Painter& p) {
  if (!shown()) return;
  draw_self(p);
  const rt::Art* hand = world().art("spr_igshop_clock_hand");
  // Without the hand picture the bare clock face stays.
  if (!hand) return;
  rt::ArtDraw d;
  d.angle = var_short;
  d.yscale = 0.75;
  p.draw_art(hand, 0, x(), y(), d);
  d.angle = var_long;
  // The same draw settings serve both hands, so the short hand's 0.75 has to be undone here.
  d.yscale = 1;
  p.draw_art(hand, 0, x(), y(), d);
  // Drawn last, to lie over both hands.
  if (const rt::Art* hub = world().art("spr_igshop_clock_hub")) p.draw_art(hub, 0, x(), y(), {});
}

// --- The screen ----------------------------------------------------------------------

void enter_igshop(rt::World& w) {
  // w.user must point to the Globals before this screen is entered.
  Globals& g = *static_cast<Globals*>(w.user);
  // Comes before the panels, whose offers and badge show what iap_config holds.
  activate_iap(w, g);
  // Added to the x of counters, back button and panels so they follow the play field; background
  // and frame stay at 0.
  const double ox = field_left(g);
  namespace m = map_layout;
  w.create<obj_menu_bg>(0, 0);
  w.create<obj_menu_frame>(0, 0);
  w.create<obj_menu_coins>(ox + m::kCoinsX, m::kCounterY);
  w.create<obj_igshop_backbtn>(ox + m::kBackX, m::kBackY);
  w.create<obj_menu_showlives>(ox + m::kLivesX, m::kCounterY);
  w.create<obj_igshop_buylive>(ox + kLivesX, kPanelY);
  w.create<obj_igshop_buycoins>(ox + kCoinsX, kPanelY);
  w.create<obj_menu_stars>(ox + m::kStarsX, m::kCounterY);
}

void register_game_shop_kinds(rt::Kinds& k) {
  k.add<obj_igshop_backbtn>();
  k.add<obj_igshop_buylive>();
  k.add<obj_igshop_buylive_minusbtn>();
  k.add<obj_igshop_buylive_plusbtn>();
  k.add<obj_igshop_buylive_heart>();
  k.add<obj_igshop_buylive_buybtn>();
  k.add<obj_igshop_buylive_box>();
  k.add<obj_igshop_buycoins>();
  k.add<obj_igshop_buycoins_offer>();
  k.add<obj_igshop_discount>();
  k.add<obj_igshop_clock>();
}

}  // namespace cm
