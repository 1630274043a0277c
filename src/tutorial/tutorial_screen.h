// The tutorial screen before levels 1 to 10: the level's lesson plays once,
// at full volume, beside the old dragon; Example skips to the
// demonstration, Go (or the lesson's end) starts the level. Also the
// mascot of a lesson level, the tutorial drake at the bottom right.
#pragma once

#include <string>

#include "core/game_entity.h"
#include "core/sound_types.h"
#include "widgets/push_button.h"

namespace cm {

class obj_tutorial_roomcontrol : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tutorial_roomcontrol";
  static constexpr int kFadeFrames = 30;
  void describe(FieldList& f) const override;
  void on_create() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  void on_store_event(const rt::StoreEvent& ev) override;
  // Starts the level, once however often it is asked.
  void start_level();

  std::string var_tutobj;
  int var_waited = 0;
  rt::Handle tut, var_olddragon1, var_olddragon2, var_skip;

 private:
  bool started_ = false;
};

// The black layer between the background and the lesson.
class obj_tut_blackbg : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tut_blackbg";
  void on_create() override;
  void on_draw(rt::Painter& p) override;
};

// Example while the lesson shows its text, Go afterwards.
class obj_tutorial_skip : public PushButton {
 public:
  static constexpr const char* kName = "obj_tutorial_skip";
  void describe(FieldList& f) const override { f.add("var_tutorial", var_tutorial); }
  void on_create() override;
  void on_draw(rt::Painter& p) override;
  bool shows_example() const;
  rt::Handle var_tutorial, var_control;

 protected:
  void on_click() override;
};

// The old dragon at 0.6 size at the bottom right of a lesson level, breathing.
class obj_tutorial_drake : public GameEntity {
 public:
  static constexpr const char* kName = "obj_tutorial_drake";
  static constexpr double kScale = 0.6, kX = 570, kY = 555;
  void describe(FieldList& f) const override {
    f.add("var_headobj", var_headobj), f.add("var_snd_loop", var_snd_loop.index);
  }
  void on_create() override;
  void on_destroy() override;
  void on_step() override;
  void on_draw(rt::Painter& p) override;
  rt::Handle var_headobj;
  SoundHandle var_snd_loop;
};

void enter_tutorial(rt::World& w);

void register_tutorial_kinds(rt::Kinds& k);

}  // namespace cm
