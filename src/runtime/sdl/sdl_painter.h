// Painter over an SDL renderer: used by the window and by the headless back
// end (software renderer on a surface). Textures load on first use.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/painter.h"

namespace rt {

class SdlPainter : public Painter {
 public:
  SdlPainter(SDL_Renderer* r, const ArtLibrary& arts, double scale);
  ~SdlPainter() override;
  SdlPainter(const SdlPainter&) = delete;
  SdlPainter& operator=(const SdlPainter&) = delete;

  bool load_font(FontId id, const std::string& file, double size_units) override;
  void set_scale(double units_to_px) override;
  // When false, drawing calls do nothing (text is still measured); the
  // headless runner draws only the frames it writes out.
  bool enabled = true;
  bool drawing() const override { return enabled; }

  // Tuning for the renderer in use; the defaults draw exactly as the
  // headless back end's golden pixels expect.
  struct Tuning {
    // Pixel format of the screen: arts without transparency and static
    // layers use textures of it, so the software renderer copies their rows
    // without converting each pixel (0: ARGB8888 for everything).
    Uint32 screen_format = 0;
    // Mirrored arts come from a mirrored copy of their sheet: the software
    // renderer's flip goes through a slow general path.
    bool mirrored_sheets = false;
    // A texture that lands pixel for pixel on the screen is sampled without
    // filtering (OpenGL: no bilinear cost at scale 1).
    bool nearest_at_unit_scale = false;
    // An art drawn again and again at another size (the dragons' shadows)
    // keeps a copy stretched and tinted so: the software renderer otherwise
    // stretches into a fresh picture on every copy, and blends tinted
    // pictures on a slow path.
    bool baked_copies = false;
    // Drawing of a frame is kept and compared with the frame before; only
    // where they differ is drawn again and shown (begin_frame and
    // finish_frame; the software renderer on a window's own surface, which
    // keeps its picture between frames).
    bool retained = false;
  };
  void set_tuning(const Tuning& t);
  const Tuning& tuning() const { return tuning_; }
  // Target textures lost by the renderer (a device reset): compose again.
  void forget_layers();

  // With Tuning::retained: a frame's drawing goes between these. Returns
  // true when the whole screen was drawn (present it all); otherwise
  // `changed` holds the rectangles drawn again, in the renderer's logical
  // pixels (none: the picture stands as it was).
  void begin_frame();
  bool finish_frame(std::vector<SDL_Rect>& changed);
  // The next frame draws everything (the window was exposed or resized).
  void redraw_all() { full_next_ = true; }

  void draw_art(const Art* art, int frame, double x, double y, const ArtDraw& d) override;
  void draw_art_stretched(const Art* art, int frame, double x, double y, double w, double h, const ArtDraw& d) override;
  void fill_rect(const Rect& r, Color c, double alpha) override;
  void draw_text(double x, double y, const std::string& text, const TextDraw& d) override;
  void draw_text_outlined(double x, double y, const std::string& text, const TextDraw& d, int outline_px, Color outline,
                          double outline_alpha) override;
  void draw_text_layered(double x, double y, const std::string& text, const TextDraw& d,
                         const std::vector<TextLayer>& layers) override;
  Vec2 text_size(const std::string& text, FontId font) override;
  void draw_static_layer(int layer, uint64_t key, const std::function<void(Painter&)>& paint) override;

