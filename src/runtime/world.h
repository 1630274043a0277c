// The running game: screens, the entities of the current screen, the fixed
// frame loop, overlap queries and pointer input. Knows nothing of the game.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/analytics.h"
#include "runtime/art.h"
#include "runtime/audio.h"
#include "runtime/entity.h"
#include "runtime/kinds.h"
#include "runtime/notify.h"
#include "runtime/payment_notice.h"
#include "runtime/painter.h"
#include "runtime/platform.h"
#include "runtime/store.h"

namespace rt {

inline constexpr int kFramesPerSecond = 30;

struct InputEvent {
  enum class Type { press, move, release, back, store };
  Type type = Type::press;
  double x = 0, y = 0;  // world units
  StoreEvent store;
};

// A non-blocking message box: drawn over everything, takes the pointer while
// it shows, closes on its button or the back key.
struct MessageBox {
  std::string text, button;
  std::function<void()> on_close;  // the button, or the back key
  // A second button beside the first, when given (a question).
  std::string second_button = {};
  std::function<void()> on_second = {};
};

class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // --- Display -----------------------------------------------------------
  // Pixels per unit; the room is screen_px / scale units.
  void set_scale(double units_to_px) {
    scale_ = units_to_px;
    if (painter) painter->set_scale(units_to_px);
  }
  double scale() const { return scale_; }
  void set_art_suffix(std::string s) { art_suffix_ = std::move(s); }
  const std::string& art_suffix() const { return art_suffix_; }

  // --- Screens -----------------------------------------------------------
  using ScreenEnter = std::function<void(World&)>;
  void add_screen(const std::string& name, ScreenEnter enter);
  void set_screen_size(const std::string& name, int w_px, int h_px);
  // Goes there at the end of the current frame (at once before the first).
  void goto_screen(const std::string& name);
  bool has_screen(const std::string& name) const { return screens_.count(name) > 0; }
  const std::string& screen() const { return screen_; }
  int screen_w_px() const;
  int screen_h_px() const;
  double room_w() const { return screen_w_px() / scale_; }
  double room_h() const { return screen_h_px() / scale_; }
  uint64_t frame_count() const { return frames_; }

  // --- Kinds -------------------------------------------------------------
  Kinds& kinds() { return kinds_; }
  const Kinds& kinds() const { return kinds_; }

  // Per-world state of a game subsystem (resolved ids, tables), made on
  // first use and kept for the world's life.
  template <class T>
  T& context() {
    const size_t slot = size_t(type_slot<T>());
    if (contexts_.size() <= slot) contexts_.resize(slot + 1);
    if (!contexts_[slot]) contexts_[slot] = std::make_shared<T>();
    return *static_cast<T*>(contexts_[slot].get());
  }

  // --- Entities ----------------------------------------------------------
  template <class T>
  T* create(double x, double y) {
    return static_cast<T*>(adopt(std::make_unique<T>(), kinds_.id_of<T>(), x, y));
  }
  // By name: an unknown name is an error (see Kinds::id).
  Entity* create(const std::string& kind, double x, double y) { return create(kinds_.id(kind), x, y); }
  Entity* create(KindId kind, double x, double y);
  // Runs the removal handler now; the entity is skipped from here on and
  // freed at the end of the frame. Removing none or a removed one does nothing.
  void destroy(Entity* e);
  void destroy(Handle h) { destroy(get(h)); }
  Entity* get(Handle h) const;
  template <class T>
  T* get(Handle h) const {
    Entity* e = get(h);
    return e && is_kind(e, kinds_.id_of<T>()) ? static_cast<T*>(e) : nullptr;
  }
  bool is_kind(const Entity* e, KindId k) const;

  int count(KindId k) const;
  Entity* first(KindId k) const;
  std::vector<Entity*> all(KindId k) const;  // live, creation order
  std::vector<Entity*> all() const;
  template <class T>
  int count() const {
    return count(kinds_.id_of<T>());
  }
  template <class T>
  T* first() const {
    return static_cast<T*>(first(kinds_.id_of<T>()));
  }
  template <class T>
  std::vector<T*> all() const {
    std::vector<T*> out;
    for (Entity* e : all(kinds_.id_of<T>())) out.push_back(static_cast<T*>(e));
    return out;
  }

