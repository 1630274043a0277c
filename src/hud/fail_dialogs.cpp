#include "hud/fail_dialogs.h"

#include <algorithm>
#include <string>

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "hud/lost_life.h"
#include "hud/old_dragon.h"
#include "level/level_format.h"
#include "persistence/save_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// Both panels are centred over the middle of the level beside the HUD
// column, low enough for the old dragon at full size above them.
constexpr double kCentreX = 400;
constexpr double kTitleY = 62, kTextY = 116, kOfferY = 166;
// The thoughtful old dragon sits on the top edge near the right corner; his
// thoughtful head is drawn at full size only.
constexpr double kDragonY = -236;

// Out of time: 540 x 440.
constexpr double kNotimeW = 540, kNotimeTextW = 470, kNotimeY = 462;
constexpr double kPictureX = 56, kPictureY = 196, kBuyX = 206, kBuyY = 206;
constexpr double kNotimeButtonsY = 338;
// Out of dragons: 700 x 460, the tools on the left, the rebuy on the right.
constexpr double kOodTextW = 620, kOodY = 476;
constexpr double kTilesX = 78, kTilesY = 196, kRebuyX = 466, kRebuyY = 204;
constexpr double kOodButtonsY = 370;

constexpr double kLeaveW = 210;
// The price and its coin on a purchase button, from its centre.
constexpr double kPriceDx = -18, kCoinDx = 26;

const rt::Color kInk = rt::Color::rgb(0x4A2A14);
const rt::Color kTitleInk = rt::Color::rgb(0x2A160C);

double field_left(const Globals& g) { return g.room_xoffset / g.U; }

int saved_best(const Globals& g) {
  const int lvl = g.selected_lvl;
  return lvl >= 1 && lvl < int(g.status_stars.size()) ? g.status_stars[size_t(lvl)] : 0;
}

// Leaves the level for the map. The life went when the attempt started; the
// heart only shows it, and takes the game to the map when it has faded.
void leave_level(rt::World& w, Globals& g, bool restart, double heart_x, double heart_y) {
  if (restart) g.menu_autostart_lvl = g.selected_lvl;
  if (saved_best(g) < 3) {
    w.create<obj_lost_life>(heart_x, heart_y);
    play_sound(w, Snd::purchase, 0);
    return;
  }
  play_unmanaged_sound(w, Snd::button_click);
  w.goto_screen(rm_menu);
}

// The level's standard tool set, read again from its definition; the set of
// the running attempt may have been the booster's.
std::array<int, 9> standard_tools(rt::World& w, const Globals& g) {
  return level_settings(g.selected_lvl_markup, g.selected_lvl, w.kinds()).t_free;
}

}  // namespace

bool leaving_level(const rt::World& w) { return w.count<obj_lost_life>() > 0; }

void FailDialog::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("var_snd_fail", var_snd_fail.index);
  f.add("var_childrencount", int(var_children.size()));
}

void FailDialog::open_fail(const char* panel_art, double centre_y) {
  rt::World& w = world();
  set_pos(field_left(g()) + kCentreX, centre_y);
  open<obj_pausemenu_black>(panel_art);
  // No way back into the level but a purchase: the back key leaves as Exit.
  back_closes = false;
  pause_all_sounds(w);
  play_music(w, Snd::none, 0);
  var_snd_fail = play_sound(w, Snd::fail_jingle, 0);
}

void FailDialog::add_leave_buttons(double y) {
  const double w = art() ? art()->w : kNotimeW;
  const double gap = (w - 2 * kLeaveW) / 3;
  var_children.push_back(add_part<obj_pausemenu_exit>(gap, y)->handle());
  // The old dragon above the panel, his head a part of its own.
  const double dx = w - 236;
  var_children.push_back(add_part<obj_oldDragon_base>(dx, kDragonY, depth::dialog_button + 4)->handle());
  var_children.push_back(add_part<obj_oldDragon_head1>(dx + obj_oldDragon_base::kHeadDx,
                                                       kDragonY + obj_oldDragon_base::kHeadDy, depth::dialog_button + 3)
                             ->handle());
  var_children.push_back(add_part<obj_pausemenu_retry>(w - gap - kLeaveW, y)->handle());
}

void FailDialog::on_closing() {
  rt::World& w = world();
  var_snd_fail = stop_sound(w, var_snd_fail);
  resume_all_sounds(w);
  play_music(w, get_level_music(w), 1);
}

