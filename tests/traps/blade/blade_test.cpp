// Blade traps played in-process: the pendulum's cycle in game steps for both
// kinds at both speeds, the blade that kills whatever the trap is doing, the
// wand and the wrench with the countdown marker, the sounds and their
// pitches, and what the player sees of the trap's state.
#include "traps/blade/blade.h"

#include "../trap_harness.h"
#include "dragon/drake_effects.h"
#include "widgets/feedback.h"

namespace cm {
namespace {

// Traps hang with their top 95 units above the floor, the height the blade
// is made for; the floor runs under the whole room.
constexpr double kFloorY = 300, kTrapX = 300, kTrapY = kFloorY - 95;

std::string floor_rows() {
  std::string s;
  for (int x = 26; x < 760; x += 75) s += "obj_wall " + std::to_string(x) + " " + std::to_string(int(kFloorY)) + "\r\n";
  return s;
}

std::string trap_row(const std::string& kind, double x = kTrapX, double y = kTrapY) {
  return kind + " " + std::to_string(int(x)) + " " + std::to_string(int(y)) + "\r\n";
}

struct Heard {
  std::string op, sound;
  double pitch;
};

class Blade : public test::TrapTest {
 public:
  BladeTrap* trap() const {
    BladeTrap* t = w().first<obj_trap1_left>();
    return t ? t : w().first<obj_trap1_right>();
  }
  obj_trap1_blade* blade(const BladeTrap* t) const { return w().get<obj_trap1_blade>(t->bladeobj); }
  obj_blockedtrap* marker() const { return w().first<obj_blockedtrap>(); }
  // Plays one trap of `kind` over the floor.
  BladeTrap* one(const std::string& kind) {
    play(floor_rows() + trap_row(kind));
    return trap();
  }
  // A tap on the middle of the trap's mount.
  void tap_trap(int tool, const BladeTrap* t) { tap(tool, t->x() - ox() + 33, t->y() + 17); }
  // Runs until the tap of the next frame lands in game step `s`.
  void before_step(int s) { until_step(s - 1); }
  // Plays and pauses, stops and pitches since the last call, by sound.
  std::vector<Heard> heard() {
    std::vector<Heard> out;
    auto& a = run->screen->audio();
    for (const auto& op : a.take_ops()) {
      const rt::SoundId s = op.kind == rt::AudioOp::Kind::play ? op.sound : a.sound_of_voice(op.voice);
      out.push_back({rt::audio_op_name(op.kind), a.sound_name(s), op.pitch});
    }
    return out;
  }
  static int times(const std::vector<Heard>& v, const std::string& op, const std::string& sound) {
    return int(std::count_if(v.begin(), v.end(), [&](const Heard& h) { return h.op == op && h.sound == sound; }));
  }
  obj_drake* drake_at(double x, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), kFloorY);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  bool alive(rt::Handle h) const { return w().get(h) != nullptr; }
};

// --- The cycle -------------------------------------------------------------------

struct CycleCase {
  const char* kind;
  bool slow;                 // the wand slows the trap in game step 1, during its first rest
  std::vector<int> runs;     // alternating: steps resting, steps moving, ...
  std::vector<double> ends;  // the angle at the end of each movement
};

TEST_F(Blade, CycleFollowsItsStepsAtBothSpeedsForBothKinds) {
  const std::vector<int> fast = {75, 39, 75, 10, 6, 14, 12, 48, 75, 10, 6, 14, 12, 48};
  const std::vector<int> slow = {75, 134, 150, 34, 12, 47, 24, 167, 150, 34, 12, 47, 24, 167};
  const std::vector<double> left = {80, 100, -20, 80, 100, -20, 80};
  const std::vector<double> right = {-80, -100, 20, -80, -100, 20, -80};
  for (const CycleCase& c :
       {CycleCase{"obj_trap1_left", false, fast, left}, CycleCase{"obj_trap1_right", false, fast, right},
        CycleCase{"obj_trap1_left", true, slow, left}, CycleCase{"obj_trap1_right", true, slow, right}}) {
    SCOPED_TRACE(std::string(c.kind) + (c.slow ? " slow" : " fast"));
    SetUp();
    BladeTrap* t = one(c.kind);
    if (c.slow) {
      tap_trap(tool_wand, t);
      ASSERT_DOUBLE_EQ(t->var_speed, 0.6);
      EXPECT_EQ(t->var_cd, 75) << "the wand leaves a running rest as it is";
    }
    std::vector<int> runs;
    std::vector<double> ends;
    bool moving = false;
    int length = g().gamestep;  // steps already played, all in the first rest
    double angle = t->var_angle;
    while (runs.size() < c.runs.size()) {
      step();
      const bool moved = t->var_angle != angle;
      angle = t->var_angle;
      if (moved != moving && length > 0) {
        runs.push_back(length);
        if (moving) ends.push_back(angle);  // the rest begins where the movement ended
        length = 0;
      }
      moving = moved;
      ++length;
      ASSERT_LT(g().gamestep, 2000);
      EXPECT_DOUBLE_EQ(blade(t)->angle(), t->var_angle) << "the blade shows the trap's angle";
    }
    EXPECT_EQ(runs, c.runs);
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(Blade, StrikeSpeedsUpTowardsTheBottomOfTheSwing) {
  BladeTrap* t = one("obj_trap1_left");
  until_step(205);  // resting at 100, the strike begins in step 206
  ASSERT_EQ(t->var_phase, BladeTrap::strike);
  double a = t->var_angle;
  for (int s = 206; s < 219; ++s) {
    step();
    const double f = 8.5 - std::abs(7 * a / 100);
    EXPECT_NEAR(t->var_angle, a - 2.1 * f, 1e-9) << "step " << s;
    a = t->var_angle;
  }
  step();
  EXPECT_EQ(t->var_angle, -20);
  EXPECT_EQ(t->var_phase, BladeTrap::lift);
  EXPECT_EQ(t->var_cd, 219 + 12);
}

// --- The blade kills on contact -----------------------------------------------------

struct KillCase {
  const char* what;
  const char* kind;
  int block_in;  // game step of a wrench block, 0 none
  bool shield;
  bool dies;
};

// A dragon walks from well left of the blade to well right of it.
TEST_F(Blade, TheBladeKillsWhereverItStandsUnlessRaisedOrShielded) {
  for (const KillCase& c : {
           KillCase{"hanging at rest before the first lift", "obj_trap1_left", 0, false, true},
           KillCase{"hanging at rest, mirror kind", "obj_trap1_right", 0, false, true},
           KillCase{"blocked low in the strike", "obj_trap1_left", 218, false, true},
           KillCase{"blocked low in the strike, mirror kind", "obj_trap1_right", 218, false, true},
           KillCase{"blocked at the end of the strike", "obj_trap1_left", 225, false, true},
           KillCase{"blocked while raised", "obj_trap1_left", 150, false, false},
           KillCase{"blocked while raised, mirror kind", "obj_trap1_right", 150, false, false},
           KillCase{"poised at the top of the wind-up", "obj_trap1_left", 203, false, false},
           KillCase{"shielded through a hanging blade", "obj_trap1_left", 0, true, false},
       }) {
    SCOPED_TRACE(c.what);
    SetUp();
    BladeTrap* t = one(c.kind);
    const double pivot = t->x() - ox() + t->pivot().x;
    if (c.block_in) {
      before_step(c.block_in);
      tap_trap(tool_wrench, t);
      ASSERT_TRUE(t->blocked());
    }
    obj_drake* d = drake_at(pivot - 110);
    const rt::Handle h = d->handle();
    if (c.shield) {
      tap(tool_shield, d->x() - ox(), d->y() - 20);
      ASSERT_NE(d->var_shielded, 0);
    }
    const double angle = t->var_angle;
    while (alive(h) && d->x() - ox() < pivot + 110) {
      step();
      if (c.block_in) {
        ASSERT_TRUE(t->blocked()) << "the dragon passes within the block";
        ASSERT_EQ(t->var_angle, angle) << "the blade stands still meanwhile";
      }
      ASSERT_LT(g().gamestep, 1000);
    }
    EXPECT_EQ(!alive(h), c.dies);
    EXPECT_EQ(count("obj_drake_dying3"), c.dies ? 1 : 0) << "death kind 1";
  }
}

// --- The wand ------------------------------------------------------------------------

TEST_F(Blade, WandTogglesTheSpeedWithItsIconAndFeedback) {
  for (const char* kind : {"obj_trap1_left", "obj_trap1_right"}) {
    SCOPED_TRACE(kind);
    SetUp();
    BladeTrap* t = one(kind);
    heard();
    struct Toggle {
      double speed;
      const char* sound;
      const char* icon;
    };
    for (const Toggle& k :
         {Toggle{0.6, "slow_down", "obj_feedback_slowdown"}, Toggle{2.1, "speed_up", "obj_feedback_speedup"}}) {
      const int wands = g().tools[tool_wand];
      tap_trap(tool_wand, t);
      EXPECT_DOUBLE_EQ(t->var_speed, k.speed);
      EXPECT_EQ(g().tools[tool_wand], wands - 1);
      const auto h = heard();
      EXPECT_EQ(times(h, "play", "wand"), 1);
      EXPECT_EQ(times(h, "play", k.sound), 1);
      ASSERT_EQ(count(k.icon), 1);
      const auto* icon = static_cast<const SpeedIcon*>(w().first(w().kinds().id(k.icon)));
      EXPECT_EQ(icon->var_follow, t->handle());
      EXPECT_EQ(icon->var_offset_x, 40);
      EXPECT_EQ(icon->var_offset_y, -23);
      EXPECT_EQ(icon->var_orientation, 1) << "never turned, also on the mirror kind";
      const obj_clickfeedback* fb = w().all<obj_clickfeedback>().back();
      EXPECT_DOUBLE_EQ(fb->x(), t->x() + 33.5) << "the centre of the trap's art";
      EXPECT_DOUBLE_EQ(fb->y(), t->y() + 17);
    }
  }
}

TEST_F(Blade, APressOnTheBladeIsAPressOnItsTrap) {
  BladeTrap* t = one("obj_trap1_left");
  const obj_trap1_blade* b = blade(t);
  ASSERT_EQ(b->angle(), 0);
  const double bx = b->x() - ox(), by = b->y() + 60;  // on the hanging shaft, well below the mount
  ASSERT_FALSE(t->hits_point(b->x(), by, true));
  tap(tool_wand, bx, by);
  EXPECT_DOUBLE_EQ(t->var_speed, 0.6);
  EXPECT_EQ(g().tools[tool_wand], 8) << "one tool for one press, though it reached the trap";
  tap(tool_wrench, bx, by);
  EXPECT_TRUE(t->blocked());
  tap(tool_shield, bx, by);
  EXPECT_EQ(g().tools[tool_shield], 9) << "the shield is no trap's";
}

// --- The wrench -----------------------------------------------------------------------

// Blocked mid-strike in step G: the blade stands at its angle, the marker
// follows the 16-second timeline, then the strike goes on from there.
TEST_F(Blade, WrenchHoldsAStrikeForSixteenSecondsWithItsMarker) {
  BladeTrap* t = one("obj_trap1_left");
  const int G = 212;
  before_step(G);
  const double held = t->var_angle;
  ASSERT_EQ(t->var_phase, BladeTrap::strike);
  ASSERT_GT(held, 60);
  heard();
  tap_trap(tool_wrench, t);
  ASSERT_EQ(g().gamestep, G);
  EXPECT_EQ(t->var_blocked, G + 480);
  EXPECT_EQ(g().tools[tool_wrench], 8);
  ASSERT_NE(marker(), nullptr);
  EXPECT_EQ(marker()->x(), t->x() + 30);
  EXPECT_EQ(marker()->y(), t->y() + 10);
  EXPECT_EQ(marker()->var_parent, t->handle());
  auto h = heard();
  EXPECT_EQ(times(h, "play", "wrench"), 1);
  EXPECT_EQ(times(h, "pause", "blade_swing"), 1) << "the swing sound waits out the block";
  EXPECT_EQ(t->var_angle, held);

  struct Moment {
    int step;
    bool late;
    int digit;  // 0: none
  };
  for (const Moment& m :
       {Moment{G + 1, false, 0}, Moment{G + 321, false, 0}, Moment{G + 322, true, 0}, Moment{G + 390, true, 0},
        Moment{G + 391, true, 3}, Moment{G + 420, true, 3}, Moment{G + 421, true, 2}, Moment{G + 450, true, 2},
        Moment{G + 451, true, 1}, Moment{G + 480, true, 1}}) {
    until_step(m.step);
    SCOPED_TRACE(m.step - G);
    ASSERT_NE(marker(), nullptr);
    EXPECT_EQ(marker()->var_late, m.late);
    const int c = marker()->var_countdown_step;
    EXPECT_EQ(c < 0 ? 0 : c < 30 ? 3 : c < 60 ? 2 : 1, m.digit);
    EXPECT_EQ(t->var_angle, held) << "blocked: the blade stands";
    if (m.step == G + 420) {
      tap_trap(tool_wrench, t);  // step G + 421: more than a second left
      EXPECT_EQ(g().tools[tool_wrench], 8) << "refused";
    }
  }
  heard();
  step();  // G + 481
  EXPECT_EQ(marker(), nullptr) << "gone in the step the trap acts again";
  EXPECT_NEAR(t->var_angle, held - 2.1 * (8.5 - 7 * held / 100), 1e-9) << "the strike goes on from where it stood";
  h = heard();
  EXPECT_EQ(times(h, "resume", "blade_swing"), 1);
  EXPECT_EQ(times(h, "stop", "wrench"), 1);
  EXPECT_TRUE(t->var_snd_wrench.none());
}

TEST_F(Blade, WrenchInTheLastSecondOfABlockStartsAFreshOne) {
  BladeTrap* t = one("obj_trap1_right");
  tap_trap(tool_wrench, t);  // step 1: blocked to 481
  const rt::Handle first = t->var_smoke;
  before_step(450);
  tap_trap(tool_wrench, t);  // 31 steps left
  EXPECT_EQ(g().tools[tool_wrench], 8);
  tap_trap(tool_wrench, t);  // step 451: 30 left
  EXPECT_EQ(g().tools[tool_wrench], 7);
  EXPECT_EQ(t->var_blocked, 451 + 480);
  EXPECT_NE(t->var_smoke, first);
  EXPECT_EQ(w().count<obj_blockedtrap>(), 1);
}

// --- Sounds --------------------------------------------------------------------------

TEST_F(Blade, StartSoundOncePerTrapThenASwingAtEveryWindUp) {
  play(floor_rows() + trap_row("obj_trap1_left", 150) + trap_row("obj_trap1_right", 450));
  heard();
  until_step(75);
  EXPECT_EQ(times(heard(), "play", "blade_start"), 0);
  step();  // 76: both traps move for the first time
  EXPECT_EQ(times(heard(), "play", "blade_start"), 2);
  // Wind-ups begin in steps 190 and 355; nothing else starts a sound.
  for (int wind : {190, 355}) {
    until_step(wind - 1);
    auto h = heard();
    EXPECT_EQ(times(h, "play", "blade_swing"), 0) << wind;
    step();
    h = heard();
    EXPECT_EQ(times(h, "play", "blade_swing"), 2) << wind;
    EXPECT_EQ(times(h, "play", "blade_start"), 0) << "the start sound was once per trap";
  }
}

TEST_F(Blade, SwingPitchFollowsTheSpeed) {
  struct Case {
    bool slow;
    int wind;  // the first wind-up's step
    double pitch;
  };
  for (const Case& c : {Case{false, 190, 3.25}, Case{true, 76 + 134 + 150, 1}}) {
    SCOPED_TRACE(c.slow ? "slow" : "fast");
    SetUp();
    BladeTrap* t = one("obj_trap1_left");
    if (c.slow) tap_trap(tool_wand, t);
    until_step(c.wind - 1);
    heard();
    step();
    const auto h = heard();
    ASSERT_EQ(times(h, "play", "blade_swing"), 1);
    ASSERT_EQ(times(h, "pitch", "blade_swing"), 1);
    for (const Heard& x : h) {
      if (x.op == "pitch") {
        EXPECT_DOUBLE_EQ(x.pitch, c.pitch);
      }
    }
    // The wand re-pitches the sound that is playing.
    tap_trap(tool_wand, t);
    const auto again = heard();
    EXPECT_EQ(times(again, "pitch", "blade_swing"), 1);
    for (const Heard& x : again) {
      if (x.op == "pitch") {
        EXPECT_DOUBLE_EQ(x.pitch, c.slow ? 3.25 : 1);
      }
    }
  }
}

// --- What the player sees ----------------------------------------------------------------

TEST_F(Blade, TheArtShowsHotEdgeSpeedAndAStandingCog) {
  BladeTrap* t = one("obj_trap1_left");
  struct Look {
    int step;
    bool hot;  // the edge glows: winding up, poised, striking
  };
  for (const Look& l :
       {Look{100, false}, Look{189, false}, Look{190, true}, Look{203, true}, Look{215, true}, Look{225, false}}) {
    until_step(l.step);
    EXPECT_EQ(blade(t)->frame_index(), l.hot ? obj_trap1_blade::kFrameHot : obj_trap1_blade::kFrameCold) << l.step;
    EXPECT_LT(t->frame_index(), BladeTrap::kCogFrames) << "the dial shows fast";
  }
  // The cog turns with the blade and stands while the wrench holds it.
  until_step(240);
  const int cog = t->frame_index();
  step(3);
  EXPECT_NE(t->frame_index(), cog);
  tap_trap(tool_wrench, t);
  const int held = t->frame_index();
  step(30);
  EXPECT_EQ(t->frame_index(), held);
  tap_trap(tool_wand, t);
  EXPECT_GE(t->frame_index(), BladeTrap::kCogFrames) << "the dial shows slow at once";
}

}  // namespace
}  // namespace cm
