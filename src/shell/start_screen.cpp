#include "shell/start_screen.h"

#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "core/text_keys.h"
#include "shell/quit_dialog.h"
#include "shell/screens.h"
#include "store/iap.h"

namespace cm {

namespace {

// The hall picture: the 1024 x 768 play field with kHallSide more on either
// side. Places in it below are in play-field units, as the art lays them out.
constexpr double kHallW = 1728, kHallH = 768, kHallSide = 352;
constexpr rt::Vec2 kFlames[2] = {{236, 353.4}, {788, 353.4}};  // flame bases on the sconces
constexpr rt::Vec2 kFriend{196, 730}, kHoard{846, 742};        // the figures' origins
// From the hoard's origin: where the sleeper's "z"s start, and gold that glints.
constexpr rt::Vec2 kSleeperZ{-30, -142};
constexpr rt::Vec2 kGlints[3] = {{-58, -26}, {22, -12}, {68, -22}};
// The figures keep this far from the screen's sides and from each other.
constexpr double kMargin = 12, kFigureGap = 24;

constexpr double kTau = 6.283185307179586;

// Frame box of an art's first frame around its origin: left, right, above, below.
struct Extent {
  double left = 0, right = 0, up = 0, down = 0;
};
Extent extent(const rt::Art* a) {
  if (!a) return {};
  const rt::Rect& b = a->mask(0).bbox();
  return {a->ox - b.x0, b.x1 - a->ox, a->oy - b.y0, b.y1 - a->oy};
}

struct HallPlace {
  double x, y, s;  // the picture's top left and scale
  rt::Vec2 at(rt::Vec2 p) const { return {x + (p.x + kHallSide) * s, y + p.y * s}; }
};

HallPlace hall_place(const rt::World& w) {
  const double s = std::max({1.0, w.room_w() / kHallW, w.room_h() / kHallH});
  return {(w.room_w() - kHallW * s) / 2, (w.room_h() - kHallH * s) / 2, s};
}

double smooth(double e0, double e1, double x) {
  const double t = std::clamp((x - e0) / (e1 - e0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

void obj_bg_gamestart::on_create() {
  set_art("spr_bg_gamestart");
  depth = depth::background;
  set_collidable(false);
}

void obj_bg_gamestart::on_step() { ++tick_; }

std::vector<StartPiece> obj_bg_gamestart::pieces() const {
  const rt::World& w = world();
  const HallPlace hall = hall_place(w);
  const double t = tick_;
  std::vector<StartPiece> out;

  // The figures where the hall has them, moved in (and on a very narrow
  // screen made smaller) so that both stay whole on the screen.
  const rt::Art* friend_art = w.art("spr_gamestart_dragon");
  const rt::Art* hoard_art = w.art("spr_gamestart_hoard");
  const Extent fe = extent(friend_art), he = extent(hoard_art);
  const double need = fe.left + fe.right + he.left + he.right;
  const double room = w.room_w() - 2 * kMargin - kFigureGap;
  const double f = need > room ? room / need : 1.0;
  rt::Vec2 fp = hall.at(kFriend), hp = hall.at(kHoard);
  fp.x = std::max(fp.x, kMargin + fe.left * f);
  hp.x = std::min(hp.x, w.room_w() - kMargin - he.right * f);
  fp.y = std::min(fp.y, w.room_h() - fe.down * f);
  hp.y = std::min(hp.y, w.room_h() - he.down * f);
  // Blinks for a moment every few seconds.
  out.push_back({friend_art, int(tick_) % 110 >= 104 ? 1 : 0, fp.x, fp.y, f, 1});
  out.push_back({hoard_art, 0, hp.x, hp.y, f, 1});

  // Gold glints now and then.
  const rt::Art* glint = w.art("spr_gamestart_glint");
  for (int i = 0; i < 3; ++i) {
    const double u = std::fmod(t + i * 23, 70) / 70;
    const double k = std::pow(std::max(0.0, std::sin(u * kTau)), 6);
    if (k > 0.01) out.push_back({glint, 0, hp.x + kGlints[i].x * f, hp.y + kGlints[i].y * f, f * (0.5 + 0.6 * k), k});
  }

  // Torches: a glow that breathes, the flame's flicker (the two out of step)
  // and embers that rise, sway and twinkle out.
  const rt::Art* glow = w.art("spr_gamestart_glow");
  const rt::Art* flame = w.art("spr_gamestart_flame");
  const rt::Art* ember = w.art("spr_gamestart_ember");
  for (int j = 0; j < 2; ++j) {
    const rt::Vec2 base = hall.at(kFlames[j]);
    const double breathe = 0.6 * std::sin(t * 0.31 + j * 2.1) + 0.4 * std::sin(t * 0.83 + j);
    out.push_back({glow, 0, base.x, base.y, hall.s, 0.82 + 0.18 * breathe});
    const int frames = flame ? flame->frames : 1;
    out.push_back({flame, (int(tick_) / 2 + j * 5) % frames, base.x, base.y, hall.s, 1});
    for (int i = 0; i < 7; ++i) {
      const double period = 34 + 5 * i;
      const double u = std::fmod(t + 13 * i + 29 * j, period) / period;
      const double side = (i % 2 ? 1 : -1) * (0.6 + 0.1 * i);
      const double x = base.x + hall.s * (std::sin(u * kTau + i * 1.7) * 4 + side * (4 + u * 22));
      const double y = base.y + hall.s * (-58 - u * 58 - 4 * (i % 3));
      const double twinkle = 0.6 + 0.4 * std::sin(t * 0.9 + i * 2.3 + j);
      const double a = std::pow(std::sin(u * kTau / 2), 1.2) * twinkle;
      out.push_back({ember, 0, x, y, hall.s * (1.1 - 0.5 * u), a});
    }
  }

  // The sleeper's "z"s: each rises up and to the left, grows and fades,
  // three on the way at any time.
  const rt::Art* z = w.art("spr_gamestart_z");
  for (int i = 0; i < 3; ++i) {
    const double u = std::fmod(t + i * 32, 96) / 96;
    const double a = smooth(0, 0.15, u) * (1 - smooth(0.55, 1, u));
    const double x = hp.x + f * (kSleeperZ.x - 34 * u + 5 * std::sin(u * kTau));
    const double y = hp.y + f * (kSleeperZ.y - 64 * u);
    out.push_back({z, 0, x, y, f * (0.55 + 0.5 * u), a});
  }
  return out;
}

void obj_bg_gamestart::on_draw(rt::Painter& p) {
  if (!art()) return;
  const HallPlace hall = hall_place(world());
  rt::ArtDraw d;
  d.opaque = true;
  p.draw_art_stretched(art(), 0, hall.x, hall.y, kHallW * hall.s, kHallH * hall.s, d);
  for (const StartPiece& piece : pieces()) {
    if (!piece.art || piece.alpha <= 0) continue;
    rt::ArtDraw a;
    a.xscale = a.yscale = piece.scale;
    a.alpha = piece.alpha;
    p.draw_art(piece.art, piece.frame, piece.x, piece.y, a);
  }
}

void obj_logo::on_create() {
  set_art("spr_logo");
  set_collidable(false);
  constexpr double kMarginX = 12;
  if (art() && art()->w + 2 * kMarginX > world().room_w()) {
    const double fit = (world().room_w() - 2 * kMarginX) / art()->w;
    set_scale(fit, fit);
  }
}

void obj_startgame::on_create() {
  set_art("spr_startgame");
  caption = g().text(txt::play);
  caption_font = font_large;
  play_music(world(), Snd::title_music, 1);
}

void obj_startgame::on_store_event(const rt::StoreEvent& ev) { process_iap(world(), ev); }

bool obj_startgame::active() const { return !quit_dialog_open(world()); }

void obj_startgame::on_click() {
  play_unmanaged_sound(world(), Snd::start_button);
  world().goto_screen(rm_menu);
}

void obj_startgame::on_back() {
  if (!quit_dialog_open(world())) open_quit_dialog(world());
}

void enter_gamestart(rt::World& w) {
  const double cx = w.room_w() / 2, cy = w.room_h() / 2;
  w.create<obj_bg_gamestart>(0, 0);
  w.create<obj_logo>(cx, 35);
  w.create<obj_startgame>(cx, cy + 115);
}

}  // namespace cm