void FailDialog::on_destroy() {
  var_snd_fail = stop_sound(world(), var_snd_fail);
  DialogPanel::on_destroy();
}

void FailDialog::on_back() {
  rt::World& w = world();
  if (leaving_level(w)) return;
  for (rt::Handle h : var_children)
    if (auto* exit = w.get<obj_pausemenu_exit>(h)) {
      exit->leave();
      return;
    }
}

void FailDialog::draw_heading(rt::Painter& p, rt::Vec2 c, int text_key) const {
  const double cx = c.x + (art() ? art()->w / 2.0 : 0);
  const double width = (art() ? art()->w : kNotimeW) - 70;
  {
    const TextStyle style(p, font_huge);
    draw_fitted(p, cx, c.y + kTitleY, g().text(txt::oh_no), width, 3, rt::Color::rgb(0xFF8A5A), kTitleInk, 0.9);
  }
  const TextStyle style(p, font_medium);
  draw_fitted(p, cx, c.y + kTextY, g().text(text_key), width, 1, kInk, rt::kWhite, 0.2);
}

void obj_notime::on_create() {
  open_fail("spr_notime", kNotimeY);
  var_children.push_back(add_part<obj_notime_dragon>(kPictureX, kPictureY)->handle());
  var_buytime = add_part<obj_notime_buytime>(kBuyX, kBuyY)->handle();
  var_children.push_back(var_buytime);
  add_leave_buttons(kNotimeButtonsY);
}

void obj_notime::draw_content(rt::Painter& p, rt::Vec2 c) {
  draw_heading(p, c, txt::the_time_ran_out);
  const Globals& gl = g();
  const std::string offer = gl.text(txt::buy) + std::to_string(gl.lvl_settings.lvl_timeReBuy) +
                            gl.text(txt::additional_seconds_now);
  const TextStyle style(p, font_medium);
  draw_fitted(p, x(), c.y + kOfferY, offer, kNotimeTextW, 1, kInk, rt::kWhite, 0.2);
}

void obj_notime::bought() {
  Globals& gl = g();
  gl.maxstep += gl.stepspersec * gl.lvl_settings.lvl_timeReBuy;
  gl.outcome = Outcome::running;
  close();
  play_sound(world(), Snd::purchase, 0);
}

void obj_notime_dragon::on_create() {
  set_art("spr_notime_dragon");
  set_collidable(false);
}

void PriceButton::describe(FieldList& f) const {
  DialogButton::describe(f);
  f.add("var_locked", var_locked);
  f.add("price", price);
}

void PriceButton::take_price(const char* art_name, int coins) {
  set_art(art_name);
  price = coins;
  // Decided once: coins won later do not unlock it under the open dialog.
  var_locked = g().status_coins < price;
  if (var_locked) set_frame(2);
}

void PriceButton::on_press() {
  if (!leaving_level(world())) DialogButton::on_press();
}

void PriceButton::on_draw(rt::Painter& p) {
  PushButton::on_draw(p);
  if (!art()) return;
  const double cx = x() - art()->ox + art()->w / 2.0;
  const double cy = y() - art()->oy + art()->h / 2.0 + (frame_index() == 1 ? pressed_shift : 0);
  const double a = var_locked ? 0.55 : 1;
  {
    const TextStyle style(p, font_huge);
    draw_text_outline(p, cx + kPriceDx, cy, std::to_string(price), 3, rt::kWhite, a, kTitleInk, 0.6 * a);
  }
  if (const rt::Art* coin = world().art("spr_lvlselect_coin")) {
    rt::ArtDraw d;
    d.alpha = a;
    d.xscale = d.yscale = 1.2;
    p.draw_art(coin, 0, cx + kCoinDx, cy, d);
  }
}

// Paid for and saved before anything else, so a crash cannot give the
// purchase twice or lose the coins' change.
static bool pay(rt::World& w, Globals& g, int price) {
  if (g.status_coins < price) return false;
  g.status_coins -= price;
  save_gamestate(w, g);
  return true;
}

void obj_notime_buytime::on_click() {
  if (var_locked || leaving_level(world())) return;
  if (!pay(world(), g(), price)) return;
  if (auto* d = dialog<obj_notime>()) d->bought();
}

