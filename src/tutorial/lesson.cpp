/*
 * Plays a lesson in phases: phase 1 shows the text, and the later ones call the derived scene()
 * once a frame with var_step already advanced. Scenes make their props through add(), which
 * records them in var_children so that on_destroy can remove them together. The helpers start an
 * action on an exact step and report when it is done, which a scene answers with next() or end().
 * end() only sets a flag, so the lesson is destroyed after its scene has returned.
 */
#include "tutorial/lesson.h"

#include "audio/sound_manager.h"
#include "core/screen_names.h"
#include "core/text_keys.h"
#include "widgets/dim_overlay.h"
#include "tutorial/tutorial_screen.h"

namespace cm {

namespace {
constexpr double kBubbleW = 560, kBodyW = 514;  // the tail takes the rest, on the right
constexpr double kTextDx = -23, kTextDy = 110;
const rt::Color kInk = rt::Color::rgb(0x4A2A14);
}  // namespace

double Lesson::body_middle() { return kBodyW / 2 + (kBubbleW - kBodyW) / 2; }

void Lesson::describe(FieldList& f) const {
  f.add("var_phase", var_phase), f.add("var_step", var_step), f.add("var_repeat", var_repeat);
  f.add("var_volume", var_volume), f.add("draw_txt", draw_txt);
  f.add("var_childrencount", double(var_children.size()));
  f.add("var_snd_blade", var_snd_blade.index);
}

void Lesson::on_create() {
  set_art("spr_tutorial_bubble");
  depth = kLessonDepth;
  set_pos(g().room_xoffset / g().U + kBandX, kBandY);
  // In a level the lesson brings its mascot, once for all its repeats.
  if (world().screen() == rm_lvl && world().count<obj_tutorial_drake>() == 0) world().create<obj_tutorial_drake>(0, 0);
}

void Lesson::on_destroy() {
  for (rt::Handle h : var_children) world().destroy(h);
  var_children.clear();
  var_snd_blade = stop_sound(world(), var_snd_blade);
}

void Lesson::skip_text() {
  if (in_text()) go(2);
}

void Lesson::on_release() {
  if (!level_overlay_open(world())) skip_text();
}

void Lesson::on_step() {
  // The scene stands still behind a countdown, pause or dialog; the text
  // runs on, so it can be read during the countdown.
  if (var_phase > 1 && level_overlay_open(world())) return;
  // Cleared first, so a text shows only in phase 1; on_draw takes 0 as no text.
  draw_txt = 0;
  if (var_phase == 1) {
    draw_txt = txt::lesson1 + number() - 1;
    // go(2) resets the step to 0 and the next frame raises it before scene() runs, so a scene's
    // first frame is step 1.
    if (++var_step > kTextFrames - 1) go(2);
    return;
  }
  ++var_step;
  scene();
  if (ended_) finish();
}

// The new lesson is made from the same kind() and starts from its member defaults; on_create sets
// its place, so the 0, 0 does not matter.
void Lesson::finish() {
  // In a level the lesson starts over, text first, at the level's volume.
  if (var_repeat == 1) world().create(kind(), 0, 0);
  destroy();
}

void Lesson::on_draw(rt::Painter& p) {
  draw_self(p);
  if (draw_txt <= 0 || !art()) return;
  rt::TextDraw d;
  d.font = font_medium;
  d.halign = rt::HAlign::center;
  d.valign = rt::VAlign::middle;
  d.color = kInk;
  // Horizontally 257 + 23 - 23 = 257, half of kBodyW, so the text is centred on the body without
  // the tail.
  p.draw_text(x() + body_middle() + kTextDx, y() + kTextDy, g().text(draw_txt), d);
}

// The handle is cleared last because std::erase still compares against it; for the same reason h
// must not refer to an element of var_children.
void Lesson::drop(rt::Handle& h) {
  world().destroy(h);
  std::erase(var_children, h);
  h = {};
}

SoundHandle Lesson::play(Snd s, int loop) {
  const SoundHandle h = play_sound(world(), s, loop);
  set_sound_gain(world(), h, var_volume, 0);
  return h;
}

void Lesson::make_tool(int id, double dx, double dy) {
  auto* t = add<obj_tutobj_tool>(dx, dy);
  t->set_tool(id);
  tool_ = t->handle();
}

void Lesson::make_finger(double dx, double dy, bool shown) {
  auto* f = add<obj_tutobj_finger>(dx, dy);
  f->var_draw = shown ? 1 : 0;
  finger_ = f->handle();
}

void Lesson::make_dragon(double dx, double dy, bool shown) {
  auto* d = add<obj_tutorial_idiotdragon>(dx, dy);
  d->var_draw = shown ? 1 : 0;
  dragon_ = d->handle();
}

void Lesson::show_finger(bool shown) {
  if (auto* f = finger()) f->var_draw = shown ? 1 : 0;
}

// Needs a call on step `start` itself, as only that one sends the finger off. The target is read
// just then, so a target that moves later is not followed.
bool Lesson::glide(int start, rt::Vec2 to) {
  auto* f = finger();
  if (!f) return false;
  if (at(start)) f->glide_to(to.x, to.y);
  return var_step > start && f->arrived == 1;
}

bool Lesson::finger_to_tool(int start) {
  auto* t = tool();
  if (!t || !glide(start, t->centre())) return false;
  t->set_frame(1);
  play(Snd::tool_selected);
  return true;
}

void Lesson::smoke_at_dragon(double dx, double dy) {
  const rt::Entity* d = world().get(scratching_.none() ? dragon_ : scratching_);
  if (!d) return;
  // The smoke's art is centred; the offset names its top left.
  auto* s = add<obj_tutorial_smoke>(0, 0);
  // Half the width serves both axes.
  const double half = s->art() ? s->art()->w / 2.0 : 0;
  s->set_pos(d->x() + dx + half, d->y() + dy + half);
}

// The puppet is hidden, not removed, so its place and scale survive for stop_scratching(). A
// second call while scratching does nothing.
void Lesson::start_scratching() {
  auto* d = dragon();
  if (!d || !scratching_.none()) return;
  auto* s = add<obj_tutorial_idiotdragon_scratching>(d->x() - x(), d->y() - y());
  s->set_scale(d->xscale(), d->yscale());
  scratching_ = s->handle();
  d->var_draw = 0;
}

void Lesson::stop_scratching() {
  if (scratching_.none()) return;
  // drop() also clears scratching_, which lets start_scratching() work again.
  drop(scratching_);
  if (auto* d = dragon()) {
    d->var_draw = 1;
    d->blink();
  }
}

void Lesson::walk(double dx, double speed) {
  auto* d = dragon();
  if (!d) return;
  d->show("spr_drake_walk", speed);
  d->move_by(dx, 0);
}

}  // namespace cm
