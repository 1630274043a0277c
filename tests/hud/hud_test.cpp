// The level HUD in one process: layout at three displays, button faces and
// badges, the countdown's timing, the overlay, pausing, the star bar, the
// lost-life animation, and the box rules and tap dispatch that need a dragon.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "../shell/game_harness.h"
#include "audio/sound_manager.h"
#include "core/sounds.h"
#include "dragon/drake.h"
#include "dragon/terrain.h"
#include "hud/countdown.h"
#include "hud/hud_clock.h"
#include "hud/hud_status.h"
#include "hud/lost_life.h"
#include "hud/obj_stats.h"
#include "hud/pause_menu.h"
#include "hud/tool_bar.h"
#include "level/load_level.h"
#include "shell/sim.h"
#include "widgets/dim_overlay.h"

namespace cm {
namespace {

using T = rt::InputEvent::Type;

// Runs whole levels in one process and checks the HUD by its entities, drawn pixels and started
// sounds. A test typically calls open() to build a fresh game at the countdown, play() to reach
// the first clock step, then queues input or sets the globals and runs frames before looking. Time
// is counted in frames, so many checks hold exact frame numbers for the countdown, the fades and
// the heart. The last tests need a dragon or a box on the level, or parse tap lines without a
// game.
std::string fixture(const std::string& name) {
  std::ifstream in(std::string(CINDERMOOR_TEST_FIXTURES) + "/levels/" + name);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// open() comes before every other helper, since they all work on the run it creates. plays() and
// the input helpers share that run's queues, so the order of their calls matters.
class Hud : public ::testing::Test {
 protected:
  void open(const std::string& level, rt::DisplayInfo display = {}) {
    run = std::make_unique<test::GameRun>(display);
    start_level_text(w(), g(), 950, fixture(level));
    w().settle();  // the level screen opens: frame 1 is the countdown's first
    // Throws away the sounds of the start, so that plays() counts from here.
    run->screen->audio().take_ops();
  }
  // Past the countdown and its fade: the clock has made its first step.
  void play() {
    // The hold is 128 frames, as the countdown test shows, and the clock's first step comes in
    // frame 129.
    run->frames(kStartHoldFrames + 1);
    ASSERT_EQ(g().gamestep, 1);
  }
  // World position of a play-field point.
  double wx(double x) const { return x + g().room_xoffset / g().U; }
  // Only queues the event; it takes effect in the next frame that runs.
  void at(T type, rt::Vec2 world_point) { w().push_input({type, world_point.x, world_point.y, {}}); }
  // Press and release land in one frame, at the button's real place, so the selection goes through
  // normal tap handling.
  void press_tool(int n) {
    const auto c = tool_button_centre(w(), n);
    ASSERT_TRUE(c);
    at(T::press, *c);
    at(T::release, *c);
    run->frame();
  }
  obj_tool* tool(int n) const {
    for (obj_tool* t : w().all<obj_tool>())
      if (t->tool_id == n) return t;
    return nullptr;
  }
  // How often a sound was started since the last call.
  int plays(Snd s) {
    auto& a = run->screen->audio();
    int n = 0;
    for (const rt::AudioOp& op : a.take_ops())
      if (op.kind == rt::AudioOp::Kind::play && a.sound_name(op.sound) == sound_role(s)->name) ++n;
    return n;
  }
  Globals& g() const { return run->g; }
  rt::World& w() const { return run->world; }
  std::unique_ptr<test::GameRun> run;
};

TEST_F(Hud, TheColumnKeepsItsPlaceFromTheRightEdge) {
  struct Case {
    rt::DisplayInfo display;
    const char* name;
  };
  const Case cases[] = {{{1024, 768, rt::PlatformKind::desktop, "en", ""}, "4:3"},
                        {{1920, 1080, rt::PlatformKind::android, "en", ""}, "16:9"},
                        {{2048, 1536, rt::PlatformKind::ios, "en", ""}, "4:3 at double density"}};
  for (const Case& c : cases) {
    open("hud_win.txt", c.display);
    const double right = w().room_w();
    ASSERT_EQ(w().count<obj_tool>(), 8) << c.name;
    // Odd tools stand in the left column, 166 units from the right edge, and even ones at 57. Tool
    // 8 is in the fourth row, at 134 + 3 * 107 = 455.
    for (int n = 1; n <= 8; ++n) {
      const obj_tool* t = tool(n);
      ASSERT_NE(t, nullptr);
      // Half a unit of rounding where the screen's width is odd.
      EXPECT_NEAR(right - t->x(), 1024 - 858 - 109.0 * ((n - 1) % 2), 0.5) << c.name << " tool " << n;
      EXPECT_DOUBLE_EQ(t->y(), 134 + 107.0 * ((n - 1) / 2)) << c.name << " tool " << n;
    }
    const auto* clock = w().first<obj_timer>();
    ASSERT_NE(clock, nullptr);
    EXPECT_NEAR(right - clock->x(), 1024 - 912, 0.5) << c.name;
    EXPECT_LT(clock->y(), tool(1)->y()) << "top to bottom: clock, tools, stars, coins, decoration";
    EXPECT_GT(w().first<obj_lvlstatus>()->y(), tool(8)->y() + 92);
    EXPECT_GT(w().first<obj_coinstatus>()->y(), w().first<obj_lvlstatus>()->y());
    EXPECT_GT(w().first<obj_hud_deco>()->y(), w().first<obj_coinstatus>()->y());
    EXPECT_DOUBLE_EQ(w().first<obj_stats>()->x(), 2.0 * g().room_xoffset / g().U) << "the HUD origin";
  }
}

TEST_F(Hud, ShotsShowTheHudOnThePanelAtEveryDisplay) {
  // Golden checks: the clock's dark window, a ready tool's blue face and the
  // selected tool's warm face, in pixels of the drawn screen.
  for (rt::DisplayInfo d : {rt::DisplayInfo{1024, 768, rt::PlatformKind::desktop, "en", ""},
                            rt::DisplayInfo{1920, 1080, rt::PlatformKind::android, "en", ""},
                            rt::DisplayInfo{2048, 1536, rt::PlatformKind::ios, "en", ""}}) {
    open("hud_win.txt", d);
    if (!run->screen->ok() || !run->loaded) GTEST_SKIP() << "no picture";
    play();
    g().activetool = tool_wand;
    run->frame(true);
    const double U = g().U, right = w().room_w();
    // Takes places on a 1024-unit screen and keeps their distance from the right edge. With a room
    // 1365 units wide, x 890 becomes 1231 before U turns it into pixels.
    auto px = [&](double x, double y) { return run->screen->pixel(int((right - 1024 + x) * U), int(y * U)); };
    const rt::Color window = px(890, 103);  // the clock's window, under the digits
    EXPECT_LT(window.r + window.g + window.b, 120) << d.width;
    const rt::Color ready = px(967 - 30, 348 + 48);  // tool 6's face, left of its icon
    const rt::Color lit = px(858 - 30, 134 + 48);    // tool 1, selected
    EXPECT_GT(ready.b, ready.r + 20) << "a ready face is blue";
    EXPECT_GT(lit.r, lit.b + 60) << "the selected face glows warm";
  }
}

TEST_F(Hud, FacesAndBadgesFollowTheCounts) {
  open("hud_win.txt");
  play();
  // Faces are 0 for ready, 1 for selected and 2 for empty. An empty tool shows 2 even while it is
  // the active one, and its badge goes away.
  struct Case {
    int tool, count, active;
    int face;
    bool badge;
  };
  const Case cases[] = {
      {tool_wand, 1, 0, 0, true},     {tool_wand, 1, tool_wand, 1, true}, {tool_wand, 0, tool_wand, 2, false},
      {tool_wrench, 0, 0, 2, false},  {tool_wrench, 4, 0, 0, true},       {tool_box, 12, tool_box, 1, true},
      {tool_dragons, 0, 0, 2, false}, {tool_dragons, 2, 0, 0, true},
  };
  for (const Case& c : cases) {
    g().tools[size_t(c.tool)] = c.count;
    g().activetool = c.active;
    run->frame();
    obj_tool* t = tool(c.tool);
    EXPECT_EQ(t->frame_index(), c.face) << "tool " << c.tool << " count " << c.count;
    auto* badge = w().get<obj_tools_amount>(t->amount_box);
    ASSERT_EQ(badge != nullptr, c.badge) << "tool " << c.tool << " count " << c.count;
    if (!badge) continue;
    EXPECT_EQ(badge->tool_id, c.tool);
    EXPECT_DOUBLE_EQ(badge->x() - t->x(), c.tool % 2 ? 19 : 26);
    EXPECT_DOUBLE_EQ(badge->y() - t->y(), 74);
    EXPECT_DOUBLE_EQ(badge->xscale(), 0.6);
  }
  // Cooling down: the Dragons button shows its second face for 8 steps.
  press_tool(tool_dragons);
  // The last case left two dragons, so the button has stock and returns to the ready face, not the
  // empty one.
  EXPECT_EQ(tool(tool_dragons)->frame_index(), 1);
  run->frames(8);
  EXPECT_EQ(tool(tool_dragons)->frame_index(), 0);
}

TEST_F(Hud, SelectingPlaysTheSoundAndAnEmptyToolSelectsNothing) {
  open("hud_win.txt");
  play();
  press_tool(tool_shield);
  EXPECT_EQ(g().activetool, tool_shield);
  EXPECT_EQ(plays(Snd::tool_selected), 1);
  press_tool(tool_shield);
  EXPECT_EQ(plays(Snd::tool_selected), 1) << "also when it was selected already";
  press_tool(tool_wrench);  // none in this level
  EXPECT_EQ(g().activetool, tool_shield);
  EXPECT_EQ(plays(Snd::tool_selected), 0);
  EXPECT_EQ(g().tools[tool_shield], 1) << "selecting takes nothing";
}

TEST_F(Hud, TheCountdownHoldsTheLevelFor128Frames) {
  open("hud_win.txt");
  ASSERT_TRUE(g().pause);
  auto* cd = w().first<obj_startcountdown>();
  ASSERT_NE(cd, nullptr);
  // Each word lasts 24 frames. A shrinking word loses 0.0025 more in each frame than in the one
  // before: by frame 24 that is 0.0025 * (1 + 2 + ... + 22) = 0.6325, leaving 0.3675. "Go !" grows
  // instead, from 0.25 by 0.03 a frame, to 0.91 at frame 119.
  struct Seen {
    int frame;
    const char* text;
    double scale;
  };
  // After frame f is drawn: the text of step f - 1 and its scale.
  const Seen seen[] = {
      {1, "Ready ?", 1},  {2, "Ready ?", 1},  {3, "Ready ?", 0.9975}, {4, "Ready ?", 0.9925}, {24, "Ready ?", 0.3675},
      {25, "3", 1},       {49, "2", 1},       {73, "1", 1},           {74, "1", 1},           {97, "Go !", 0.25},
      {98, "Go !", 0.28}, {99, "Go !", 0.31}, {119, "Go !", 0.91},
  };
  // The handle outlives the countdown, so its end can be checked without touching the old pointer.
  const rt::Handle h = cd->handle();
  int f = 0;
  for (const Seen& s : seen) {
    // f runs on from one entry to the next, so the list must stay in frame order.
    for (; f < s.frame; ++f) run->frame();
    ASSERT_NE(w().get(h), nullptr) << s.frame;
    EXPECT_EQ(cd->var_lasttxt, s.text) << "frame " << s.frame;
    EXPECT_NEAR(cd->var_scale, s.scale, 1e-9) << "frame " << s.frame;
    // Alpha follows the scale except in the first frame of "Go !", which is small but fully
    // opaque.
    EXPECT_NEAR(cd->var_alpha, s.frame == 97 ? 1 : s.scale, 1e-9) << "frame " << s.frame;
    EXPECT_EQ(cd->var_step, s.frame);
  }
  run->frame();
  EXPECT_EQ(w().get(h), nullptr) << "gone once 120 frames are drawn";
  EXPECT_EQ(g().current_music.track, get_level_music(w())) << "the level's music starts with Go";
  EXPECT_TRUE(g().pause);
  auto* black = w().first<obj_pausemenu_black>();
  ASSERT_NE(black, nullptr);
  // The overlay goes from 0.75 down by 0.1 a frame. Seven frames leave 0.05 and the eighth, frame
  // 128, takes it below zero and clears pause.
  for (int i = 0; i < 7; ++i) {
    run->frame();
    ASSERT_TRUE(g().pause) << "overlay still fading, frame " << 121 + i;
    EXPECT_EQ(g().gamestep, 0);
  }
  run->frame();  // frame 128
  EXPECT_FALSE(g().pause);
  EXPECT_EQ(w().count<obj_pausemenu_black>(), 0);
  EXPECT_EQ(g().gamestep, 0);
  run->frame();
  EXPECT_EQ(g().gamestep, 1) << "the clock starts at frame 129";
}

TEST_F(Hud, TheCountdownFadesTheMusicAndSoundsOnce) {
  // Not through open(), which would throw away the very sounds this test counts.
  auto fresh = std::make_unique<test::GameRun>();  // on the start screen, with its music
  fresh->screen->audio().take_ops();
  start_level_text(fresh->world, fresh->g, 950, fixture("hud_win.txt"));
  fresh->frame();
  int countdowns = 0;
  auto& a = fresh->screen->audio();
  for (const rt::AudioOp& op : a.take_ops())
    if (op.kind == rt::AudioOp::Kind::play && a.sound_name(op.sound) == "countdown") ++countdowns;
  EXPECT_EQ(countdowns, 1);
  EXPECT_EQ(fresh->g.current_music.track, Snd::none) << "the title music fades out for the countdown";
}

TEST_F(Hud, PauseButtonBackKeyAndStoreEventsPauseOnlyInPlay) {
  open("hud_win.txt");
  const rt::Vec2 clock{w().first<obj_timer>()->x(), w().first<obj_timer>()->y()};
  // During the countdown: none of the three opens anything.
  w().push_input({T::store, 0, 0, {"purchase", {}}});
  at(T::press, clock);
  at(T::release, clock);
  w().push_input({T::back, 0, 0, {}});
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 0);
  // One frame has run already, so the hold's length alone reaches frame 129 and step 1.
  run->frames(kStartHoldFrames);
  ASSERT_EQ(g().gamestep, 1);

  // The pause button: a click, the overlay fades in, pause is set.
  at(T::press, clock);
  run->frame();
  EXPECT_EQ(w().first<obj_timer>()->frame_index(), 1) << "pressed face";
  at(T::release, clock);
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 1);
  EXPECT_TRUE(g().pause);
  EXPECT_EQ(plays(Snd::button_click), 1);
  const int step = g().gamestep;
  run->frames(30);
  EXPECT_EQ(g().gamestep, step) << "the clock stands still";
  w().push_input({T::store, 0, 0, {"purchase", {}}});
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 1) << "no second pause for a store event";

