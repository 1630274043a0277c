// Dragons in every state drawn on one level: each one shows where it stands.
// With CINDERMOOR_SHOTS set to a folder the picture is written there too.
#include <cstdlib>

#include "drake_harness.h"
#include "widgets/feedback.h"

namespace cm::test {
namespace {

// Puts ten dragons in different states on one level, adds four deaths and an explosion, then
// pauses the game and draws it twice. The first picture has the ten dragons in it, the second has
// them hidden. The pixel at each dragon's body must differ between the two, which shows that the
// dragon itself was drawn there and not just the background. The `shown` list ties each label to
// its dragon through setup, sampling and hiding.
class DrakeShots : public DrakeTest {};

TEST_F(DrakeShots, EveryStateIsDrawnWhereTheDragonStands) {
  if (!run->loaded) GTEST_SKIP() << "no art";
  play(kManualHead + row_of("obj_wall", 40, 200, 9) + row_of("obj_wall", 40, 420, 6) + "obj_exit_right 490 325\r\n" +
       row_of("obj_wall_slowdown", 40, 640, 3) + row_of("obj_wall_speedup", 265, 640, 3) +
       row_of("obj_wall", 490, 640, 4));
  struct Shown {
    const char* what;
    obj_drake* d;
  };
  std::vector<Shown> shown;
  auto add = [&](const char* what, double x, double y, int dir = 1) {
    shown.push_back({what, drake_at(x, y, dir)});
    return shown.back().d;
  };
  add("walking", 80, 195);
  obj_drake* running = add("running", 200, 195, 2);
  obj_drake* jumping = add("jumping", 330, 195);
  obj_drake* frozen = add("frozen", 470, 195);
  obj_drake* thawing = add("thawing", 590, 195);
  obj_drake* shielded = add("shielded", 120, 415);
  add("escaping", 492, 415);
  add("falling", 730, 300);
  add("on a slow floor", 120, 635);
  add("on a fast floor", 330, 635, 2);
  step(3);
  apply(running, tool_wand);
  apply(jumping, tool_jump);
  apply(frozen, tool_ice);
  apply(thawing, tool_ice);
  // Must follow the ice tool, so that this value stands. The pictures come 18 + 5 = 23 steps
  // later, with about 77 of the 100 left, and the part-frozen art is expected by then.
  thawing->var_frozen = g().gamestep + 100;  // starts thawing soon
  apply(shielded, tool_shield);
  step(18);
  // The four deaths, part way through.
  for (int kind = 1; kind <= 4; ++kind)
    spawn_dying_animation(w(), kind, ox() + 560 + 50 * kind, 635, kind % 2 ? 1 : 2)->var_step = 0;
  w().create<obj_effects_xplosion1>(ox() + 600, 540);
  step(5);
  g().pause = true;  // hold everything still for the two pictures

  run->frame(true);
  if (const char* dir = std::getenv("CINDERMOOR_SHOTS")) {
    EXPECT_TRUE(run->screen->save_png(std::string(dir) + "/drake_states.png"));
  }
  std::vector<rt::Color> with;
  auto body = [](const obj_drake* d) { return rt::Vec2{d->x(), d->y() - 14}; };
  for (const Shown& s : shown) {
    ASSERT_NE(w().get(s.d->handle()), nullptr) << s.what;
    const rt::Vec2 p = body(s.d);
    with.push_back(run->screen->pixel(int(p.x * g().U), int(p.y * g().U)));
  }
  // Only visibility changes while the pause holds, so a differing pixel comes from a dragon that
  // is now hidden.
  for (const Shown& s : shown) s.d->visible = false;
  run->frame(true);
  for (size_t i = 0; i < shown.size(); ++i) {
    const rt::Vec2 p = body(shown[i].d);
    EXPECT_NE(run->screen->pixel(int(p.x * g().U), int(p.y * g().U)), with[i]) << shown[i].what << " is drawn";
  }
  EXPECT_EQ(frozen->art(), w().art("spr_drake_frozen"));
  EXPECT_EQ(thawing->art(), w().art("spr_drake_partfrozen"));
  EXPECT_EQ(jumping->art(), w().art("spr_drake_jump"));
}

}  // namespace
}  // namespace cm::test
