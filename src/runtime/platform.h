// What the device offers besides drawing and input: display facts, private
// storage, the clock and random numbers.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <vector>

namespace rt {

enum class PlatformKind { desktop, ios, android };
const char* platform_name(PlatformKind k);

struct DisplayInfo {
  int width = 1024, height = 768;  // the device display in pixels
  PlatformKind platform = PlatformKind::desktop;
  std::string language = "en";  // two-letter code
  std::string region;
};

// An event of the platform's in-app store, delivered between frames.
struct StoreEvent {
  std::string type;
  std::map<std::string, std::string> fields;
};

// Files in the game's private storage folder. Names are plain file names:
// anything with a path separator or "." / ".." is refused.
class Storage {
 public:
  Storage() = default;
  explicit Storage(std::string folder) : folder_(std::move(folder)) {}
  const std::string& folder() const { return folder_; }
  static bool valid_name(const std::string& name);
  std::string path(const std::string& name) const;
  bool exists(const std::string& name) const;
  bool remove(const std::string& name) const;
  bool read(const std::string& name, std::vector<uint8_t>& out) const;
  // Atomic: a temporary file in the same folder, flushed, renamed over the
  // old one. On failure the previous file is left as it was.
  bool write(const std::string& name, const std::vector<uint8_t>& data) const;

 private:
  std::string folder_;
};

// Seedable generator; the same seed gives the same sequence everywhere.
class Random {
 public:
  void seed(uint64_t s) { eng_.seed(s); }
  void seed_from_clock();
  double real(double hi = 1.0);  // uniform in [0, hi)
  int integer(int lo, int hi);   // uniform in [lo, hi], inclusive
 private:
  std::mt19937_64 eng_{12345};
};

// Seconds since the Unix epoch as a real; tests replace it.
using Clock = std::function<double()>;
double system_clock_seconds();

}  // namespace rt