  // The back key closes it; the overlay clears pause after its fade.
  w().push_input({T::back, 0, 0, {}});
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 0);
  // The frame that closed the menu already took 0.1, so seven more end the fade.
  for (int i = 0; i < 7; ++i) {
    EXPECT_TRUE(g().pause);
    run->frame();
  }
  EXPECT_FALSE(g().pause) << "8 frames from 0.75";

  // A store event in play pauses without a sound; the back key does too.
  w().push_input({T::store, 0, 0, {"purchase", {}}});
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 1);
  EXPECT_TRUE(g().pause);
  // Covers everything since the click was counted, so closing by the back key made no click
  // either.
  EXPECT_EQ(plays(Snd::button_click), 0);
}

TEST_F(Hud, AStoreEventInTheLevelCompletesThePurchase) {
  open("hud_win.txt");
  play();
  g().iap_processing = 1;  // begun in the shop before the level
  const int coins = g().status_coins;
  run->screen->store().script_consumption("cindermoor100", true);
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 1) << "the level pauses for it";
  EXPECT_EQ(g().status_coins, coins + 100);
  EXPECT_EQ(g().iap_processing, 0);
  EXPECT_EQ(w().recording_payment_notice().calls().size(), 1u);
}

TEST_F(Hud, AnOverlayClosedWhileFadingInGoesSooner) {
  open("hud_win.txt");
  play();
  w().push_input({T::back, 0, 0, {}});
  run->frame();    // 0.05
  run->frames(2);  // 0.15
  auto* black = w().first<obj_pausemenu_black>();
  ASSERT_NE(black, nullptr);
  // Fading in adds 0.05 a frame and fading out takes 0.1, so from 0.15 it needs two frames and not
  // the eight of a full overlay.
  EXPECT_NEAR(black->var_al, 0.15, 1e-9);
  w().push_input({T::back, 0, 0, {}});
  run->frame();  // 0.05
  EXPECT_TRUE(g().pause);
  run->frame();  // below 0: gone
  EXPECT_FALSE(g().pause);
  EXPECT_EQ(w().count<obj_pausemenu_black>(), 0);
  // Time up: neither the button nor the back key pauses.
  g().gamestep = g().maxstep;
  w().push_input({T::back, 0, 0, {}});
  run->frame();
  EXPECT_EQ(w().count<obj_pausemenu>(), 0);
}

