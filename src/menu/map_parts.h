// The level map's screen parts around the level buttons: the page's
// background, the frame, the counters, the page buttons and the back button.
#pragma once

#include <string>
#include <vector>

#include "core/game_entity.h"
#include "widgets/push_button.h"

namespace cm {

// Where the parts stand, in play-field units.
namespace map_layout {
inline constexpr double kCounterY = 62;
inline constexpr double kLivesX = 86, kStarsX = 512, kCoinsX = 904;
inline constexpr double kArrowY = 390, kPrevX = 92, kNextX = 932;
inline constexpr double kBackX = 74, kBackY = 696;
inline constexpr double kPageX = 512, kPageY = 704;
}  // namespace map_layout

// One picture drawn over the page's background: art, frame, place, scale,
// opacity and tint.
struct MapPiece {
  const rt::Art* art = nullptr;
  int frame = 0;
  double x = 0, y = 0, scale = 1, alpha = 1;
  rt::Color tint = rt::kWhite;
};

// The background of the page shown: each page is its own part of the
// dungeon (torchlit halls, crystal caves, the molten deep), as high as the
// screen and centred, with its lights moving.
class obj_menu_bg : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_bg";
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  // The moving lights of the page over the picture, back to front.
  std::vector<MapPiece> pieces() const;

 private:
  int tick_ = 0;
};

// The carved beam along the top that carries the counters, across the
// whole screen.
class obj_menu_frame : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_frame";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

// The seconds to the next life, while fewer than five: the next one is due
// a whole number of 1800-second periods after `status_gotlastlive`.
int seconds_to_next_life(double now, double gotlastlive);
// "29:05", "0:07".
std::string life_timer_text(int seconds);

// The counters that lead to the game shop: lives and coins.
class ShopCounter : public PushButton {
 protected:
  void on_click() override;
};

// The heart with the lives, and while fewer than five the time to the next.
class obj_menu_showlives : public ShopCounter {
 public:
  static constexpr const char* kName = "obj_menu_showlives";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  // What the counter shows: the lives, and the timer ("" at five).
  int shown_lives() const;
  std::string shown_timer() const;
};

class obj_menu_coins : public ShopCounter {
 public:
  static constexpr const char* kName = "obj_menu_coins";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

class obj_menu_stars : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_stars";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

// "2 / 3"
class obj_menu_pagecount : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_pagecount";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  std::string text() const;
};

// Turns the page by `var_dir`; waits for the star animation; greyed at the
// last page it leads to.
class PageButton : public PushButton {
 public:
  void on_press() override;
  void on_draw(rt::Painter& p) override;

 protected:
  void on_click() override;
  bool enabled() const override;
  int var_dir = 1;
};

class obj_menu_nextpage : public PageButton {
 public:
  static constexpr const char* kName = "obj_menu_nextpage";
  void on_create() override;
};

class obj_menu_prevpage : public PageButton {
 public:
  static constexpr const char* kName = "obj_menu_prevpage";
  void on_create() override;
};

// Back to the start screen; the device back key does the same, unless a
// star animation runs.
class obj_menu_backbtn : public PushButton {
 public:
  static constexpr const char* kName = "obj_menu_backbtn";
  void on_create() override;
  void on_press() override;
  void on_back() override;

 protected:
  void on_click() override;
};

// Leaves the map for the game shop (coin and lives counters); clears the
// star animation and automatic start first.
void open_game_shop(rt::World& w, Globals& g);

void register_map_part_kinds(rt::Kinds& k);

}  // namespace cm
