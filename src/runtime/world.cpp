/*
 * Runs the game's entities frame by frame: it owns them in slots, visits them in creation order,
 * finds collisions through a grid of cells, and passes them input and store events unless a
 * message box takes the input. Destroying an entity or asking for another screen only leaves a
 * mark; frame() acts on it once the entities' handlers are done, so a pointer to an entity holds
 * for the rest of the frame. Handles may be kept longer, as they carry the slot's generation. The
 * entity lists and the grid hold slot indexes, so an index must leave them before its slot is used
 * again.
 */
#include "runtime/world.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {
constexpr double kCell = 64;    // grid cell size in units
constexpr int kMaxCells = 256;  // an entity over more cells goes to the oversize list

// The column fills the high 32 bits and the row the low 32. The cast to uint32_t keeps a negative
// row from spilling its sign into the column: (1, -1) becomes 0x1FFFFFFFF.
int64_t cell_key(int cx, int cy) { return (int64_t(cx) << 32) ^ int64_t(uint32_t(cy)); }
// The flat cells: -512..2560 units across, -512..1536 down, room to spare
// around the widest room.
constexpr int kFlatX0 = -8, kFlatY0 = -8, kFlatW = 48, kFlatH = 32;
}  // namespace

World::World() {
  recording_analytics_.frame_source = [this] { return frames_; };
  recording_payment_notice_.frame_source = [this] { return frames_; };
  // Installs the stand-by store, so store_ is set from the start and frame() can pump it without a
  // check.
  set_store(nullptr);
}
World::~World() { drop_all(); }

void World::set_store(Store* s) {
  // The old store is touched here, so it must still exist when it is replaced. Cut off from the
  // queue, it can no longer send events to this world.
  if (store_) store_->deliver = nullptr;
  store_ = s ? s : &no_store_;
  store_->deliver = [this](StoreEvent ev) {
    InputEvent in;
    in.type = InputEvent::Type::store;
    in.store = std::move(ev);
    input_.push_back(std::move(in));
  };
}

// --- Screens ---------------------------------------------------------------

void World::add_screen(const std::string& name, ScreenEnter enter) { screens_[name] = std::move(enter); }

void World::set_screen_size(const std::string& name, int w_px, int h_px) { sizes_[name] = {w_px, h_px}; }

// Only notes the wish, so it may be called from any handler. Of several calls before the switch,
// the last one wins.
void World::goto_screen(const std::string& name) {
  pending_screen_ = name;
  has_pending_ = true;
}

int World::screen_w_px() const {
  auto it = sizes_.find(screen_);
  return it == sizes_.end() ? 1024 : it->second.first;
}

int World::screen_h_px() const {
  auto it = sizes_.find(screen_);
  return it == sizes_.end() ? 768 : it->second.second;
}

void World::enter_pending_screen() {
  // An entry action may go on to another screen (the entry screen does).
  for (int guard = 0; has_pending_ && guard < 8; ++guard) {
    // Cleared before the entry action runs, so that a goto_screen() inside it counts as a new
    // wish.
    has_pending_ = false;
    drop_all();
    screen_ = pending_screen_;
    if (auto it = screens_.find(screen_); it != screens_.end() && it->second) it->second(*this);
  }
}

// --- Entities --------------------------------------------------------------

Entity* World::adopt(std::unique_ptr<Entity> e, KindId kind, double x, double y) {
  if (!e || kind < 0) return nullptr;
  uint32_t index;
  // Freed slots are used again before the table grows.
  if (!free_slots_.empty()) {
    index = free_slots_.back();
    free_slots_.pop_back();
  } else {
    index = uint32_t(slots_.size());
    slots_.push_back(Slot{});
  }
  Slot& s = slots_[index];
  // The generation goes up both when a slot is freed and when it is filled: a slot that held 1
  // goes to 2, then 3, so a handle with 1 no longer matches. On wrapping round it skips 0.
  if (++s.gen == 0) s.gen = 1;
  Entity* raw = e.get();
  s.e = std::move(e);
  raw->world_ = this;
  raw->handle_ = Handle{index, s.gen};
  raw->kind_ = kind;
  raw->serial_ = next_serial_++;
  raw->x_ = x;
  raw->y_ = y;
  raw->dirty_ = true;
  pending_.push_back(index);
  order_.push_back(index);
  // Kinds may have been added since the last entity was made, so the tables grow here on demand.
  if (by_kind_.size() < size_t(kinds_.size())) {
    by_kind_.resize(size_t(kinds_.size()));
    live_by_kind_.resize(size_t(kinds_.size()), 0);
  }
  // The entity is listed under each kind of its lineage, so count(), first() and all() of a parent
  // kind include its descendants.
  for (KindId k : kinds_.lineage(kind)) {
    by_kind_[size_t(k)].push_back(index);
    ++live_by_kind_[size_t(k)];
  }
  // Runs last, when the entity is fully listed. It may create others, which can move slots_, so s
  // must not be used after it; it may also destroy the entity itself, and then the caller gets
  // null.
  raw->on_create();
  return raw->alive_ ? raw : nullptr;
}

