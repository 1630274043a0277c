// The base of every entity kind. Each handler is optional; a kind overrides
// only those it needs. Position, scale, rotation and frame go through setters
// so that the overlap grid stays current.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "runtime/art.h"
#include "runtime/geom.h"
#include "runtime/painter.h"

namespace rt {

class World;
struct StoreEvent;

using KindId = int;

// An entity reference: turns into none when its entity is removed.
struct Handle {
  uint32_t index = 0;
  uint32_t gen = 0;  // 0 is none
  bool none() const { return gen == 0; }
  bool operator==(const Handle&) const = default;
};

class Entity {
 public:
  Entity() = default;
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity() = default;

  // Handlers, in the order a frame calls them.
  virtual void on_create() {}
  virtual void on_destroy() {}
  virtual void on_begin_step() {}
  virtual void on_press() {}           // pointer pressed on its shape
  virtual void on_release() {}         // pointer released over its shape
  virtual void on_leave() {}           // pointer moved off its shape
  virtual void on_global_press() {}    // pointer pressed anywhere
  virtual void on_global_release() {}  // pointer released anywhere
  virtual void on_back() {}            // device back key
  virtual void on_store_event(const StoreEvent&) {}
  virtual void on_step() {}
  virtual void on_end_step() {}
  // Default draws the entity's art with its own transform.
  virtual void on_draw(Painter& p);
  // While true the runtime does not advance the animation frame.
  virtual bool frozen() const { return false; }

  World& world() const { return *world_; }
  Handle handle() const { return handle_; }
  KindId kind() const { return kind_; }
  const std::string& kind_name() const;
  bool alive() const { return alive_; }
  uint64_t serial() const { return serial_; }  // creation order
  void destroy();

  // Transform.
  double x() const { return x_; }
  double y() const { return y_; }
  void set_pos(double x, double y);
  void move_by(double dx, double dy) { set_pos(x_ + dx, y_ + dy); }
  double xscale() const { return xscale_; }
  double yscale() const { return yscale_; }
  void set_scale(double xs, double ys);
  double angle() const { return angle_; }
  void set_angle(double a);

  // Art and animation.
  const Art* art() const { return art_; }
  void set_art(const Art* a);
  // Looks the base name up with the display's density suffix.
  void set_art(const std::string& base_name);
  double frame() const { return frame_; }
  int frame_index() const;
  void set_frame(double f);
  double frame_speed = 0;  // frames per frame

  // Drawing.
  Color tint = kWhite;
  double alpha = 1;
  double depth = 0;  // larger is further back
  bool visible = true;

  // Collision shape: the art's mask, or a rectangle relative to the
  // position when one is set; switched off entirely by collidable = false.
  void set_shape_rect(std::optional<Rect> r);
  const std::optional<Rect>& shape_rect() const { return shape_rect_; }
  bool collidable() const { return collidable_; }
  void set_collidable(bool c);

  // World-space bounding box of the collision shape (empty if none).
  Rect bounds() const {
    if (!bounds_valid_) {
      bounds_ = compute_bounds();
      bounds_valid_ = true;
    }
    return bounds_;
  }
  // Precise or bounding-box tests of the shape against a probe.
  bool hits_point(double px, double py, bool precise) const;
  bool hits_rect(const Rect& r, bool precise) const;
  bool hits_segment(Vec2 a, Vec2 b, bool precise) const;

  // Draws this entity's art with its transform (for on_draw overrides).
  void draw_self(Painter& p) const;

 private:
  friend class World;
  void changed();
  Rect compute_bounds() const;
  Vec2 to_local(double px, double py) const;  // world point to frame cell coordinates
  bool axis_aligned() const;

  World* world_ = nullptr;
  Handle handle_;
  KindId kind_ = -1;
  uint64_t serial_ = 0;
  bool alive_ = true;
  bool hovered_ = false;
  bool dirty_ = true;                            // grid cells need refreshing
  int cx0_ = 0, cy0_ = 0, cx1_ = -1, cy1_ = -1;  // grid cells it occupies
  mutable uint64_t query_stamp_ = 0;
  mutable Rect bounds_;  // cached world box, valid until the next change
  mutable bool bounds_valid_ = false;

  double x_ = 0, y_ = 0;
  double xscale_ = 1, yscale_ = 1, angle_ = 0;
  const Art* art_ = nullptr;
  double frame_ = 0;
  std::optional<Rect> shape_rect_;
  bool collidable_ = true;
};

}  // namespace rt
