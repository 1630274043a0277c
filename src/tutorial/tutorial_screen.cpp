/*
 * Runs the screen ahead of a level: a lesson in its bubble, an old dragon beside it and a button.
 * enter_tutorial creates the room control, which builds the rest and then watches the lesson
 * through its handle. Once the lesson is gone, the control fades the dragon out and starts the
 * level. The button either skips the lesson's text or starts the level at once, so both paths meet
 * in start_level. obj_tutorial_drake is another dragon figure, with a separate head and a sound
 * that must end with it.
 */
#include "tutorial/tutorial_screen.h"

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "hud/old_dragon.h"
#include "level/level_clock.h"
#include "store/iap.h"
#include "tutorial/lessons.h"
#include "widgets/dim_overlay.h"
#include "widgets/text_outline.h"

namespace cm {

namespace {
// Places on the tutorial screen, in the play field.
constexpr double kLessonX = 175, kLessonY = 265;
constexpr double kDragonX = 730, kDragonY = 230;
constexpr double kButtonY = 500, kTitleY = 20;
const rt::Color kShadow = rt::Color::rgb(0x0A0E1C);
const rt::Color kDeepInk = rt::Color::rgb(0x2A160C);

// Left edge of the play field in the units of the places above; adding it shifts lesson, dragon
// and button together.
double field_left(const Globals& g) { return g.room_xoffset / g.U; }
}  // namespace

void obj_tutorial_roomcontrol::describe(FieldList& f) const {
  f.add("var_waited", var_waited), f.add("tut", tut);
  f.add("var_olddragon1", var_olddragon1), f.add("var_olddragon2", var_olddragon2);
}

void obj_tutorial_roomcontrol::on_create() {
  rt::World& w = world();
  Globals& gl = g();
  set_collidable(false);
  depth = kLessonDepth + 1;
  gl.pause = false;
  var_tutobj = gl.lvl_settings.lvl_tutorial;
  w.create<obj_tut_blackbg>(0, 0);
  const double ox = field_left(gl);
  if (!var_tutobj.empty()) {
    // The lesson is created by its kind name, so that kind must be registered by then. `tut` is
    // set only if the object really is a Lesson.
    if (auto* lesson = dynamic_cast<Lesson*>(w.create(var_tutobj, 0, 0))) {
      lesson->set_pos(ox + kLessonX, kLessonY);
      lesson->var_repeat = 0;
      lesson->var_volume = 1;
      tut = lesson->handle();
    }
  }
  auto* body = w.create<obj_oldDragon_base>(ox + kDragonX, kDragonY);
  auto* head = w.create<obj_oldDragon_head1>(ox + kDragonX + obj_oldDragon_base::kHeadDx,
                                             kDragonY + obj_oldDragon_base::kHeadDy);
  head->depth = body->depth - 1;
  var_olddragon1 = body->handle();
  var_olddragon2 = head->handle();
  // Comes after the lesson because the button takes a copy of `tut`, and sits centred under the
  // bubble's body.
  auto* skip = w.create<obj_tutorial_skip>(ox + kLessonX + Lesson::body_middle(), kButtonY);
  skip->var_tutorial = tut;
  skip->var_control = handle();
  var_skip = skip->handle();
  play_music(w, get_level_music(w), 1);
}

void obj_tutorial_roomcontrol::on_step() {
  rt::World& w = world();
  if (w.get(tut)) return;
  ++var_waited;
  // Opacity falls by 0.04 a step: 0.6 after 10 steps and 0 from step 25 on, where max keeps it
  // from going negative.
  const double fade = std::max(0.0, 1 - var_waited * 0.04);
  for (rt::Handle h : {var_olddragon1, var_olddragon2})
    if (rt::Entity* e = w.get(h)) e->alpha = fade;
  if (var_waited >= kFadeFrames) start_level();
}

void obj_tutorial_roomcontrol::start_level() {
  // Both the skip button and on_step can get here, and on_step calls again on each step past the
  // fade; the flag lets start_lvl run once.
  if (started_) return;
  started_ = true;
  start_lvl(world(), g());
}

void obj_tutorial_roomcontrol::on_draw(rt::Painter& p) {
  const TextStyle style(p, font_huge, rt::HAlign::center, rt::VAlign::top);
  draw_text_outline(p, world().room_w() / 2, kTitleY, g().text(txt::tutorial), 2, rt::kWhite, 1, kDeepInk, 0.9);
}

void obj_tutorial_roomcontrol::on_store_event(const rt::StoreEvent& ev) { process_iap(world(), ev); }

void obj_tut_blackbg::on_create() {
  set_collidable(false);
  depth = depth::background - 10;
}

void obj_tut_blackbg::on_draw(rt::Painter& p) {
  p.fill_rect({0, 0, world().room_w(), world().room_h()}, rt::kBlack, 0.85);
}

void obj_tutorial_skip::on_create() {
  set_art("spr_tutorial_skip");
  depth = kLessonDepth - 20;
  caption_font = font_large;
}

bool obj_tutorial_skip::shows_example() const {
  // A lesson that is already gone gives a null pointer here, so the button then offers to start
  // the level.
  const auto* lesson = dynamic_cast<const Lesson*>(world().get(var_tutorial));
  return lesson && lesson->in_text();
}

void obj_tutorial_skip::on_draw(rt::Painter& p) {
  caption = g().text(shows_example() ? txt::example : txt::go_30);
  PushButton::on_draw(p);
}

void obj_tutorial_skip::on_click() {
  // Unmanaged: the level may open in this very frame.
  play_unmanaged_sound(world(), Snd::button_click);
  // The same test picks the caption in on_draw, so a click does what the button says. It also
  // proves that the lesson exists, which is why the cast below is used without a check.
  if (shows_example()) {
    dynamic_cast<Lesson*>(world().get(var_tutorial))->skip_text();
    return;
  }
  if (auto* control = world().get<obj_tutorial_roomcontrol>(var_control)) control->start_level();
}

void obj_tutorial_drake::on_create() {
  rt::World& w = world();
  set_art("spr_oldDragon_base");
  set_scale(kScale, kScale);
  set_collidable(false);
  frame_speed = 0.5;
  depth = kLessonDepth + 2;  // the bubble's tail points at it from the front
  set_pos(field_left(g()) + kX, kY);
  // The head is an entity of its own, so its offset has to be scaled along with the body, and
  // on_destroy has to remove it.
  auto* head = w.create<obj_oldDragon_head1>(x() + obj_oldDragon_base::kHeadDx * kScale,
                                             y() + obj_oldDragon_base::kHeadDy * kScale);
  head->set_scale(kScale, kScale);
  head->depth = depth - 1;
  var_headobj = head->handle();
}

void obj_tutorial_drake::on_destroy() {
  world().destroy(var_headobj);
  var_snd_loop = stop_sound(world(), var_snd_loop);
}

void obj_tutorial_drake::on_step() {
  // Its breathing starts once the countdown is over; the pause menu and the
  // dialogs then pause and resume it with every other sound.
  if (!var_snd_loop.none() || level_overlay_open(world())) return;
  var_snd_loop = play_sound(world(), Snd::old_dragon_idle, 1);
  set_sound_gain(world(), var_snd_loop, 0.5, 0);
}

void obj_tutorial_drake::on_draw(rt::Painter& p) {
  // The large old dragon of an end dialog stands in for it.
  if (!art() || world().count<obj_oldDragon_base>() > 0) return;
  draw_shadow(p, art(), frame_index(), x(), y(), 0.54, 0.54, 0, tint, alpha, 130, 35, kShadow, 0.6);
  draw_self(p);
}

// The level's settings must be in place before this call, since the control reads lvl_tutorial as
// soon as it is created.
void enter_tutorial(rt::World& w) {
  w.create("obj_bg_gamestart", 0, 0);
  w.create<obj_tutorial_roomcontrol>(0, 0);
}

void register_tutorial_kinds(rt::Kinds& k) {
  register_tutorial_prop_kinds(k);
  register_lesson_kinds(k);
  k.add<obj_tutorial_roomcontrol>();
  k.add<obj_tut_blackbg>();
  k.add<obj_tutorial_skip>();
  k.add<obj_tutorial_drake>();
}

}  // namespace cm
