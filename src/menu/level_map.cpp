/*
 * Runs the level map screen from requests held in the shared Globals: a star animation, a lock
 * release, a page change and an automatic level start. enter_menu picks the page and creates the
 * controller, whose begin step builds the page's buttons and then serves the requests in a fixed
 * order. Each button asks for its own status in its first step and then shows either a star badge
 * or the star animation, which hands over to the badge. The map_* fields are zeroed once served,
 * and later stages wait for that, so a request left standing holds up the page change, the
 * automatic start and the music.
 */
#include "menu/level_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/sound_manager.h"
#include "level/level_clock.h"
#include "level/level_format.h"
#include "level/level_set.h"
#include "level/load_level.h"
#include "menu/map_parts.h"
#include "persistence/settings_file.h"
#include "store/iap.h"
#include "widgets/text_outline.h"

namespace cm {

// --- Pages and gates -----------------------------------------------------------

bool map_dialog_open(const rt::World& w) { return w.count(w.kinds().id(kMapDialogGroup)) > 0; }

int page_count(const Globals& g) { return std::max(1, (g.MAXLEVEL + kLevelsPerPage - 1) / kLevelsPerPage); }

// Subtracting 1 first keeps the last level of a page on it: level 25 gives page 1, level 26 page
// 2. Levels below 1 fall back to page 1; there is no upper limit here.
int page_of(int level) { return level < 1 ? 1 : (level - 1) / kLevelsPerPage + 1; }

// Fills rows of five from the left. Button 7 is column 2, row 1, so it stands at 173 + 2 x 135 =
// 443 across and 165 + 93 = 258 down.
rt::Vec2 button_corner(int i) { return {kButtonX + (i % 5) * kButtonPitchX, kButtonY + (i / 5) * kButtonPitchY}; }

// Zero would pass the modulo test too, so it is ruled out first.
bool is_gate_level(int level) { return level > 0 && level % 10 == 0; }

// A result of 0 means the level has no gate, and lock_closed relies on that.
int gate_stars(const rt::World& w, const Globals& g, int level) {
  if (!is_gate_level(level)) return 0;
  // The lock asks for what the start dialog will ask for.
  if (const auto text = level_definition(g.levels, level))
    return level_settings(*text, level, w.kinds()).lvl_needstars;
  // Rounded rather than cut off, because 0.9 has no exact binary form and a product just under 27
  // would otherwise become 26.
  return int(std::lround(0.9 * 3 * level));
}

// The star animation wins over the automatic start, and both win over the stored page. Level
// numbers outside 1..MAXLEVEL, including the 0 that stands for no request, are passed over.
int landing_page(const Globals& g, int stored_page) {
  auto valid = [&](int level) { return level >= 1 && level <= g.MAXLEVEL; };
  if (valid(g.menu_animate_lvl)) return page_of(g.menu_animate_lvl);
  // A pending page change turns the page itself once the map is up.
  if (g.menu_change_page == 0 && valid(g.menu_autostart_lvl)) return page_of(g.menu_autostart_lvl);
  return stored_page;
}

// --- Controller ------------------------------------------------------------------

void obj_levelbtn_controller::on_create() {
  set_collidable(false);
  const Globals& gl = g();
  // The map's own music waits for what the dialogs asked for.
  if (gl.menu_animate_lvl == 0 && gl.menu_autostart_lvl == 0) play_music(world(), Snd::menu_music, 1);
}

// Handles whose button no longer exists are skipped, so the result can be shorter than
// var_buttons.
std::vector<obj_menu_startlevelbtn*> obj_levelbtn_controller::buttons() const {
  std::vector<obj_menu_startlevelbtn*> out;
  for (const rt::Handle& h : var_buttons)
    if (auto* b = world().get<obj_menu_startlevelbtn>(h)) out.push_back(b);
  return out;
}

// An idle counter is -1, so a release counts as running from 0, before its first step.
bool obj_levelbtn_controller::lock_release_running() const {
  for (const obj_menu_startlevelbtn* b : buttons())
    if (b->var_release_lock_step >= 0) return true;
  return false;
}

void obj_levelbtn_controller::on_store_event(const rt::StoreEvent& ev) { process_iap(world(), ev); }

// The order matters: build the page, start a level, then turn the page. A page turned at the end
// is built at the start of the next call, and an automatic start that waited for the turn can
// follow in that same call.
void obj_levelbtn_controller::on_begin_step() {
  rt::World& w = world();
  Globals& gl = g();
  // var_pageloaded starts at 0 and pages count from 1, so the first step builds a page.
  if (gl.m_page != var_pageloaded) {
    for (const rt::Handle& h : var_buttons) w.destroy(h);
    var_buttons.clear();
    const double ox = gl.room_xoffset / gl.U;
    const int first = (gl.m_page - 1) * kLevelsPerPage + 1;
    // The last page may be short: with 60 levels, page 3 runs from 51 to 60.
    const int last = std::min(gl.m_page * kLevelsPerPage, gl.MAXLEVEL);
    for (int n = first; n <= last; ++n) {
      const rt::Vec2 at = button_corner(n - first);
      auto* b = w.create<obj_menu_startlevelbtn>(ox + at.x, at.y);
      b->lvl_id = n;
      if (n == gl.menu_release_lock_lvl) b->var_release_lock_step = 0;
      var_buttons.push_back(b->handle());
    }
    // Dropping an unclaimed animation is left to a later step through the else. Fresh buttons
    // create the animation in their own step, so checking right after the build would find none
    // and discard a valid request.
    var_pageloaded = gl.m_page;
  } else if (gl.menu_animate_lvl != 0 && w.count<obj_starAnimation>() == 0) {
    // No button took up the star animation (a level not on the page, or one
    // without stars to show): dropped, so that the page buttons, the back
    // key and the music do not wait for it for ever.
    gl.menu_animate_lvl = 0;
    // on_create held the music back for the animation, so it has to be started here.
    if (gl.menu_autostart_lvl == 0) play_music(w, Snd::menu_music, 1);
  }
  // The request is cleared before the dialog check, so with a dialog already open it is dropped,
  // not postponed.
  if (gl.menu_animate_lvl == 0 && gl.menu_change_page == 0 && gl.menu_autostart_lvl > 0 && !lock_release_running()) {
    const int level = gl.menu_autostart_lvl;
    gl.menu_autostart_lvl = 0;
    if (!map_dialog_open(w)) load_level(w, gl, level);
  }
  // Waits until the star animation has cleared its request at step kEnd, so the animated button is
  // not destroyed halfway. Changing m_page is enough, since the next begin step sees the
  // difference and rebuilds.
  if (gl.menu_animate_lvl == 0 && gl.menu_change_page > 0) {
    // Not stored: the next visit shows the page the player turned to.
    gl.m_page = std::clamp(gl.menu_change_page, 1, gl.m_pagecount);
    gl.menu_change_page = 0;
  }
  // Only buttons built during this call can take the release request, so turning back to the page
  // later does not replay it.
  gl.menu_release_lock_lvl = 0;
}

// --- Level button ----------------------------------------------------------------

void obj_menu_startlevelbtn::describe(FieldList& f) const {
  f.add("lvl_id", lvl_id);
  f.add("var_status", var_status);
  f.add("var_unlocked", var_unlocked);
  f.add("var_starobj", var_starobj);
  f.add("var_animationobj", var_animationobj);
  f.add("var_release_lock_step", var_release_lock_step);
  f.add("var_needstars", var_needstars);
  f.add("lock_closed", lock_closed());
}

void obj_menu_startlevelbtn::on_create() {
  set_art("spr_menu_levelbtn");
  caption_font = font_large;
  pressed_shift = 3;
}

// The badge and the animation are entities of their own and would outlive the button when the page
// is rebuilt. Destroying the animation also removes its stars and stops its sound.
void obj_menu_startlevelbtn::on_destroy() {
  world().destroy(var_starobj);
  world().destroy(var_animationobj);
}

void obj_menu_startlevelbtn::on_press() {
  if (map_dialog_open(world())) return;
  PushButton::on_press();
}

// A tap overrides what the dialogs left behind: with both requests cleared, the controller cannot
// start another level on top of the chosen one.
void obj_menu_startlevelbtn::on_click() {
  rt::World& w = world();
  if (map_dialog_open(w)) return;
  Globals& gl = g();
  gl.menu_animate_lvl = 0;
  gl.menu_autostart_lvl = 0;
  play_unmanaged_sound(w, Snd::tap);
  load_level(w, gl, lvl_id);
}

// During a release the counter alone decides, closed for 0 to 89 and open from 90, even though the
// stars already suffice. Otherwise a gate of 27 stars is closed at 26 and open at 27.
bool obj_menu_startlevelbtn::lock_closed() const {
  if (var_release_lock_step >= 0) return var_release_lock_step < kReleaseHalves;
  return var_needstars > 0 && g().status_totalstars < var_needstars;
}

// Creates the badge on the first call and afterwards just updates its frame. The clamp keeps
// statuses outside 0..3 on an existing frame.
void obj_menu_startlevelbtn::place_badge() {
  if (!world().get(var_starobj))
    var_starobj = world().create<obj_menu_lvlstars>(x() + kPlaqueCx, y() + kStarsCy)->handle();
  if (rt::Entity* badge = world().get(var_starobj)) badge->set_frame(std::clamp(var_status, 0, 3));
}

void obj_menu_startlevelbtn::on_step() {
  rt::World& w = world();
  Globals& gl = g();
  // Done here and not in on_create because the controller sets lvl_id after creating the button.
  // Status -2 makes it run once.
  if (var_status == -2) {
    var_status = get_lvl_status(gl, lvl_id);
    var_needstars = gate_stars(w, gl, lvl_id);
    // The gate level first, so that its lock and its flying halves lie over
    // the buttons around it.
    depth = var_needstars > 0 ? depth::normal - 1 : depth::normal;
    // Status -1 is a locked level, which gets frame 2 and no badge. The other statuses unlock the
    // button.
    if (var_status != -1) {
      var_unlocked = 1;
      set_frame(0);
      // No badge yet in this case: the animation calls place_badge through var_parent at its step
      // 60.
      if (var_status > 0 && lvl_id == gl.menu_animate_lvl) {
        auto* anim = w.create<obj_starAnimation>(x(), y());
        anim->var_stars = var_status;
        anim->var_parent = handle();
        var_animationobj = anim->handle();
        w.analytics().send_event("Level completed: " + std::to_string(lvl_id));
      } else {
        place_badge();
      }
    } else {
      set_frame(2);
    }
  }
  // The sound plays at count 89, the halves fly from 90, and at 120 the counter returns to -1,
  // after which the star count decides about the lock again.
  if (var_release_lock_step >= 0) {
    if (var_release_lock_step == kReleaseSound) play_sound(w, Snd::unlock, 0);
    ++var_release_lock_step;
    if (var_release_lock_step >= kReleaseEnd) var_release_lock_step = -1;
  }
  // The badge hides behind a closed lock and shows as the halves fly off.
  if (rt::Entity* badge = w.get(var_starobj)) {
    // The fade-in mirrors the fading halves: at count 100 the badge has alpha 10 x 0.05 = 0.5, and
    // it is full from 110.
    badge->visible = !lock_closed();
    badge->alpha = 1;
    if (var_release_lock_step >= kReleaseHalves)
      badge->alpha = std::min((var_release_lock_step - kReleaseHalves) * 0.05, 1.0);
  }
}

void obj_menu_startlevelbtn::on_draw(rt::Painter& p) {
  if (var_status == -2) return;  // not asked yet: nothing to show
  draw_self(p);
  const bool pressed = frame_index() == 1;
  const double cx = x() + kPlaqueCx, cy = y() + kPlaqueCy - 4 + (pressed ? pressed_shift : 0);
  const std::string number = std::to_string(lvl_id);
  {
    const TextStyle style(p, font_large);
    if (var_unlocked)
      draw_text_outline(p, cx, cy, number, 2, rt::Color::rgb(0xFFF3D0), 1, rt::Color::rgb(0x3A1A08), 0.85);
    else
      draw_text_outline(p, cx, cy - 3, number, 2, rt::Color::rgb(0x9AA6BC), 1, rt::Color::rgb(0x161B26), 0.8);
  }
  const rt::Art* lock = world().art("spr_menu_lock");
  if (!lock) return;
  const double lx = x() + kPlaqueCx, ly = y() + kPlaqueCy + 2;
  // The two halves drift apart sideways and sink half as fast while turning in opposite
  // directions. At count 100, t is 10: each is 10 units out, 5 down, turned about 32 degrees and
  // half faded. From t = 20 they are invisible.
  if (var_release_lock_step >= kReleaseHalves) {
    const double t = var_release_lock_step - kReleaseHalves;
    const double a = 1 - std::min(t * 0.05, 1.0);
    const double turn = 5 * std::pow(t, 0.8);
    rt::ArtDraw d;
    d.alpha = a;
    d.angle = turn;
    p.draw_art(lock, 1, lx - t, ly + t / 2, d);
    d.angle = -turn;
    p.draw_art(lock, 2, lx + t, ly + t / 2, d);
  } else if (lock_closed()) {
    p.draw_art(lock, 0, lx, ly, {});
    // The stars the gate asks for, on the lock's window; three digits a
    // little narrower.
    const std::string need = std::to_string(var_needstars);
    const TextStyle style(p, font_small);
    draw_text_outline_transformed(p, lx + (need.size() > 2 ? 9 : 8), ly + 15, need, 1, rt::Color::rgb(0xFFF6D8), 1,
                                  rt::Color::rgb(0x4A2A06), 0.9, need.size() > 2 ? 0.8 : 1, 0);
  }
}

void obj_menu_lvlstars::on_create() {
  set_art("spr_menu_lvlstars");
  set_collidable(false);
  // Smaller depths lie in front, so badges cover the buttons, including a gate button at normal -
  // 1.
  depth = depth::normal - 5;
}

// --- Star animation --------------------------------------------------------------

void obj_starAnimation::describe(FieldList& f) const {
  f.add("var_step", var_step);
  f.add("var_stars", var_stars);
  f.add("var_parent", var_parent);
  for (int i = 1; i <= 3; ++i) {
    static const char* names[] = {"", "var_starobj1", "var_starobj2", "var_starobj3"};
    f.add(names[i], var_starobj[size_t(i)]);
  }
}

void obj_starAnimation::on_create() { set_collidable(false); }

// Also covers an early end, such as a page rebuild: stars still standing go and the fireworks
// sound stops.
void obj_starAnimation::on_destroy() {
  for (const rt::Handle& h : var_starobj) world().destroy(h);
  snd_ = stop_sound(world(), snd_);
}

// Timeline in steps: sound at 1, bursts at 10, 20, 30 and 40, a star with each of the first three,
// the badge at 60, the request cleared at 90, and the end at 151.
void obj_starAnimation::on_step() {
  rt::World& w = world();
  Globals& gl = g();
  ++var_step;
  auto* parent = w.get<obj_menu_startlevelbtn>(var_parent);
  // Follows the button's corner, or uses the animation's own position if the button is gone.
  const double cx = parent ? parent->x() : x(), cy = parent ? parent->y() : y();
  if (var_step == 1) {
    snd_ = play_sound(w, Snd::fireworks, 1);
    set_sound_gain(w, snd_, 0, 5000);
  }
  if (var_step == 10 || var_step == 20 || var_step == 30 || var_step == 40) {
    const double fx = cx + 15 + w.random.real(75), fy = cy + 30 + w.random.real(50);
    w.create<obj_menu_firework>(fx, fy);
  }
  // Star i comes at step 10 x i, at 45, 70 and 95 from the corner, so the middle one sits on the
  // plaque's centre. With two stars earned the frames are 0, 0 and 1.
  if (var_step == 10 || var_step == 20 || var_step == 30) {
    const int i = var_step / 10;
    auto* star = w.create<obj_menu_animstar>(cx + 45 + (i - 1) * kStarPitch, cy + kStarsCy);
    star->set_frame(var_stars >= i ? 0 : 1);
    var_starobj[size_t(i)] = star->handle();
  }
  // The stars and the badge swap in the same step, so the button is not left without either.
  if (var_step == 60) {
    for (rt::Handle& h : var_starobj) {
      w.destroy(h);
      h = {};
    }
    if (parent) parent->place_badge();
  }
  // Clearing the request lets the controller go on with a page change or automatic start, while
  // this entity lives on for its sound. The music stays off if a dialog is open or an automatic
  // start still waits for a lock release.
  if (var_step == kEnd) {
    gl.menu_animate_lvl = 0;
    auto* ctl = w.first<obj_levelbtn_controller>();
    const bool release_waits = gl.menu_autostart_lvl > 0 && ctl && ctl->lock_release_running();
    if (!map_dialog_open(w) && !release_waits) play_music(w, Snd::menu_music, 1);
  }
  // Gone once its fireworks sound has faded out (5 seconds).
  if (var_step >= 151) destroy();
}

void obj_menu_animstar::on_create() {
  set_art("spr_menu_bigstar");
  set_collidable(false);
  set_scale(0.35, 0.35);
  // In front of the firework bursts, which use normal - 20 and normal - 21.
  depth = depth::normal - 30;
}

void obj_menu_animstar::on_step() { ++var_step; }

void obj_menu_animstar::on_draw(rt::Painter& p) {
  if (!art()) return;
  // Pops up past its size and settles, turning a little as it comes.
  const double t = std::min(var_step / 9.0, 1.0);
  // Dividing by sin(2.35) makes the curve end at exactly 1. It overshoots on the way: at step 6, t
  // is 2/3 and the star is about 1.7 times its settled size, still turned by 13 degrees. From step
  // 9 it stands still.
  const double pop = t < 1 ? std::sin(t * 2.35) / std::sin(2.35) * (1 + 0.25 * std::sin(t * M_PI)) : 1;
  rt::ArtDraw d;
  d.xscale = d.yscale = xscale() * std::max(0.0, pop);
  d.angle = (1 - t) * 40;
  p.draw_art(art(), frame_index(), x(), y(), d);
}

// --- Firework bursts -------------------------------------------------------------

namespace {

struct BurstColors {
  rt::Color outer, inner[2];
};
// on_create draws the row with the range 0 to 5, so adding or removing a row means changing that
// range too.
constexpr BurstColors kBurstColors[] = {
    {rt::Color::rgb(0xFFD24A), {rt::Color::rgb(0xFF6A3A), rt::Color::rgb(0xFFFFFF)}},
    {rt::Color::rgb(0x7CE0FF), {rt::Color::rgb(0xFFFFFF), rt::Color::rgb(0xB48CFF)}},
    {rt::Color::rgb(0xFF6AB4), {rt::Color::rgb(0xFFE27A), rt::Color::rgb(0x8CF0FF)}},
    {rt::Color::rgb(0x9CFF6A), {rt::Color::rgb(0xFFF27A), rt::Color::rgb(0xFFFFFF)}},
    {rt::Color::rgb(0xFF8A3A), {rt::Color::rgb(0xFFE8A0), rt::Color::rgb(0xFF4A6A)}},
    {rt::Color::rgb(0xC08CFF), {rt::Color::rgb(0x7CE0FF), rt::Color::rgb(0xFFD24A)}},
};

}  // namespace

void obj_menu_firework::describe(FieldList& f) const {
  f.add("var_step", var_step);
  f.add("var_is_inner", var_is_inner);
}

void obj_menu_firework::on_create() {
  set_art("spr_menu_firework");
  set_collidable(false);
  depth = depth::normal - 20;
  set_scale(0.75, 0.75);
  rt::World& w = world();
  const BurstColors& c = kBurstColors[size_t(w.random.integer(0, 5))];
  tint = c.outer;
  var_inner_color = c.inner[size_t(w.random.integer(0, 1))];
}

// An outer burst creates its inner one at step 1; var_is_inner stops that one from creating
// another. The tint set here replaces the one the inner burst drew in its own on_create, and its
// scale becomes 0.75 x 0.6 = 0.45.
void obj_menu_firework::on_step() {
  ++var_step;
  if (var_step > kEnd) {
    destroy();
    return;
  }
  if (var_step == 1 && !var_is_inner) {
    auto* inner = world().create<obj_menu_firework>(x(), y());
    inner->var_is_inner = 1;
    // Counts up from below zero, and on_draw shows nothing until the count passes 0, which delays
    // the inner burst.
    inner->var_step = -3;
    inner->tint = var_inner_color;
    inner->depth = depth - 1;
    inner->set_scale(xscale() * 0.6, yscale() * 0.6);
    inner->set_angle(world().random.real(360));
  }
}

void obj_menu_firework::on_draw(rt::Painter& p) {
  if (var_step <= 0 || !art()) return;
  rt::ArtDraw d;
  d.xscale = xscale();
  d.yscale = yscale();
  d.angle = angle();
  d.tint = tint;
  // The frame follows the step up to 22 and then holds until the burst is destroyed after step 25.
  p.draw_art(art(), std::min(var_step, kLastFrame), x(), y(), d);
}

// --- State for tools -------------------------------------------------------------

std::optional<MapState> map_state(const rt::World& w) {
  // The controller's presence is what tells that the map is up; without it there is no state to
  // report.
  const auto* ctl = w.first<obj_levelbtn_controller>();
  if (!ctl) return std::nullopt;
  const Globals& g = *static_cast<const Globals*>(w.user);
  MapState m;
  m.page_loaded = ctl->var_pageloaded;
  if (const auto* page = w.first<obj_menu_pagecount>()) m.page_text = page->text();
  if (const auto* lives = w.first<obj_menu_showlives>()) {
    m.lives = lives->shown_lives();
    m.lives_timer = lives->shown_timer();
  }
  m.coins = g.status_coins;
  m.stars = g.status_totalstars;
  m.dialog_open = map_dialog_open(w);
  // Past kEnd the animation entity merely waits for its sound to fade, so it is reported as
  // absent.
  if (const auto* anim = w.first<obj_starAnimation>(); anim && anim->var_step < obj_starAnimation::kEnd)
    m.star_animation_step = anim->var_step;
  for (const obj_menu_startlevelbtn* b : ctl->buttons()) {
    MapButtonState s;
    s.lvl = b->lvl_id;
    s.status = b->var_status;
    s.frame = b->frame_index();
    // Before its first step a button draws nothing, so its lock is not reported either, even if a
    // release is already set.
    s.lock = b->var_status != -2 && b->lock_closed();
    if (const rt::Entity* badge = w.get(b->var_starobj); badge && badge->visible && badge->alpha > 0)
      s.badge = badge->frame_index();
    s.release = b->var_release_lock_step;
    s.animating = w.get(b->var_animationobj) != nullptr;
    m.buttons.push_back(s);
  }
  return m;
}

// --- Opening -----------------------------------------------------------------------

void enter_menu(rt::World& w) {
  // The page count comes first because reading the stored page needs it, and m_page must be set
  // before the controller's first begin step, which builds that page's buttons.
  Globals& g = *static_cast<Globals*>(w.user);
  g.m_pagecount = page_count(g);
  g.m_page = landing_page(g, read_menupage(w.storage, g.m_pagecount));
  // Turns the room's offset into play-field units by dividing by U; the background and the frame
  // are placed without it.
  const double ox = g.room_xoffset / g.U;
  using namespace map_layout;
  w.create<obj_menu_bg>(0, 0);
  w.create<obj_menu_frame>(0, 0);
  w.create<obj_menu_showlives>(ox + kLivesX, kCounterY);
  w.create<obj_menu_backbtn>(ox + kBackX, kBackY);
  w.create<obj_menu_coins>(ox + kCoinsX, kCounterY);
  w.create<obj_menu_pagecount>(ox + kPageX, kPageY);
  w.create<obj_menu_nextpage>(ox + kNextX, kArrowY);
  w.create<obj_menu_prevpage>(ox + kPrevX, kArrowY);
  w.create<obj_menu_stars>(ox + kStarsX, kCounterY);
  w.create<obj_levelbtn_controller>(0, 0);
}

void register_menu_kinds(rt::Kinds& k) {
  // map_dialog_open looks this group up by name to count the open dialogs.
  k.add_group(kMapDialogGroup);
  register_map_part_kinds(k);
  k.add<obj_levelbtn_controller>();
  k.add<obj_menu_startlevelbtn>();
  k.add<obj_menu_lvlstars>();
  k.add<obj_starAnimation>();
  k.add<obj_menu_animstar>();
  k.add<obj_menu_firework>();
}

}  // namespace cm