TEST_F(Hud, ClockTextForTheTimeLeft) {
  struct Case {
    int left_steps;
    const char* text;
  };
  Globals gl;
  // 30 steps make a second and the rest is dropped: 225 steps are 7.5 seconds and show 7, 29 steps
  // show 0, 1950 are 65 seconds and show 1 : 05.
  for (const Case& c : {Case{225, "0 : 07"}, Case{9000, "5 : 00"}, Case{1950, "1 : 05"}, Case{1800, "1 : 00"},
                        Case{29, "0 : 00"}, Case{0, "0 : 00"}, Case{10800, "6 : 00"}}) {
    gl.maxstep = 20000;
    gl.gamestep = gl.maxstep - c.left_steps;
    EXPECT_EQ(clock_text(seconds_left(gl)), c.text) << c.left_steps;
  }
}

TEST_F(Hud, TheStarBarFillsToItsTopThresholdAndNoFurther) {
  open("hud_win.txt");  // thresholds 1, 2, 3
  play();
  auto* bar = w().first<obj_lvlstatus>();
  auto* fill = w().get(bar->bar);
  ASSERT_NE(fill, nullptr);
  const auto beams = w().all(w().kinds().id("obj_lvlstatus_beam"));
  ASSERT_EQ(beams.size(), 2u);
  const double left = fill->x();
  // The bar is 197 units long. Its beams stand at one and two thirds, 4 units to the left: 61.67
  // and 127.33.
  EXPECT_NEAR(beams[0]->x() - left, 197.0 / 3 - 4, 1e-9);
  EXPECT_NEAR(beams[1]->x() - left, 197.0 * 2 / 3 - 4, 1e-9);
  const auto stars = w().all<obj_lvlstatus_star>();
  ASSERT_EQ(stars.size(), 3u);
  EXPECT_DOUBLE_EQ(stars[1]->x() - stars[0]->x(), 54);
  EXPECT_LT(stars[0]->y(), fill->y()) << "the stars sit above the bar";

  struct Case {
    int rescued;
    double fill;
    int lit;
  };
  // Seven rescued against a top threshold of 3 must not stretch the bar past its full length.
  for (const Case& c : {Case{0, 0, 0}, Case{1, 1.0 / 3, 1}, Case{3, 1, 3}, Case{7, 1, 3}}) {
    g().rescued = c.rescued;
    run->frame();
    EXPECT_NEAR(fill->xscale(), c.fill, 1e-9) << c.rescued;
    int lit = 0;
    for (auto* s : stars) lit += s->frame_index() == 1;
    EXPECT_EQ(lit, c.lit) << c.rescued;
  }
  g().rescued = 0;
  run->frame();
  for (auto* s : stars) EXPECT_EQ(s->frame_index(), 1) << "a lit star stays lit";
}

