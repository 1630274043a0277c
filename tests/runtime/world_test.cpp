// The frame loop, removal semantics, handles, per-kind lists, screens,
// pointer dispatch and the message box.
#include "runtime/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_art.h"

namespace rt {
namespace {

// Drives a World frame by frame and checks which handlers it calls, on which entities and in what
// order. Logger entities append "id:phase" entries to one shared list, g_log, which the fixture
// clears before a test and several tests clear again once their entities are set up, so that only
// the frames under test are compared. Input goes in through push_input and is acted on by the next
// call of frame. Further tests build worlds of their own for kind groups, the kind registry and
// art lookup, and the store test plays a purchase through the fixture's world.
std::vector<std::string> g_log;

// Adds one entry to g_log per handler call. The id is a plain field that is set after create
// returns, so whatever is logged during creation carries an empty id.
struct Logger : Entity {
  static constexpr const char* kName = "test_logger";
  std::string id;
  void on_create() override { g_log.push_back(id + ":create"); }
  void on_destroy() override { g_log.push_back(id + ":destroy"); }
  void on_begin_step() override { g_log.push_back(id + ":begin"); }
  void on_step() override { g_log.push_back(id + ":step"); }
  void on_end_step() override { g_log.push_back(id + ":end"); }
  void on_draw(Painter&) override { g_log.push_back(id + ":draw"); }
  void on_press() override { g_log.push_back(id + ":press"); }
  void on_release() override { g_log.push_back(id + ":release"); }
  void on_leave() override { g_log.push_back(id + ":leave"); }
  void on_global_press() override { g_log.push_back(id + ":gpress"); }
  void on_back() override { g_log.push_back(id + ":back"); }
};
// Registered in SetUp with Logger::kName as its parent, which is how queries for Logger come to
// include it.
struct SubLogger : Logger {
  static constexpr const char* kName = "test_sublogger";
};
// Removes its victim during its own step.
struct Killer : Entity {
  static constexpr const char* kName = "test_killer";
  Handle victim;
  // Holds a handle and not a pointer because this step runs again in later frames, when the victim
  // is gone and the handle finds nothing.
  void on_step() override { world().destroy(victim); }
};

// Asks for another screen during its step.
struct Goer : Entity {
  static constexpr const char* kName = "test_goer";
  // This only leaves a request. The screen changes at the end of the frame, so the end-step
  // handlers of the old screen's entities still run.
  void on_step() override { world().goto_screen("two"); }
};

class WorldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_log.clear();
    w.kinds().add<Logger>();
    w.kinds().add<SubLogger>(Logger::kName);
    w.kinds().add<Killer>();
    w.kinds().add<Goer>();
    // An entity at 0,0 with this art is hit by a press at 50,50 or 10,10, while 150,10 lies
    // outside its 100 pixels.
    pad = w.arts().add(test::block_art("pad", 100, 100));
  }
  // Creates first and names afterwards, so a test that compares the whole log has to clear it
  // after its last make.
  Logger* make(const std::string& id, double x = 0, double y = 0) {
    auto* e = w.create<Logger>(x, y);
    e->id = id;
    return e;
  }
  // Matches anywhere in the entry, id included: "hidden" drops all the lines of one entity,
  // ":draw" drops one phase for all of them. The order of the rest is kept.
  std::vector<std::string> log_without(const std::string& verb) {
    std::vector<std::string> out;
    for (auto& s : g_log)
      if (s.find(verb) == std::string::npos) out.push_back(s);
    return out;
  }
  World w;
  NullPainter painter;
  const Art* pad = nullptr;
};

// Input is handled between the begin-step and step phases. Only c has art and so something to hit,
// which is why it alone gets the press, while the global press reaches all three. The log then
// holds 3 begins, 1 press, 3 global presses, 3 steps, 3 ends and 3 draws.
TEST_F(WorldTest, FrameRunsPhasesInOrderAndDrawsByDepth) {
  auto* a = make("a");
  auto* b = make("b");
  auto* c = make("c");
  a->depth = 0;
  b->depth = 10;  // furthest back: drawn first
  c->depth = 0;   // ties keep creation order
  c->set_art(pad);
  g_log.clear();
  w.push_input({InputEvent::Type::press, 50, 50, {}});
  w.frame(painter);
  const std::vector<std::string> want = {"a:begin",  "b:begin", "c:begin", "c:press", "a:gpress", "b:gpress",
                                         "c:gpress", "a:step",  "b:step",  "c:step",  "a:end",    "b:end",
                                         "c:end",    "b:draw",  "a:draw",  "c:draw"};
  EXPECT_EQ(g_log, want);
}

