// The win dialog: scores the attempt, gives back the life it cost, keeps a
// new best and the star gate it opens, saves, and celebrates with stars,
// fireworks and a jingle. Its two buttons go back to the level map and leave
// it the requests of what to show next.
#pragma once

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/dialog.h"

namespace cm {

class obj_win : public DialogPanel {
 public:
  static constexpr const char* kName = "obj_win";
  static constexpr int kFireworks = 5;
  static constexpr double kStarPitch = 108.5;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_destroy() override;
  void on_back() override;

  rt::Handle var_playagainobj, var_startnextlvl;
  rt::Handle var_olddragon_base, var_olddragon_head;
  SoundHandle var_snd_firework;
  int var_stars = 0;

 protected:
  void draw_content(rt::Painter& p, rt::Vec2 corner) override;
};

class obj_win_playagain : public DialogButton {
 public:
  static constexpr const char* kName = "obj_win_playagain";
  void on_create() override;

 protected:
  void on_click() override;
};

class obj_win_next : public DialogButton {
 public:
  static constexpr const char* kName = "obj_win_next";
  void on_create() override;
  void on_draw(rt::Painter& p) override;

 protected:
  void on_click() override;
};

// A big star: waits out a negative var_step on its first frame, plays its
// animation once and holds the last frame.
class WinStar : public GameEntity {
 public:
  void describe(FieldList& f) const override { f.add("var_step", var_step); }
  void on_step() override;
  int var_step = 0;

 protected:
  void take_art(const char* name, int last_frame);

 private:
  int last_ = 0;
};

class obj_win_star_gold : public WinStar {
 public:
  static constexpr const char* kName = "obj_win_star_gold";
  static constexpr int kLast = 23;
  void on_create() override { take_art("spr_win_star_gold", kLast); }
};

class obj_win_star_grey : public WinStar {
 public:
  static constexpr const char* kName = "obj_win_star_grey";
  static constexpr int kLast = 19;
  void on_create() override { take_art("spr_win_star_grey", kLast); }
};

// One burst. An outer burst makes its inner burst when its delay is over;
// a burst that ends makes a new one in its place while var_continue is set.
class obj_win_firework : public GameEntity {
 public:
  static constexpr const char* kName = "obj_win_firework";
  static constexpr int kLastFrame = 22, kEnd = 25;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;

  int var_step = 0;
  rt::Color var_inner_color = rt::kWhite;
  bool var_is_inner = false;
  bool var_continue = true;
};

// What a win changes, in the dialog's order: the life back, the new best with
// its star animation and star gate, the save. Returns the stars.
int record_win(rt::World& w, Globals& g);
// The gate level whose need (27 stars per ten levels) the total passed when
// it rose from old_total to new_total; 0 for none. Only the first counts.
int gate_opened(int old_total, int new_total, int maxlevel);
// The level the Next button leads to: the next one while it has no stars
// yet, else 0 (the button then reads "Level select").
int next_level_to_play(const Globals& g);

// The win outcome of a level opens the dialog.
void open_win_dialog(rt::World& w, Globals& g);
// Puts the end dialogs into the level's links.
void install_end_dialogs(rt::World& w);

void register_win_kinds(rt::Kinds& k);

}  // namespace cm
