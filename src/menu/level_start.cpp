/*
 * Builds the dialog between picking a level on the map and playing it. obj_lvlselect::on_create
 * makes the entry checks and stores the level's settings in Globals, where the Play button, the
 * booster button and buy_booster read them, so it has to run before they are used. The tool
 * entries and the booster button create further objects of their own and destroy them through the
 * handles they keep. A purchase goes from obj_buypremium through buy_booster, which changes the
 * coins and saves, back to the panel and on to its tool entries.
 */
#include "menu/level_start.h"

#include <algorithm>

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "hud/old_dragon.h"
#include "level/level_clock.h"
#include "level/level_format.h"
#include "menu/lives.h"
#include "menu/not_enough_stars.h"
#include "persistence/save_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// Places on the panel, from its corner.
constexpr double kHeadingY = 50, kTitleY = 100, kStarsY = 160, kStarPitch = 66;
constexpr double kToolsY = 214, kEntriesY = 236;
// Play sits at kPlayX when the booster button is beside it, and at kPlayAloneX when the level has
// no booster.
constexpr double kButtonsY = 424, kBoosterX = 72, kPlayX = 318, kPlayAloneX = 190;
constexpr double kCancelX = 566, kCancelY = 34;
constexpr double kDragonX = 556, kDragonY = 168;

const rt::Color kInk = rt::Color::rgb(0x4A2A14);
const rt::Color kDeepInk = rt::Color::rgb(0x2A160C);

// Guards every index into status_booster here: a level outside 1..kSavedLevels can still be shown,
// but counts as not bought and cannot be bought.
bool saved_level(int lvl) { return lvl >= 1 && lvl <= kSavedLevels; }

}  // namespace

bool menu_dialog_open(const rt::World& w) { return w.count<obj_lvlselect_blackbg>() > 0; }

// Only creates the panel in the middle of the room; the checks that may turn the player away run
// in its on_create.
void open_level_start(rt::World& w, Globals&) { w.create<obj_lvlselect>(w.room_w() / 2, w.room_h() / 2); }

bool buy_booster(rt::World& w, Globals& g) {
  const int lvl = g.selected_lvl, price = g.lvl_settings.t_coin_price;
  // saved_level comes first, so the array is not indexed out of range. A price of 0 means the
  // level has no booster. Having exactly the price is enough: 30 coins at a price of 30 leave 0.
  if (!saved_level(lvl) || price <= 0 || g.status_booster[size_t(lvl)] == 1 || g.status_coins < price) return false;
  g.status_coins -= price;
  g.status_booster[size_t(lvl)] = 1;
  // Saved after both changes, so the file cannot hold the coins spent without the booster, or the
  // reverse.
  save_gamestate(w, g);
  return true;
}

void obj_lvlselect::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("var_status", var_status);
  f.add("var_cleanup", var_cleanup);
  // Slot 0 stays unused, because the array is indexed by the tool's own number.
  for (int i = 1; i <= 8; ++i) f.add(("var_toolobjs" + std::to_string(i)).c_str(), var_toolobjs[size_t(i)]);
}

