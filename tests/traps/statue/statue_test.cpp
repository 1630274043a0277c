// Evil statues and explosive amphoras in a running level: the statue's
// wake-up, swing and climb step by step with its sound, the wand's sleep and
// where the swing picks up after it, the sword that the dragon tests itself;
// the amphora's fuse and burst, what the burst does to plain, shielded and
// frozen dragons, and that one burst never sets off the next amphora.
#include "traps/statue/statue.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "../trap_harness.h"
#include "dragon/drake_effects.h"
#include "widgets/feedback.h"
#include "widgets/highlight.h"

namespace cm {
namespace {

// A floor from x 100 to 700 with its top at y 400; a statue standing on it
// at x 300 and an amphora at x 520.
const std::string kFloor = [] {
  std::string s;
  for (int i = 0; i < 8; ++i) s += "obj_wall " + std::to_string(100 + 75 * i) + " 400\r\n";
  return s;
}();
const std::string kStatue = "obj_evilstatue_base 300 324\r\n" + kFloor;
const std::string kAmphora = "obj_explosivamphore 520 360\r\n" + kFloor;

constexpr double kFeet = 398;

class StatueTest : public test::TrapTest {
 public:
  obj_evilstatue_base* statue() const { return first<obj_evilstatue_base>(); }
  obj_evilstatue_eyes* eyes() const { return first<obj_evilstatue_eyes>(); }
  obj_explosivamphore* amphora() const { return first<obj_explosivamphore>(); }
  // A dragon with its feet on the floor at play-field x, walking in `dir`.
  obj_drake* dragon(double x, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), kFeet);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  // A dragon stuck in ice where it stands, for as long as a test lasts.
  obj_drake* frozen_dragon(double x) {
    obj_drake* d = dragon(x);
    d->var_frozen = 1000000;
    return d;
  }
  bool alive(rt::Handle h) const { return w().get(h) != nullptr; }
  // Taps the middle of the entity's art (its top left corner is empty).
  void tap_middle(int tool, const rt::Entity* e) {
    const rt::Art* a = e->art();
    tap(tool, e->x() - a->ox + a->w / 2.0 - ox(), e->y() - a->oy + a->h / 2.0);
  }
  // The statue watched by a frozen dragon at the left end of its line, out
  // of the sword's reach: it wakes in step 1 and again whenever it watches.
  void watched_statue() {
    play(kStatue);
    frozen_dragon(300 - 20);
    step();
    ASSERT_TRUE(statue()->var_active);
  }
  // Roles of the sounds stopped since the last sounds() call.
  std::vector<std::string> stopped() {
    std::vector<std::string> out;
    auto& a = run->screen->audio();
    for (const auto& op : a.take_ops())
      if (op.kind == rt::AudioOp::Kind::stop) out.push_back(a.sound_name(a.sound_of_voice(op.voice)));
    return out;
  }
};

// --- The statue's cycle ------------------------------------------------------------

TEST_F(StatueTest, AwakeItSwingsEvery267StepsWithItsSoundSixStepsAhead) {
  watched_statue();
  const int G = 1;  // woke in step 1
  obj_evilstatue_base* s = statue();
  EXPECT_EQ(s->var_cd, G + 30) << "a second from waking to the first swing";
  std::map<int, double> angle;
  std::map<int, int> dir;
  std::vector<int> heard;
  for (int t = G + 1; t <= G + 300; ++t) {
    step();
    ASSERT_EQ(g().gamestep, t);
    angle[t - G] = s->var_angle;
    dir[t - G] = s->var_dir;
    if (has(sounds(), "statue_swing")) heard.push_back(t - G);
  }
  EXPECT_EQ(heard, (std::vector<int>{25, 292})) << "6 steps before each swing, once per swing";
  struct Moment {
    int after;  // steps after waking
    double angle;
    int dir;
  };
  for (const Moment m :
       {Moment{30, 0, 1}, Moment{31, -16.8, 1}, Moment{38, -134.4, 1}, Moment{39, -150, 2}, Moment{84, -150, 2},
        Moment{85, -147.6, 2}, Moment{146, -1.2, 2}, Moment{147, 0, 1}, Moment{297, 0, 1}, Moment{298, -16.8, 1}}) {
    EXPECT_NEAR(angle[m.after], m.angle, 1e-9) << "step G+" << m.after;
    EXPECT_EQ(dir[m.after], m.dir) << "step G+" << m.after;
  }
  EXPECT_EQ(first<obj_evilstatue_sword>()->angle(), s->var_angle) << "the sword shows the angle";
  EXPECT_TRUE(s->var_active) << "it never falls asleep by itself";
}

TEST_F(StatueTest, AsleepItWatchesFromItsFirstStepAndOnlyItsLine) {
  play(kStatue);
  // The bounding box of a dragon must touch the line at y 379 from x 287 to
  // 347: well left of it, nothing; at its end, it wakes.
  obj_drake* far = frozen_dragon(300 - 13 - 40);
  step();
  EXPECT_FALSE(statue()->var_active);
  w().destroy(far);
  frozen_dragon(300 - 13 - 20);
  step();
  EXPECT_EQ(g().gamestep, 2);
  EXPECT_TRUE(statue()->var_active) << "no start delay";
  EXPECT_EQ(statue()->var_cd, 2 + 30);
}

TEST_F(StatueTest, EyesOpenWhileAwakeAndCloseAsleep) {
  watched_statue();
  EXPECT_EQ(eyes()->frame_index(), 1);
  step(21);
  EXPECT_EQ(eyes()->frame_index(), 22);
  step(5);
  EXPECT_EQ(eyes()->frame_index(), 23) << "held wide open";
  tap_middle(tool_wand, statue());
  EXPECT_FALSE(eyes()->var_open);
  EXPECT_EQ(eyes()->frame_index(), 22);
  step(21);
  EXPECT_EQ(eyes()->frame_index(), 1);
  step(3);
  EXPECT_EQ(eyes()->frame_index(), 0) << "held shut";
}

// --- The wand on the statue ---------------------------------------------------------

TEST_F(StatueTest, WandOnlyOnAnAwakeStatueAndItSleepsTwelveSeconds) {
  play(kStatue);
  step();
  tap_middle(tool_wand, statue());
  EXPECT_EQ(g().tools[tool_wand], 9) << "an asleep statue refuses the wand";
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(count("obj_clickfeedback"), 0);

  frozen_dragon(300 - 20);  // wakes it and stays on its line
  until_step(60);           // holding at the bottom, its swing sound started
  obj_evilstatue_base* s = statue();
  ASSERT_TRUE(s->var_active);
  ASSERT_FALSE(s->var_snd.none());
  sounds();
  tap_middle(tool_wand, s);  // step 61
  const int S = 61;
  EXPECT_EQ(g().tools[tool_wand], 8);
  EXPECT_FALSE(s->var_active);
  EXPECT_EQ(s->var_cd, S + 360);
  EXPECT_TRUE(s->var_snd.none());
  auto* fb = first<obj_clickfeedback>();
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(fb->x(), s->x() + 20) << "at the middle of the statue";
  EXPECT_EQ(fb->y(), s->y() + 38);
  EXPECT_EQ(s->var_dir, 2) << "the swing keeps its place";

  // Asleep the sword climbs back at 2.4 degrees a step: -150 + 2.4 in S.
  EXPECT_NEAR(s->var_angle, -147.6, 1e-9);
  step(10);
  EXPECT_NEAR(s->var_angle, -123.6, 1e-9);
  until_step(S + 63);
  EXPECT_EQ(s->var_angle, 0);
  // The dragon is still on the line, but the sleep is not over.
  until_step(S + 360);
  EXPECT_FALSE(s->var_active);
  step();
  EXPECT_TRUE(s->var_active) << "watching again after 12 seconds";
  EXPECT_EQ(s->var_cd, S + 361 + 30);
}

TEST_F(StatueTest, TheWandTakesTheSwingSound) {
  watched_statue();
  until_step(27);  // the sound began in step 26, the swing comes in 32
  EXPECT_TRUE(has(sounds(), "statue_swing"));
  tap_middle(tool_wand, statue());
  EXPECT_TRUE(has(stopped(), "statue_swing"));
}

// Where the swing picks up once the statue wakes again, by when the wand put
// it to sleep (steps after it first woke in step 1).
TEST_F(StatueTest, AfterTheSleepTheSwingPicksUpWhereItWas) {
  struct Case {
    const char* when;
    int slept_at;     // steps after waking
    int first_swing;  // steps after waking again
    bool sound;       // heard before that swing
  };
  for (const Case c : {Case{"in the wake-up rest", 10, 31, true}, Case{"after the sound", 27, 31, false},
                       Case{"swinging down", 34, 31, false}, Case{"holding at the bottom", 50, 182, true},
                       Case{"climbing back", 100, 182, true}}) {
    SCOPED_TRACE(c.when);
    SetUp();
    watched_statue();
    until_step(1 + c.slept_at - 1);
    tap_middle(tool_wand, statue());
    ASSERT_FALSE(statue()->var_active);
    const int woke = g().gamestep + 361;
    until_step(woke);
    ASSERT_TRUE(statue()->var_active);
    sounds();
    bool heard = false;
    int swing = -1;
    for (int i = 0; i < 300 && swing < 0; ++i) {
      step();
      heard = heard || has(sounds(), "statue_swing");
      if (statue()->var_angle < 0) swing = g().gamestep - woke;
    }
    EXPECT_EQ(swing, c.first_swing);
    EXPECT_EQ(heard, c.sound);
  }
}

// --- The sword ---------------------------------------------------------------------

TEST_F(StatueTest, TheSwordKillsADragonWalkingIntoIt) {
  struct Case {
    const char* who;
    bool shielded;
  };
  for (const Case c : {Case{"plain", false}, Case{"shielded", true}}) {
    SCOPED_TRACE(c.who);
    SetUp();
    play(kStatue);
    obj_drake* d = dragon(200);
    if (c.shielded) d->var_shielded = 100000;
    const rt::Handle h = d->handle();
    for (int i = 0; i < 200 && alive(h); ++i) step();
    if (c.shielded) {
      EXPECT_TRUE(alive(h));
      EXPECT_GT(d->x() - ox(), 400) << "walked on past the statue";
    } else {
      EXPECT_FALSE(alive(h));
      EXPECT_EQ(count("obj_drake_dying3"), 1) << "a cut: death kind 1";
      EXPECT_TRUE(statue()->var_active);
    }
  }
}

TEST_F(StatueTest, ARaisedSwordIsHarmlessAndALoweredOneKillsWhateverTheStatuesState) {
  // A dragon held in ice under the pivot: safe while the sword is up, cut as
  // it comes down (ice is no help against blades).
  play(kStatue);
  const rt::Handle under = frozen_dragon(300 + 45)->handle();
  until_step(31);
  EXPECT_TRUE(alive(under)) << "the sword is still raised";
  until_step(40);
  EXPECT_FALSE(alive(under));
  EXPECT_EQ(count("obj_drake_dying3"), 1);

  // Put to sleep at the bottom: the sword still cuts as it climbs back.
  until_step(50);
  tap_middle(tool_wand, statue());
  ASSERT_FALSE(statue()->var_active);
  const rt::Handle next = frozen_dragon(300 + 45)->handle();
  step(2);
  EXPECT_FALSE(alive(next));
  EXPECT_EQ(count("obj_drake_dying3"), 2);
}

// --- The amphora --------------------------------------------------------------------

TEST_F(StatueTest, ADragonLightsTheAmphoraAndTheBurstComesElevenStepsLater) {
  play(kAmphora);
  obj_drake* d = dragon(460);
  const rt::Handle h = d->handle();
  obj_explosivamphore* a = amphora();
  const rt::Handle ah = a->handle();
  const rt::Vec2 centre{a->x() + 17, a->y() + 20};
  int lit = -1;
  for (int i = 0; i < 100 && lit < 0; ++i) {
    step();
    if (a->lit()) lit = g().gamestep;
  }
  ASSERT_GT(lit, 0);
  EXPECT_EQ(a->var_xplosion, lit + 10);
  EXPECT_TRUE(has(sounds(), "amphora_fuse"));
  step();
  auto* spark = first<obj_explosivamphore_slub>();
  ASSERT_NE(spark, nullptr);
  EXPECT_EQ(spark->x(), a->x() + 33);
  EXPECT_EQ(spark->y(), a->y());
  until_step(lit + 10);
  EXPECT_TRUE(alive(ah));
  EXPECT_EQ(count("obj_effects_xplosion1"), 0);
  step();  // lit + 11
  EXPECT_FALSE(alive(ah));
  auto* blast = first<obj_effects_xplosion1>();
  ASSERT_NE(blast, nullptr);
  EXPECT_EQ(blast->x(), centre.x);
  EXPECT_EQ(blast->y(), centre.y);
  step(2);
  EXPECT_FALSE(alive(h));
  EXPECT_EQ(count("obj_drake_dying2"), 1) << "an explosion: death kind 2";
}

// Lit by a dragon on its trigger line, or by the wand with the dragon
// beside it, off the line and walking away: the burst kills it, spares it
// shielded, or breaks its ice and leaves it alive.
TEST_F(StatueTest, TheBurstKillsAPlainDragonSparesAShieldedOneAndFreesAFrozenOne) {
  struct Case {
    const char* who;
    bool by_wand, shielded, frozen, dies;
  };
  for (const Case c : {Case{"plain, wand", true, false, false, true}, Case{"shielded, wand", true, true, false, false},
                       Case{"frozen, wand", true, false, true, false}, Case{"shielded", false, true, false, false},
                       Case{"frozen", false, false, true, false}}) {
    SCOPED_TRACE(c.who);
    SetUp();
    play(kAmphora);
    obj_drake* d = c.by_wand ? dragon(495, 2) : dragon(515);
    if (c.shielded) d->var_shielded = 100000;
    if (c.frozen) d->var_frozen = 1000000;
    const rt::Handle h = d->handle();
    if (c.by_wand) {
      tap_middle(tool_wand, amphora());  // step 1, not on the dragon
      ASSERT_EQ(g().tools[tool_wand], 8);
      ASSERT_EQ(d->var_running, false);
    }
    until_step(11);
    ASSERT_TRUE(amphora()->lit());
    EXPECT_EQ(count("obj_effects_xplosion1"), 0);
    step();  // lit in step 1: the burst in step 12
    ASSERT_EQ(count("obj_effects_xplosion1"), 1);
    until_step(30);  // the burst is over
    EXPECT_EQ(count("obj_effects_xplosion1"), 0);
    EXPECT_EQ(alive(h), !c.dies);
    EXPECT_EQ(count("obj_drake_dying2"), c.dies ? 1 : 0) << "an explosion: death kind 2";
    if (!c.dies) {
      EXPECT_EQ(d->var_frozen, 0) << "a frozen dragon loses its ice";
    }
  }
}

TEST_F(StatueTest, TheWandLightsAnAmphoraOnceAndThenNoMore) {
  play(kAmphora);
  step(4);
  obj_explosivamphore* a = amphora();
  const rt::Handle ah = a->handle();
  tap_middle(tool_wand, a);  // step 5
  EXPECT_EQ(g().tools[tool_wand], 8);
  EXPECT_EQ(a->var_xplosion, 15);
  const auto heard = sounds();
  EXPECT_TRUE(has(heard, "wand") && has(heard, "amphora_fuse"));
  auto* fb = first<obj_clickfeedback>();
  ASSERT_NE(fb, nullptr);
  EXPECT_EQ(fb->x(), a->x() + 17) << "at the middle of the amphora";
  EXPECT_EQ(fb->y(), a->y() + 20);
  tap_middle(tool_wand, a);  // step 6: a lit amphora cannot be put out
  EXPECT_EQ(g().tools[tool_wand], 8);
  EXPECT_TRUE(sounds().empty());
  EXPECT_EQ(a->var_xplosion, 15);
  until_step(15);
  EXPECT_TRUE(alive(ah));
  step();
  EXPECT_FALSE(alive(ah));
  EXPECT_EQ(count("obj_effects_xplosion1"), 1);
}

TEST_F(StatueTest, TheFuseSparkShowsItsNineFramesThenGoes) {
  play(kAmphora);
  tap_middle(tool_wand, amphora());  // step 1
  std::vector<int> frames;
  for (int i = 0; i < 12; ++i) {
    if (auto* s = first<obj_explosivamphore_slub>()) frames.push_back(s->frame_index());
    step();
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(StatueTest, ABurstDoesNotSetOffTheNextAmphora) {
  play("obj_explosivamphore 520 360\r\nobj_explosivamphore 556 360\r\n" + kFloor);
  auto both = w().all<obj_explosivamphore>();
  ASSERT_EQ(both.size(), 2u);
  obj_explosivamphore* lit = both[0]->x() < both[1]->x() ? both[0] : both[1];
  obj_explosivamphore* next = lit == both[0] ? both[1] : both[0];
  tap_middle(tool_wand, lit);
  until_step(12);
  ASSERT_EQ(count("obj_effects_xplosion1"), 1);
  ASSERT_TRUE(next->alive());
  until_step(60);
  EXPECT_EQ(count("obj_explosivamphore"), 1);
  EXPECT_FALSE(next->lit());
  EXPECT_EQ(count("obj_effects_xplosion1"), 0);
}

TEST_F(StatueTest, InLessonsOnlyTheAmphoraSparklesForTheWand) {
  struct Case {
    const char* rows;
    int tool;
    bool sparkles;
  };
  for (const Case c : {Case{"obj_explosivamphore 520 360\r\n", tool_wand, true},
                       Case{"obj_explosivamphore 520 360\r\n", tool_wrench, false},
                       Case{"obj_evilstatue_base 300 324\r\n", tool_wand, false}}) {
    SCOPED_TRACE(testing::Message() << c.rows << " tool " << c.tool);
    SetUp();
    play(c.rows + kFloor);
    g().lvl_settings.lvl_tutorial = "obj_tutorial1";
    g().activetool = c.tool;
    step(8);
    EXPECT_EQ(count("obj_tutorial_highlight") > 0, c.sparkles);
  }
}

TEST_F(StatueTest, NeitherTrapTakesTheWrench) {
  play("obj_explosivamphore 520 360\r\n" + kStatue);
  frozen_dragon(300 - 20);
  step();
  ASSERT_TRUE(statue()->var_active);
  tap_middle(tool_wrench, statue());
  tap_middle(tool_wrench, amphora());
  EXPECT_EQ(g().tools[tool_wrench], 9);
  EXPECT_EQ(count("obj_blockedtrap"), 0);
  EXPECT_FALSE(amphora()->lit());
}

TEST_F(StatueTest, SwordEyesAndFuseStandStillWhilePaused) {
  play("obj_explosivamphore 520 360\r\n" + kStatue);
  frozen_dragon(300 - 20);
  until_step(32);
  tap_middle(tool_wand, amphora());  // step 33: the fuse burns
  tap_middle(tool_wand, statue());   // step 34: asleep mid-swing, the sword climbing back, the eyes closing
  ASSERT_FALSE(statue()->var_active);
  const double angle = statue()->var_angle;
  const int eye = eyes()->frame_index(), spark = first<obj_explosivamphore_slub>()->frame_index();
  g().pause = true;
  step(40);
  EXPECT_EQ(statue()->var_angle, angle);
  EXPECT_EQ(eyes()->frame_index(), eye);
  EXPECT_EQ(first<obj_explosivamphore_slub>()->frame_index(), spark);
  EXPECT_TRUE(amphora()->lit()) << "the burst waits too";
  g().pause = false;
  step();
  EXPECT_NEAR(statue()->var_angle, angle + 2.4, 1e-9);
  EXPECT_EQ(eyes()->frame_index(), eye - 1);
  EXPECT_EQ(first<obj_explosivamphore_slub>()->frame_index(), spark + 1);
}

// --- How it looks -------------------------------------------------------------------

// Awake eyes burn and asleep ones are dark; a lit amphora glows hotter than a
// cold one. With CINDERMOOR_SHOTS set to a folder the picture is kept.
TEST_F(StatueTest, AwakeAndLitShowAtAGlance) {
  if (!run->loaded) GTEST_SKIP() << "no art";
  play(
      "obj_evilstatue_base 150 324\r\nobj_evilstatue_base 400 324\r\nobj_explosivamphore 560 360\r\n"
      "obj_explosivamphore 620 360\r\n" +
      kFloor);
  frozen_dragon(150 - 20);  // wakes the left statue
  step(4);
  auto statues = w().all<obj_evilstatue_base>();
  auto amphoras = w().all<obj_explosivamphore>();
  auto by_x = [](auto& v) { std::sort(v.begin(), v.end(), [](auto* a, auto* b) { return a->x() < b->x(); }); };
  by_x(statues);
  by_x(amphoras);
  tap_middle(tool_wand, amphoras[0]);  // step 5: bursts in 16
  until_step(14);                      // the eyes wide open, the fuse nearly burnt
  ASSERT_TRUE(statues[0]->var_active);
  ASSERT_FALSE(statues[1]->var_active);
  g().pause = true;
  run->frame(true);
  if (const char* dir = std::getenv("CINDERMOOR_SHOTS")) {
    EXPECT_TRUE(run->screen->save_png(std::string(dir) + "/statue_states.png"));
  }
  auto at = [&](const rt::Entity* e, double dx, double dy) {
    return run->screen->pixel(int((e->x() + dx) * g().U), int((e->y() + dy) * g().U));
  };
  const rt::Color awake = at(statues[0], 14.5, 10.5), asleep = at(statues[1], 14.5, 10.5);
  EXPECT_GT(awake.r, 200) << "burning eyes";
  EXPECT_LT(asleep.r, 90) << "a dark visor";
  const rt::Color hot = at(amphoras[0], 9, 31), cold = at(amphoras[1], 9, 31);
  EXPECT_GT(hot.g, cold.g + 40) << "hotter, towards yellow";
}

}  // namespace
}  // namespace cm
