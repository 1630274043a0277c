// The level's static layer: pieces that look the same frame after frame
// (walls, floors, tubes, exits, the backdrop) are composed once into one
// picture behind everything that moves, and that picture is copied each
// frame. A piece is composed anew only when the layer's content changes: a
// piece made, removed, moved or turned to another frame.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/world.h"

namespace cm {

// A piece that can be drawn into the static layer. Its on_draw calls
// draw_unless_layered(), so it draws itself on frames the layer leaves it out
// (something that moves must pass between it and the backdrop, or it
// animates).
class StaticLook {
 public:
  virtual ~StaticLook() = default;
  // The piece as it looks; the same for as long as its transform, art,
  // frame, tint and opacity stay.
  virtual void draw_look(rt::Painter& p) = 0;

 protected:
  // Joins the layer of the piece's world; call from on_create.
  void join_static_layer(rt::Entity& self);
  void draw_unless_layered(rt::Entity& self, rt::Painter& p) {
    if (layered_frame_ != self.world().frame_count()) draw_look(p);
  }

 private:
  friend void draw_static_layer(rt::World&, rt::Painter&, const rt::Entity&, const std::function<void(rt::Painter&)>&);
  uint64_t layered_frame_ = ~uint64_t(0);  // the frame the layer drew it in
};

// Drawn by the backdrop (`owner`, the deepest thing on the screen): `back`
// and every joined piece behind all that draws itself, as one cached
// picture. When anything visible is as deep as the owner, everything is
// drawn directly.
void draw_static_layer(rt::World& w, rt::Painter& p, const rt::Entity& owner,
                       const std::function<void(rt::Painter&)>& back);

}  // namespace cm
