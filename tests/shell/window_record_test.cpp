// The window played with a real pointer: the game under an X server of its
// own (Xvfb), xdotool moving and clicking the mouse, --record writing what
// the window took in and --trace what the dragon, the box and the tool bar
// did; `sim --replay` must then play the very same frames.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "run_exe.h"

namespace cm {
namespace {

using test::has;
using Clock = std::chrono::steady_clock;

const std::string kFixtures = CINDERMOOR_TEST_FIXTURES;
// One dragon, a gap it falls through unless a box bridges it; the tool bar's
// box button and the gap where the display is 1024 x 768, as the window
// shows it at scale 1.
const std::string kLevel = kFixtures + "/levels/window_box.txt";
constexpr int kBoxToolX = 858, kBoxToolY = 394;
constexpr int kGapX = 494, kGapY = 650;
// The dragon, and with the box and the tool buttons the very frames the
// clicks took effect on.
const std::string kTraced = "obj_drake,obj_blocktool,obj_tool";

bool on_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  std::string dir;
  while (std::getline(dirs, dir, ':'))
    if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0) return true;
  return false;
}

std::string slurp(const std::string& f) {
  std::ifstream in(f, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A program of ours, stopped (and reaped) when the test is done with it.
struct Child {
  pid_t pid = -1;
  int out = -1;  // its stdout, when piped
  int status = -1;
  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;
  ~Child() {
    stop(SIGKILL);
    if (out >= 0) close(out);
  }
  void stop(int sig) {
    if (pid <= 0) return;
    kill(pid, sig);
    reap();
  }
  void reap() {
    if (pid <= 0) return;
    int raw = 0;
    if (waitpid(pid, &raw, 0) == pid) status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    pid = -1;
  }
};

// Starts `argv` with `env` added to ours; its stdout goes to a pipe when
// `pipe_out`, its stderr to `err_file`; `keep_fd` stays open in it.
bool spawn(Child& c, const std::vector<std::string>& argv, const std::vector<std::string>& env, bool pipe_out,
           const std::string& err_file, int keep_fd = -1) {
  int fds[2] = {-1, -1};
  if (pipe_out && pipe2(fds, O_CLOEXEC) != 0) return false;
  const pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    if (pipe_out) dup2(fds[1], 1);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (err >= 0) dup2(err, 2);
    const int null = open("/dev/null", O_RDONLY);
    if (null >= 0) dup2(null, 0);
    if (keep_fd >= 0) fcntl(keep_fd, F_SETFD, 0);
    for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    _exit(127);
  }
  c.pid = pid;
  if (pipe_out) {
    close(fds[1]);
    c.out = fds[0];
  }
  return true;
}

// The lines a child prints, read as they come by a thread of their own, so
// that the child never waits on a full pipe while the test clicks.
class Lines {
 public:
  explicit Lines(int fd) : reader_([this, fd] { read_all(fd); }) {}
  ~Lines() {
    // Not only at the end of the output: a helper the game started (a bus
    // daemon) may keep the pipe open after the game is gone.
    stop_ = true;
    reader_.join();
  }
  // Waits until a line not yet looked at satisfies `want` (true), or until
  // `seconds` pass or the output ends (false).
  bool wait_for(const std::function<bool(const std::string&)>& want, double seconds) {
    std::unique_lock<std::mutex> lock(m_);
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
      while (checked_ < lines_.size())
        if (want(lines_[checked_++])) return true;
      if (ended_ || cv_.wait_until(lock, deadline) == std::cv_status::timeout) {
        while (checked_ < lines_.size())
          if (want(lines_[checked_++])) return true;
        return false;
      }
    }
  }
  // Waits for the end of the output (a line cut off is dropped).
  void drain(double seconds) {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return ended_; });
  }
  std::vector<std::string> all() const {
    std::lock_guard<std::mutex> lock(m_);
    return lines_;
  }

 private:
  void read_all(int fd) {
    std::string partial;
    char buf[65536];
    while (!stop_) {
      pollfd p{fd, POLLIN, 0};
      if (poll(&p, 1, 100) == 0) continue;
      const ssize_t n = read(fd, buf, sizeof buf);
      if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
      if (n <= 0) break;
      partial.append(buf, size_t(n));
      std::lock_guard<std::mutex> lock(m_);
      for (size_t nl; (nl = partial.find('\n')) != std::string::npos; partial.erase(0, nl + 1))
        lines_.push_back(partial.substr(0, nl));
      cv_.notify_all();
    }
    std::lock_guard<std::mutex> lock(m_);
    ended_ = true;
    cv_.notify_all();
  }

  mutable std::mutex m_;
  std::condition_variable cv_;
  std::vector<std::string> lines_;
  size_t checked_ = 0;
  bool ended_ = false;
  std::atomic<bool> stop_{false};
  std::thread reader_;  // last: starts once the rest stands
};

// The first line `fd` gives within `seconds`, or empty.
std::string first_line(int fd, double seconds) {
  std::string text;
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (text.find('\n') == std::string::npos && Clock::now() < deadline) {
    pollfd p{fd, POLLIN, 0};
    const int left = int(std::chrono::duration<double, std::milli>(deadline - Clock::now()).count()) + 1;
    if (poll(&p, 1, left) <= 0) continue;
    char buf[64];
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, size_t(n));
  }
  const auto nl = text.find('\n');
  return nl == std::string::npos ? "" : text.substr(0, nl);
}

