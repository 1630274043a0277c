/*
 * Draws what surrounds the levels on the map: the page's picture with its moving lights, the beam,
 * the counters, and the page and back buttons. The parts hold hardly any state and read Globals
 * afresh, so a change of page, coins or stars shows without a message between them.
 * PageButton::on_click changes m_page; the background picks its picture from it in the next step,
 * and the page counter its text in the next draw. The lives counter does more than read, since
 * looking at it also credits lives that are due.
 */
#include "menu/map_parts.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "menu/level_map.h"
#include "menu/lives.h"
#include "persistence/save_file.h"
#include "persistence/settings_file.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {

// The page pictures: the 1024 x 768 play field with kSide more on either
// side, like the start hall. Places below are in play-field units as the
// art lays them out.
constexpr double kBgW = 1728, kBgH = 768, kBgSide = 352;
constexpr const char* kPageArt[] = {"spr_menu_bg1", "spr_menu_bg2", "spr_menu_bg3"};
constexpr double kTau = 6.283185307179586;

struct BgPlace {
  double x, y, s;  // the picture's top left and scale
  // Turns a play-field point into a room point. The picture begins kBgSide left of the play field,
  // so x may be negative: the torch at -250 lies 102 units into the picture.
  rt::Vec2 at(rt::Vec2 p) const { return {x + (p.x + kBgSide) * s, y + p.y * s}; }
};

BgPlace bg_place(const rt::World& w) {
  // The largest ratio wins, so the picture covers the whole room and is never shrunk. A room of
  // 2160 x 768 gives 1.25 and cuts 96 off top and bottom; one of 1024 x 768 gives 1 and starts at
  // -352, which puts play-field x 0 at room x 0.
  const double s = std::max({1.0, w.room_w() / kBgW, w.room_h() / kBgH});
  return {(w.room_w() - kBgW * s) / 2, (w.room_h() - kBgH * s) / 2, s};
}

// Pages beyond the third keep the third picture, and the result is a valid index into kPageArt
// whatever m_page holds.
int page_index(const Globals& g) { return std::clamp(g.m_page, 1, 3) - 1; }

// Page 1: the flames on the sconces of the hall's pillars.
constexpr rt::Vec2 kTorches[] = {{28, 300}, {996, 300}, {-250, 300}, {1274, 300}};
// Page 2: crystals that glint and glow: where each grows from, and its height.
struct Crystal {
  // base is the y of the foot and size the height; y grows downwards, so the tip lies at base -
  // size.
  double x, base, size;
};
constexpr Crystal kCrystals[] = {{40, 590, 96},   {990, 580, 90}, {-196, 520, 100},
                                 {1218, 550, 96}, {104, 262, 60}, {924, 276, 60}};
constexpr rt::Color kCrystalGlow = rt::Color::rgb(0x5CE8FF);
// Page 3: where the river glows and sends up its embers, and the flames of
// the braziers by the gate.
constexpr rt::Vec2 kLava[] = {{120, 740}, {512, 744}, {904, 740}, {-190, 740}, {1214, 740}};
constexpr rt::Vec2 kBraziers[] = {{330, 565}, {694, 565}};
constexpr rt::Vec2 kLavaFalls[] = {{-124, 430}, {1148, 430}};
constexpr rt::Color kLavaGlow = rt::Color::rgb(0xFF7A22);

}  // namespace

// --- Background and frame -------------------------------------------------------------

void obj_menu_bg::on_create() {
  set_art(kPageArt[page_index(g())]);
  depth = depth::background;
  set_collidable(false);
}

void obj_menu_bg::on_step() {
  // The only clock of the background's animation: every light is worked out from this count.
  ++tick_;
  // The page turned: its own picture.
  set_art(kPageArt[page_index(g())]);
}

