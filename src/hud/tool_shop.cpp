/*
 * Sells tools for coins in a dialog over the paused level. open_tool_shop creates the shop and
 * then sets its tool; the buttons look the shop up and call its methods, which change the tool,
 * the amount and the price. The plate, the pictures and the Buy button read those values as they
 * draw, so they need no notice of a change. The price is stored, so whatever changes the tool or
 * the amount must work it out again.
 */
#include "hud/tool_shop.h"

#include <algorithm>
#include <string>

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "core/tools.h"
#include "hud/tool_bar.h"
#include "persistence/save_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// Places on the 434 x 440 panel, from its corner.
constexpr double kPanelW = 434, kMidX = kPanelW / 2;
constexpr double kTitleY = 52, kNameY = 104;
constexpr double kCloseX = kPanelW - 30, kCloseY = 30;
constexpr double kToolY = 130, kPreviewDx = 100, kPreviewY = 158, kArrowDx = 152, kArrowY = 176;
constexpr double kAmountY = 282, kStepperDx = 104;
constexpr double kBuyY = 372;
constexpr double kToolScale = 0.95, kPreviewScale = 0.5, kPreviewAlpha = 0.4;

const rt::Color kInk = rt::Color::rgb(0x4A2A14);
const rt::Color kTitleInk = rt::Color::rgb(0x2A160C);

double field_left(const Globals& g) { return g.room_xoffset / g.U; }

}  // namespace

// Three pieces cost 6 coins for tools 1 to 7 and 15 for dragons.
int update_toolshop_price(int tool, int amount) {
  if (tool >= 1 && tool <= 7) return 2 * amount;
  if (tool == tool_dragons) return 5 * amount;
  return 0;
}

// Counts from 0 inside, then adds 8 and takes the remainder again, because a C++ remainder can be
// negative. From tool 1 back by one: -1 % 8 = -1, plus 8 is 7, and the result is tool 8. From 8
// forward by one the result is 1.
int shop_cycle(int tool, int by) { return ((tool - 1 + by) % 8 + 8) % 8 + 1; }

void obj_shop::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("tool_id", tool_id);
  f.add("amount", amount);
  f.add("price", price);
}

void obj_shop::on_create() {
  rt::World& w = world();
  set_pos(field_left(g()) + kX, kY);
  // The shop sets the pause itself, unlike the pause menu, whose opener does it.
  g().pause = true;
  open<obj_pausemenu_black>("spr_shop");
  var_close = add_part<obj_shop_close>(kCloseX, kCloseY)->handle();
  var_minus = add_part<obj_shop_minus>(kMidX - kStepperDx, kAmountY)->handle();
  var_plus = add_part<obj_shop_plus>(kMidX + kStepperDx, kAmountY)->handle();
  var_buybtn = add_part<obj_shop_buybtn>(kMidX, kBuyY)->handle();
  auto* amount_plate = add_part<obj_shop_amount>(kMidX, kAmountY);
  amount_plate->var_parent = handle();
  var_amount = amount_plate->handle();
  // The three pictures have different types, hence the generic lambda. Each gets the shop's handle
  // and its distance from the tool on offer.
  auto picture = [&](auto* pic, int offset) {
    pic->var_parent = handle();
    pic->offset = offset;
    return pic->handle();
  };
  var_tool = picture(add_part<obj_shop_tool>(kMidX, kToolY), 0);
  var_tool_prev = picture(add_part<obj_shop_tool_prev>(kMidX - kPreviewDx, kPreviewY), -1);
  var_tool_next = picture(add_part<obj_shop_tool_next>(kMidX + kPreviewDx, kPreviewY), 1);
  var_prev = add_part<obj_shop_prev>(kMidX - kArrowDx, kArrowY)->handle();
  var_next = add_part<obj_shop_next>(kMidX + kArrowDx, kArrowY)->handle();
  // The level's sounds hold; the music goes on.
  pause_all_sounds(w);
}

void obj_shop::on_closing() { resume_all_sounds(world()); }

// The amount needs its own test: at 0 the price is 0 too, which an empty purse could pay. A price
// equal to the coins is accepted.
bool obj_shop::can_buy() const { return amount > 0 && price <= g().status_coins; }

void obj_shop::on_step() {
  // Frame 1 is the pressed look and is left alone, or this would wipe it out while the button is
  // held.
  if (auto* b = world().get(var_buybtn); b && b->frame_index() != 1) b->set_frame(can_buy() ? 0 : 2);
}

// Numbers outside 1 to 8 are pulled to the nearest end. The amount is kept, so going from tool 7
// to 8 with four pieces raises the price from 8 to 20.
void obj_shop::set_tool(int tool) {
  tool_id = std::clamp(tool, 1, 8);
  price = update_toolshop_price(tool_id, amount);
}

void obj_shop::step_tool(int by) {
  set_tool(shop_cycle(tool_id, by));
  play_sound(world(), Snd::arrow_click, 0);
}

// A step outside 0 to 99 is refused before anything changes, without a sound.
void obj_shop::change_amount(int by) {
  const int next = amount + by;
  if (next < 0 || next > kShopMaxAmount) return;
  amount = next;
  price = update_toolshop_price(tool_id, amount);
  play_sound(world(), Snd::stepper, 0);
}