// The frame of a trace line, or -1.
long frame_of(const std::string& line) {
  if (line.rfind("{\"f\":", 0) != 0) return -1;
  return std::strtol(line.c_str() + 5, nullptr, 10);
}

// Waits until `file` holds `part`.
bool file_gets(const std::string& file, const std::string& part, double seconds) {
  const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
  while (Clock::now() < deadline) {
    if (has(slurp(file), part)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// The frame of the first line of `file` that ends in `tail`, or -1.
long recorded_frame(const std::string& file, const std::string& tail) {
  std::stringstream in(slurp(file));
  std::string line;
  while (std::getline(in, line))
    if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
      return std::strtol(line.c_str(), nullptr, 10);
  return -1;
}

// An X server of its own and the game in a window on it, recording and
// tracing the dragon, with a pointer to play it.
class WindowRun {
 public:
  explicit WindowRun(const test::TempDir& d) : dir_(d.path.string()), record_(dir_ + "/run.taps") {}
  ~WindowRun() {
    game_.stop(SIGKILL);
    out_.reset();  // its reader ends with the game's output
    xvfb_.stop(SIGTERM);
  }

  // False with the reason in `why`.
  bool start(std::string& why, const std::vector<std::string>& more = {}) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return why = "no pipe", false;
    // -displayfd: the server picks a free display and tells its number.
    const bool ok = spawn(
        xvfb_,
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
        {}, false, dir_ + "/xvfb.err", fds[1]);
    close(fds[1]);
    const std::string number = ok ? first_line(fds[0], 60) : "";
    close(fds[0]);
    if (number.empty()) return why = "Xvfb did not start: " + slurp(dir_ + "/xvfb.err"), false;
    display_ = ":" + number;
    env_ = {"DISPLAY=" + display_, "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"};
    std::vector<std::string> args = {CINDERMOOR_EXE, "--renderer",   "software",     "--display", "1024x768",
                                     "--data-dir",   dir_ + "/data", "--level-file", kLevel,      "--record",
                                     record_,        "--trace",      kTraced};
    args.insert(args.end(), more.begin(), more.end());
    if (!spawn(game_, args, env_, true, dir_ + "/game.err")) return why = "cannot start the game", false;
    out_ = std::make_unique<Lines>(game_.out);
    // The first dragon is out: the countdown is over and the window shows.
    if (!out_->wait_for([](const std::string& l) { return has(l, "\"kind\":\"obj_drake\""); }, 120))
      return why = "no dragon traced: " + slurp(dir_ + "/game.err"), false;
    const std::string id = xdotool("search --sync --onlyvisible --name '^Cindermoor$'");
    window_ = id.substr(0, id.find('\n'));
    if (window_.empty()) return why = "xdotool finds no window named Cindermoor", false;
    return true;
  }

  // Clicks at (x, y) of the window and waits until the recording holds the
  // click and the game has run a frame past it. Its frame, or -1.
  long click(int x, int y) {
    xdotool("mousemove --window " + window_ + " " + std::to_string(x) + " " + std::to_string(y) + " click 1");
    const std::string release = " release " + std::to_string(x) + " " + std::to_string(y);
    if (!file_gets(record_, release + "\n", 60)) return -1;
    const long f = recorded_frame(record_, release);
    if (!out_->wait_for([f](const std::string& l) { return frame_of(l) > f; }, 60)) return -1;
    return f;
  }

  Lines& out() { return *out_; }
  Child& game() { return game_; }
  const std::string& record() const { return record_; }
  std::string game_err() const { return slurp(dir_ + "/game.err"); }

 private:
  std::string xdotool(const std::string& args) {
    const std::string cmd = "DISPLAY=" + display_ + " timeout 60 xdotool " + args + " 2>>" + dir_ + "/xdotool.err";
    std::string out;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[256];
      while (fgets(buf, sizeof buf, p)) out += buf;
      pclose(p);
    }
    return out;
  }

  std::string dir_, record_, display_, window_;
  std::vector<std::string> env_;
  Child xvfb_, game_;
  std::unique_ptr<Lines> out_;
};

// The trace lines of frames up to `last`.
std::vector<std::string> traced_until(const std::vector<std::string>& lines, long last) {
  std::vector<std::string> out;
  for (const std::string& l : lines)
    if (frame_of(l) >= 1 && frame_of(l) <= last) out.push_back(l);
  return out;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) out.push_back(line);
  return out;
}

// The outcome line, without sim's time.
std::string outcome_of(const std::vector<std::string>& lines) {
  for (const std::string& l : lines)
    if (l.rfind("{\"outcome\"", 0) == 0) {
      const auto t = l.find(",\"sim_ms\"");
      return t == std::string::npos ? l : l.substr(0, t) + "}";
    }
  return "";
}