TEST_F(WorldTest, RemovalRunsHandlerAtOnceSkipsTheRestOfTheFrameAndKillsHandles) {
  // Created before the victim so that it steps first. The victim has then had its begin step but
  // not its step, which leaves exactly "v:begin" and "v:destroy" in the log.
  auto* killer = w.create<Killer>(0, 0);
  auto* victim = make("v");
  auto* invisible = make("hidden");
  // Its lines are filtered out of the comparison below; it is the one Logger still counted after
  // the removal.
  invisible->visible = false;
  killer->victim = victim->handle();
  const Handle h = victim->handle();
  g_log.clear();
  w.frame(painter);
  EXPECT_EQ(log_without("hidden"), (std::vector<std::string>{"v:begin", "v:destroy"}))
      << "no step, end or draw after removal";
  EXPECT_EQ(w.get(h), nullptr);
  EXPECT_EQ(w.count<Logger>(), 1);
  w.destroy(h);  // removing none does nothing
  // A slot reused by a new entity does not bring the old handle back.
  auto* again = make("again");
  // The handle must differ even if the new entity takes over the freed slot, or an old handle
  // would silently point at a stranger.
  EXPECT_NE(again->handle(), h);
  EXPECT_EQ(w.get(h), nullptr);
  // The typed lookup checks the kind as well as whether the entity is alive, so the same handle
  // gives a Logger here and null when asked for as a Killer.
  EXPECT_EQ(w.get<Logger>(again->handle()), again);
  EXPECT_EQ(w.get<Killer>(again->handle()), nullptr) << "wrong kind gives none";
}

// A removed entity has to leave the lists as soon as destroy returns, and the later freeing of it
// must not disturb them. Both are checked: once before the frame and once after it.
TEST_F(WorldTest, KindListsKeepCreationOrderAndIncludeSubKinds) {
  auto* a = make("a");
  auto* s = w.create<SubLogger>(0, 0);
  s->id = "s";
  auto* b = make("b");
  EXPECT_EQ(w.count<Logger>(), 3);
  EXPECT_EQ(w.count<SubLogger>(), 1);
  EXPECT_EQ(w.first<Logger>(), a);
  // The sub-kind sits between the two plain Loggers, where it was created, and is not grouped
  // apart at the end.
  EXPECT_EQ(w.all<Logger>(), (std::vector<Logger*>{a, s, b}));
  // From here on first moves to the next entity in creation order, the SubLogger.
  w.destroy(a);
  EXPECT_EQ(w.first<Logger>(), s);
  EXPECT_EQ(w.all<Logger>(), (std::vector<Logger*>{s, b}));
  w.frame(painter);  // frees a
  EXPECT_EQ(w.all<Logger>(), (std::vector<Logger*>{s, b}));
}

TEST_F(WorldTest, ScreenChangeDropsEntitiesWithoutRemovalHandlers) {
  int entered = 0;
  w.add_screen("one", [&](World& world) {
    auto* e = world.create<Logger>(0, 0);
    e->id = "one";
    world.create<Goer>(0, 0);
  });
  w.add_screen("two", [&](World&) { ++entered; });
  // Outside a frame the requested change waits until settle carries it out, so the count is only
  // taken after that.
  w.goto_screen("one");
  w.settle();
  // Has to stop the test on failure, as the next line dereferences first.
  ASSERT_EQ(w.count<Logger>(), 1);
  const Handle h = w.first<Logger>()->handle();
  g_log.clear();
  w.frame(painter);  // the Goer's request takes effect at the end of the frame
  EXPECT_EQ(w.screen(), "two");
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(w.count<Logger>(), 0);
  EXPECT_EQ(w.get(h), nullptr);
  // A removal handler would have added "one:destroy". Drawing is left out of the comparison.
  EXPECT_EQ(log_without(":draw"), (std::vector<std::string>{"one:begin", "one:step", "one:end"}))
      << "no removal handler on a screen change";
}

