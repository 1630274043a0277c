// Drawing interface. Coordinates are in world units; the back end turns them
// into pixels with the display scale. Angles in degrees, counter-clockwise.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/geom.h"

namespace rt {

enum class HAlign { left, center, right };
enum class VAlign { top, middle, bottom };

using FontId = int;

struct ArtDraw {
  double xscale = 1, yscale = 1;  // a negative scale mirrors
  double angle = 0;
  Color tint = kWhite;  // multiplies the art's colours
  double alpha = 1;
  bool flat = false;    // every pixel becomes the tint colour: silhouettes, shadows
  bool opaque = false;  // copy without blending (backgrounds)
};

struct TextDraw {
  FontId font = 0;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double xscale = 1, yscale = 1;
  double angle = 0;
  Color color = kWhite;
  double alpha = 1;
};

// One layer of composed text: the glyphs moved by (dx, dy), stacked
// `extrude` further down (a solid side), grown by `grow` in every direction,
// in one colour and opacity. Lengths in units of the unscaled text.
struct TextLayer {
  double dx = 0, dy = 0, extrude = 0, grow = 0;
  Color color = kWhite;
  double alpha = 1;
  bool operator==(const TextLayer&) const = default;
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void draw_art(const Art* art, int frame, double x, double y, const ArtDraw& d) = 0;
  // The frame's full rectangle stretched to w x h units at (x, y) (top left).
  virtual void draw_art_stretched(const Art* art, int frame, double x, double y, double w, double h,
                                  const ArtDraw& d) = 0;
  virtual void fill_rect(const Rect& r, Color c, double alpha) = 0;
  // "#" in text is a line break.
  virtual void draw_text(double x, double y, const std::string& text, const TextDraw& d) = 0;
  // Text drawn once in the outline colour at every whole-pixel offset up to
  // `outline_px` in both directions, then in the text colour; the back end
  // caches the composed picture.
  virtual void draw_text_outlined(double x, double y, const std::string& text, const TextDraw& d, int outline_px,
                                  Color outline, double outline_alpha) = 0;
  // The layers painted in order, back to front, into one picture (composed
  // once and cached), drawn with the scale, rotation and opacity of `d`; its
  // colour is unused. Alignment places the text itself, not its layers.
  virtual void draw_text_layered(double x, double y, const std::string& text, const TextDraw& d,
                                 const std::vector<TextLayer>& layers) = 0;
  virtual Vec2 text_size(const std::string& text, FontId font) = 0;

  // What `paint` draws, composed once into a picture of the whole screen
  // over black and copied without blending while `key` stays the same: the
  // static back of a screen (backdrop, terrain), which then costs one copy a
  // frame. It replaces everything under it, so it is the first drawing of a
  // frame. A change of `key` composes it anew.
  virtual void draw_static_layer(int layer, uint64_t key, const std::function<void(Painter&)>& paint) {
    (void)layer;
    (void)key;
    paint(*this);
  }

  // Pixels per unit; fonts are reopened at the new size.
  virtual void set_scale(double units_to_px) = 0;
  // A face at a size in units.
  virtual bool load_font(FontId id, const std::string& file, double size_units) = 0;
  // Loads the art's picture now, so its first drawing does not stall.
  virtual bool preload(const Art* art) = 0;

  double scale() const { return scale_; }
  // False while drawing calls do nothing (headless frames no one looks at):
  // callers may then skip work that only feeds the drawing.
  virtual bool drawing() const { return true; }

  // The current drawing state, for routines that set and restore it.
  Color color = kWhite;
  double alpha = 1;
  FontId font = 0;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;

 protected:
  double scale_ = 1;
};

}  // namespace rt

namespace rt {

// Draws nothing: logic tests and runs that write no pictures.
class NullPainter : public Painter {
 public:
  void draw_art(const Art*, int, double, double, const ArtDraw&) override {}
  void draw_art_stretched(const Art*, int, double, double, double, double, const ArtDraw&) override {}
  void fill_rect(const Rect&, Color, double) override {}
  void draw_text(double, double, const std::string&, const TextDraw&) override {}
  void draw_text_outlined(double, double, const std::string&, const TextDraw&, int, Color, double) override {}
  void draw_text_layered(double, double, const std::string&, const TextDraw&, const std::vector<TextLayer>&) override {}
  Vec2 text_size(const std::string& text, FontId) override { return Vec2{double(text.size()) * 10, 20}; }
  void set_scale(double) override {}
  bool load_font(FontId, const std::string&, double) override { return true; }
  bool preload(const Art*) override { return true; }
  void draw_static_layer(int, uint64_t, const std::function<void(Painter&)>&) override {}
  bool drawing() const override { return false; }
};

}  // namespace rt
