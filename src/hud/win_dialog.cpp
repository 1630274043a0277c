#include "hud/win_dialog.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "hud/fail_dialogs.h"
#include "hud/old_dragon.h"
#include "level/level_clock.h"
#include "level/level_links.h"
#include "persistence/save_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

constexpr int kLevelsPerPage = 25;
// The panel: its centre from the play field's left edge (the middle of the
// level beside the HUD column), and the places on it from its corner.
constexpr double kCentreX = 400, kCentreY = 424;
constexpr double kTitleY = 62, kTextY = 128, kStarsY = 236, kTextW = 450;
constexpr double kPlayAgainX = 36, kNextX = 294, kButtonsY = 318;
// The old dragon sits on the panel's top edge near its right corner, a
// little smaller than beside the start dialog so that he fits above it.
constexpr double kDragonX = 352, kDragonY = -180, kDragonScale = 0.78;

const rt::Color kInk = rt::Color::rgb(0x4A2A14);
const rt::Color kTitleInk = rt::Color::rgb(0x2A160C);

// Six schemes: an outer tint and two inner tints to pick from.
struct Scheme {
  rt::Color outer, inner[2];
};
const Scheme kSchemes[6] = {
    {rt::Color::rgb(0xFFD447), {rt::Color::rgb(0xFF5A3A), rt::Color::rgb(0xFFFFFF)}},  // gold
    {rt::Color::rgb(0xFF6A4A), {rt::Color::rgb(0xFFE08A), rt::Color::rgb(0xFFB0D0)}},  // ember red
    {rt::Color::rgb(0x7AE86A), {rt::Color::rgb(0xFFF07A), rt::Color::rgb(0x6AD8FF)}},  // dragon green
    {rt::Color::rgb(0x6AC8FF), {rt::Color::rgb(0xFFFFFF), rt::Color::rgb(0xB08AFF)}},  // sky blue
    {rt::Color::rgb(0xD08AFF), {rt::Color::rgb(0xFF8AD8), rt::Color::rgb(0xFFE08A)}},  // violet
    {rt::Color::rgb(0xFF9A3A), {rt::Color::rgb(0xFFF6C8), rt::Color::rgb(0x7AE86A)}},  // torch orange
};

double field_left(const Globals& g) { return g.room_xoffset / g.U; }

// Up to the next whole pixel.
double whole_pixel(double units, double U) { return std::ceil(units * U) / U; }

void leave_for_map(rt::World& w) {
  // Unmanaged, so that the click outlives the screen change.
  play_unmanaged_sound(w, Snd::button_click);
  w.goto_screen(rm_menu);
}

}  // namespace

int gate_opened(int old_total, int new_total, int maxlevel) {
  for (int gate = 10; gate <= maxlevel; gate += 10) {
    const int need = gate * 27 / 10;  // 0.9 x 3 stars for each level before it
    if (need > old_total && need <= new_total) return gate;
  }
  return 0;
}

int next_level_to_play(const Globals& g) {
  const int next = g.selected_lvl + 1;
  if (g.selected_lvl >= g.MAXLEVEL || get_lvl_status(g, next) > 0) return 0;
  return next;
}

int record_win(rt::World& w, Globals& g) {
  const int stars = std::max(1, stars_for(g, g.rescued));
  const int lvl = g.selected_lvl;
  const bool saved_level = lvl >= 1 && lvl <= kSavedLevels;
  const int best = saved_level ? g.status_stars[size_t(lvl)] : 0;
  // The life the attempt cost; a level at three stars cost none.
  const bool life_back = best < 3 && g.lives < kMaxLives;
  if (life_back) g.lives += 1;
  if (saved_level && best < stars) {
    const int old_total = g.status_totalstars;
    g.status_totalstars += stars - best;
    g.status_stars[size_t(lvl)] = stars;
    g.menu_animate_lvl = lvl;
    if (const int gate = gate_opened(old_total, g.status_totalstars, g.MAXLEVEL)) g.menu_release_lock_lvl = gate;
  }
  save_gamestate(w, g);
  if (life_back)
    if (auto& renew = level_links(w).lives_changed) renew(w, g);
  return stars;
}

void obj_win::describe(FieldList& f) const {
  DialogPanel::describe(f);
  f.add("var_playagainobj", var_playagainobj);
  f.add("var_startnextlvl", var_startnextlvl);
  f.add("var_olddragon_base", var_olddragon_base);
  f.add("var_olddragon_head", var_olddragon_head);
  f.add("var_snd_firework", var_snd_firework.index);
  f.add("var_stars", var_stars);
}

