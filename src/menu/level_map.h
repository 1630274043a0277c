// The level map (rm_menu): the level buttons of one page with their stars and
// star-gate locks, and the requests the dialogs leave for it when they come
// back here (star animation, gate opening, page change, automatic start).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/push_button.h"

namespace cm {

inline constexpr int kLevelsPerPage = 25;
// The i-th button of a page (from 0) stands at kButtonX + (i mod 5) x
// kButtonPitchX across and kButtonY + (i div 5) x kButtonPitchY down, in
// play-field units; its position is its top-left corner.
inline constexpr double kButtonX = 173, kButtonY = 165, kButtonPitchX = 135, kButtonPitchY = 93;
// From the corner: the middle of the plaque and the row of stars under it.
inline constexpr double kPlaqueCx = 70, kPlaqueCy = 45, kStarsCy = 87, kStarPitch = 25;

// The kind group whose entities mark a dialog of the map as open: the dim
// overlays of the level start dialog and of the not-enough-stars dialog join
// it, and stay in it while they fade out.
inline constexpr const char* kMapDialogGroup = "map_dialog";
bool map_dialog_open(const rt::World& w);

int page_count(const Globals& g);  // MAXLEVEL / 25, rounded up
int page_of(int level);
// Where the i-th button of a page stands, in play-field units.
rt::Vec2 button_corner(int i);

// Star gates: every tenth level waits for a number of stars in total, the
// stars-needed of its definition, or 0.9 x 3 x its number (27, 54, ...)
// for a level without one.
bool is_gate_level(int level);
int gate_stars(const rt::World& w, const Globals& g, int level);

// The page the map opens on: the stored one, unless the player comes back
// from a level of another page whose stars were just improved (its star
// animation plays there) or whose start dialog opens by itself.
int landing_page(const Globals& g, int stored_page);

class obj_menu_startlevelbtn;

// Builds the buttons of the page to show and carries out the requests.
class obj_levelbtn_controller : public GameEntity {
 public:
  static constexpr const char* kName = "obj_levelbtn_controller";
  void describe(FieldList& f) const override { f.add("var_pageloaded", var_pageloaded); }
  void on_create() override;
  void on_begin_step() override;
  void on_draw(rt::Painter&) override {}
  // A purchase begun in the shop may end here.
  void on_store_event(const rt::StoreEvent& ev) override;

  std::vector<obj_menu_startlevelbtn*> buttons() const;
  // A lock release still runs on the page.
  bool lock_release_running() const;

  std::vector<rt::Handle> var_buttons;  // the loaded page's, by level
  int var_pageloaded = 0;
};

class obj_menu_startlevelbtn : public PushButton {
 public:
  static constexpr const char* kName = "obj_menu_startlevelbtn";
  static constexpr int kReleaseSound = 89, kReleaseHalves = 90, kReleaseEnd = 120;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_press() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;

  // The star badge, showing the status; the star animation places it at its end.
  void place_badge();
  // The gate's lock is drawn closed over the button.
  bool lock_closed() const;

  int lvl_id = 1;
  int var_status = -2;  // -2 not yet asked
  int var_unlocked = 0;
  rt::Handle var_starobj, var_animationobj;
  int var_release_lock_step = -1;
  int var_needstars = 0;  // the gate's stars, 0 on other levels

 protected:
  void on_click() override;
  bool enabled() const override { return var_unlocked == 1; }
};

// Frame 0..3: the level's stars.
class obj_menu_lvlstars : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_lvlstars";
  void on_create() override;
};

// The improved result of a level: three stars pop up over its button amid
// firework bursts, then make way for the button's badge.
class obj_starAnimation : public GameEntity {
 public:
  static constexpr const char* kName = "obj_starAnimation";
  static constexpr int kEnd = 90;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(rt::Painter&) override {}

  int var_step = 0;
  int var_stars = 0;
  rt::Handle var_parent;
  std::array<rt::Handle, 4> var_starobj{};  // [1..3]

 private:
  SoundHandle snd_;
};

// A star of the star animation, gold (frame 0) or grey (frame 1); it pops
// up from nothing to its scale.
class obj_menu_animstar : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_animstar";
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  int var_step = 0;
};

// One firework burst that does not repeat; an outer burst brings an inner
// one of another colour, turned and smaller, three frames later.
class obj_menu_firework : public GameEntity {
 public:
  static constexpr const char* kName = "obj_menu_firework";
  static constexpr int kLastFrame = 22, kEnd = 25;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;

  int var_step = 0;
  int var_is_inner = 0;
  rt::Color var_inner_color = rt::kWhite;
};

// What the map shows, for `sim --dump` and tests; nothing off the map.
struct MapButtonState {
  int lvl = 0, status = -2, frame = 0;
  bool lock = false;   // the gate's lock is drawn closed
  int badge = -1;      // the stars the badge shows, -1 without a visible badge
  int release = -1;    // the lock release's frame counter
  bool animating = false;
};
struct MapState {
  int page_loaded = 0;
  std::string page_text;
  int lives = 0;
  std::string lives_timer;  // "" at five lives
  int coins = 0, stars = 0;
  bool dialog_open = false;
  int star_animation_step = -1;  // -1 without one
  std::vector<MapButtonState> buttons;
};
std::optional<MapState> map_state(const rt::World& w);

// Opening the map: page count and page, then every part of the screen.
void enter_menu(rt::World& w);
void register_menu_kinds(rt::Kinds& k);

}  // namespace cm
