// Painter over an SDL renderer: used by the window and by the headless back
// end (software renderer on a surface). Textures load on first use.
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>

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

  void draw_art(const Art* art, int frame, double x, double y, const ArtDraw& d) override;
  void draw_art_stretched(const Art* art, int frame, double x, double y, double w, double h, const ArtDraw& d) override;
  void fill_rect(const Rect& r, Color c, double alpha) override;
  void draw_text(double x, double y, const std::string& text, const TextDraw& d) override;
  void draw_text_outlined(double x, double y, const std::string& text, const TextDraw& d, int outline_px, Color outline,
                          double outline_alpha) override;
  void draw_text_layered(double x, double y, const std::string& text, const TextDraw& d,
                         const std::vector<TextLayer>& layers) override;
  Vec2 text_size(const std::string& text, FontId font) override;

  bool preload(const Art* art) override;
  SDL_Renderer* renderer() const { return r_; }

 private:
  struct Tex {
    SDL_Texture* tex = nullptr;
    int w = 0, h = 0;
  };
  Tex* art_texture(const Art* art, bool flat);
  Tex* text_block(FontId font, HAlign align, const std::string& text);
  void place(const Tex& t, double x, double y, const TextDraw& d, double pad_px);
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
  std::unordered_map<const Art*, Tex> art_tex_, flat_tex_;
  std::unordered_map<std::string, Tex> text_tex_;      // white text blocks
  std::unordered_map<std::string, Tex> outlined_tex_;  // composed outlined and layered texts
};

}  // namespace rt
