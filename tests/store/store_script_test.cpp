// Store lines of a tap script: their grammar, and a whole purchase played
// headless from the fixture script, traced and dumped.
#include "shell/store_script.h"

#include <gtest/gtest.h>

#include "shell/run_exe.h"

namespace cm {
namespace {

using test::has;
using test::run_exe;

TEST(StoreScript, LinesAndTheirMistakes) {
  StoreLine l;
  std::string why;
  // The leading blank and the quotes are part of the test: the first has to be skipped, and the
  // second keep a price with a blank in it together as one value.
  ASSERT_TRUE(parse_store_line(" event product_details index=0 price=\"4,99 €\"", l, why)) << why;
  EXPECT_EQ(l.kind, StoreLine::Kind::product_details);
  EXPECT_EQ(l.index, 0);
  EXPECT_EQ(l.price, "4,99 €");
  // The argument l = {} resets the line and then passes it on, so the parse starts from defaults
  // and no field left by an earlier line can satisfy the checks.
  ASSERT_TRUE(parse_store_line("event purchase index=2 status=refunded product=cindermoor55", l = {}, why)) << why;
  EXPECT_EQ(l.purchase, rt::PurchaseStatus::refunded);
  EXPECT_EQ(l.product, "cindermoor55");
  ASSERT_TRUE(parse_store_line("event consumption product=cindermoor55 consumed=0", l = {}, why)) << why;
  EXPECT_FALSE(l.consumed);
  ASSERT_TRUE(parse_store_line("status not_initialised", l = {}, why)) << why;
  EXPECT_EQ(l.status, rt::StoreStatus::not_initialised);

  // Each entry pairs a faulty line with a part of the message it must give. Only that part is
  // compared, so the wording around it may change freely.
  const std::pair<const char*, const char*> bad[] = {
      {"status open", "store status wants"},
      {"status available now", "unexpected 'now'"},
      {"shop event loaded", "store wants status or event"},
      {"event sale", "unknown store event 'sale'"},
      {"event loaded index=1", "takes no index"},
      {"event product_details price=1", "needs index="},
      {"event product_details index=-1 price=1", "whole number from 0"},
      {"event product_details index=0 price=\"4,99", "no closing quote"},
      {"event purchase index=0 status=lost product=x", "purchase status wants"},
      {"event consumption product=x consumed=yes", "consumed wants 1 or 0"},
      {"event consumption product=x product=y consumed=1", "product given twice"},
      {"event consumption cindermoor55", "expected KEY=VALUE"},
  };
  for (const auto& [line, message] : bad) {
    // The reason is emptied first, so a message left from the previous line cannot pass for this
    // one's.
    why.clear();
    EXPECT_FALSE(parse_store_line(line, l = {}, why)) << line;
    EXPECT_TRUE(has(why, message)) << line << ": " << why;
  }
}

TEST(StoreScript, APurchasePlayedHeadlessIsTracedAndCredited) {
  const std::string taps = std::string(CINDERMOOR_TEST_FIXTURES) + "/taps/store_purchase.taps";
  const test::ExeResult r = run_exe("sim --frames 60 --trace-platform --dump --region AT --taps " + taps);
  ASSERT_EQ(r.status, 0) << r.err;
  // These lines give the frames too: details at 2, the purchase call at 31 and the consume call at
  // 50. A change in when the script's events are handled shows up here.
  for (
      const char* line : {
          R"({"f":0,"platform":"store","call":"activate","products":["cindermoor55","cindermoor100","cindermoor220"]})",
          R"({"f":2,"platform":"store","call":"product_details","index":0,"found":true,"price":"4,99 €"})",
          R"({"f":31,"platform":"store","call":"purchase","product":"cindermoor220","extra":""})",
          R"({"f":50,"platform":"store","call":"consume","product":"cindermoor220"})",
      })
    EXPECT_TRUE(has(r.out, line)) << line << "\n" << r.out;
  EXPECT_TRUE(has(r.out, R"("screen":"rm_menu")")) << "completed on the map";
  // The pack adds 220 to the 10 coins held before it. The notice below ends with the closing
  // bracket of its list, so a second notice would fail the match.
  EXPECT_TRUE(has(r.out, R"("status_coins":230)"));
  EXPECT_TRUE(has(r.out, R"("iap_processing":0)"));
  EXPECT_TRUE(has(
      r.out,
      R"("payment_notices":[{"f":55,"user":"1","game":"71","land":"AT","server":"1","payart":"71","packid":"cindermoor220"}])"));

  // A tap on a pack without a store: its message is traced.
  test::TempDir d;
  // Each script line is a frame, an action and a point. The three taps release one frame after
  // their press, and the last release, at frame 31, is what brings up the message traced in that
  // frame. With 32 frames the run lasts just long enough to show it.
  const std::string tap = test::write_file(d, "t.taps",
                                           "5 press 512 499\n6 release 512 499\n20 press 904 62\n"
                                           "21 release 904 62\n30 press 734 302\n31 release 734 302\n");
  const test::ExeResult m = run_exe("sim --frames 32 --trace-platform --taps " + tap);
  EXPECT_TRUE(has(m.out, R"({"f":31,"platform":"message","text":"Error: Store not available!"})")) << m.out;
  const test::ExeResult bad = run_exe("sim --taps " + test::write_file(d, "b.taps", "3 store event sale\n"));
  EXPECT_EQ(bad.status, 2);
  // The 1 in the message is the line of the script, not the frame, which is 3 here. A script that
  // cannot be read ends the run with status 2.
  EXPECT_TRUE(has(bad.err, "b.taps:1: unknown store event 'sale'")) << bad.err;
}

}  // namespace
}  // namespace cm