void obj_lvlselect::on_create() {
  rt::World& w = world();
  Globals& gl = g();
  // Lives that came back since the map last counted them are credited first.
  if (lives_now(w, gl) < 1) {
    w.goto_screen(rm_igshop);
    destroy();
    return;
  }
  const int lvl = gl.selected_lvl;
  var_status = get_lvl_status(gl, lvl);
  // Stored in Globals before the star check, since that check needs lvl_needstars and the buttons
  // created below read the price and the tutorial from there.
  gl.lvl_settings = level_settings(gl.selected_lvl_markup, lvl, w.kinds());
  const LevelSettings& s = gl.lvl_settings;
  if (s.lvl_needstars > gl.status_totalstars) {
    w.create<obj_notenoughstars>(w.room_w() / 2, obj_notenoughstars::kTop);
    destroy();
    return;
  }

  var_cleanup = true;
  open<obj_lvlselect_blackbg>("spr_lvlselect");
  add_part<obj_lvlselect_cancel>(kCancelX, kCancelY);
  const bool booster = s.t_coin_price != 0;
  add_part<obj_startlvl>(booster ? kPlayX : kPlayAloneX, kButtonsY);
  // Half the panel's width, measured from its corner like the other part positions; 0 when there
  // is no picture to measure.
  const double mid = art() ? art()->w / 2.0 : 0;
  // The stars stand at mid - 66, mid and mid + 66. A status of 2 gives them frames 1, 1 and 0.
  for (int k = 1; k <= 3; ++k)
    add_part<obj_lvlselect_star>(mid + (k - 2) * kStarPitch, kStarsY, depth::dialog - 2)
        ->set_frame(var_status >= k ? 1 : 0);
  add_part<obj_oldDragon_base>(kDragonX, kDragonY, depth::dialog_button + 4);
  if (booster) add_part<obj_buypremium>(kBoosterX, kButtonsY);
  const double hx = kDragonX + obj_oldDragon_base::kHeadDx, hy = kDragonY + obj_oldDragon_base::kHeadDy;
  if (var_status >= 1)
    add_part<obj_oldDragon_head2>(hx, hy, depth::dialog_button + 3);
  else
    add_part<obj_oldDragon_head1>(hx, hy, depth::dialog_button + 3);

  // Rows of four, each row centred on the panel.
  std::vector<int> shown;
  // A tool is listed when either count is above zero, so one that comes only with the booster is
  // shown too.
  for (int i = 1; i <= 8; ++i)
    if (s.t_free[size_t(i)] > 0 || s.t_coin[size_t(i)] > 0) shown.push_back(i);
  const bool bought = saved_level(lvl) && gl.status_booster[size_t(lvl)] == 1;
  for (size_t n = 0; n < shown.size(); ++n) {
    const int row = int(n / 4), col = int(n % 4);
    // With six tools the first row holds 4 and starts at mid - 1.5 * 102 = mid - 153; the second
    // holds 6 - 4 = 2, at mid - 51 and mid + 51.
    const int in_row = int(std::min<size_t>(4, shown.size() - size_t(row) * 4));
    const double dx = mid + (col - (in_row - 1) / 2.0) * kEntryPitchX;
    const int tool = shown[n];
    auto* entry = add_part<obj_lvlselect_tools>(dx, kEntriesY + row * kEntryPitchY, depth::dialog - 2);
    entry->set_tool(tool, s.t_free[size_t(tool)], s.t_coin[size_t(tool)], booster, bought);
    // Filed under the tool's number, not its place in the row, so the slots of tools that are not
    // shown keep an empty handle.
    var_toolobjs[size_t(tool)] = entry->handle();
  }

  // A negative status closes the dialog again once its parts exist, and the dialog music is not
  // started.
  if (var_status < 0) {
    close();
    return;
  }
  play_music(w, Snd::dialog_music, 0);
}

// Goes through all eight slots; the lookup gives null for those without an entry, and they are
// skipped.
void obj_lvlselect::show_booster_bought() {
  for (int i = 1; i <= 8; ++i)
    if (auto* e = world().get<obj_lvlselect_tools>(var_toolobjs[size_t(i)])) e->show_bought();
}

// Hands the map its music back after the dialog music that on_create started.
void obj_lvlselect::on_closing() { play_music(world(), Snd::menu_music, 1); }

void obj_lvlselect::draw_content(rt::Painter& p, rt::Vec2 c) {
  const Globals& gl = g();
  const int lvl = gl.selected_lvl;
  // The titles lie in a run of text keys, so level 3 has the key level_title + 3.
  const std::string& title = gl.text(txt::level_title + lvl);
  // A title of two lines takes more room: the heading moves up a little.
  const bool two_lines = std::count(title.begin(), title.end(), '#') == 1;
  const double cx = x();
  {
    const TextStyle style(p, font_large);
    draw_fitted(p, cx, c.y + kHeadingY - (two_lines ? 6 : 0), gl.text(txt::level) + std::to_string(lvl), 270, 2,
                rt::Color::rgb(0xFFE27A), kDeepInk, 0.9);
  }
  {
    // Two lines take the smaller caption font, set below the banner so
    // neither reaches into it nor onto the stars.
    const TextStyle style(p, two_lines ? font_small : font_medium);
    draw_fitted(p, cx, c.y + kTitleY + (two_lines ? 5 : 0), title, 500, 1, kInk, rt::kWhite, 0.2);
  }
  const TextStyle style(p, font_medium);
  draw_text_outline(p, cx, c.y + kToolsY, gl.text(txt::tools), 1, kInk, 1, rt::kWhite, 0.2);
}

