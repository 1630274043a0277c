// The one rule every tool target follows (the dragon, boxes, breakable walls,
// traps): nothing while paused or after a tool was used this game step; the
// kind says whether it takes the selected tool now; then one piece is taken,
// the step is marked used, the kind's effect runs and the click feedback
// shows. So at most one tool is applied per game step in the whole level.
#pragma once

#include <optional>

#include "core/game_entity.h"
#include "widgets/feedback.h"

namespace cm {

// True when `tool` is selected and has a piece left, and no tool acted yet
// this step.
inline bool tool_ready(const Globals& g, int tool) {
  return !g.pause && !g.toolused && g.activetool == tool && tool >= 1 && tool <= 7 && g.tools[size_t(tool)] > 0;
}

// Takes one piece of the tool and marks the step as used.
inline void take_tool(Globals& g, int tool) {
  g.tools[size_t(tool)] -= 1;
  g.toolused = true;
}

// An entity kind (on top of Base) that tools are applied to by a press on
// it, its click areas or a forwarding part. A kind answers only `accepts`
// and `apply`, and says where its feedback shows.
template <class Base = LevelEntity>
class ToolTarget : public Base {
 public:
  void on_press() final {
    Globals& gl = this->g();
    const int tool = gl.activetool;
    if (!tool_ready(gl, tool) || !accepts(tool)) return;
    take_tool(gl, tool);
    apply(tool);
    if (const auto at = feedback_at()) spawn_clickfeedback(this->world(), at->x, at->y);
  }

 protected:
  // Whether the kind takes this tool under its present condition.
  virtual bool accepts(int tool) const = 0;
  // The tool's effect, its sound included.
  virtual void apply(int tool) = 0;
  // Where the click feedback shows; none for walls and boxes.
  virtual std::optional<rt::Vec2> feedback_at() const { return std::nullopt; }
};

}  // namespace cm
