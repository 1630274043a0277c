/*
 * Derives the lives from the clock on demand instead of counting them down in a timer. lives_now
 * brings both the count and the stored moment up to date, and the countdown and the reminder read
 * those two, so it should run before them.
 */
#include "menu/lives.h"

#include <algorithm>
#include <cmath>

#include "core/text_keys.h"
#include "persistence/save_file.h"

namespace cm {

int lives_now(rt::World& w, Globals& g) {
  const double now = w.clock();
  bool changed = false;
  // NaN compares false with everything, so the finite check is needed besides the comparison.
  if (!std::isfinite(g.status_gotlastlive) || g.status_gotlastlive > now) {
    g.status_gotlastlive = now;
    changed = true;
  }
  // After 4000 seconds this gives 2: two lives are added and the moment moves on by 3600, leaving
  // 400 seconds counting towards the next.
  const double periods = std::floor((now - g.status_gotlastlive) / kLifeSeconds);
  if (periods > 0) {
    g.status_gotlastlive += periods * kLifeSeconds;
    if (g.lives < kMaxLives) g.lives = int(std::min<double>(kMaxLives, g.lives + periods));
    changed = true;
  }
  // Saves only on a change, since the map's counter calls this while drawing.
  if (changed) save_gamestate(w, g);
  return g.lives;
}

int seconds_to_next_life(rt::World& w, const Globals& g) {
  if (g.lives >= kMaxLives) return 0;
  const double r = std::round(g.status_gotlastlive + kLifeSeconds - w.clock());
  return int(std::clamp(r, 0.0, kLifeSeconds));
}

std::string life_clock_text(int seconds) {
  const int s = seconds % 60;
  return std::to_string(seconds / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

void update_push_notification(rt::World& w, Globals& g) {
  rt::Notifications* n = w.notifications;
  if (!n) return;
  // At most one reminder: whatever of it is pending goes first.
  if (n->find_pending()) n->cancel(kLivesReminderId);
  if (g.lives >= kMaxLives) return;
  rt::Notification reminder;
  reminder.id = kLivesReminderId;
  // With 3 of 5 lives, two periods are missing, so it is due 3600 seconds after the stored moment.
  reminder.at = g.status_gotlastlive + (kMaxLives - g.lives) * kLifeSeconds;
  reminder.title = kLivesReminderTitle;
  reminder.text = g.text(txt::you_have_all_your);
  n->schedule(reminder);
}

}  // namespace cm
