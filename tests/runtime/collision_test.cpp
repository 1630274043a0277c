// Overlap queries: precise against the art's mask (mirror, scale, rotation
// about the origin) and against bounding boxes, through the broad phase.
#include <gtest/gtest.h>

#include "runtime/world.h"
#include "test_art.h"

namespace rt {
namespace {

// Checks the world's overlap queries by placing entities with small made-up pictures and probing
// them with points, rectangles and segments. Three bare entity types give a parent kind, a child
// and an unrelated one; the fixture registers them and builds the pictures anew for each test. A
// query answers with a matching entity or null, judged by solid cells or by the bounding box.
// Later tests move or reframe an entity between queries, so a broad phase that kept old extents
// would give a wrong answer.
struct Piece : Entity {
  static constexpr const char* kName = "test_piece";
};
struct Wall : Piece {
  static constexpr const char* kName = "test_wall";
};
struct Other : Entity {
  static constexpr const char* kName = "test_other";
};

class Collision : public ::testing::Test {
 public:
  void SetUp() override {
    w.kinds().add<Piece>();
    // The parent is given by name here, besides the C++ inheritance; queries for Piece are
    // expected to find a Wall through it.
    w.kinds().add<Wall>(Piece::kName);
    w.kinds().add<Other>();
    // 20 x 10 solid block, origin at its bottom middle (like a dragon's feet).
    block = w.arts().add(test::block_art("block", 20, 10, 10, 10));
    // 10 x 10 ring: only the one-cell border is solid.
    ring = w.arts().add(
        test::make_art("ring", 10, 10, 0, 0, [](int x, int y) { return x == 0 || y == 0 || x == 9 || y == 9; }));
    // Left half solid only: shows mirroring.
    half = w.arts().add(test::make_art("half", 10, 10, 0, 0, [](int x, int) { return x < 5; }));
  }
  World w;
  const Art* block = nullptr;
  const Art* ring = nullptr;
  const Art* half = nullptr;
};

TEST_F(Collision, PointRectAndSegmentAgainstTransformedMasks) {
  struct Case {
    const char* what;
    // A pointer to a member lets a row name one of the fixture's pictures; it is resolved on this
    // fixture in the loop.
    const Art* Collision::*art;
    double x, y, xs, ys, angle;
    char probe;  // p point, r rect, s segment
    Rect r;      // point: x0,y0; segment: (x0,y0)-(x1,y1)
    bool precise, hit;
  };
  // The block at (100, 100) covers x 90 to 110 and y 90 to 100, with the far edge left out, so x =
  // 110 misses. At scale 2 it covers x 80 to 120 and y 80 to 100, so (81, 85) hits. Turned by 90
  // it covers x 90 to 100 and y 90 to 110: (95, 105) hits and (105, 95) misses, and a turn the
  // other way would swap the two answers.
  const Case cases[] = {
      {"point inside block", &Collision::block, 100, 100, 1, 1, 0, 'p', {95, 95}, true, true},
      {"point just above block top", &Collision::block, 100, 100, 1, 1, 0, 'p', {95, 89.9}, true, false},
      {"far edge is open", &Collision::block, 100, 100, 1, 1, 0, 'p', {110, 95}, true, false},
      {"hole of ring, precise", &Collision::ring, 0, 0, 1, 1, 0, 'p', {5, 5}, true, false},
      {"hole of ring, bounding box", &Collision::ring, 0, 0, 1, 1, 0, 'p', {5, 5}, false, true},
      {"half: solid left", &Collision::half, 0, 0, 1, 1, 0, 'p', {2, 5}, true, true},
      {"half: empty right", &Collision::half, 0, 0, 1, 1, 0, 'p', {7, 5}, true, false},
      {"half mirrored: right of origin empty", &Collision::half, 0, 0, -1, 1, 0, 'p', {2, 5}, true, false},
      {"half mirrored: left of origin solid", &Collision::half, 0, 0, -1, 1, 0, 'p', {-2, 5}, true, true},
      {"block scaled 2x reaches further", &Collision::block, 100, 100, 2, 2, 0, 'p', {81, 85}, true, true},
      {"block rotated 90 stands upright", &Collision::block, 100, 100, 1, 1, 90, 'p', {95, 105}, true, true},
      {"block rotated 90: old extent is empty", &Collision::block, 100, 100, 1, 1, 90, 'p', {105, 95}, true, false},
      {"rect inside ring hole misses", &Collision::ring, 0, 0, 1, 1, 0, 'r', {3, 3, 7, 7}, true, false},
      {"rect across ring border hits", &Collision::ring, 0, 0, 1, 1, 0, 'r', {3, 3, 7, 11}, true, true},
      {"rect in hole, bounding box", &Collision::ring, 0, 0, 1, 1, 0, 'r', {3, 3, 7, 7}, false, true},
      {"rect touching block's far edge", &Collision::block, 100, 100, 1, 1, 0, 'r', {110, 95, 120, 99}, true, false},
      {"rect on mirrored empty half", &Collision::half, 0, 0, -1, 1, 0, 'r', {1, 1, 4, 4}, true, false},
      {"rect on rotated ring border", &Collision::ring, 0, 0, 1, 1, 45, 'r', {-1, -1, 1, 1}, true, true},
      {"segment through ring hole only", &Collision::ring, 0, 0, 1, 1, 0, 's', {2, 5, 8, 5}, true, false},
      {"segment crossing ring", &Collision::ring, 0, 0, 1, 1, 0, 's', {-5, 5, 15, 5}, true, true},
      {"segment passing beside block", &Collision::block, 100, 100, 1, 1, 0, 's', {80, 80, 120, 80}, true, false},
      {"diagonal segment into block", &Collision::block, 100, 100, 1, 1, 0, 's', {80, 80, 100, 95}, true, true},
      {"segment in hole, bounding box", &Collision::ring, 0, 0, 1, 1, 0, 's', {2, 5, 8, 5}, false, true},
  };
  for (const Case& c : cases) {
    // A new world for each row keeps the entity of an earlier row from answering the probe.
    World fresh;
    fresh.kinds().add<Piece>();
    fresh.kinds().add<Wall>(Piece::kName);
    // The picture goes into the new world's own store, since the entity using it lives in that
    // world.
    const Art* a = fresh.arts().add(*(this->*c.art));
    Wall* e = fresh.create<Wall>(c.x, c.y);
    e->set_art(a);
    e->set_scale(c.xs, c.ys);
    e->set_angle(c.angle);
    Entity* got = nullptr;
    if (c.probe == 'p') got = fresh.collide_point<Wall>(c.r.x0, c.r.y0, c.precise);
    if (c.probe == 'r') got = fresh.collide_rect<Wall>(c.r, c.precise);
    if (c.probe == 's') got = fresh.collide_segment<Wall>({c.r.x0, c.r.y0}, {c.r.x1, c.r.y1}, c.precise);
    EXPECT_EQ(got != nullptr, c.hit) << c.what;
  }
}

TEST_F(Collision, FindsFirstInCreationOrderAndHonoursKindsAndExceptions) {
  // The probe (5, 0) falls on a's top border and on b's corner cell, so both match and only
  // creation order decides. o covers the spot too but is of an unrelated kind.
  auto* a = w.create<Wall>(0, 0);
  auto* b = w.create<Piece>(5, 0);
  auto* o = w.create<Other>(0, 0);
  for (Entity* e : {static_cast<Entity*>(a), static_cast<Entity*>(b), static_cast<Entity*>(o)}) e->set_art(ring);
  EXPECT_EQ(w.collide_point<Piece>(5, 0, true), a) << "a parent kind finds its children, oldest first";
  // The last argument is an entity to pass over, which brings up the next oldest match.
  EXPECT_EQ(w.collide_point<Piece>(5, 0, true, a), b);
  EXPECT_EQ(w.collide_point<Wall>(5, 0, true, a), nullptr) << "a Piece is not a Wall";
  EXPECT_EQ(w.collide_point<Other>(0, 5, true), o);
  o->set_collidable(false);
  EXPECT_EQ(w.collide_point<Other>(0, 5, true), nullptr) << "collision switched off";
  w.destroy(a);
  EXPECT_EQ(w.collide_point<Piece>(5, 0, true), b) << "a removed entity is skipped at once";
}

TEST_F(Collision, BroadPhaseFollowsMovesAndFrameChanges) {
  auto* e = w.create<Wall>(0, 0);
  e->set_art(block);
  ASSERT_EQ(w.collide_point<Wall>(0, -5, true), e);
  e->set_pos(500, 300);  // far across grid cells
  EXPECT_EQ(w.collide_point<Wall>(0, -5, true), nullptr);
  EXPECT_EQ(w.collide_point<Wall>(500, 295, true), e);
  e->move_by(-1000, 0);
  // The x position is now 500 - 1000 = -500, so the block covers x -510 to -490 and y 290 to 300.
  EXPECT_EQ(w.collide_rect<Wall>(Rect{-510, 290, -490, 299}, true), e) << "negative cells";

  // A frame whose box differs: the grid learns the new extent.
  const Art* grow = w.arts().add(test::make_art(
      "grow", 200, 10, 0, 0, [](int x, int) { return x < 10; }, 2));
  // Both frames of grow have the same ten solid columns. The copy gets a name of its own and a
  // second frame that is solid over all 200 columns, so only the frame number changes the extent.
  Art wide = *grow;
  wide.name = "grow2";
  wide.masks[1] = Mask(200, 10);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 200; ++x) wide.masks[1].set(x, y);
  const Art* g2 = w.arts().add(wide);
  auto* f = w.create<Other>(0, 0);
  f->set_art(g2);
  EXPECT_EQ(w.collide_point<Other>(150, 5, true), nullptr);
  // Position and art stay as they are, so the frame change alone must refresh the stored extent;
  // with the box of frame 0, x = 150 would still miss.
  f->set_frame(1);
  EXPECT_EQ(w.collide_point<Other>(150, 5, true), f);
}

TEST_F(Collision, ShapeRectangleStandsInForArt) {
  auto* e = w.create<Other>(100, 100);
  // The rectangle is relative to the position: at (100, 100) it covers x 68 to 132 and y 78 to
  // 122. The segment below ends exactly on x = 68 and hits, so the near edge counts as inside.
  e->set_shape_rect(Rect{-32, -22, 32, 22});  // a click area with no art
  EXPECT_EQ(w.collide_point<Other>(131, 121, true), e);
  EXPECT_EQ(w.collide_point<Other>(133, 100, true), nullptr);
  EXPECT_EQ(w.collide_segment<Other>({0, 100}, {68, 100}, true), e);
}

TEST_F(Collision, HugeEntityAndHugeProbe) {
  auto* big = w.create<Other>(0, 0);
  big->set_art(block);
  big->set_scale(200, 200);  // 4000 x 2000 units: kept outside the grid
  // Scaled by 200 the block covers x -2000 to 2000 and y -2000 to 0, which holds this point.
  EXPECT_EQ(w.collide_point<Other>(1500, -1500, true), big);
  auto* small = w.create<Wall>(3000, 3000);
  small->set_art(block);
  // The probe covers both entities; asking for Wall leaves the big one out.
  EXPECT_EQ(w.collide_rect<Wall>(Rect{-5000, -5000, 5000, 5000}, true), small);
}

}  // namespace
}  // namespace rt