  bool preload(const Art* art) override;
  SDL_Renderer* renderer() const { return r_; }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    SDL_ScaleMode scale_mode = SDL_ScaleModeLinear;
    bool solid = false;   // no transparency: kept in the screen's format
    uint64_t id = 0;      // this picture, for comparing frames (0: not yet asked)
    Uint64 last_use = 0;  // when last drawn, in SDL ticks (arts and texts)
    bool keep = false;    // part of a static layer: never let go
  };
  static SDL_BlendMode blend_mode(const Tex& t, const ArtDraw& d);
  // Variants of an art's picture, as bits.
  // see_through keeps the alpha channel of a solid picture: the software
  // renderer blends a picture without one only on a slow path.
  enum Variant : int { plain = 0, flat = 1, mirror_x = 2, mirror_y = 4, see_through = 8 };
  Tex* art_texture(const Art* art, int variant);
  void sweep_arts(Uint64 now);
  void give_back_memory();
  Uint64 last_sweep_ = 0;
  bool trim_due_ = false;
  bool composing_ = false;  // drawing into a static layer
  void copy(Tex& t, const SDL_Rect& src, const SDL_FRect& dst);
  // Every copy and fill onto the screen goes through these two.
  void emit_copy(Tex& t, const SDL_Rect& src, const SDL_FRect& dst, double angle = 0,
                 const SDL_FPoint* center = nullptr, int flip = SDL_FLIP_NONE);
  void emit_fill(const SDL_FRect& f, SDL_Color c, SDL_BlendMode blend);
  // Destroys a texture now, or after the frame when a kept copy uses it.
  void retire(SDL_Texture* t);
  Tex* text_block(FontId font, HAlign align, const std::string& text);
  void place(Tex& t, double x, double y, const TextDraw& d, double pad_px);
  void trim_cache();

  SDL_Renderer* r_;
  const ArtLibrary& arts_;
  struct FontFile {
    std::string file;
    double size = 0;
  };
  std::map<FontId, TTF_Font*> fonts_;
  std::map<FontId, FontFile> font_files_;
  void clear_text_cache();
  struct ArtKey {
    const Art* art;
    int variant;
    bool operator==(const ArtKey&) const = default;
  };
  struct ArtKeyHash {
    size_t operator()(const ArtKey& k) const { return std::hash<const void*>()(k.art) ^ (size_t(k.variant) << 1); }
  };
  std::unordered_map<ArtKey, Tex, ArtKeyHash> art_tex_;
  struct Layer {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
    uint64_t key = 0;
    bool valid = false;
    uint64_t id = 0;  // changes with every composition
  };
  std::map<int, Layer> layers_;
  uint64_t next_id_ = 0;

  struct Op {
    enum Kind : uint8_t { copy, copy_ex, fill } kind = copy;
    SDL_Texture* tex = nullptr;
    uint64_t tex_id = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_Color mod{255, 255, 255, 255};
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    double angle = 0;
    SDL_FPoint center{};
    int flip = 0;
    SDL_Rect bounds{};  // what it can touch, in logical pixels
    uint64_t hash = 0;
  };
  bool recording() const;
  void record(Op op);
  void replay(const Op& op);
  bool frame_open_ = false;
  bool full_next_ = true;
  std::vector<Op> ops_, prev_ops_;
  std::vector<SDL_Texture*> graveyard_;
  struct BakedKey {
    const Art* art;
    int variant, frame, w, h;
    uint32_t tint;  // colour and opacity, 0xAARRGGBB
    bool operator==(const BakedKey&) const = default;
  };
  struct BakedKeyHash {
    size_t operator()(const BakedKey& k) const {
      size_t h = std::hash<const void*>()(k.art);
      for (int v : {k.variant, k.frame, k.w, k.h, int(k.tint)}) h = h * 1000003u ^ size_t(unsigned(v));
      return h;
    }
  };
  std::unordered_map<BakedKey, Tex, BakedKeyHash> baked_tex_;
  std::unordered_map<BakedKey, int, BakedKeyHash> baked_asks_;  // asked for, not yet made
  size_t baked_bytes_ = 0;
  Tex* baked_copy(const BakedKey& key, Tex& sheet, const SDL_Rect& src);
  Tuning tuning_;
  std::unordered_map<std::string, Tex> text_tex_;      // white text blocks
  std::unordered_map<std::string, Tex> outlined_tex_;  // composed outlined and layered texts
  size_t text_bytes_ = 0;                              // of both
};

}  // namespace rt