// Works out all lights from the tick alone and remembers none between frames. The order of the
// list is the order of drawing, so a glow goes in before its flame. Art that was not found stays
// in as null, and on_draw skips it.
std::vector<MapPiece> obj_menu_bg::pieces() const {
  const rt::World& w = world();
  const BgPlace bg = bg_place(w);
  const double t = tick_;
  std::vector<MapPiece> out;
  switch (page_index(g())) {
    case 0: {
      const rt::Art* glow = w.art("spr_gamestart_glow");
      const rt::Art* flame = w.art("spr_gamestart_flame");
      const rt::Art* ember = w.art("spr_gamestart_ember");
      const double fs = 0.8 * bg.s;
      // The bound is the length of kTorches and has to change with it.
      for (int j = 0; j < 4; ++j) {
        const rt::Vec2 base = bg.at(kTorches[j]);
        // The weights add up to 1, so breathe stays within -1..1 and the glow's alpha within
        // 0.6..1. The two speeds hide the repetition, and j keeps the torches out of step.
        const double breathe = 0.6 * std::sin(t * 0.29 + j * 2.1) + 0.4 * std::sin(t * 0.79 + j);
        out.push_back({glow, 0, base.x, base.y, fs, 0.8 + 0.2 * breathe});
        // Without the flame art a count of 1 keeps the remainder below valid; the piece itself is
        // skipped when drawing.
        const int frames = flame ? flame->frames : 1;
        // Each frame lasts two ticks, and j * 5 starts every torch at a different one.
        out.push_back({flame, (int(tick_) / 2 + j * 5) % frames, base.x, base.y, fs, 1});
        for (int i = 0; i < 4; ++i) {
          const double period = 36 + 6 * i;
          // How far the ember is through its life, from 0 up to 1. For t = 50, i = 1 and j = 0 the
          // period is 42, and 61 mod 42 = 19 gives about 0.45. Differing periods keep the embers
          // from rising together.
          const double u = std::fmod(t + 11 * i + 23 * j, period) / period;
          // Odd embers drift right and even ones left, each further than the one before.
          const double side = (i % 2 ? 1 : -1) * (0.6 + 0.15 * i);
          const double x = base.x + fs * (std::sin(u * kTau + i) * 4 + side * (4 + u * 18));
          const double y = base.y + fs * (-58 - u * 52);
          // The half sine is 0 at both ends of the life, so an ember fades in and out and its jump
          // back to the start is not seen.
          out.push_back({ember, 0, x, y, fs * (1.1 - 0.5 * u), std::pow(std::sin(u * kTau / 2), 1.2)});
        }
      }
      break;
    }
    case 1: {
      const rt::Art* glow = w.art("spr_menu_glow");
      const rt::Art* glint = w.art("spr_gamestart_glint");
      int i = 0;
      for (const Crystal& c : kCrystals) {
        const rt::Vec2 at = bg.at({c.x, c.base - c.size * 0.45});
        const double pulse = 0.5 + 0.5 * std::sin(t * 0.07 + i * 1.9);
        const double r = c.size / 64;
        out.push_back({glow, 0, at.x, at.y, bg.s * r * (1.5 + 0.2 * pulse), 0.3 + 0.25 * pulse, kCrystalGlow});
        // A glint runs up to the tallest tip now and then.
        const double u = std::fmod(t + i * 29, 84) / 84;
        // The eighth power narrows the sine to a short flash. It peaks at tick 21 of the 84 and
        // passes the 0.01 limit from tick 8 to 34; max drops the negative half, which the even
        // power would turn into a second flash.
        const double k = std::pow(std::max(0.0, std::sin(u * kTau)), 8);
        const rt::Vec2 tip = bg.at({c.x + 2, c.base - c.size * 0.92});
        if (k > 0.01) out.push_back({glint, 0, tip.x, tip.y, bg.s * (0.5 + 0.6 * k), k});
        ++i;
      }
      break;
    }
    // page_index gives only 0 to 2, so this is page 3.
    default: {
      const rt::Art* glow = w.art("spr_menu_glow");
      const rt::Art* ember = w.art("spr_gamestart_ember");
      const rt::Art* torch_glow = w.art("spr_gamestart_glow");
      const rt::Art* flame = w.art("spr_gamestart_flame");
      int j = 0;
      for (const rt::Vec2& c : kBraziers) {
        const rt::Vec2 at = bg.at(c);
        const double breathe = 0.6 * std::sin(t * 0.33 + j * 2.1) + 0.4 * std::sin(t * 0.71 + j);
        out.push_back({torch_glow, 0, at.x, at.y, bg.s * 0.9, 0.8 + 0.2 * breathe});
        const int frames = flame ? flame->frames : 1;
        out.push_back({flame, (int(tick_) / 2 + j * 7) % frames, at.x, at.y, bg.s * 0.9, 1});
        ++j;
      }
      j = 0;
      for (const rt::Vec2& c : kLavaFalls) {
        const rt::Vec2 at = bg.at(c);
        const double pulse = 0.5 + 0.5 * std::sin(t * 0.11 + j * 2.7);
        out.push_back({glow, 0, at.x, at.y, bg.s * 2.8, 0.25 + 0.2 * pulse, kLavaGlow});
        ++j;
      }
      j = 0;
      for (const rt::Vec2& c : kLava) {
        const rt::Vec2 at = bg.at(c);
        const double pulse = 0.5 + 0.5 * std::sin(t * 0.09 + j * 1.3);
        out.push_back({glow, 0, at.x, at.y, bg.s * 2.0, 0.35 + 0.25 * pulse, kLavaGlow});
        for (int i = 0; i < 5; ++i) {
          const double period = 60 + 9 * i;
          const double u = std::fmod(t + 17 * i + 31 * j, period) / period;
          // The five embers start 26 units apart, from -52 to 52 around the glow, then sway and
          // drift outwards by their parity while rising from 10 to 200 units.
          const double x = at.x + bg.s * ((i - 2) * 26 + std::sin(u * kTau * 1.5 + i) * 9 + u * 14 * (i % 2 ? 1 : -1));
          const double y = at.y - bg.s * (10 + u * 190);
          out.push_back({ember, 0, x, y, bg.s * (1.2 - 0.6 * u), std::pow(std::sin(u * kTau / 2), 1.1)});
        }
        ++j;
      }
      break;
    }
  }
  return out;
}