TEST_F(Hud, TwoStarsInOneFramePlayTwoStarSounds) {
  open("hud_win.txt");
  play();
  // Called for its side effect: it empties the list, so earlier sounds do not count.
  plays(Snd::star);
  g().rescued = 2;
  run->frame();
  EXPECT_EQ(plays(Snd::star), 2);
  run->frames(3);
  EXPECT_EQ(plays(Snd::star), 0) << "once each";
  g().rescued = 3;
  run->frame();
  EXPECT_EQ(plays(Snd::star), 1);
}

TEST_F(Hud, ABarWithoutAThirdThresholdIsFullNotBroken) {
  Globals gl;
  // The last threshold is the divisor, so a zero there needs its own answer: the bar counts as
  // full. Otherwise 2 of 8 gives 0.25, and 80 of 8 is held at 1.
  gl.lvl_settings.lvl_stars = {0, 0, 0, 0};
  EXPECT_EQ(bar_fraction(gl, 0), 1);
  gl.lvl_settings.lvl_stars = {0, 2, 4, 8};
  EXPECT_EQ(bar_fraction(gl, 2), 0.25);
  EXPECT_EQ(bar_fraction(gl, 80), 1);
}

TEST_F(Hud, TheLostLifeHeartRisesFadesAndLeavesForTheMap) {
  open("hud_win.txt");
  play();
  auto* heart = w().create<obj_lost_life>(wx(300), 400);
  const rt::Handle h = heart->handle();
  g().pause = true;  // it runs paused or not
  std::vector<double> ys;
  // The level stays for 20 frames. The rise is 0.5 in the first and 1 in the second, so y goes
  // 400, 399.5, 398.5.
  for (int f = 1; f <= 20; ++f) {
    run->frame();
    ASSERT_EQ(w().screen(), rm_lvl) << "frame " << f;
    ys.push_back(heart->y());
  }
  EXPECT_NEAR(ys[0], 399.5, 1e-9);
  EXPECT_NEAR(ys[1], 398.5, 1e-9) << "faster and faster";
  EXPECT_NEAR(heart->var_shadow_angle, 140 + 20 * 1.6, 1e-9);
  // The heart is already invisible here but still exists, since the screen changes only in the
  // next frame.
  EXPECT_LE(heart->var_alpha, 0);
  EXPECT_NE(w().get(h), nullptr);
  run->frame();
  EXPECT_EQ(w().screen(), rm_menu) << "the 21st frame leaves";
}