TEST_F(WorldTest, PointerPressLeaveReleaseAndBack) {
  auto* e = make("btn", 0, 0);
  e->set_art(pad);
  g_log.clear();
  // Gives each event a frame of its own, so the entries come in the order of the calls below.
  auto run = [&](InputEvent::Type t, double x, double y) {
    w.push_input({t, x, y, {}});
    w.frame(painter);
  };
  run(InputEvent::Type::press, 10, 10);
  // Moving off the 100 pixel wide button while it is held gives the leave. The release that
  // follows out there is not reported to it, so the log goes straight from "btn:leave" to the
  // second press.
  run(InputEvent::Type::move, 150, 10);
  run(InputEvent::Type::release, 150, 10);
  run(InputEvent::Type::press, 20, 20);
  // The pointer has moved from 20,20 to 20,30 but is still on the button, so this release counts.
  run(InputEvent::Type::release, 20, 30);
  run(InputEvent::Type::back, 0, 0);
  // Keeps only the pointer and back entries. The search for ":press" does not pick up
  // "btn:gpress", because the colon there is followed by a g.
  std::vector<std::string> input;
  for (auto& s : g_log)
    if (s.find(":press") != std::string::npos || s.find(":release") != std::string::npos ||
        s.find(":leave") != std::string::npos || s.find(":back") != std::string::npos)
      input.push_back(s);
  EXPECT_EQ(input, (std::vector<std::string>{"btn:press", "btn:leave", "btn:press", "btn:release", "btn:back"}));
}

TEST_F(WorldTest, MessageBoxTakesInputUntilClosed) {
  make("under")->set_art(pad);
  int closed = 0;
  w.show_message({"No such level", "OK", [&] { ++closed; }});
  g_log.clear();
  // The point lies on the entity below but not on the box's button, so the tap neither reaches the
  // entity nor closes the box.
  w.push_input({InputEvent::Type::press, 10, 10, {}});
  w.push_input({InputEvent::Type::release, 10, 10, {}});
  w.frame(painter);
  EXPECT_TRUE(w.message_showing());
  // Without the begin entry three are left: step, end and draw. A press, global press or release
  // that got through would raise the number.
  EXPECT_EQ(log_without("under:begin").size(), 3u) << "only step, end, draw: the box swallowed the tap";
  const double bx = w.room_w() / 2, by = w.room_h() / 2 + 70;  // its button
  // Press and release in the same frame are enough to close the box and run its callback once.
  w.push_input({InputEvent::Type::press, bx, by, {}});
  w.push_input({InputEvent::Type::release, bx, by, {}});
  w.frame(painter);
  EXPECT_FALSE(w.message_showing());
  EXPECT_EQ(closed, 1);
  w.show_message({"again", "OK", [&] { ++closed; }});
  // Closing with the back key runs the callback too, which takes closed from 1 to 2.
  w.push_input({InputEvent::Type::back, 0, 0, {}});
  w.frame(painter);
  EXPECT_FALSE(w.message_showing()) << "the back key closes it";
  EXPECT_EQ(closed, 2);
}

// Makes one animated child in the handler it is told to.
struct Maker : Entity {
  static constexpr const char* kName = "test_maker";
  enum class When { begin, press, step } when = When::begin;
  const Art* art = nullptr;
  Entity* child = nullptr;
  void make() {
    // The handlers run again in the second frame. Without this check the child would be replaced
    // there, and the test would read the animation of a new one.
    if (child) return;
    auto* c = world().create<Logger>(0, 0);
    c->id = "child";
    c->set_art(art);
    // One whole image per frame, so frame_index counts the frames in which the child has been
    // animated.
    c->frame_speed = 1;
    child = c;
  }
  // Gives the maker something to press without any art: the test's press at 5,5 falls inside this
  // rectangle.
  void on_create() override { set_shape_rect(Rect{0, 0, 10, 10}); }
  void on_begin_step() override {
    if (when == When::begin) make();
  }
  void on_press() override {
    if (when == When::press) make();
  }
  void on_step() override {
    if (when == When::step) make();
  }
};

