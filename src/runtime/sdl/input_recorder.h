// Writes the input a window run gets as tap script lines, one per event,
// flushed as it goes: a run that dies leaves every line up to its end.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "runtime/world.h"

namespace rt {

class InputRecorder {
 public:
  InputRecorder() = default;
  InputRecorder(const InputRecorder&) = delete;
  InputRecorder& operator=(const InputRecorder&) = delete;
  ~InputRecorder() { close(); }

  // Creates `path` and writes `header` (whole lines) to it; false says why.
  bool open(const std::string& path, const std::string& header, std::string& error);
  bool is_open() const { return file_ != nullptr; }
  // `ev` in world units, as pushed; `frame` is the frame that takes it in.
  // Moves count only while the pointer is down.
  void record(uint64_t frame, const InputEvent& ev);
  // Any other line of the script: `rest` follows the frame number.
  bool line(uint64_t frame, const std::string& rest);
  // A `#` comment line, like the outcome the run came to.
  void note(const std::string& text);
  void close();

  // World x minus this is the play field's x (the game's offset, in world units).
  std::function<double()> x_offset;

 private:
  std::FILE* file_ = nullptr;
  bool down_ = false;
};

}  // namespace rt