// --- Box rules and taps that need a dragon ----------------------------------

obj_drake* first_drake(rt::World& w) { return w.first<obj_drake>(); }

TEST_F(Hud, NoBoxOnADragonsLine) {
  open("hud_boxes.txt");
  play();
  run->frames(100);  // the first dragon has landed and walked off
  obj_drake* d = first_drake(w());
  ASSERT_NE(d, nullptr);
  // Makes sure the dragon really fills the line that the box check should find; without it the
  // test could pass or fail for the wrong reason.
  ASSERT_NE(w().collide_segment<obj_drake>({d->x(), d->y() - 30}, {d->x(), d->y() - 10}, true), nullptr);
  // A cell on the dragon's body; then the same column well above its head.
  const double cx = std::floor(d->x() / 8) * 8;
  EXPECT_FALSE(box_place_valid(w(), cx, d->y() - 20));
  EXPECT_TRUE(box_place_valid(w(), cx, d->y() - 120));
  // Through the pointer: nothing placed, the count kept.
  press_tool(tool_box);
  // A pointer 4 below the dragon's y puts the cell 20 above it, the place refused just before.
  const double px = d->x(), py = d->y() + 4;  // the cell is 24 above: on the dragon
  at(T::press, {px, py});
  run->frame();
  EXPECT_FALSE(w().first<obj_stats>()->var_showblock);
  at(T::release, {px, py});
  run->frame();
  EXPECT_EQ(g().tools[tool_box], 3);
}