void obj_ood::on_create() {
  rt::World& w = world();
  Globals& gl = g();
  open_fail("spr_ood", kOodY);
  settings_tools = standard_tools(w, gl);
  // The clock has its extra seconds whether the player buys or not.
  gl.maxstep += gl.lvl_settings.lvl_timeReBuy * gl.stepspersec;
  add_leave_buttons(kOodButtonsY);
  var_rebuy = add_part<obj_ood_rebuy>(kRebuyX, kRebuyY)->handle();
  var_children.push_back(var_rebuy);
  int n = 0;
  for (int t = 1; t <= 8; ++t) {
    if (settings_tools[size_t(t)] <= 0) continue;
    auto* tile = add_part<obj_ood_tools>(kTilesX + (n % 4) * kTilePitchX, kTilesY + (n / 4) * kTilePitchY);
    tile->set_art("spr_tool" + std::to_string(t));
    tile->set_collidable(false);
    tile->set_scale(obj_ood_tools::kScale, obj_ood_tools::kScale);
    tile->var_amount = settings_tools[size_t(t)];
    var_toolobj.push_back(tile->handle());
    ++n;
  }
}

void obj_ood::draw_content(rt::Painter& p, rt::Vec2 c) {
  draw_heading(p, c, txt::you_are_out_of);
  const TextStyle style(p, font_medium);
  draw_fitted(p, x(), c.y + kOfferY, g().text(txt::buy_more_and_continue), kOodTextW, 1, kInk, rt::kWhite,
              0.2);
}

void obj_ood::bought() {
  Globals& gl = g();
  const std::array<int, 9> set = standard_tools(world(), gl);
  for (int t = 1; t <= 8; ++t) gl.tools[size_t(t)] += set[size_t(t)];
  gl.outcome = Outcome::running;
  close();
  play_sound(world(), Snd::purchase, 0);
}

void obj_ood_rebuy::on_click() {
  if (var_locked || leaving_level(world())) return;
  if (!pay(world(), g(), price)) return;
  if (auto* d = dialog<obj_ood>()) d->bought();
}

void obj_ood_tools::on_draw(rt::Painter& p) {
  draw_self(p);
  if (!art()) return;
  // The "+count" box at the tile's lower right.
  const double bx = x() + art()->w * kScale * 0.42, by = y() + art()->h * kScale * 0.92;
  if (const rt::Art* box = world().art("spr_ood_amountbox")) p.draw_art(box, 0, bx, by, rt::ArtDraw{});
  const TextStyle style(p, font_body);
  draw_text_outline(p, bx, by, "+" + std::to_string(var_amount), 1, rt::kWhite, 1, kTitleInk, 0.5);
}

void LeaveButton::on_create() {
  set_art("spr_pausemenu_button");
  caption = g().text(restart() ? txt::restart : txt::exit);
  caption_font = font_large;
}

void LeaveButton::on_draw(rt::Painter& p) {
  draw_self(p);
  if (!art()) return;
  const double cx = x() - art()->ox + art()->w / 2.0;
  const double cy = y() - art()->oy + art()->h / 2.0 + (frame_index() == 1 ? pressed_shift : 0);
  const TextStyle style(p, caption_font);
  const double w = p.text_size(caption, p.font).x, room = art()->w - 36;
  const double scale = w > room && w > 0 ? room / w : 1;
  draw_text_outline_transformed(p, cx, cy, caption, 2, rt::kWhite, 1, kTitleInk, 0.35, scale, 0);
}

void LeaveButton::on_press() {
  if (!leaving_level(world())) DialogButton::on_press();
}

void LeaveButton::leave() {
  rt::World& w = world();
  if (leaving_level(w) || !art()) return;
  const double centre = x() - art()->ox + art()->w / 2.0;
  leave_level(w, g(), restart(), centre - 10, y() - art()->oy + 20);
}

void open_fail_dialog(rt::World& w, Globals&, Outcome o) {
  if (o == Outcome::notime && w.count<obj_notime>() == 0) w.create<obj_notime>(0, 0);
  if (o == Outcome::ood && w.count<obj_ood>() == 0) w.create<obj_ood>(0, 0);
}

void register_fail_kinds(rt::Kinds& k) {
  k.add<obj_notime>();
  k.add<obj_notime_dragon>();
  k.add<obj_notime_buytime>();
  k.add<obj_ood>();
  k.add<obj_ood_rebuy>();
  k.add<obj_ood_tools>();
  k.add<obj_pausemenu_exit>();
  k.add<obj_pausemenu_retry>();
}

}  // namespace cm