// Checks again for itself, so the coins cannot go below zero whatever the button showed. The tool
// and the amount are used before close, and the world is fetched early so that nothing after close
// goes through the shop.
void obj_shop::buy() {
  if (!can_buy()) return;
  rt::World& w = world();
  Globals& gl = g();
  // Paid and saved first, so a crash cannot hand out the pieces unpaid.
  gl.status_coins -= price;
  save_gamestate(w, gl);
  gl.tools[size_t(tool_id)] += amount;
  gl.activetool = tool_id;
  close();
  play_sound(w, Snd::purchase, 0);
}

void obj_shop::draw_content(rt::Painter& p, rt::Vec2 c) {
  const Globals& gl = g();
  {
    // The inner block ends this style before the next one is made for the tool's name.
    const TextStyle style(p, font_huge);
    draw_fitted(p, c.x + kMidX, c.y + kTitleY, gl.text(txt::buy_tools), kPanelW - 200, 3, rt::Color::rgb(0xFFE08A),
                kTitleInk, 0.9);
  }
  const TextStyle style(p, font_large);
  // Tool names are texts 901 to 908, in tool order.
  draw_fitted(p, c.x + kMidX, c.y + kNameY, gl.text(900 + tool_id), kPanelW - 90, 1, kInk, rt::kWhite, 0.3);
}

void obj_shop_close::on_click() {
  if (obj_shop* s = shop()) {
    s->close();
    play_sound(world(), Snd::button_click, 0);
  }
}

void obj_shop_minus::on_click() {
  if (obj_shop* s = shop()) s->change_amount(-1);
}

void obj_shop_plus::on_click() {
  if (obj_shop* s = shop()) s->change_amount(1);
}

void obj_shop_prev::on_click() {
  if (obj_shop* s = shop()) s->step_tool(-1);
}

void obj_shop_next::on_click() {
  if (obj_shop* s = shop()) s->step_tool(1);
}

// Without a shop the button counts as disabled.
bool obj_shop_buybtn::enabled() const {
  const obj_shop* s = shop();
  return s && s->can_buy();
}

void obj_shop_buybtn::on_click() {
  if (obj_shop* s = shop()) s->buy();
}

void obj_shop_buybtn::on_draw(rt::Painter& p) {
  PushButton::on_draw(p);
  const obj_shop* s = shop();
  if (!art() || !s) return;
  // The art's origin is taken off first, so the price is centred on the picture wherever that
  // origin lies. The pressed shift moves it down with the button face.
  const double cx = x() - art()->ox + art()->w / 2.0;
  const double cy = y() - art()->oy + art()->h / 2.0 + (frame_index() == 1 ? pressed_shift : 0);
  const double a = enabled() ? 1 : 0.6;
  draw_price_and_coin(p, cx, cy, std::to_string(s->price), a, kTitleInk, world().art("spr_lvlselect_coin"));
}

void obj_shop_amount::on_create() {
  set_art("spr_shop_amount");
  set_collidable(false);
}

void obj_shop_amount::on_draw(rt::Painter& p) {
  draw_self(p);
  const auto* s = world().get<obj_shop>(var_parent);
  if (!s) return;
  const TextStyle style(p, font_huge);
  draw_text_outline(p, x(), y(), std::to_string(s->amount), 2, rt::kWhite, 1, kTitleInk, 0.6);
}

// The tool is worked out at each draw, so the pictures follow the arrows: with tool 8 on offer,
// the neighbours are 7 and 1. Frame 0 is the normal face in the tool bar, so a tool without pieces
// does not look empty here.
void ShopToolPicture::on_draw(rt::Painter& p) {
  const auto* s = world().get<obj_shop>(var_parent);
  if (!s) return;
  const rt::Art* a = world().art("spr_tool" + std::to_string(shop_cycle(s->tool_id, offset)));
  rt::ArtDraw d;
  const double scale = offset == 0 ? kToolScale : kPreviewScale;
  d.xscale = d.yscale = scale;
  d.alpha = offset == 0 ? 1 : kPreviewAlpha;
  p.draw_art(a, 0, x(), y(), d);
}

// A second call while a shop is open changes nothing, not even the tool on offer.
void open_tool_shop(rt::World& w, int tool) {
  if (tool_shop_open(w)) return;
  w.create<obj_shop>(0, 0)->set_tool(tool);
}

bool tool_shop_open(const rt::World& w) { return w.count<obj_shop>() > 0; }

void register_shop_kinds(rt::Kinds& k) {
  k.add<obj_shop>();
  k.add<obj_shop_close>();
  k.add<obj_shop_minus>();
  k.add<obj_shop_plus>();
  k.add<obj_shop_prev>();
  k.add<obj_shop_next>();
  k.add<obj_shop_buybtn>();
  k.add<obj_shop_amount>();
  k.add<obj_shop_tool>();
  k.add<obj_shop_tool_prev>();
  k.add<obj_shop_tool_next>();
}

}  // namespace cm