TEST_F(Hud, NoBoxInTheLessonBandOfALessonLevel) {
  open("hud_boxes.txt");
  play();
  EXPECT_TRUE(box_place_valid(w(), 448, 536)) << "no lesson: the band is open";
  g().lvl_settings.lvl_tutorial = "obj_tutorial3";  // what a lesson level holds
  EXPECT_FALSE(box_place_valid(w(), 448, 536));
  // 528 is the nearest grid row above the limit at 530, and 536 the first one below it.
  EXPECT_TRUE(box_place_valid(w(), 448, 528)) << "530 and above is open";
}

TEST_F(Hud, TheIceBlockOnABoxTakesNothing) {
  open("hud_boxes.txt");
  play();
  auto* box = w().first<obj_blocktool>();
  ASSERT_NE(box, nullptr);
  g().tools[tool_ice] = 2;
  press_tool(tool_ice);
  ASSERT_EQ(g().activetool, tool_ice);
  at(T::press, {box->x(), box->y()});
  at(T::release, {box->x(), box->y()});
  run->frame();
  EXPECT_EQ(g().tools[tool_ice], 2);
  EXPECT_FALSE(g().toolused) << "another target could still have taken it";
  EXPECT_EQ(w().count(w().kinds().id("obj_clickfeedback")), 0);
  EXPECT_NE(w().get(box->handle()), nullptr);
}

