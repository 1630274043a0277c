// Back end for tests and the headless runner: no window, drawing into an
// offscreen picture with SDL's software renderer (bit-identical across runs),
// input pushed by the caller.
#pragma once

#include <memory>
#include <string>

#include "runtime/headless/recording_audio.h"
#include "runtime/headless/recording_notify.h"
#include "runtime/world.h"

namespace rt {

class SdlPainter;

class HeadlessScreen {
 public:
  explicit HeadlessScreen(World& w);
  ~HeadlessScreen();
  HeadlessScreen(const HeadlessScreen&) = delete;
  HeadlessScreen& operator=(const HeadlessScreen&) = delete;

  bool ok() const { return ok_; }
  Painter& painter();
  // The world's audio: records every voice operation.
  RecordingAudio& audio();
  // The world's notifications: kept in its storage, every call recorded.
  RecordingNotifications& notifications();
  // The world's store: scripted by the caller, every call recorded.
  ScriptedStore& store();
  // One frame of the world; draws the picture only when asked.
  void frame(bool draw);
  // The last drawn picture as PNG.
  bool save_png(const std::string& file);
  // Colour at a pixel of the last drawn picture (golden checks).
  Color pixel(int x, int y, uint8_t* alpha = nullptr);

 private:
  void fit_target();

  World& w_;
  bool ok_ = false;
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