Entity* World::create(KindId kind, double x, double y) {
  auto e = kinds_.make(kind);
  if (!e) throw std::logic_error("cannot create kind: " + kinds_.name(kind));
  return adopt(std::move(e), kind, x, y);
}

// Takes the entity out of counts, queries and lookups at once, but leaves its memory and its place
// in order_ to free_dead(). Since alive_ falls before on_destroy() runs, a second destroy() from
// inside the handler does nothing.
void World::destroy(Entity* e) {
  if (!e || !e->alive_ || e->world_ != this) return;
  e->alive_ = false;
  for (KindId k : kinds_.lineage(e->kind_)) --live_by_kind_[size_t(k)];
  grid_remove(e);
  dead_.push_back(e->handle_.index);
  e->on_destroy();
}

Entity* World::get(Handle h) const {
  if (h.none() || h.index >= slots_.size()) return nullptr;
  const Slot& s = slots_[h.index];
  if (s.gen != h.gen || !s.e || !s.e->alive_) return nullptr;
  return s.e.get();
}

bool World::is_kind(const Entity* e, KindId k) const {
  if (!e || k < 0) return false;
  const auto& line = kinds_.lineage(e->kind_);
  return std::find(line.begin(), line.end(), k) != line.end();
}

int World::count(KindId k) const { return (k < 0 || size_t(k) >= live_by_kind_.size()) ? 0 : live_by_kind_[size_t(k)]; }

// The lists grow at the end and keep their order when cleaned, so this is the oldest live entity
// of the kind.
Entity* World::first(KindId k) const {
  if (k < 0 || size_t(k) >= by_kind_.size()) return nullptr;
  for (uint32_t i : by_kind_[size_t(k)])
    if (slots_[i].e && slots_[i].e->alive_) return slots_[i].e.get();
  return nullptr;
}

std::vector<Entity*> World::all(KindId k) const {
  std::vector<Entity*> out;
  if (k < 0 || size_t(k) >= by_kind_.size()) return out;
  for (uint32_t i : by_kind_[size_t(k)])
    if (slots_[i].e && slots_[i].e->alive_) out.push_back(slots_[i].e.get());
  return out;
}

std::vector<Entity*> World::all() const {
  std::vector<Entity*> out;
  out.reserve(order_.size());
  for (uint32_t i : order_)
    if (slots_[i].e && slots_[i].e->alive_) out.push_back(slots_[i].e.get());
  return out;
}

void World::drop_all() {
  // A screen change: nobody's removal handler runs.
  for (Slot& s : slots_) {
    if (s.e) s.e->alive_ = false;
  }
  for (uint32_t i = 0; i < slots_.size(); ++i) {
    Slot& s = slots_[i];
    if (s.e) {
      s.e.reset();
      if (++s.gen == 0) s.gen = 1;
    }
  }
  free_slots_.clear();
  // Filled from the top down because slots are taken from the back: the new screen starts with
  // slot 0 again.
  for (uint32_t i = uint32_t(slots_.size()); i-- > 0;) free_slots_.push_back(i);
  order_.clear();
  for (auto& v : by_kind_) v.clear();
  std::fill(live_by_kind_.begin(), live_by_kind_.end(), 0);
  cells_.clear();
  for (auto& c : flat_) c.clear();
  oversize_.clear();
  pending_.clear();
  dead_.clear();
}

