#include "level/static_layer.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace cm {

namespace {

struct Member {
  rt::Handle handle;
  StaticLook* look;
};

struct StaticLayerState {
  std::vector<Member> members;
  // Scratch of one frame: the pieces drawn into the layer, and who they are.
  std::vector<std::pair<rt::Entity*, StaticLook*>> chosen;
  std::vector<const rt::Entity*> ids;
};

// FNV-1a over the bytes of plain values.
struct KeyHash {
  uint64_t h = 1469598103934665603ull;
  template <class T>
  void add(const T& v) {
    unsigned char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
  }
};

}  // namespace

void StaticLook::join_static_layer(rt::Entity& self) {
  self.world().context<StaticLayerState>().members.push_back({self.handle(), this});
}

void draw_static_layer(rt::World& w, rt::Painter& p, const rt::Entity& owner,
                       const std::function<void(rt::Painter&)>& back) {
  if (!p.drawing()) return;
  StaticLayerState& s = w.context<StaticLayerState>();
  // Members of an earlier screen or removed since: their handles are none.
  std::erase_if(s.members, [&](const Member& m) { return w.get(m.handle) == nullptr; });

  // Candidates: still, visible pieces in front of the owner.
  s.chosen.clear();
  for (const Member& m : s.members) {
    rt::Entity* e = w.get(m.handle);
    if (e->visible && e->frame_speed == 0 && e->depth < owner.depth) s.chosen.emplace_back(e, m.look);
  }
  s.ids.clear();
  for (const auto& c : s.chosen) s.ids.push_back(c.first);
  std::sort(s.ids.begin(), s.ids.end());
  // The deepest thing that draws itself: the layer holds only what lies behind it.
  double front = -1e300;
  bool blocked = false;
  for (rt::Entity* e : w.all()) {
    if (e == &owner || !e->visible || std::binary_search(s.ids.begin(), s.ids.end(), e)) continue;
    front = std::max(front, e->depth);
    if (e->depth >= owner.depth) blocked = true;
  }
  if (blocked) {
    back(p);
    return;
  }
  std::erase_if(s.chosen, [&](const auto& c) { return c.first->depth <= front; });
  // The order the world draws them in: deeper first, ties in creation order.
  std::sort(s.chosen.begin(), s.chosen.end(), [](const auto& a, const auto& b) {
    if (a.first->depth != b.first->depth) return a.first->depth > b.first->depth;
    return a.first->serial() < b.first->serial();
  });

  KeyHash key;
  key.add(w.screen_w_px());
  key.add(w.screen_h_px());
  key.add(p.scale());
  for (const auto& [e, look] : s.chosen) {
    key.add(e->serial());
    key.add(e->x());
    key.add(e->y());
    key.add(e->xscale());
    key.add(e->yscale());
    key.add(e->angle());
    key.add(e->art());
    key.add(e->frame_index());
    key.add(e->tint);
    key.add(e->alpha);
    key.add(e->depth);
  }
  p.draw_static_layer(0, key.h, [&](rt::Painter& q) {
    back(q);
    for (const auto& [e, look] : s.chosen) look->draw_look(q);
  });
  for (const auto& [e, look] : s.chosen) look->layered_frame_ = w.frame_count();
}

}  // namespace cm
