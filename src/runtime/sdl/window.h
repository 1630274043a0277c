// Back end for play: a real window, mouse and touch, Escape or the Android
// back key, 30 frames per second.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "runtime/sdl/input_recorder.h"
#include "runtime/world.h"

namespace rt {

// Size of the monitor the window opens on; false without a display.
bool desktop_display_size(int& w, int& h);

// The per-user folder for the game's files; empty when there is none.
std::string user_data_folder();
// The user's first preferred language as a two-letter code ("en" if unknown).
std::string system_language();

class GlProbe;

struct WindowOptions {
  // --renderer: an SDL render driver (software, opengl, opengles2, ...);
  // empty or "auto" chooses by what the OpenGL driver reports.
  std::string renderer;
  // Print the renderer chosen and the steps of the start-up to stderr.
  bool verbose = false;
  // Started by main before anything else, when the choice is ours to make.
  GlProbe* probe = nullptr;
  // Called once the window and renderer stand, before the first screen:
  // waits for the work started alongside them (the arts). False stops the
  // game with `error`.
  std::function<bool(std::string& error)> before_first_screen;
  // --record: every press, move, release and back key, as it is taken in.
  InputRecorder* recorder = nullptr;
  // Called after every frame the world runs.
  std::function<void()> after_frame;
  // Process start, for the start-up times.
  std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
};

// The SDL render drivers this build has, by name.
std::vector<std::string> render_driver_names();

// Runs the world until it quits or the window is closed. Returns the exit status.
int run_window(World& w, const std::string& title, const WindowOptions& options = {});

}  // namespace rt