void World::free_dead() {
  if (dead_.empty()) return;
  for (uint32_t i : dead_) {
    Slot& s = slots_[i];
    s.e.reset();
    if (++s.gen == 0) s.gen = 1;
    free_slots_.push_back(i);
  }
  dead_.clear();
  // An empty slot marks an index to drop. Left in order_, the index would make the slot's next
  // entity appear twice.
  auto gone = [this](uint32_t i) { return !slots_[i].e; };
  order_.erase(std::remove_if(order_.begin(), order_.end(), gone), order_.end());
  for (auto& v : by_kind_) v.erase(std::remove_if(v.begin(), v.end(), gone), v.end());
  pending_.erase(std::remove_if(pending_.begin(), pending_.end(), gone), pending_.end());
}

const Art* World::art(const std::string& base_name) const {
  const Art* a = arts_.find(base_name + art_suffix_);
  // Once the game's arts are loaded, a name they lack is a fault in the code.
  if (!a && !arts_.dir().empty()) throw std::logic_error("unknown art: " + base_name + art_suffix_);
  return a;
}

// --- Broad phase -----------------------------------------------------------

std::vector<uint32_t>* World::cell_at(int cx, int cy, bool make) {
  const int fx = cx - kFlatX0, fy = cy - kFlatY0;
  if (fx >= 0 && fy >= 0 && fx < kFlatW && fy < kFlatH) {
    if (flat_.empty()) flat_.resize(size_t(kFlatW * kFlatH));
    return &flat_[size_t(fy * kFlatW + fx)];
  }
  if (make) return &cells_[cell_key(cx, cy)];
  auto it = cells_.find(cell_key(cx, cy));
  return it == cells_.end() ? nullptr : &it->second;
}

// Works from the cell range stored at insertion, not from the present bounds, as the entity may
// have moved since. cx1_ < cx0_ means it is in no cell, and INT32_MIN in cx0_ means it is on the
// oversize list.
void World::grid_remove(Entity* e) {
  const uint32_t idx = e->handle_.index;
  if (e->cx1_ < e->cx0_) return;
  if (e->cx0_ == INT32_MIN) {
    oversize_.erase(std::remove(oversize_.begin(), oversize_.end(), idx), oversize_.end());
  } else {
    for (int cy = e->cy0_; cy <= e->cy1_; ++cy)
      for (int cx = e->cx0_; cx <= e->cx1_; ++cx) {
        std::vector<uint32_t>* found = cell_at(cx, cy, false);
        if (!found) continue;
        auto& v = *found;
        v.erase(std::remove(v.begin(), v.end(), idx), v.end());
      }
  }
  e->cx0_ = 0;
  e->cx1_ = -1;
}

void World::grid_insert(Entity* e) {
  const Rect b = e->bounds();
  if (b.empty()) return;
  // Floor, not a plain cast: x = -10 belongs to cell -1, and a cast would put it in cell 0. An
  // edge exactly on 64 also counts for cell 1.
  const int cx0 = int(std::floor(b.x0 / kCell)), cx1 = int(std::floor(b.x1 / kCell));
  const int cy0 = int(std::floor(b.y0 / kCell)), cy1 = int(std::floor(b.y1 / kCell));
  const uint32_t idx = e->handle_.index;
  // An entity of 16 x 16 cells still goes into the grid; 17 x 16 = 272 is too many, and every
  // query then looks at it directly.
  if (int64_t(cx1 - cx0 + 1) * int64_t(cy1 - cy0 + 1) > kMaxCells) {
    oversize_.push_back(idx);
    e->cx0_ = INT32_MIN;
    e->cx1_ = 0;
    return;
  }
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) cell_at(cx, cy, true)->push_back(idx);
  e->cx0_ = cx0;
  e->cx1_ = cx1;
  e->cy0_ = cy0;
  e->cy1_ = cy1;
}

// The grid is brought up to date only when a query needs it, so several moves between two queries
// cost one update. An index listed twice is skipped the second time, as dirty_ is already cleared.
void World::refresh_grid() {
  for (uint32_t i : pending_) {
    Entity* e = slots_[i].e.get();
    if (!e || !e->alive_ || !e->dirty_) continue;
    e->dirty_ = false;
    // Same cells as before (the usual small move): nothing to change.
    const Rect b = e->bounds();
    if (!b.empty() && e->cx1_ >= e->cx0_ && e->cx0_ != INT32_MIN && int(std::floor(b.x0 / kCell)) == e->cx0_ &&
        int(std::floor(b.x1 / kCell)) == e->cx1_ && int(std::floor(b.y0 / kCell)) == e->cy0_ &&
        int(std::floor(b.y1 / kCell)) == e->cy1_)
      continue;
    grid_remove(e);
    grid_insert(e);
  }
  pending_.clear();
}

