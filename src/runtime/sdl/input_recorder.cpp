/*
 * Writes input events as script lines led by their frame number, flushing after each write.
 * Without an open file, record() and note() do nothing and line() returns false. A flag set by a
 * press and cleared by a release decides which moves and releases are written.
 */
#include "runtime/sdl/input_recorder.h"

#include <cerrno>
#include <cstring>

namespace rt {

bool InputRecorder::open(const std::string& path, const std::string& header, std::string& error) {
  // Ends a recording still under way, whose handle would otherwise be lost.
  close();
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) {
    error = "cannot write " + path + ": " + std::strerror(errno);
    return false;
  }
  std::fputs(header.c_str(), file_);
  std::fflush(file_);
  // A press left over from an earlier recording must not let moves into this one.
  down_ = false;
  return true;
}

void InputRecorder::record(uint64_t frame, const InputEvent& ev) {
  if (!file_) return;
  using T = InputEvent::Type;
  const char* verb = nullptr;
  switch (ev.type) {
    case T::press: verb = "press", down_ = true; break;
    case T::release:
      // The pointer may have gone down before open(); its release would have no press in the
      // script.
      if (!down_) return;
      verb = "release", down_ = false;
      break;
    case T::move:
      if (!down_) return;
      verb = "move";
      break;
    case T::back: verb = "back"; break;
    default: return;
  }
  if (ev.type == T::back) {
    std::fprintf(file_, "%llu back\n", static_cast<unsigned long long>(frame));
  } else {
    // World x 130 with an offset of 30 is written as 100.
    const double ox = x_offset ? x_offset() : 0;
    // Round-trips exactly: the replay pushes the very same numbers.
    std::fprintf(file_, "%llu %s %.17g %.17g\n", static_cast<unsigned long long>(frame), verb, ev.x - ox, ev.y);
  }
  std::fflush(file_);
}

bool InputRecorder::line(uint64_t frame, const std::string& rest) {
  if (!file_) return false;
  std::fprintf(file_, "%llu %s\n", static_cast<unsigned long long>(frame), rest.c_str());
  std::fflush(file_);
  return true;
}

void InputRecorder::note(const std::string& text) {
  if (!file_) return;
  std::fprintf(file_, "# %s\n", text.c_str());
  std::fflush(file_);
}

void InputRecorder::close() {
  if (file_) std::fclose(file_);
  // Cleared so that the destructor's close() does not close the file a second time.
  file_ = nullptr;
}

}  // namespace rt