void obj_menu_bg::on_draw(rt::Painter& p) {
  if (!art()) return;
  const BgPlace bg = bg_place(world());
  rt::ArtDraw d;
  d.opaque = true;
  p.draw_art_stretched(art(), 0, bg.x, bg.y, kBgW * bg.s, kBgH * bg.s, d);
  // Drawn after the page picture, which is opaque and would cover them.
  for (const MapPiece& piece : pieces()) {
    if (!piece.art || piece.alpha <= 0) continue;
    rt::ArtDraw a;
    a.xscale = a.yscale = piece.scale;
    a.alpha = piece.alpha;
    a.tint = piece.tint;
    p.draw_art(piece.art, piece.frame, piece.x, piece.y, a);
  }
}

void obj_menu_frame::on_create() {
  set_art("spr_menu_beam");
  set_collidable(false);
  depth = depth::frame;
}

void obj_menu_frame::on_draw(rt::Painter& p) {
  const rt::Art* beam = art();
  if (!beam) return;
  // The beam's pattern is laid out from the play field's middle, so that
  // every display sees the same beam around the counters.
  const double mid = g().room_xoffset / g().U + 512;
  const double w = beam->w;
  // Steps back from the middle tile to the last start at or left of the room's edge. With mid 512
  // and a beam 200 wide, 412 - 3 * 200 = -188, so tiles start at -188, 12, 212 and 412, the last
  // centred on 512.
  const double first = mid - w / 2 - std::ceil((mid - w / 2) / w) * w;
  for (double x = first; x < world().room_w(); x += w) p.draw_art(beam, 0, x, 0, {});
}