// A child made in the begin step still takes part in the step and animation of that frame, so its
// image index is 1 and then 2. One made by a press or in a step is drawn and gets its end step,
// but starts stepping and animating a frame later: 0 and then 1.
TEST_F(WorldTest, WhatInputOrAStepCreatesIsDrawnAsMadeAndStepsNextFrame) {
  w.kinds().add<Maker>();
  const Art* anim = w.arts().add(test::block_art("anim", 4, 4));
  Art three = *anim;
  three.name = "anim3";
  // Three images are needed so that index 2 in the second frame is still reached without wrapping
  // to 0. The mask list is filled to match, one mask per image.
  three.frames = 3;
  three.masks.assign(3, anim->masks[0]);
  const Art* strip = w.arts().add(three);
  struct Case {
    Maker::When when;
    bool steps_at_once;  // steps and animates in the frame that made it
  };
  for (const Case c :
       {Case{Maker::When::begin, true}, Case{Maker::When::press, false}, Case{Maker::When::step, false}}) {
    SCOPED_TRACE(int(c.when));
    // Changing the screen drops the maker and child of the previous case, so each case starts with
    // only its own.
    w.goto_screen("fresh");
    w.settle();
    auto* maker = w.create<Maker>(0, 0);
    maker->when = c.when;
    maker->art = strip;
    g_log.clear();
    // Sent in all three cases; only the maker set to press creates anything from it.
    w.push_input({InputEvent::Type::press, 5, 5, {}});
    w.frame(painter);
    // Guards the dereferences of child below.
    ASSERT_NE(maker->child, nullptr);
    const auto& log = g_log;
    EXPECT_NE(std::find(log.begin(), log.end(), "child:draw"), log.end()) << "drawn in the frame that made it";
    EXPECT_EQ(std::find(log.begin(), log.end(), "child:step") != log.end(), c.steps_at_once);
    EXPECT_NE(std::find(log.begin(), log.end(), "child:end"), log.end()) << "the end of the frame sees it";
    EXPECT_EQ(maker->child->frame_index(), c.steps_at_once ? 1 : 0);
    w.frame(painter);
    EXPECT_EQ(maker->child->frame_index(), c.steps_at_once ? 2 : 1) << "and on from the next frame";
  }
}

// Seven frames at 0.5 make 3.5, and less the three images that leaves 0.5. The fraction survives
// the wrap, and the index is its whole part, 0.
TEST_F(WorldTest, AnimationAdvancesAndWraps) {
  const Art* anim = w.arts().add(test::block_art("anim", 4, 4));
  Art three = *anim;
  three.name = "anim3";
  three.frames = 3;
  three.masks.assign(3, anim->masks[0]);
  auto* e = make("a");
  e->set_art(w.arts().add(three));
  e->frame_speed = 0.5;
  for (int i = 0; i < 7; ++i) w.frame(painter);
  EXPECT_DOUBLE_EQ(e->frame(), 0.5);  // 3.5 wrapped
  EXPECT_EQ(e->frame_index(), 0);
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

struct Floorish : Entity {
  static constexpr const char* kName = "test_floorish";
};
struct Wallish : Entity {
  static constexpr const char* kName = "test_wallish";
};

// The two 10 pixel wide blocks overlap: one covers x from 0 to 10, the other from 5 to 15. The
// point 7,5 is on both, so only the group asked for decides which one is found.
TEST(KindGroups, AKindInSeveralGroupsIsFoundThroughEach) {
  World w;
  w.kinds().add<Floorish>("", {"test_floors", "test_solids"});
  w.kinds().add<Wallish>("", {"test_walls", "test_solids"});
  const Art* pad = w.arts().add(test::block_art("pad", 10, 10));
  auto* f = w.create<Floorish>(0, 0);
  auto* wall = w.create<Wallish>(5, 0);
  f->set_art(pad);
  wall->set_art(pad);
  const KindId floors = w.kinds().id("test_floors"), solids = w.kinds().id("test_solids");
  EXPECT_EQ(w.count(floors), 1);
  EXPECT_EQ(w.count(solids), 2);
  EXPECT_EQ(w.collide_point(floors, 7, 5, true), f);
  EXPECT_EQ(w.collide_point(w.kinds().id("test_walls"), 7, 5, true), wall);
  std::vector<Entity*> hits;
  // The line runs from x 0 to 20 and so crosses both blocks, and both kinds belong to the solids.
  w.collide_segment_all(solids, {0, 5}, {20, 5}, true, hits);
  EXPECT_EQ(hits.size(), 2u);
  // Starts at x 11, beyond the right edge of the first block, so only the wall is left. The same
  // vector still held two hits, so this also shows that the call replaces its contents.
  w.collide_rect_all(solids, Rect{11, 0, 20, 10}, true, hits);
  EXPECT_EQ(hits, (std::vector<Entity*>{wall}));
}

}  // namespace
}  // namespace rt