void obj_startlvl::on_create() {
  set_art("spr_startlvl");
  caption = g().text(txt::play);
}

void obj_startlvl::on_click() {
  // Ignores further clicks while the screen is changing, so one dialog cannot start its level
  // twice.
  if (started_) return;
  started_ = true;
  play_unmanaged_sound(world(), Snd::tap);
  // A lesson level shows its lesson first; the tutorial screen starts it.
  if (!g().lvl_settings.lvl_tutorial.empty())
    world().goto_screen(rm_tutorial);
  else
    start_lvl(world(), g());
}

void obj_lvlselect_cancel::on_create() { set_art("spr_lvlselect_cancel"); }

void obj_lvlselect_cancel::on_click() {
  play_sound(world(), Snd::back, 0);
  close_dialog();
}

void obj_buypremium::describe(FieldList& f) const {
  DialogButton::describe(f);
  f.add("var_unlocked", var_unlocked);
  f.add("enough_coins", enough_coins);
  f.add("var_coinobj", var_coinobj);
}

void obj_buypremium::on_create() {
  set_art("spr_buypremium");
  const Globals& gl = g();
  const int lvl = gl.selected_lvl;
  var_unlocked = saved_level(lvl) && gl.status_booster[size_t(lvl)] == 1;
  // Taken once when the dialog opens; buy_booster checks the current coins again at the click.
  enough_coins = gl.status_coins >= gl.lvl_settings.t_coin_price;
  if (!var_unlocked) {
    // The coin is an object of its own, not part of the button's picture, so it has to be removed
    // separately after a purchase and in on_destroy.
    auto* coin = world().create<obj_coin>(x() + kCoinDx, y() + kCoinDy);
    coin->depth = depth::dialog_button - 2;
    var_coinobj = coin->handle();
  }
  caption_font = font_large;
}

void obj_buypremium::on_destroy() { world().destroy(var_coinobj); }

// Once the booster is bought, press and release no longer reach DialogButton, which keeps the
// button inert.
void obj_buypremium::on_press() {
  if (!var_unlocked) DialogButton::on_press();
}

void obj_buypremium::on_release() {
  if (!var_unlocked) DialogButton::on_release();
}

void obj_buypremium::on_draw(rt::Painter& p) {
  if (var_unlocked) {
    set_frame(3);
    draw_self(p);
    return;
  }
  draw_self(p);
  // The price, left of the coin.
  if (!art()) return;
  // The price moves down with the pressed face, so it stays in place on it.
  const double sink = frame_index() == 1 ? pressed_shift : 0;
  const TextStyle style(p, font_large);
  draw_text_outline(p, x() + kPriceDx, y() + art()->h / 2.0 + sink + kPriceDy,
                    std::to_string(g().lvl_settings.t_coin_price), 2, rt::kWhite, 1, rt::Color::rgb(0x2A160C), 0.5);
}

void obj_buypremium::on_click() {
  rt::World& w = world();
  Globals& gl = g();
  play_unmanaged_sound(w, Snd::purchase);
  // Too few coins, or a purchase that buy_booster refuses, leads to the game shop with nothing
  // spent.
  if (!enough_coins || !buy_booster(w, gl)) {
    w.goto_screen(rm_igshop);
    return;
  }
  var_unlocked = true;
  world().destroy(var_coinobj);
  if (auto* d = dialog<obj_lvlselect>()) d->show_booster_bought();
}

void obj_coin::on_create() {
  set_art("spr_lvlselect_coin");
  set_collidable(false);
}

