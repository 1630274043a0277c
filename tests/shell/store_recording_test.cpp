// A window run with the sandbox store writes what the store did as store
// lines; played on the scripted store, the game hears the same events in the
// same frames and gets the same answers to its questions.
#include "shell/store_recording.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "runtime/world.h"
#include "shell/store_script.h"

namespace cm {
namespace {

struct Ear : rt::Entity {
  static constexpr const char* kName = "test_store_ear";
  std::vector<std::string> heard;  // frame, event and what the store says of it
  void on_store_event(const rt::StoreEvent& ev) override {
    std::ostringstream o;
    o << world().frame_count() << " " << ev.type << " status=" << rt::store_status_name(world().store().status());
    if (ev.type == rt::store_event::product_details) {
      const auto d = world().store().product_details(rt::store_event_int(ev, "index"));
      o << " price=" << (d ? d->price : "-");
    } else if (ev.type == rt::store_event::purchase) {
      const auto d = world().store().purchase_details(rt::store_event_int(ev, "index"));
      o << " " << (d ? rt::purchase_status_name(d->status) : "-") << " " << (d ? d->product : "-");
    } else if (ev.type == rt::store_event::consumption) {
      o << " " << rt::store_event_text(ev, "product") << " " << rt::store_event_int(ev, "consumed");
    }
    heard.push_back(o.str());
  }
};

// What the game does with the store, frame by frame, the same in both runs.
void play(rt::World& w, const std::function<void(uint64_t)>& before_frame) {
  rt::NullPainter painter;
  for (uint64_t f = 1; f <= 120; ++f) {
    before_frame(f);
    if (f == 2) w.store().activate({"cindermoor55", "cindermoor100"});
    if (f == 60) w.store().request_purchase("cindermoor100", "");
    if (f == 90) w.store().request_consumption("cindermoor100");
    w.frame(painter);
    // The sandbox's dialog, answered Buy as soon as it shows.
    if (w.message_showing()) {
      const double y = w.room_h() / 2 + 70, x = w.room_w() / 2 + 120;
      w.push_input({rt::InputEvent::Type::press, x, y, {}});
      w.push_input({rt::InputEvent::Type::release, x, y, {}});
    }
  }
}

TEST(RecordedStore, ItsLinesReplayTheSandboxAnswerForAnswer) {
  rt::World window;
  window.kinds().add<Ear>();
  auto* ear = window.create<Ear>(0, 0);
  rt::TestStore sandbox(window);
  std::multimap<uint64_t, std::string> lines;
  bool open = false;  // the recording opens a few frames in, as a level starts
  RecordedStore recorded(
      sandbox, [&] { return window.frame_count(); },
      [&](uint64_t f, const std::string& l) {
        if (open) lines.emplace(f, l);
        return open;
      });
  window.set_store(&recorded);
  play(window, [&](uint64_t f) { open = f >= 4; });
  ASSERT_EQ(ear->heard.size(), 5u) << "loaded, two prices, purchase, consumption";

  rt::World replay;
  replay.kinds().add<Ear>();
  auto* again = replay.create<Ear>(0, 0);
  rt::ScriptedStore scripted;
  scripted.frame_source = [&] { return replay.frame_count(); };
  replay.set_store(&scripted);
  play(replay, [&](uint64_t f) {
    auto [lo, hi] = lines.equal_range(f);
    for (auto it = lo; it != hi; ++it) {
      ASSERT_EQ(it->second.rfind("store ", 0), 0u) << it->second;
      StoreLine line;
      std::string why;
      ASSERT_TRUE(parse_store_line(it->second.substr(6), line, why)) << it->second << ": " << why;
      apply_store_line(scripted, line);
    }
  });
  EXPECT_EQ(again->heard, ear->heard);
}

}  // namespace
}  // namespace cm