namespace rt {
namespace {

struct Twin : Entity {
  static constexpr const char* kName = "test_twin";
};
struct OtherTwin : Entity {
  static constexpr const char* kName = "test_twin";  // same name, another class
};

// Kinds and groups share one set of names. A kind may not take a name twice, nor a group take a
// kind's, but announcing a group again is allowed because each member kind does so when it
// registers.
TEST(KindRegistry, FailsLoudlyOnTwiceAndOnUnknownNames) {
  World w;
  w.kinds().add<Twin>();
  EXPECT_THROW(w.kinds().add<Twin>(), std::logic_error) << "the same kind twice";
  EXPECT_THROW(w.kinds().add<OtherTwin>(), std::logic_error) << "another kind under a taken name";
  EXPECT_THROW(w.kinds().add_group("test_twin"), std::logic_error) << "a group with a kind's name";
  EXPECT_NO_THROW(w.kinds().add_group("test_group"));
  EXPECT_NO_THROW(w.kinds().add_group("test_group")) << "several kinds may announce one group";
  EXPECT_THROW(w.kinds().id("test_twim"), std::logic_error);
  EXPECT_THROW(w.create("test_twim", 0, 0), std::logic_error);
  EXPECT_THROW(w.create("test_group", 0, 0), std::logic_error) << "nothing is made of a group";
  EXPECT_EQ(w.kinds().find("test_twim"), -1) << "the lenient lookup, for names from data";
  // Looks only at the text of the exception; that one is thrown at all is checked above.
  try {
    w.kinds().id("test_twim");
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("test_twim"), std::string::npos) << "the message names it";
  }
}

TEST(KindRegistry, EachWorldHasItsOwnAndStandInsWin) {
  World a, b;
  a.kinds().add_stand_in<OtherTwin>();
  EXPECT_NO_THROW(a.kinds().add<Twin>()) << "the game's own registration yields to the stand-in";
  EXPECT_EQ(a.kinds().size(), 1);
  Entity* made = a.create("test_twin", 0, 0);
  EXPECT_NE(dynamic_cast<OtherTwin*>(made), nullptr);
  EXPECT_FALSE(b.kinds().has("test_twin")) << "another world knows nothing of it";
  b.kinds().add<Twin>();
  // The entity made in world a does not show up in b, although b now knows a kind of that name.
  EXPECT_EQ(b.count<Twin>(), 0);
}

TEST(ArtLookup, UnknownNamesFailOnceArtsAreLoaded) {
  World w;
  EXPECT_EQ(w.art("spr_nothing"), nullptr) << "no arts loaded: logic tests draw nothing";
  std::string error;
  // Stands in for reading the images: it reports one fully opaque byte per pixel, so the manifest
  // can be loaded without decoding a picture.
  auto solid = [](const std::string&, int wd, int ht, std::vector<uint8_t>& alpha) {
    alpha.assign(size_t(wd * ht), 255);
    return true;
  };
  ASSERT_TRUE(w.arts().load_manifest(std::string(CINDERMOOR_TEST_ASSETS) + "/art", solid, &error)) << error;
  w.set_art_suffix("_nR");
  // The plain name must still be found with a suffix set.
  EXPECT_NE(w.art("spr_logo"), nullptr);
  EXPECT_THROW(w.art("spr_logoo"), std::logic_error);
}

// A local sandbox store: loading, then available with a price per product;
// a purchase asks Buy or Cancel in the world's message box; consumption is
// confirmed a moment later. Every event comes through the input queue.
struct StoreListener : Entity {
  static constexpr const char* kName = "test_store_listener";
  std::vector<StoreEvent> heard;
  // Keeps events in order of arrival, so tests can go by position and clear the list between
  // steps.
  void on_store_event(const StoreEvent& ev) override { heard.push_back(ev); }
};

// Activation is answered by three events: loaded first, then one for each product, so heard[2]
// belongs to index 1, which is "b".
TEST_F(WorldTest, TheSandboxStoreLoadsAsksAndConsumes) {
  w.kinds().add<StoreListener>();
  auto* ear = w.create<StoreListener>(0, 0);
  TestStore store(w);
  w.set_store(&store);
  EXPECT_EQ(store.status(), StoreStatus::not_initialised);
  store.activate({"a", "b"});
  EXPECT_EQ(store.status(), StoreStatus::loading);
  // The store moves on only as frames run, so the status stays at loading until this many have
  // passed.
  for (int i = 0; i < TestStore::kLoadingFrames; ++i) w.frame(painter);
  EXPECT_EQ(store.status(), StoreStatus::available);
  ASSERT_EQ(ear->heard.size(), 3u);
  EXPECT_EQ(ear->heard[0].type, store_event::loaded);
  EXPECT_EQ(store_event_int(ear->heard[2], "index"), 1);
  ASSERT_TRUE(store.product_details(1));
  EXPECT_EQ(store.product_details(1)->price, TestStore::price_of(1));
  EXPECT_FALSE(store.product_details(2)) << "no third product";

  // Both answers of the dialog: its left button cancels, the right one buys.
  const double by = w.room_h() / 2 + 70;
  for (const auto& [x, want] : {std::pair{w.room_w() / 2 - 120, PurchaseStatus::cancelled},
                                std::pair{w.room_w() / 2 + 120, PurchaseStatus::purchased}}) {
    // Drops the events of the round before, so that exactly one answer is expected further down.
    ear->heard.clear();
    store.request_purchase("b", "");
    EXPECT_EQ(store.status(), StoreStatus::processing);
    ASSERT_TRUE(w.message_showing());
    EXPECT_NE(w.message()->text.find(TestStore::price_of(1)), std::string::npos) << w.message()->text;
    w.push_input({InputEvent::Type::press, x, by, {}});
    w.push_input({InputEvent::Type::release, x, by, {}});
    // This frame only closes the dialog. The purchase event needs the answer frames that follow.
    w.frame(painter);
    EXPECT_FALSE(w.message_showing());
    for (int i = 0; i < TestStore::kAnswerFrames; ++i) w.frame(painter);
    ASSERT_EQ(ear->heard.size(), 1u);
    EXPECT_EQ(ear->heard[0].type, store_event::purchase);
    // The event carries just an index; status and product are looked up in the store with it.
    const auto details = store.purchase_details(store_event_int(ear->heard[0], "index"));
    ASSERT_TRUE(details);
    EXPECT_EQ(details->status, want);
    EXPECT_EQ(details->product, "b");
  }
  ear->heard.clear();
  // No dialog is involved here, so running frames is enough to get the answer.
  store.request_consumption("b");
  for (int i = 0; i < TestStore::kAnswerFrames; ++i) w.frame(painter);
  ASSERT_EQ(ear->heard.size(), 1u);
  EXPECT_EQ(ear->heard[0].type, store_event::consumption);
  EXPECT_EQ(store_event_text(ear->heard[0], "product"), "b");
  EXPECT_EQ(store_event_int(ear->heard[0], "consumed"), 1);
  // The store is a local and ends before the fixture's world does, so the world must let go of it
  // first.
  w.set_store(nullptr);
  EXPECT_EQ(w.store().status(), StoreStatus::unavailable) << "no store: unavailable, as on a desktop";
}

}  // namespace
}  // namespace rt