  // --- Overlap queries: the first entity (creation order) of a kind whose
  // shape meets the probe, or nullptr. `except` is never returned.
  Entity* collide_point(KindId k, double x, double y, bool precise, const Entity* except = nullptr);
  Entity* collide_rect(KindId k, const Rect& r, bool precise, const Entity* except = nullptr);
  Entity* collide_segment(KindId k, Vec2 a, Vec2 b, bool precise, const Entity* except = nullptr);
  // Every entity of a kind (or group) whose shape meets the probe, in no set
  // order; for sets where the caller ranks the hits itself.
  void collide_rect_all(KindId k, const Rect& r, bool precise, std::vector<Entity*>& out);
  void collide_segment_all(KindId k, Vec2 a, Vec2 b, bool precise, std::vector<Entity*>& out);
  template <class T>
  T* collide_point(double x, double y, bool precise, const Entity* except = nullptr) {
    return static_cast<T*>(collide_point(kinds_.id_of<T>(), x, y, precise, except));
  }
  template <class T>
  T* collide_rect(const Rect& r, bool precise, const Entity* except = nullptr) {
    return static_cast<T*>(collide_rect(kinds_.id_of<T>(), r, precise, except));
  }
  template <class T>
  T* collide_segment(Vec2 a, Vec2 b, bool precise, const Entity* except = nullptr) {
    return static_cast<T*>(collide_segment(kinds_.id_of<T>(), a, b, precise, except));
  }

  // --- Frame loop --------------------------------------------------------
  void push_input(InputEvent ev) { input_.push_back(std::move(ev)); }
  // One frame: start of frame, input, per frame, end of frame, drawing by
  // depth (ties in creation order), then removals and any screen change.
  // Input and the per-frame handlers are one phase: an entity created in
  // either is drawn as created and first steps (and animates) next frame.
  void frame(Painter& p);
  // Enters a screen requested before the first frame (the entry screen).
  void settle() {
    if (has_pending_) enter_pending_screen();
  }
  Vec2 pointer() const { return pointer_; }
  bool pointer_down() const { return pointer_down_; }

  // --- Services ----------------------------------------------------------
  // Set by the back end before the first screen opens.
  Painter* painter = nullptr;
  Audio* audio = nullptr;  // voices; stepped once per frame by the back end
  Notifications* notifications = nullptr;  // local notifications; pumped once per frame
  DisplayInfo display;
  // The desktop window takes the screen's pixel size (no-op elsewhere).
  std::function<void(int w_px, int h_px)> resize_window;
  ArtLibrary& arts() { return arts_; }
  // With the density suffix. Once a manifest is loaded, an unknown name is an
  // error (std::logic_error); before, it is nullptr (logic tests draw nothing).
  const Art* art(const std::string& base_name) const;
  // The analytics service: the world's own recording one until a back end
  // installs another (none given puts the recording one back).
  Analytics& analytics() { return *analytics_; }
  void set_analytics(Analytics* a) { analytics_ = a ? a : &recording_analytics_; }
  RecordingAnalytics& recording_analytics() { return recording_analytics_; }
  const RecordingAnalytics& recording_analytics() const { return recording_analytics_; }
  // The payment notice, likewise: recording until a back end installs one.
  PaymentNotice& payment_notice() { return *payment_notice_; }
  void set_payment_notice(PaymentNotice* n) { payment_notice_ = n ? n : &recording_payment_notice_; }
  RecordingPaymentNotice& recording_payment_notice() { return recording_payment_notice_; }
  const RecordingPaymentNotice& recording_payment_notice() const { return recording_payment_notice_; }
  // The in-app store: unavailable (no store on this machine) until a back
  // end installs one. Its events join the input queue; it is pumped at the
  // start of every frame.
  Store& store() { return *store_; }
  void set_store(Store* s);
  Storage storage;
  Random random;
  Clock clock = system_clock_seconds;
  std::optional<uint64_t> fixed_seed;  // set by tests and sim: replaces clock seeding
  void seed_random() {
    if (fixed_seed)
      random.seed(*fixed_seed);
    else
      random.seed_from_clock();
  }

