// Portals: their swirl and hum, and the real pairs carrying dragons.
#include "traps/portal/portal.h"

#include "../trap_harness.h"

namespace cm {
namespace {

// Builds two long floors with portals on them, sends dragons walking into the entrances and checks
// where they land. The static helpers only compose level text; drake_at adds a walking dragon, and
// travel steps the game until that dragon has gone through and landed. Links between portals are
// judged from the outside, by the landing place and by the two portal handles the dragon carries.
class Portals : public test::TrapTest {
 public:
  // A floor along y 600 and one along y 300, each 12 blocks wide.
  static std::string floors() {
    std::string s;
    for (int i = 0; i < 12; ++i) {
      s += "obj_wall " + std::to_string(100 + 75 * i) + " 600\r\n";
      s += "obj_wall " + std::to_string(100 + 75 * i) + " 300\r\n";
    }
    return s;
  }
  // A portal standing on the floor whose top is at y, centred on x.
  static std::string portal(const char* kind, int x, int y, int id = 0) {
    // The level stores the corner, 32 left of and 64 above the point given. An id of 0 is left out
    // of the row.
    return std::string(kind) + " " + std::to_string(x - 32) + " " + std::to_string(y - 64) +
           (id ? " " + std::to_string(id) : "") + "\r\n";
  }
  obj_drake* drake_at(double x, double y, int dir = 1) {
    auto* d = w().create<obj_drake>(x + ox(), y);
    d->var_dir = dir;
    d->set_scale(dir == 2 ? -1 : 1, 1);
    return d;
  }
  // Steps until the dragon has left a portal and landed; its position.
  rt::Vec2 travel(obj_drake* d, int limit = 400) {
    bool went = false, out = false;
    const rt::Handle h = d->handle();
    for (int i = 0; i < limit && w().get(h); ++i) {
      step();
      // Either handle being set marks the passage as begun; only when both are clear again does
      // the dragon count as out. Without the first flag it would count as out before it had
      // entered.
      if (!d->var_portalobj.none() || !d->var_portalexitobj.none()) went = true;
      if (went && d->var_portalobj.none() && d->var_portalexitobj.none()) out = true;
      // Waits for the fall after the exit and then for its end, so the returned y is that of a
      // floor.
      if (out && d->var_falling > 0) {
        while (d->var_falling > 0) step();
        return {d->x() - ox(), d->y()};
      }
    }
    ADD_FAILURE() << "the dragon never came out and down";
    return {};
  }
};

TEST_F(Portals, SwirlsTurnAndHumFromTheirFirstStep) {
  play(floors() + portal("obj_portal_entrance", 300, 600) + portal("obj_portal_exit", 700, 600));
  auto* in = w().first<obj_portal_entrance>();
  auto* out = w().first<obj_portal_exit>();
  ASSERT_TRUE(in && out);
  EXPECT_TRUE(in->var_snd_loop.none()) << "no hum through the countdown";
  struct At {
    int step, in_frame, out_frame;
  };
  // The entrance counts up and wraps after 60 frames, so step 118 shows 58. The exit counts down
  // from 59 to 1, a cycle of 59, so steps 59 and 118 both show 59.
  for (const At& a : {At{1, 1, 58}, At{58, 58, 1}, At{59, 59, 59}, At{60, 0, 58}, At{118, 58, 59}}) {
    until_step(a.step);
    EXPECT_EQ(in->frame_index(), a.in_frame) << a.step;
    EXPECT_EQ(out->frame_index(), a.out_frame) << a.step;
  }
  EXPECT_FALSE(in->var_snd_loop.none());
  EXPECT_FALSE(out->var_snd_loop.none());
  g().pause = true;
  const int f = in->frame_index();
  step(10);
  EXPECT_EQ(in->frame_index(), f) << "the swirl stands while paused";
}

TEST_F(Portals, EachEntranceLeadsToTheExitOfItsNumber) {
  // Pair 1 below, pair 2 above; two entrances of pair 2.
  play(floors() + portal("obj_portal_entrance", 300, 600, 1) + portal("obj_portal_exit", 800, 300, 1) +
       portal("obj_portal_entrance", 500, 600, 2) + portal("obj_portal_entrance", 250, 300, 2) +
       portal("obj_portal_exit", 600, 300, 2));
  struct Case {
    double x, y;
    int dir;
    double exit_x, exit_floor;
  };
  // The last two cases use different entrances of pair 2 and share one exit; the third walks left.
  // All three run in the same level, one after another.
  for (const Case& c : {Case{260, 600, 1, 800, 300}, Case{460, 600, 1, 600, 300}, Case{290, 300, 2, 600, 300}}) {
    obj_drake* d = drake_at(c.x, c.y, c.dir);
    const rt::Vec2 end = travel(d);
    EXPECT_NEAR(end.y, c.exit_floor, 2) << c.x;
    EXPECT_NEAR(end.x, c.exit_x, 40) << c.x << ": came out at the exit of its number";
    EXPECT_EQ(d->var_dir, c.dir) << "keeps its way";
    // The dragon is removed and a step played before the next one is placed.
    w().destroy(d);
    step();
  }
}

TEST_F(Portals, AnEntranceWithoutItsExitLeadsNowhere) {
  play(floors() + portal("obj_portal_entrance", 300, 600, 3) + portal("obj_portal_exit", 700, 600, 1));
  obj_drake* d = drake_at(260, 600);
  for (int i = 0; i < 60; ++i) {
    step();
    // Tested in every step, since a short visit to the portal could be over by the end.
    EXPECT_TRUE(d->var_portalobj.none()) << "step " << i;
  }
  // The entrance spans 268 to 332, and 60 steps of 1.6 bring the dragon to about 356.
  EXPECT_GT(d->x() - ox(), 330) << "the dragon walks past it";
  EXPECT_NEAR(d->y(), 600, 2) << "on its floor";
}

}  // namespace
}  // namespace cm