// Visits every live entity whose grid cells meet the area, once each.
template <class Visit>
void World::candidates(const Rect& area, Visit visit) {
  refresh_grid();
  // An entity can lie in several cells; the stamp, new for each query, shows that it was already
  // visited. The visitor must not create entities or start another query, since that can change
  // the lists being walked or the stamps.
  const uint64_t stamp = ++query_stamp_;
  auto consider = [&](uint32_t i) {
    Entity* e = slots_[i].e.get();
    if (!e || !e->alive_ || e->query_stamp_ == stamp) return;
    e->query_stamp_ = stamp;
    visit(e);
  };
  for (uint32_t i : oversize_) consider(i);
  const int cx0 = int(std::floor(area.x0 / kCell)), cx1 = int(std::floor(area.x1 / kCell));
  const int cy0 = int(std::floor(area.y0 / kCell)), cy1 = int(std::floor(area.y1 / kCell));
  // For a very large area it is cheaper to look at every entity than at every cell. The visitor
  // then also gets entities outside the area, so it has to make its own exact test.
  if (int64_t(cx1 - cx0 + 1) * int64_t(cy1 - cy0 + 1) > kMaxCells) {
    for (uint32_t i : order_) consider(i);
    return;
  }
  for (int cy = cy0; cy <= cy1; ++cy)
    for (int cx = cx0; cx <= cx1; ++cx) {
      const std::vector<uint32_t>* v = cell_at(cx, cy, false);
      if (!v) continue;
      for (uint32_t i : *v) consider(i);
    }
}

// Returns the oldest match, whatever order the cells give the candidates in. Once one is found,
// younger candidates are passed over before the costlier tests.
template <class Test>
Entity* World::query(KindId k, const Rect& area, const Entity* except, Test test) {
  if (count(k) == 0) return nullptr;
  Entity* best = nullptr;
  candidates(area, [&](Entity* e) {
    if (e == except || (best && e->serial_ > best->serial_)) return;
    if (is_kind(e, k) && test(e)) best = e;
  });
  return best;
}

// The matches come in the order the cells are walked, not in creation order. The list is emptied
// even when nothing can match.
void World::collide_rect_all(KindId k, const Rect& r, bool precise, std::vector<Entity*>& out) {
  out.clear();
  if (count(k) == 0 || r.empty()) return;
  candidates(r, [&](Entity* e) {
    if (is_kind(e, k) && e->hits_rect(r, precise)) out.push_back(e);
  });
}

void World::collide_segment_all(KindId k, Vec2 a, Vec2 b, bool precise, std::vector<Entity*>& out) {
  out.clear();
  if (count(k) == 0) return;
  // The ends may come in either order, so the box around them is sorted. It is not checked for
  // being empty, as a level or upright segment has a box without height or width.
  const Rect area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  candidates(area, [&](Entity* e) {
    if (is_kind(e, k) && e->hits_segment(a, b, precise)) out.push_back(e);
  });
}

Entity* World::collide_point(KindId k, double x, double y, bool precise, const Entity* except) {
  return query(k, Rect{x, y, x, y}, except, [&](Entity* e) { return e->hits_point(x, y, precise); });
}

Entity* World::collide_rect(KindId k, const Rect& r, bool precise, const Entity* except) {
  if (r.empty()) return nullptr;
  return query(k, r, except, [&](Entity* e) { return e->hits_rect(r, precise); });
}