  void show_message(MessageBox box);
  bool message_showing() const { return !messages_.empty(); }
  const MessageBox* message() const { return messages_.empty() ? nullptr : &messages_.front(); }
  FontId message_font = 0;
  // Told of every message as it is shown (traces).
  std::function<void(const MessageBox&)> message_shown;

  // Notes for developers (sim prints them); the game shows nothing.
  std::function<void(const std::string&)> warn;

  void quit() { quit_ = true; }
  bool quit_requested() const { return quit_; }

  // The game's own state, reachable from every entity.
  void* user = nullptr;

 private:
  friend class Entity;
  struct Slot {
    std::unique_ptr<Entity> e;
    uint32_t gen = 0;
  };

  Entity* adopt(std::unique_ptr<Entity> e, KindId kind, double x, double y);
  void enter_pending_screen();
  void drop_all();
  void free_dead();
  void handle_input(const InputEvent& ev);
  void update_hover(bool call_leave);
  void draw_message(Painter& p);
  bool message_input(const InputEvent& ev);
  Rect message_button(int which = 0) const;
  void refresh_grid();
  void grid_remove(Entity* e);
  void grid_insert(Entity* e);
  template <class Visit>
  void candidates(const Rect& area, Visit visit);
  template <class Test>
  Entity* query(KindId k, const Rect& area, const Entity* except, Test test);

  Kinds kinds_;
  std::vector<std::shared_ptr<void>> contexts_;
  std::unordered_map<std::string, ScreenEnter> screens_;
  std::unordered_map<std::string, std::pair<int, int>> sizes_;
  std::string screen_, pending_screen_;
  bool has_pending_ = false;
  double scale_ = 1;
  std::string art_suffix_;
  ArtLibrary arts_;

  std::vector<Slot> slots_;
  std::vector<uint32_t> free_slots_;
  std::vector<uint32_t> order_;                 // creation order, may hold dead
  std::vector<std::vector<uint32_t>> by_kind_;  // per kind (and ancestors)
  std::vector<int> live_by_kind_;
  // Broad phase: one grid of all collidable entities, refreshed lazily for
  // the entities whose cells changed since the last query. Cells in and near
  // the room sit in a flat table; the rest (far off screen) are hashed.
  std::unordered_map<int64_t, std::vector<uint32_t>> cells_;
  std::vector<std::vector<uint32_t>> flat_;
  std::vector<uint32_t>* cell_at(int cx, int cy, bool make);
  std::vector<uint32_t> oversize_;  // too large for cells: always tested
  std::vector<uint32_t> pending_;
  std::vector<uint32_t> dead_;
  uint64_t next_serial_ = 1;
  uint64_t query_stamp_ = 0;
  uint64_t frames_ = 0;

  std::deque<InputEvent> input_;
  Vec2 pointer_;
  bool pointer_down_ = false;
  int message_pressed_ = -1;  // which button the press began on
  std::deque<MessageBox> messages_;
  bool quit_ = false;
  RecordingAnalytics recording_analytics_;
  Analytics* analytics_ = &recording_analytics_;
  RecordingPaymentNotice recording_payment_notice_;
  PaymentNotice* payment_notice_ = &recording_payment_notice_;
  UnavailableStore no_store_;
  Store* store_ = nullptr;
};

// A clock that counts the world's frames from `start` (seconds since the
// epoch): a recorded run and its replay share it, so whatever the clock
// decides (a life coming back) happens on the same frame in both.
inline Clock frame_clock(const World& w, double start) {
  return [&w, start] { return start + double(w.frame_count()) / kFramesPerSecond; };
}

}  // namespace rt