// Call it after creation, because on_create sets the booster coin's picture, which this replaces.
// Rows 1 to 3 become frames 0 to 2.
void obj_coin::for_offer(int row) {
  var_for_buy = 1;
  set_art("spr_igshop_coins");
  set_frame(row - 1);
  depth = depth::dialog_button;
}

void obj_coin::on_draw(rt::Painter& p) {
  // Only the shop's heaps hide during a purchase; the coin on the booster button has var_for_buy 0
  // and is still drawn.
  if (var_for_buy == 1 && g().iap_processing != 0) return;
  draw_self(p);
}

void obj_lvlselect_star::on_create() {
  set_art("spr_lvlselect_star");
  set_collidable(false);
}

void obj_lvlselect_tools::describe(FieldList& f) const {
  f.add("tool_id", tool_id);
  f.add("var_free", var_free);
  f.add("var_premium", var_premium);
  f.add("var_freebox", var_freebox);
  f.add("var_arrow", var_arrow);
  f.add("var_prembox", var_prembox);
}

void obj_lvlselect_tools::set_tool(int tool, int free, int premium, bool has_booster, bool bought) {
  tool_id = tool;
  var_free = free;
  var_premium = premium;
  set_art("spr_tool" + std::to_string(tool));
  set_scale(kScale, kScale);
  set_collidable(false);
  rt::World& w = world();
  auto make = [&](auto* part) {
    part->depth = depth - 1;
    return part->handle();
  };
  const double by = y() + kBoxDy;
  // Three layouts: no booster puts the free count in the middle, a bought one the booster count,
  // and one still for sale shows free count, arrow and booster count side by side. Handles of
  // boxes not created stay empty.
  if (!has_booster) {
    var_freebox = make(w.create<obj_lvlselect_freebox>(x(), by));
  } else if (bought) {
    var_prembox = make(w.create<obj_lvlselect_prembox>(x(), by));
  } else {
    var_freebox = make(w.create<obj_lvlselect_freebox>(x() - kBoxDx, by));
    var_arrow = make(w.create<obj_lvlselect_arrow>(x(), by));
    var_prembox = make(w.create<obj_lvlselect_prembox>(x() + kBoxDx, by));
  }
  // Fills in the counts at once, so the new boxes do not show their initial 0 until the next step.
  on_begin_step();
}

void obj_lvlselect_tools::show_bought() {
  world().destroy(var_freebox);
  world().destroy(var_arrow);
  // The box was placed at x + 21 for a booster on sale, so moving it by -21 centres it. Run this
  // once, and only from that layout: a second call would push it off centre.
  if (auto* box = world().get(var_prembox)) box->move_by(-kBoxDx, 0);
}

void obj_lvlselect_tools::on_destroy() {
  world().destroy(var_freebox);
  world().destroy(var_arrow);
  world().destroy(var_prembox);
}

// Copies the counts into the boxes every step; a box already destroyed or never made gives null
// and is skipped.
void obj_lvlselect_tools::on_begin_step() {
  if (auto* b = world().get<obj_lvlselect_freebox>(var_freebox)) b->amount = var_free;
  if (auto* b = world().get<obj_lvlselect_prembox>(var_prembox)) b->amount = var_premium;
}

void obj_lvlselect_tools::on_draw(rt::Painter& p) {
  if (!art()) return;
  rt::ArtDraw d;
  d.xscale = d.yscale = kScale;
  p.draw_art(art(), 0, x(), y(), d);
}

void CountBox::on_draw(rt::Painter& p) {
  draw_self(p);
  const TextStyle style(p, font_small);
  draw_text_outline(p, x(), y() + 1, std::to_string(amount), 1, rt::kWhite, 1, rt::Color::rgb(0x1A0E06), 0.6);
}

void obj_lvlselect_freebox::on_create() {
  set_art("spr_lvlselect_freebox");
  set_collidable(false);
}

void obj_lvlselect_prembox::on_create() {
  set_art("spr_lvlselect_prembox");
  set_collidable(false);
}

void obj_lvlselect_arrow::on_create() {
  set_art("spr_lvlselect_arrow");
  set_collidable(false);
}

}  // namespace cm