Entity* World::collide_segment(KindId k, Vec2 a, Vec2 b, bool precise, const Entity* except) {
  const Rect area{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  return query(k, area, except, [&](Entity* e) { return e->hits_segment(a, b, precise); });
}

// --- Frame loop ------------------------------------------------------------

void World::frame(Painter& p) {
  // Catches a screen asked for between frames, such as the first one.
  if (has_pending_) enter_pending_screen();
  ++frames_;

  // Each phase visits the entities that exist when it starts, in creation order.
  auto first_n = [this](size_t n, auto&& fn) {
    // Walks by index because a handler may create entities and so move order_. Nothing is removed
    // from order_ until free_dead(), so the first n places stay the same.
    for (size_t k = 0; k < n; ++k) {
      Entity* e = slots_[order_[k]].e.get();
      if (e && e->alive_) fn(e);
    }
  };
  auto each = [&](auto&& fn) { first_n(order_.size(), fn); };

  each([](Entity* e) { e->on_begin_step(); });

  // What the store has to say joins this frame's input.
  store_->pump();

  // Input belongs to the step: what a tap creates, like what a per-frame
  // handler creates, is drawn as made and steps from the next frame on.
  const size_t stepping = order_.size();
  while (!input_.empty()) {
    // Taken off the queue before it is handled, as handlers may add events; those are still
    // handled in this frame.
    InputEvent ev = std::move(input_.front());
    input_.pop_front();
    // Store events pass an open message box; other input stops at it.
    if (ev.type != InputEvent::Type::store && message_input(ev)) continue;
    handle_input(ev);
  }

  first_n(stepping, [](Entity* e) {
    e->on_step();
    // on_step() may have destroyed the entity, so alive_ is checked again before the animation
    // moves on.
    if (!e->alive_ || e->frame_speed == 0 || !e->art_ || e->frozen()) return;
    double f = e->frame_ + e->frame_speed;
    const double n = e->art_->frames;
    // Wraps in both directions and keeps the fraction: with 8 frames, 9.5 becomes 1.5 and -0.5
    // becomes 7.5.
    if (f >= n) f -= n * std::floor(f / n);
    if (f < 0) f += n * std::ceil(-f / n);
    e->set_frame(f);
  });

  each([](Entity* e) { e->on_end_step(); });

  std::vector<Entity*> draw;
  draw.reserve(order_.size());
  for (uint32_t i : order_) {
    Entity* e = slots_[i].e.get();
    if (e && e->alive_ && e->visible) draw.push_back(e);
  }
  // Greater depth is drawn first and so lies behind. The stable sort keeps creation order among
  // equals, with the newer one on top.
  std::stable_sort(draw.begin(), draw.end(), [](Entity* a, Entity* b) { return a->depth > b->depth; });
  for (Entity* e : draw)
    if (e->alive_) e->on_draw(p);
  draw_message(p);

  // Only now, as the draw list above still holds plain pointers to entities that may have died
  // during the frame.
  free_dead();
  if (has_pending_) enter_pending_screen();
}

void World::handle_input(const InputEvent& ev) {
  // Goes over a snapshot of handles, so entities destroyed by an earlier handler are skipped and
  // new ones wait for the next pass. What on_press() creates therefore still gets
  // on_global_press() for the same tap.
  auto each = [this](auto&& fn) {
    std::vector<Handle> snap;
    snap.reserve(order_.size());
    for (uint32_t i : order_)
      if (slots_[i].e && slots_[i].e->alive_) snap.push_back(slots_[i].e->handle_);
    for (Handle h : snap)
      if (Entity* e = get(h)) fn(e);
  };
  using T = InputEvent::Type;
  switch (ev.type) {
    case T::press:
      pointer_ = Vec2{ev.x, ev.y};
      pointer_down_ = true;
      update_hover(true);
      each([&](Entity* e) {
        if (e->hits_point(ev.x, ev.y, true)) e->on_press();
      });
      each([](Entity* e) { e->on_global_press(); });
      break;
    case T::move:
      pointer_ = Vec2{ev.x, ev.y};
      update_hover(true);
      break;
    case T::release:
      pointer_ = Vec2{ev.x, ev.y};
      update_hover(true);
      each([&](Entity* e) {
        if (e->hits_point(ev.x, ev.y, true)) e->on_release();
      });
      each([](Entity* e) { e->on_global_release(); });
      // Cleared last, so the release handlers still see the pointer as down.
      pointer_down_ = false;
      break;
    case T::back: each([](Entity* e) { e->on_back(); }); break;
    case T::store: each([&](Entity* e) { e->on_store_event(ev.store); }); break;
  }
}

// First settles hovered_ for every entity and only then calls the handlers, so on_leave() sees the
// finished state and may create or destroy entities freely.
void World::update_hover(bool call_leave) {
  std::vector<Handle> left;
  for (uint32_t i : order_) {
    Entity* e = slots_[i].e.get();
    if (!e || !e->alive_) continue;
    const bool over = e->hits_point(pointer_.x, pointer_.y, true);
    if (e->hovered_ && !over) left.push_back(e->handle_);
    e->hovered_ = over;
  }
  if (!call_leave) return;
  for (Handle h : left)
    if (Entity* e = get(h)) e->on_leave();
}

// --- Message box -------------------------------------------------------------

void World::show_message(MessageBox box) {
  if (message_shown) message_shown(box);
  messages_.push_back(std::move(box));
}

// The only button in the middle; with a second one, the first on the left.
Rect World::message_button(int which) const {
  // In a room 1024 wide a single button spans 422 to 602; two span 302 to 482 and 542 to 722.
  // Drawing and hit tests both use this, so they agree.
  const double cx = room_w() / 2, cy = room_h() / 2;
  const bool two = !messages_.empty() && !messages_.front().second_button.empty();
  const double mid = two ? cx + (which == 0 ? -120 : 120) : cx;
  return Rect{mid - 90, cy + 40, mid + 90, cy + 100};
}

// True means that the box has taken the event and the entities do not see it, even when it hit no
// button.
bool World::message_input(const InputEvent& ev) {
  if (messages_.empty()) return false;
  using T = InputEvent::Type;
  const bool two = !messages_.front().second_button.empty();
  auto over = [&](double x, double y) {
    for (int b = 0; b < (two ? 2 : 1); ++b)
      if (message_button(b).contains(x, y)) return b;
    return -1;
  };
  int chosen = -1;
  if (ev.type == T::back) chosen = 0;
  if (ev.type == T::press) message_pressed_ = over(ev.x, ev.y);
  if (ev.type == T::release) {
    // A button counts only when press and release fall on the same one, so sliding off before
    // letting go cancels the choice.
    if (message_pressed_ >= 0 && over(ev.x, ev.y) == message_pressed_) chosen = message_pressed_;
    message_pressed_ = -1;
    // handle_input() does not see this release. If the press that opened the box went to the
    // entities, the pointer would otherwise stay down.
    pointer_down_ = false;
  }
  if (chosen >= 0) {
    MessageBox& m = messages_.front();
    // The action is moved out and the box removed before it runs, since popping destroys m and the
    // action may show a box of its own.
    auto done = std::move(chosen == 0 ? m.on_close : m.on_second);
    messages_.pop_front();
    message_pressed_ = -1;
    if (done) done();
  }
  return true;
}

void World::draw_message(Painter& p) {
  if (messages_.empty()) return;
  const MessageBox& m = messages_.front();
  const double cx = room_w() / 2, cy = room_h() / 2;
  // Dims the whole room. The three panels that follow are nested, which leaves a rim of 4 units
  // and a band of 10 around the inner area.
  p.fill_rect(Rect{0, 0, room_w(), room_h()}, kBlack, 0.55);
  p.fill_rect(Rect{cx - 304, cy - 124, cx + 304, cy + 124}, Color::rgb(0xE8C872), 1);
  p.fill_rect(Rect{cx - 300, cy - 120, cx + 300, cy + 120}, Color::rgb(0x3B2A1E), 1);
  p.fill_rect(Rect{cx - 290, cy - 110, cx + 290, cy + 110}, Color::rgb(0xF3E3C0), 1);
  TextDraw t;
  t.font = message_font;
  t.halign = HAlign::center;
  t.valign = VAlign::middle;
  t.color = Color::rgb(0x3B2A1E);
  p.draw_text(cx, cy - 40, m.text, t);
  t.color = kWhite;
  const bool two = !m.second_button.empty();
  for (int which = 0; which < (two ? 2 : 1); ++which) {
    const Rect b = message_button(which);
    p.fill_rect(Rect{b.x0 - 3, b.y0 - 3, b.x1 + 3, b.y1 + 3}, Color::rgb(0x2A1C12), 1);
    // A question's first button is the way out; its second goes on.
    const bool grey = two && which == 0, pressed = message_pressed_ == which;
    const Color body = grey ? (pressed ? Color::rgb(0x6A625A) : Color::rgb(0x8C8378))
                            : (pressed ? Color::rgb(0x3E7D2A) : Color::rgb(0x58A83A));
    p.fill_rect(b, body, 1);
    p.draw_text((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, which == 0 ? m.button : m.second_button, t);
  }
}

}  // namespace rt