TEST_F(Hud, OnePressOnAFrozenDragonOverABoxUsesOnePickaxe) {
  // The pickaxe takes a frozen dragon and a box alike: a press on both
  // applies it to one of them only.
  open("hud_win.txt");
  play();
  run->frames(40);
  obj_drake* d = first_drake(w());
  ASSERT_NE(d, nullptr);
  const rt::Handle hd = d->handle();
  const rt::Vec2 body{d->x(), d->y() - 20};
  g().activetool = tool_ice;
  at(T::press, body);
  at(T::release, body);
  run->frame();
  ASSERT_TRUE(d->is_frozen());
  // A box beside it, inside its click area's right half.
  auto* box = w().create<obj_blocktool>(d->x() + 40, d->y() - 24);
  const rt::Handle hb = box->handle();
  // Five pieces make a double use visible as 3 where 4 is expected.
  g().tools[tool_pickaxe] = 5;
  g().activetool = tool_pickaxe;
  run->frame();
  ASSERT_NE(w().get(hd), nullptr);
  // The shared point is 24 right of the dragon and 10 above its y. The two checks below confirm
  // that it lies on the box and within 32 units of the dragon, inside its click area; otherwise
  // the test would prove nothing.
  const rt::Vec2 both{d->x() + 24, d->y() - 10};
  ASSERT_TRUE(box->hits_point(both.x, both.y, true));
  ASSERT_LE(std::abs(both.x - d->x()), 32);
  at(T::press, both);
  at(T::release, both);
  run->frame();
  EXPECT_EQ(g().tools[tool_pickaxe], 4) << "one piece for one press";
  ASSERT_NE(w().get(hd), nullptr);
  const bool box_gone = w().get(hb) == nullptr, ice_gone = d->var_frozen <= 1;
  // Fails when both took it and also when neither did.
  EXPECT_TRUE(box_gone != ice_gone) << "exactly one of them took it";
}

TEST(HudTaps, ToolLinesParse) {
  std::vector<Tap> taps;
  std::string error;
  ASSERT_TRUE(parse_taps("130 tool 8\n131 press 1 2 # a comment\n", "t", taps, error)) << error;
  ASSERT_EQ(taps.size(), 2u);
  EXPECT_EQ(taps[0].frame, 130);
  EXPECT_EQ(taps[0].tool, 8);
  EXPECT_EQ(taps[1].tool, 0);
  // A missing number, numbers above 8, and an extra word. 12 is there beside 9 so that reading
  // only its first digit would be caught.
  for (const char* bad : {"1 tool\n", "1 tool 9\n", "1 tool 12\n", "1 tool 3 4\n"}) {
    taps.clear();
    EXPECT_FALSE(parse_taps(bad, "t", taps, error)) << bad;
    EXPECT_EQ(error.rfind("t:1: ", 0), 0u) << error;
  }
}

}  // namespace
}  // namespace cm
