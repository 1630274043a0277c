/*
 * Runs an attempt from the spent life to the end dialog, all through the shared Globals record.
 * start_lvl fills the attempt's state and enters the level screen; after that each frame counts a
 * step, may release a dragon and then checks for an end. The step counter drives the rest:
 * spawning compares it with the step of the last spawn, the outcome compares it with maxstep. The
 * dialogs and the lives display are reached through the LevelLinks callbacks, which may be unset.
 */
#include "level/level_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/screen_names.h"
#include "level/level_links.h"
#include "persistence/save_file.h"

namespace cm {

void start_lvl(rt::World& w, Globals& g) {
  const int lvl = g.selected_lvl;
  const bool in_range = lvl >= 1 && lvl < int(g.status_stars.size());
  if (!in_range || g.status_stars[size_t(lvl)] < 3) g.lives -= 1;
  if (g.lives == 5) g.status_gotlastlive = w.clock();
  save_gamestate(w, g);
  if (auto& renew = level_links(w).lives_changed) renew(w, g);

  const LevelSettings& s = g.lvl_settings;
  int seconds = s.lvl_time;
  if (in_range && g.status_booster[size_t(lvl)] == 1) {
    // A quarter more time, rounded up: 90 s become 112.5, so 113 s, or 3390 steps.
    seconds = int(std::ceil(s.lvl_time * 1.25));
    g.tools = s.t_coin;
  } else {
    g.tools = s.t_free;
  }
  g.spawn_points = 0;
  g.spawn_point.clear();
  g.use_spawn = 0;
  g.lastspawn = 0;
  g.rescued = 0;
  g.activetool = tool_none;
  g.pause = false;
  g.gamestep = 0;
  g.stepspersec = 30;
  g.maxstep = seconds * g.stepspersec;
  g.toolused = false;
  g.outcome = Outcome::running;
  w.goto_screen(rm_lvl);
}

void increase_gamestep(Globals& g) {
  // The step that reaches maxstep still runs as a normal one; the next call pauses.
  if (g.gamestep < g.maxstep && !g.pause) {
    ++g.gamestep;
    g.toolused = false;
  } else {
    // Time is up (or the level is held): nothing may act until it is lifted.
    g.toolused = true;
    g.pause = true;
  }
}

// The interval as whole steps, rounded once: adding 8.3 s x 30 as a real
// drifts (250 steps, then 249). Bounded so that the sums stay exact.
static int64_t spawn_interval_steps(const Globals& g) {
  const double steps = std::round(g.lvl_settings.lvl_spawnspeed * g.stepspersec);
  // A result of 0 makes a spawn due on every step.
  return std::isfinite(steps) ? int64_t(std::clamp(steps, 0.0, 1e12)) : 0;
}

void check4dragonspawn(rt::World& w, Globals& g) {
  if (g.pause || g.gamestep < 6) return;
  // Collected once per attempt, every obj_spawn before the first obj_spawn2; while there are none,
  // each step looks again.
  if (g.spawn_points == 0) {
    g.spawn_point.clear();
    g.use_spawn = 0;
    for (const char* kind : {"obj_spawn", "obj_spawn2"})
      for (rt::Entity* e : w.all(w.kinds().id(kind))) {
        g.spawn_point.push_back(e->handle());
        ++g.spawn_points;
      }
    if (g.spawn_points == 0) return;
  }
  // lastspawn 0 means no dragon yet, and no real spawn stores 0 because steps below 6 return
  // above. With 249 steps between spawns, one at step 6 is followed by one at 255.
  const bool due = g.lastspawn == 0 || g.lastspawn + spawn_interval_steps(g) <= g.gamestep;
  if (g.tools[tool_dragons] <= 0 || !due) return;
  g.lastspawn = g.gamestep;
  g.tools[tool_dragons] -= 1;
  size_t pick = 0;
  if (g.spawn_points > 1) {
    // Points take turns: three of them are picked 0, 1, 2, 0.
    if (g.use_spawn >= g.spawn_points) g.use_spawn = 0;
    pick = size_t(g.use_spawn);
    g.use_spawn += 1;
  }
  rt::Entity* point = w.get(g.spawn_point[pick]);
  if (!point) return;
  const bool second_design = point->kind_name() == "obj_spawn2";
  const double x = point->x() + (second_design ? 28 : -15);
  const double y = point->y() + (second_design ? 25 : 50);
  w.create("obj_drake", x, y);
}

int stars_for(const Globals& g, int rescued) {
  int stars = 0;
  // Each comparison adds 0 or 1: thresholds 5, 8 and 10 with 8 rescued give 2.
  for (int i = 1; i <= 3; ++i) stars += g.lvl_settings.lvl_stars[size_t(i)] <= rescued;
  return stars;
}

// The dialog of an outcome opens once: until it lets the attempt go on, the
// outcome stays decided.
static void decide(rt::World& w, Globals& g, Outcome outcome) {
  if (g.outcome == outcome) return;
  // Set before the callback, so that a callback putting it back to running is not overwritten.
  g.outcome = outcome;
  if (auto& open = level_links(w).open_end_dialog) open(w, g, outcome);
}

void check_winloose(rt::World& w, Globals& g) {
  const int stars = stars_for(g, g.rescued);
  if (g.maxstep <= g.gamestep) {
    if (stars > 0)
      decide(w, g, Outcome::win);
    else
      decide(w, g, Outcome::notime);
    return;
  }
  // Before time is up, the attempt ends only with no drake in the level and none left to release.
  if (w.count(w.kinds().id("obj_drake")) > 0 || g.tools[tool_dragons] >= 1) return;
  if (w.count(w.kinds().id("drake_dying")) > 0) return;  // the dying animations
  g.pause = true;
  if (stars > 0)
    decide(w, g, Outcome::win);
  else
    decide(w, g, Outcome::ood);
}

int get_lvl_status(const Globals& g, int n) {
  auto stars = [&](int lvl) { return lvl >= 1 && lvl < int(g.status_stars.size()) ? g.status_stars[size_t(lvl)] : 0; };
  const int previous_done = (n == 1 || stars(n - 1) >= 1) ? 1 : 0;
  // An open level without stars gives -1 + 1 + 0 = 0; with two stars it gives 2.
  return -1 + previous_done + stars(n);
}

}  // namespace cm
