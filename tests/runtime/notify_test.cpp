// Local notifications kept in private storage: what a later start finds,
// cancelling by name, and showing what falls due while the game runs.
#include "runtime/notify.h"

#include <gtest/gtest.h>

#include "runtime/headless/recording_notify.h"
#include "../shell/game_harness.h"

namespace rt {
namespace {

// Checks that a list of notifications survives encoding to text and back, and that entries kept
// through a Storage stay pending until pump reaches their time or cancel names them. A restart is
// imitated by destroying one RecordingNotifications and building another on the same Storage, so
// the second finds what the first left in the folder.
TEST(Notifications, FileKeepsEveryFieldAndDropsDamagedLines) {
  const std::vector<Notification> list = {{"a", 1798075278.25, "Title", "tab\there, new\nline, back\\slash", ""},
                                          {"b", 2e9, "Ü ß", "", "extra"}};
  const std::string text = encode_notifications(list);
  EXPECT_EQ(decode_notifications(text), list);
  // The three bad lines fail in different ways: a time that is not a number, too few fields, and
  // an empty id. The good lines between them must still decode, in order.
  EXPECT_EQ(decode_notifications("x\tnot a time\tt\tt\t\n" + text + "only\ttwo\n\tno id\tt\tt\t\n"), list);
}

TEST(Notifications, PendingSurvivesARestartUntilCancelledOrShown) {
  cm::test::TempDir dir;
  const Storage storage(dir.path.string());
  {
    RecordingNotifications first(storage);
    first.schedule({"lives", 100, "Cindermoor", "back", ""});
    first.schedule({"other", 300, "x", "y", ""});
  }
  RecordingNotifications later(storage);  // the next start of the game
  ASSERT_TRUE(later.find_pending().has_value());
  EXPECT_EQ(later.find_pending()->id, "lives");
  // The entry is due at 100, so 99 leaves both in place and 100 itself already shows it.
  later.pump(99);
  EXPECT_EQ(later.pending().size(), 2u) << "nothing due yet";
  later.pump(100);
  ASSERT_EQ(later.pending().size(), 1u) << "shown once, then gone";
  later.pump(101);
  // Counting the recorded shows after the extra pump at 101 proves that a due entry is not shown a
  // second time.
  std::vector<NotifyOp> shown;
  for (const NotifyOp& op : later.ops())
    if (op.kind == NotifyOp::Kind::show) shown.push_back(op);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].n.id, "lives");
  later.cancel("other");
  EXPECT_FALSE(later.find_pending().has_value());
  EXPECT_FALSE(storage.exists(StoredNotifications::kFile)) << "nothing pending, no file";
}

TEST(Notifications, WithoutAFolderNothingIsKept) {
  const Storage no_folder;
  RecordingNotifications none(no_folder);
  none.schedule({"lives", 1, "t", "x", ""});
  EXPECT_FALSE(none.find_pending().has_value());
}

}  // namespace
}  // namespace rt
