// The dragon's journey through a portal: to the entrance, spinning in,
// out of the exit of the same pair, spinning out.
#include <algorithm>
#include <cmath>

#include "audio/sound_manager.h"
#include "dragon/drake.h"
#include "dragon/drake_kinds.h"

namespace cm {

namespace {

// The exit of the entrance's pair: the last one of that number, or none.
rt::Entity* exit_for(rt::World& w, const DrakeKinds& s, const rt::Entity* in) {
  const auto* in_end = dynamic_cast<const PortalEnd*>(in);
  rt::Entity* out = nullptr;
  if (in_end)
    for (rt::Entity* e : w.all(s.portal_out))
      if (auto* end = dynamic_cast<const PortalEnd*>(e); end && end->portal_pair() == in_end->portal_pair()) out = e;
  return out;
}

}  // namespace

void obj_drake::set_portal_transform(int step) {
  const double k = 1 - 0.02 * step;
  set_scale(k, k);
  set_angle(-15.0 * step);
}

// Steps 7 to 9. True when the portal journey took this step.
bool obj_drake::portal() {
  const DrakeKinds& s = *kinds_;
  if (var_portalobj.none() && var_portalexitobj.none() && s.any(world(), s.portal_in)) {
    // An entrance whose pair has no exit leads nowhere: the dragon walks past.
    rt::Entity* in = world().collide_segment(s.portal_in, {px_, py_}, {px_, py_ - 25}, true);
    if (in && exit_for(world(), s, in)) {
      var_portalobj = in->handle();
      var_portal_snd_delay = 4;
    }
  }
  if (!var_portalobj.none()) {
    rt::Entity* in = world().get(var_portalobj);
    if (!in) {
      // The entrance vanished under the dragon: it walks on as it was.
      var_portalobj = {};
      var_portalstep = 0;
      set_angle(0);
      set_scale(var_dir == 2 ? -1 : 1, 1);
      return false;
    }
    if (var_portal_snd_delay > 0 && --var_portal_snd_delay == 1) play_sound(world(), Snd::portal, 0);
    if (px_ != in->x() || py_ != in->y()) {
      // Whole units first; the last move lands exactly on the entrance.
      auto toward = [](double from, double to) { return from + std::clamp(to - from, -3.0, 3.0); };
      px_ = toward(std::floor(px_), in->x());
      py_ = toward(std::floor(py_), in->y());
    } else if (var_portalstep < 24) {
      set_portal_transform(var_portalstep);
      ++var_portalstep;
    } else {
      // Should the exit have gone meanwhile, the dragon comes back out where it went in.
      rt::Entity* out = exit_for(world(), s, in);
      if (!out) out = in;
      var_portalexitobj = out->handle();
      var_portalobj = {};
      px_ = out->x();
      py_ = out->y();
    }
    return true;
  }
  if (!var_portalexitobj.none()) {
    if (rt::Entity* out = world().get(var_portalexitobj)) {
      if (auto* end = dynamic_cast<const PortalEnd*>(out); end && end->forced_dir() != 0) var_dir = end->forced_dir();
    }
    if (var_portalstep > 0) {
      set_portal_transform(var_portalstep);
      --var_portalstep;
    } else {
      set_scale(1, 1);
      set_angle(0);
      var_portalexitobj = {};
    }
    return true;
  }
  return false;
}

}  // namespace cm