void obj_win::on_create() {
  rt::World& w = world();
  Globals& gl = g();
  set_pos(field_left(gl) + kCentreX, kCentreY);
  // The level's sounds hush first, so the old dragon's breathing and the
  // celebration below are not paused with them.
  pause_all_sounds(w);
  open<obj_pausemenu_black>("spr_win");
  back_closes = false;
  for (int i = 0; i < kFireworks; ++i) w.create<obj_win_firework>(0, 0);
  var_playagainobj = add_part<obj_win_playagain>(kPlayAgainX, kButtonsY)->handle();
  var_startnextlvl = add_part<obj_win_next>(kNextX, kButtonsY)->handle();
  auto* body = add_part<obj_oldDragon_base>(kDragonX, kDragonY, depth::dialog_button + 4);
  body->set_scale(kDragonScale, kDragonScale);
  var_olddragon_base = body->handle();
  auto* head = add_part<obj_oldDragon_head2>(kDragonX + obj_oldDragon_base::kHeadDx * kDragonScale,
                                             kDragonY + obj_oldDragon_base::kHeadDy * kDragonScale,
                                             depth::dialog_button + 3);
  head->set_scale(kDragonScale, kDragonScale);
  var_olddragon_head = head->handle();

  var_stars = record_win(w, gl);
  for (int i = 1; i <= 3; ++i) {
    const double dx = art() ? art()->w / 2.0 + (i - 2) * kStarPitch : 0;
    WinStar* star = i <= var_stars ? static_cast<WinStar*>(add_part<obj_win_star_gold>(dx, kStarsY, depth::dialog - 2))
                                   : add_part<obj_win_star_grey>(dx, kStarsY, depth::dialog - 2);
    star->var_step = -12 * (i - 1);
  }

  play_music(w, Snd::none, 0);
  static constexpr Snd kJingle[3] = {Snd::win_jingle1, Snd::win_jingle2, Snd::win_jingle3};
  play_sound(w, kJingle[std::clamp(var_stars, 1, 3) - 1], 0);
  var_snd_firework = play_sound(w, Snd::fireworks, 1);
}

void obj_win::on_destroy() {
  var_snd_firework = stop_sound(world(), var_snd_firework);
  DialogPanel::on_destroy();
}

// No way back into the level: the back key goes to the level map, as
// "Level select" does.
void obj_win::on_back() { leave_for_map(world()); }

void obj_win::draw_content(rt::Painter& p, rt::Vec2 c) {
  const double cx = x();
  {
    const TextStyle style(p, font_huge);
    draw_fitted(p, cx, c.y + kTitleY, g().text(txt::you_won), kTextW, 3, rt::Color::rgb(0xFFE27A), kTitleInk, 0.9);
  }
  const TextStyle style(p, font_medium);
  draw_fitted(p, cx, c.y + kTextY, g().text(txt::you_saved_enough_dragons), kTextW, 1, kInk, rt::kWhite, 0.2);
}

void obj_win_playagain::on_create() {
  set_art("spr_win_playagain");
  caption = g().text(txt::play_again);
  caption_font = caption.find('#') == std::string::npos ? font_large : font_medium;
}

void obj_win_playagain::on_click() {
  g().menu_autostart_lvl = g().selected_lvl;
  leave_for_map(world());
}

void obj_win_next::on_create() { set_art("spr_win_next"); }

void obj_win_next::on_draw(rt::Painter& p) {
  const bool next = next_level_to_play(g()) > 0;
  caption = g().text(next ? txt::next : txt::level_select);
  // "Level select" is two lines: a slightly smaller face.
  caption_font = next ? font_large : font_medium;
  PushButton::on_draw(p);
}

void obj_win_next::on_click() {
  Globals& gl = g();
  if (const int next = next_level_to_play(gl)) {
    gl.menu_autostart_lvl = next;
    gl.menu_change_page = (next + kLevelsPerPage - 1) / kLevelsPerPage;
  }
  leave_for_map(world());
}

void WinStar::take_art(const char* name, int last_frame) {
  set_art(name);
  set_collidable(false);
  last_ = last_frame;
}

void WinStar::on_step() {
  if (var_step < last_) ++var_step;
  set_frame(var_step > 0 ? var_step : 0);
}

void obj_win_firework::describe(FieldList& f) const {
  f.add("var_step", var_step);
  f.add("var_is_inner", var_is_inner);
  f.add("var_continue", var_continue);
}

void obj_win_firework::on_create() {
  rt::World& w = world();
  const Globals& gl = g();
  set_art("spr_win_firework");
  set_collidable(false);
  depth = depth::dialog_button + 6;  // over the panel, under its buttons
  const double px = field_left(gl) + 120 + whole_pixel(w.random.real(530), gl.U);
  const double py = 120 + whole_pixel(w.random.real(480), gl.U);
  set_pos(px, py);
  const Scheme& s = kSchemes[w.random.integer(0, 5)];
  tint = s.outer;
  var_inner_color = s.inner[w.random.integer(0, 1)];
  var_step = -int(std::ceil(w.random.real(12)));
}

void obj_win_firework::on_step() {
  ++var_step;
  if (var_step > kEnd) {
    destroy();
    if (var_continue) world().create<obj_win_firework>(0, 0);
    return;
  }
  if (var_step > 0) {
    set_frame(std::min(var_step, kLastFrame));
    return;
  }
  set_frame(0);
  if (var_step == 0 && !var_is_inner) {
    auto* inner = world().create<obj_win_firework>(0, 0);
    inner->set_pos(x(), y());
    inner->depth = depth - 1;
    inner->tint = var_inner_color;
    inner->set_angle(world().random.real(360));
    inner->set_scale(0.6, 0.6);
    inner->var_step = -3;
    inner->var_continue = false;
    inner->var_is_inner = true;
  }
}

void open_win_dialog(rt::World& w, Globals&) {
  if (w.count<obj_win>() == 0) w.create<obj_win>(0, 0);
}

void install_end_dialogs(rt::World& w) {
  level_links(w).open_end_dialog = [](rt::World& world, Globals& g, Outcome o) {
    if (o == Outcome::win)
      open_win_dialog(world, g);
    else
      open_fail_dialog(world, g, o);
  };
}

void register_win_kinds(rt::Kinds& k) {
  k.add<obj_win>();
  k.add<obj_win_playagain>();
  k.add<obj_win_next>();
  k.add<obj_win_star_gold>();
  k.add<obj_win_star_grey>();
  k.add<obj_win_firework>();
  register_old_dragon_kinds(k);
  register_fail_kinds(k);
}

}  // namespace cm