// --- Counters -----------------------------------------------------------------------

int seconds_to_next_life(double now, double gotlastlive) {
  // Also right when whole periods have not been credited yet, unlike the overload that takes the
  // world. Stored at 1000 and asked at 5000, two periods have passed, the next life is due at 6400
  // and the answer is 1400. A stored moment in the future counts as no time passed.
  const double elapsed = std::max(0.0, now - gotlastlive);
  const double due = gotlastlive + (std::floor(elapsed / kLifeSeconds) + 1) * kLifeSeconds;
  return int(std::clamp(std::lround(due - now), 0L, long(kLifeSeconds)));
}

std::string life_timer_text(int s) {
  // 65 seconds give "1:05".
  const int m = s / 60, rest = s % 60;
  return std::to_string(m) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void open_game_shop(rt::World& w, Globals& g) {
  // Cleared before leaving the map, as the back button does; PageButton::enabled refuses every
  // turn while menu_animate_lvl is not 0.
  g.menu_animate_lvl = 0;
  g.menu_autostart_lvl = 0;
  play_unmanaged_sound(w, Snd::tap);
  w.goto_screen(rm_igshop);
}

void ShopCounter::on_click() { open_game_shop(world(), g()); }

void obj_menu_showlives::on_create() {
  set_art("spr_menu_lives");
  depth = depth::hud;
  // The heart and the timer beside it take taps alike.
  set_shape_rect(rt::Rect{-40, -34, 150, 34});
}

int obj_menu_showlives::shown_lives() const {
  rt::World& w = world();
  // Not a plain read: it may add lives, move the stored moment and save.
  return lives_now(w, g());
}

std::string obj_menu_showlives::shown_timer() const {
  // Asking for the lives first brings the stored moment up to date for the line below. An empty
  // text means all lives are there, and on_draw then leaves out the timer window.
  if (shown_lives() >= kMaxLives) return "";
  return life_timer_text(seconds_to_next_life(world().clock(), g().status_gotlastlive));
}

void obj_menu_showlives::on_draw(rt::Painter& p) {
  const std::string timer = shown_timer();
  const double sink = frame_index() == 1 ? 2 : 0;
  if (!timer.empty()) {
    if (const rt::Art* window = world().art("spr_menu_timer")) p.draw_art(window, 0, x() + 26, y() + sink, {});
    const TextStyle style(p, font_medium);
    draw_text_outline(p, x() + 92, y() + 1 + sink, timer, 2, rt::Color::rgb(0xFFE9E0), 1, rt::Color::rgb(0x1A0606),
                      0.6);
  }
  // Drawn after the timer window, so the heart lies over the window where they overlap.
  draw_self(p);
  const TextStyle style(p, font_large);
  draw_text_outline(p, x(), y() - 3 + sink, std::to_string(shown_lives()), 2, rt::kWhite, 1, rt::Color::rgb(0x5A0A10),
                    0.8);
}

void obj_menu_coins::on_create() {
  set_art("spr_menu_coins");
  depth = depth::hud;
}

void obj_menu_coins::on_draw(rt::Painter& p) {
  draw_self(p);
  const double sink = frame_index() == 1 ? 2 : 0;
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x() + 22, y() + 1 + sink, std::to_string(g().status_coins), 2, rt::Color::rgb(0xFFE08A), 1,
                    rt::Color::rgb(0x140A04), 0.6);
}

void obj_menu_stars::on_create() {
  set_art("spr_menu_stars");
  set_collidable(false);
  depth = depth::hud;
}

void obj_menu_stars::on_draw(rt::Painter& p) {
  draw_self(p);
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x() + 22, y() + 1, std::to_string(g().status_totalstars), 2, rt::Color::rgb(0xFFE08A), 1,
                    rt::Color::rgb(0x140A04), 0.6);
}