// Refused before a window opens, so no display is needed.
TEST(WindowRecord, AWrongStartIsRefusedBeforeTheWindowOpens) {
  test::TempDir d;
  struct Case {
    std::string args, message;
  };
  const Case cases[] = {
      {"--level-file " + kLevel + " --trace obj_nothing", "--trace: unknown kind obj_nothing"},
      {"--record " + (d.path / "r.taps").string(), "--record wants --level N or --level-file FILE"},
  };
  for (const Case& c : cases) {
    const auto r = test::run_exe("--display 1024x768 --data-dir " + (d.path / "data").string() + " " + c.args);
    EXPECT_EQ(r.status, 2) << c.args << "\n" << r.err;
    EXPECT_TRUE(has(r.err, c.message)) << c.args << "\n" << r.err;
  }
}

#define NEEDS_XVFB()                           \
  if (!on_path("Xvfb") || !on_path("xdotool")) \
  GTEST_SKIP() << "Xvfb or xdotool is not installed (scripts/setup.sh installs both)"

TEST(WindowRecord, APointerPlayedRunReplaysFrameForFrame) {
  NEEDS_XVFB();
  test::TempDir d;
  WindowRun w(d);
  std::string why;
  ASSERT_TRUE(w.start(why)) << why;
  ASSERT_GT(w.click(kBoxToolX, kBoxToolY), 0) << "the box tool's click was not recorded\n" << w.game_err();
  ASSERT_GT(w.click(kGapX, kGapY), 0) << "the gap's click was not recorded\n" << w.game_err();
  ASSERT_TRUE(w.out().wait_for([](const std::string& l) { return l.rfind("{\"outcome\"", 0) == 0; }, 180))
      << "the level was not decided\n"
      << w.game_err();
  const std::string seen = outcome_of(w.out().all());
  EXPECT_TRUE(has(seen, "\"outcome\":\"win\",\"rescued\":1,\"stars\":3,")) << seen;
  // Closed as a desktop closes it.
  w.game().stop(SIGTERM);
  EXPECT_EQ(w.game().status, 0) << w.game_err();
  const std::string recording = slurp(w.record());
  EXPECT_TRUE(has(recording, "\n# outcome " + seen + "\n")) << recording;
  EXPECT_TRUE(has(recording, "\n# seed ")) << "a seed is chosen and written down\n" << recording;

  const auto replay = test::run_exe("sim --replay " + w.record() + " --trace " + kTraced);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.err, "");
  const std::vector<std::string> replayed = lines_of(replay.out);
  EXPECT_EQ(outcome_of(replayed), seen) << "outcome, rescued, stars, game step and frames";
  const long last = frame_of(replayed.size() > 1 ? replayed[replayed.size() - 2] : "");
  ASSERT_GT(last, 0) << replay.out;
  // The window traces on after the outcome; up to it, line for line.
  const std::vector<std::string> window = traced_until(w.out().all(), last);
  const std::vector<std::string> again = traced_until(replayed, last);
  EXPECT_EQ(window.size(), again.size());
  EXPECT_TRUE(window == again) << "the replay ran otherwise: the dragon, the box or the tool bar";
}

TEST(WindowRecord, ARecordingCutOffByAKillReplaysUpToItsLastLine) {
  NEEDS_XVFB();
  test::TempDir d;
  WindowRun w(d);
  std::string why;
  // Played as level 12 (its booster, its stars): the number is recorded too.
  ASSERT_TRUE(w.start(why, {"--level", "12"})) << why;
  ASSERT_GT(w.click(kBoxToolX, kBoxToolY), 0) << w.game_err();
  const long box = w.click(kGapX, kGapY);
  ASSERT_GT(box, 0) << w.game_err();
  // Killed a second after the box, long before the dragon is home.
  ASSERT_TRUE(w.out().wait_for([box](const std::string& l) { return frame_of(l) >= box + 30; }, 60));
  w.game().stop(SIGKILL);
  w.out().drain(10);
  const std::string recording = slurp(w.record());
  EXPECT_FALSE(has(recording, "# outcome")) << recording;
  ASSERT_FALSE(recording.empty());
  EXPECT_EQ(recording.back(), '\n') << "every line was written whole";
  EXPECT_TRUE(has(recording, "\n# level 12\n# level-file " + kLevel + "\n")) << recording;
  // The last frame whose lines are surely all out.
  long killed_at = 0;
  for (const std::string& l : w.out().all()) killed_at = std::max(killed_at, frame_of(l));
  ASSERT_GT(killed_at, box);

  const auto replay = test::run_exe("sim --replay " + w.record() + " --trace " + kTraced);
  ASSERT_EQ(replay.status, 0) << replay.err;
  EXPECT_EQ(replay.err, "");
  const std::vector<std::string> replayed = lines_of(replay.out);
  // The box was placed before the kill: the dragon crosses and wins.
  EXPECT_TRUE(has(outcome_of(replayed), "\"outcome\":\"win\",\"rescued\":1,")) << outcome_of(replayed);
  EXPECT_TRUE(traced_until(w.out().all(), killed_at - 1) == traced_until(replayed, killed_at - 1))
      << "the frames the window ran before the kill replay otherwise";
}

}  // namespace
}  // namespace cm
