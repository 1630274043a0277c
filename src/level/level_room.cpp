/*
 * Builds the level screen: backdrop, frame and HUD first, then an entity for each usable row of
 * the parsed level, and last the lesson. Two registries steer the rows: one lets a token stand for
 * a configured variant of a kind, the other applies a row's special value to the new entity.
 * enter_lvl reads both while it places the rows, so registrations must be done before it runs.
 */
#include "level/level_room.h"

#include <map>

#include "core/game_entity.h"
#include "level/static_layer.h"

namespace cm {

namespace {

// What a token stands for: the kind to create and an optional change to the new entity.
struct Variant {
  std::string kind;
  std::function<void(rt::Entity&)> configure;
};

std::map<std::string, Variant>& variants() {
  // Built on the first call, so registering works even during static initialisation, whatever the
  // order of the source files.
  static std::map<std::string, Variant> v;
  return v;
}

std::map<std::string, std::function<void(rt::Entity&, double)>>& specials() {
  static std::map<std::string, std::function<void(rt::Entity&, double)>> s;
  return s;
}

}  // namespace

void add_level_token(const std::string& token, const std::string& kind, std::function<void(rt::Entity&)> configure) {
  // Registering a token again replaces its earlier variant.
  variants()[token] = Variant{kind, std::move(configure)};
}

bool is_level_token(const std::string& token) { return variants().count(token) != 0; }

void add_special_value(const std::string& kind, std::function<void(rt::Entity&, double)> apply) {
  // Keyed by the kind, not the token: enter_lvl looks it up after a variant has replaced the token
  // with its kind.
  specials()[kind] = std::move(apply);
}

// The level's back wall, between the left frame and the HUD column.
class obj_bg_lvl : public GameEntity {
 public:
  static constexpr const char* kName = "obj_bg_lvl";
  void on_create() override {
    set_art("spr_lvl_bg");
    set_collidable(false);
    depth = depth::level_backdrop;
  }
  void on_draw(rt::Painter& p) override {
    // The backdrop and the still terrain in front of it: one cached picture.
    draw_static_layer(world(), p, *this, [this](rt::Painter& q) {
      if (!art()) return;
      rt::ArtDraw d;
      d.opaque = true;
      // Leaves 26 units free on the left and 250 on the right: a room 1276 wide gets a wall of
      // 1000.
      q.draw_art_stretched(art(), 0, 26, 0, world().room_w() - 26 - 250, world().room_h(), d);
    });
  }
};

// The frame: side walls, borders, the corner piece and the HUD panel.
class obj_game_room_assets : public GameEntity {
 public:
  static constexpr const char* kName = "obj_game_room_assets";
  void on_create() override {
    set_collidable(false);
    depth = depth::frame;
    // Looked up once here; on_draw skips a piece whose art is null.
    side_ = world().art("spr_lvl_side");
    top_ = world().art("spr_lvl_top");
    bottom_ = world().art("spr_lvl_bottom");
    corner_ = world().art("spr_lvl_corner");
    panel_ = world().art("spr_lvl_panel");
  }
  void on_draw(rt::Painter& p) override {
    const double w = world().room_w(), h = world().room_h();
    rt::ArtDraw plain;
    // Painted from back to front: the panel, the side walls over it, then the borders, and the
    // corner piece on top.
    if (panel_) p.draw_art(panel_, 0, w - panel_->w, 0, plain);
    if (side_) {
      p.draw_art(side_, 0, 0, 0, plain);
      rt::ArtDraw mirrored;
      mirrored.xscale = -1;
      p.draw_art(side_, 0, w - 224, 0, mirrored);
    }
    if (top_) p.draw_art_stretched(top_, 0, 0, 0, w, top_->h, plain);
    if (bottom_) p.draw_art_stretched(bottom_, 0, 0, h - bottom_->h, w, bottom_->h, plain);
    if (corner_) p.draw_art(corner_, 0, 0, 0, plain);
  }

 private:
  const rt::Art* side_ = nullptr;
  const rt::Art* top_ = nullptr;
  const rt::Art* bottom_ = nullptr;
  const rt::Art* corner_ = nullptr;
  const rt::Art* panel_ = nullptr;
};

void register_level_kinds(rt::Kinds& k) {
  k.add<obj_bg_lvl>();
  k.add<obj_game_room_assets>();
}

void enter_lvl(rt::World& w) {
  // The world's user pointer must already point to the Globals.
  Globals& g = *static_cast<Globals*>(w.user);
  w.create<obj_bg_lvl>(0, 0);
  w.create<obj_game_room_assets>(0, 0);
  w.create("obj_stats", 2.0 * g.room_xoffset / g.U, 0);  // the HUD: a subsystem above the level

  // The offset is in pixels and rows are in units: 120 pixels at U = 2 shift every row by 60.
  const double ox = g.room_xoffset / g.U;
  const auto& rows = g.lvl_settings.lvl_room_setup;
  // Rows are created from last to first, so whatever depends on creation order sees the text
  // reversed.
  for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
    const LevelRow& row = *it;
    const double special = row.special.value_or(0);
    std::string kind = row.token;
    const Variant* variant = nullptr;
    if (auto v = variants().find(row.token); v != variants().end()) {
      variant = &v->second;
      kind = variant->kind;
    }
    const rt::KindId id = w.kinds().find(kind);
    // An unknown name or a group cannot be created; only this row is lost.
    if (id < 0 || w.kinds().is_group(id)) {
      if (w.warn) w.warn(row.token + ": no such kind, row skipped");
      continue;
    }
    rt::Entity* e = w.create(id, ox + row.x, row.y);
    if (!e) continue;
    // The variant's change comes first, so the special value works on the configured entity.
    if (variant && variant->configure) variant->configure(*e);
    if (special != 0)
      if (auto s = specials().find(kind); s != specials().end()) s->second(*e, special);
    // Row positions leave out the art's origin, so it is added: x 100 with ox 32 ends at 132. Done
    // after both changes above, so that art they set is the one that counts.
    if (e->alive() && e->art()) e->move_by(e->art()->ox, e->art()->oy);
    // Told last, when the position is final; the entity may have been destroyed by the steps
    // above.
    if (e->alive())
      if (auto* ge = dynamic_cast<GameEntity*>(e)) ge->on_level_placed();
  }

  // The lesson of a lesson level; it brings its own mascot.
  if (!g.lvl_settings.lvl_tutorial.empty()) w.create(g.lvl_settings.lvl_tutorial, 0, 0);
}

}  // namespace cm