void obj_menu_pagecount::on_create() {
  set_art("spr_menu_pagecount");
  set_collidable(false);
  depth = depth::hud;
}

std::string obj_menu_pagecount::text() const {
  return std::to_string(g().m_page) + " / " + std::to_string(g().m_pagecount);
}

void obj_menu_pagecount::on_draw(rt::Painter& p) {
  draw_self(p);
  const TextStyle style(p, font_medium);
  draw_text_outline(p, x(), y() + 1, text(), 1, rt::Color::rgb(0x4A2A14), 1, rt::kWhite, 0.2);
}

// --- Page and back buttons -------------------------------------------------------------

bool PageButton::enabled() const {
  const Globals& gl = g();
  if (gl.menu_animate_lvl != 0) return false;
  // On page 1 the back arrow leads to 0, and on the last page the forward arrow leads past
  // m_pagecount; both are refused.
  const int to = gl.m_page + var_dir;
  return to >= 1 && to <= gl.m_pagecount;
}

void PageButton::on_press() {
  // Ignored under an open dialog, so the arrow does not even look pressed. on_click checks again,
  // as a dialog may have opened since the press.
  if (map_dialog_open(world())) return;
  PushButton::on_press();
}

void PageButton::on_draw(rt::Painter& p) {
  // The pressed frame 1 is left alone; otherwise the arrow shows 0 when it can turn the page and 2
  // when it cannot.
  if (frame_index() != 1) set_frame(enabled() ? 0 : 2);
  draw_self(p);
}

void PageButton::on_click() {
  rt::World& w = world();
  Globals& gl = g();
  if (map_dialog_open(w) || !enabled()) return;
  gl.m_page += var_dir;
  play_unmanaged_sound(w, Snd::page);
  // The page goes to the settings at every turn, apart from the saved game.
  write_setting(w.storage, key_menupage, gl.m_page);
}

void obj_menu_nextpage::on_create() {
  set_art("spr_menu_arrow");
  depth = depth::hud;
  var_dir = 1;
}

void obj_menu_prevpage::on_create() {
  set_art("spr_menu_arrow");
  depth = depth::hud;
  set_scale(-1, 1);  // the same arrow, pointing back
  var_dir = -1;
}

void obj_menu_backbtn::on_create() {
  set_art("spr_menu_back");
  depth = depth::hud;
}

void obj_menu_backbtn::on_press() {
  if (map_dialog_open(world())) return;
  PushButton::on_press();
}

void obj_menu_backbtn::on_click() {
  rt::World& w = world();
  if (map_dialog_open(w)) return;
  Globals& gl = g();
  // A tap on the button leaves even while menu_animate_lvl is set and clears it, whereas on_back
  // below waits until it is 0.
  gl.menu_animate_lvl = 0;
  gl.menu_autostart_lvl = 0;
  play_unmanaged_sound(w, Snd::back);
  w.goto_screen(rm_gamestart);
}

// Leaves without a sound, and does nothing while a dialog is open, so going back does not skip
// past the dialog.
void obj_menu_backbtn::on_back() {
  rt::World& w = world();
  Globals& gl = g();
  if (map_dialog_open(w) || gl.menu_animate_lvl != 0) return;
  gl.menu_autostart_lvl = 0;
  w.goto_screen(rm_gamestart);
}

// PageButton is not listed itself, only the two arrows that set its var_dir.
void register_map_part_kinds(rt::Kinds& k) {
  k.add<obj_menu_bg>();
  k.add<obj_menu_frame>();
  k.add<obj_menu_showlives>();
  k.add<obj_menu_coins>();
  k.add<obj_menu_stars>();
  k.add<obj_menu_pagecount>();
  k.add<obj_menu_nextpage>();
  k.add<obj_menu_prevpage>();
  k.add<obj_menu_backbtn>();
}

}  // namespace cm
