/*
 * Finds out which OpenGL driver would answer, without loading it in this process, and turns that
 * into a choice of SDL renderer. A forked child opens a hidden window and writes one line,
 * renderer, tab, vendor, newline, into a pipe; the parent gathers it in text_ and finish() splits
 * it into report_. A second pipe runs the other way and only cuts the child's first wait short.
 * The memo functions turn a report into text and back under a key, and pick_renderer() ranks a
 * forced name over the environment over the report.
 */
#include "runtime/sdl/renderer_choice.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <vector>

namespace rt {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The probe itself, in the child: one hidden OpenGL window, its context,
// the driver's names on one line.
[[noreturn]] void probe_child(int out, int go, int delay_ms) {
  // Wakes early on a byte from hurry() and also when the parent closes its end, since either makes
  // the poll return.
  if (delay_ms > 0) {
    pollfd pf{go, POLLIN, 0};
    poll(&pf, 1, delay_ms);
  }
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
  }
  std::string line;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    if (SDL_Window* w = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL)) {
      if (SDL_GLContext c = SDL_GL_CreateContext(w)) {
        using GetString = const GLubyte*(APIENTRY*)(GLenum);
        if (auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"))) {
          const auto* r = get(GL_RENDERER);
          const auto* v = get(GL_VENDOR);
          line = std::string(r ? reinterpret_cast<const char*>(r) : "") + "\t" +
                 (v ? reinterpret_cast<const char*>(v) : "") + "\n";
        }
        (void)c;
      }
    }
  }
  // When a step above failed nothing is written; the exit closes the pipe and the parent's read()
  // returns 0, which it takes as finished with an empty report.
  if (!line.empty()) (void)!write(out, line.data(), line.size());
  // No clean-up: the process ends here and the display forgets it.
  _exit(0);
}

}  // namespace

bool gl_is_software(const GlReport& r) {
  // An empty report matches no name and comes out as not software, so pick_renderer() tests for
  // emptiness first.
  const std::string s = lower(r.renderer + " " + r.vendor);
  static const char* const kSoftware[] = {"llvmpipe",
                                          "softpipe",
                                          "swrast",
                                          "software rasterizer",
                                          "swr",
                                          "lavapipe",
                                          "gdi generic",
                                          "microsoft basic render",
                                          "apple software renderer",
                                          "mesa offscreen"};
  return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                     [&](const char* k) { return s.find(k) != std::string::npos; });
}

GlProbe::~GlProbe() {
  if (fd_ >= 0) close(fd_);
  if (go_fd_ >= 0) close(go_fd_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

// If a pipe or the fork fails, fd_ stays -1 and the next result() finishes at once with an empty
// report.
void GlProbe::start(int delay_ms) {
  int p[2], g[2];
  if (pid_ > 0 || pipe(p) != 0) return;
  if (pipe(g) != 0) {
    close(p[0]);
    close(p[1]);
    return;
  }
  const pid_t pid = fork();
  if (pid == 0) {
    close(p[0]);
    close(g[1]);
    probe_child(p[1], g[0], delay_ms);
  }
  // Each side drops the ends it does not use. A write end left open here would keep read() from
  // ever seeing the end of a child that died without a line.
  close(p[1]);
  close(g[0]);
  if (pid < 0) {
    close(p[0]);
    close(g[1]);
    return;
  }
  pid_ = pid;
  fd_ = p[0];
  go_fd_ = g[1];
}

void GlProbe::hurry() {
  if (go_fd_ < 0) return;
  (void)!write(go_fd_, "g", 1);
  close(go_fd_);
  go_fd_ = -1;
}

bool GlProbe::result(int timeout_ms, GlReport& out) {
  if (timeout_ms > 0) hurry();
  if (!done_ && fd_ >= 0) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
      pollfd pf{fd_, POLLIN, 0};
      // Never negative: poll() would take that as waiting without limit.
      const int ready = poll(&pf, 1, int(std::max<long long>(0, left.count())));
      if (ready < 0) {
        finish();
        break;
      }
      // A timeout with time left on the old count goes round again: `left` is then 0 or less, and
      // one last look is taken before giving up.
      if (ready == 0) {
        if (left.count() <= 0) break;
        continue;
      }
      char buf[512];
      const ssize_t n = read(fd_, buf, sizeof buf);
      if (n > 0) text_.append(buf, size_t(n));
      if (n <= 0 || text_.find('\n') != std::string::npos) {
        finish();
        break;
      }
    }
  } else if (!done_) {
    finish();
  }
  out = report_;
  return done_;
}

void GlProbe::finish() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
  if (go_fd_ >= 0) close(go_fd_);
  go_fd_ = -1;
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = -1;
  done_ = true;
  // For "llvmpipe\tMesa\n" the tab is at 8 and the newline at 13, so the vendor is the 13 - 8 - 1
  // = 4 characters from 9. Anything incomplete leaves report_ empty.
  const auto tab = text_.find('\t'), nl = text_.find('\n');
  if (tab != std::string::npos && nl != std::string::npos && tab < nl) {
    report_.renderer = text_.substr(0, tab);
    report_.vendor = text_.substr(tab + 1, nl - tab - 1);
  }
}

std::string gl_report_key(const std::string& video_driver) {
  std::string key = video_driver;
  for (const char* v : {"LIBGL_ALWAYS_SOFTWARE", "GALLIUM_DRIVER", "MESA_LOADER_DRIVER_OVERRIDE",
                        "__GLX_VENDOR_LIBRARY_NAME", "__EGL_VENDOR_LIBRARY_FILENAMES"}) {
    const char* value = std::getenv(v);
    key += std::string(" ") + v + "=" + (value ? value : "");
  }
  return key;
}

std::string format_gl_memo(const std::string& key, const GlReport& r) {
  return key + "\n" + r.renderer + "\n" + r.vendor + "\n";
}

bool parse_gl_memo(const std::string& text, const std::string& key, GlReport& out) {
  std::vector<std::string> lines;
  size_t at = 0;
  // A fourth line is read only to notice that there are too many. A last line cut off before its
  // newline is not counted, so a half-written memo is refused.
  while (at < text.size() && lines.size() < 4) {
    const size_t nl = text.find('\n', at);
    if (nl == std::string::npos) break;
    lines.push_back(text.substr(at, nl - at));
    at = nl + 1;
  }
  if (lines.size() != 3 || lines[0] != key) return false;
  out = {lines[1], lines[2]};
  return true;
}

RendererPick pick_renderer(const std::string& forced, const std::string& env_driver, const GlReport* probe) {
  if (!forced.empty() && forced != "auto") return {forced, "asked for with --renderer"};
  if (!env_driver.empty()) return {"", "SDL_RENDER_DRIVER=" + env_driver};
  if (!probe || probe->renderer.empty()) return {"software", "no OpenGL driver answered"};
  const std::string gl = "OpenGL is " + probe->renderer + " (" + probe->vendor + ")";
  if (gl_is_software(*probe)) return {"software", gl + ", a software rasteriser"};
  return {"", gl + ", hardware"};
}

}  // namespace rt
