/*
 * Implements named-file storage over POSIX calls, along with random numbers and the wall clock.
 * The operations that touch a file check its name first; path() only joins folder and name and
 * checks nothing. A write fills a temporary sibling and renames it into place, so a reader finds
 * either the old contents or the new.
 */
#include "runtime/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>

namespace rt {

const char* platform_name(PlatformKind k) {
  switch (k) {
    case PlatformKind::ios: return "ios";
    case PlatformKind::android: return "android";
    case PlatformKind::desktop: break;
  }
  return "desktop";
}

bool Storage::valid_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  // A NUL inside the name would end it early at c_str(), and a different file would be opened than
  // the one named.
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::string Storage::path(const std::string& name) const { return folder_ + "/" + name; }

bool Storage::exists(const std::string& name) const {
  struct stat st {};
  // Only a regular file counts; a directory of that name is reported as absent.
  return valid_name(name) && ::stat(path(name).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool Storage::remove(const std::string& name) const { return valid_name(name) && ::unlink(path(name).c_str()) == 0; }

bool Storage::read(const std::string& name, std::vector<uint8_t>& out) const {
  out.clear();
  if (!valid_name(name)) return false;
  FILE* f = std::fopen(path(name).c_str(), "rb");
  if (!f) return false;
  uint8_t buf[8192];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
  // fread returns 0 both at the end and on an error. After an error the bytes read so far stay in
  // `out`.
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

bool Storage::write(const std::string& name, const std::vector<uint8_t>& data) const {
  if (!valid_name(name)) return false;
  const std::string final_path = path(name);
  const std::string tmp = final_path + ".tmp";
  // O_TRUNC discards what an interrupted write may have left under the temporary name.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  size_t done = 0;
  bool ok = true;
  while (done < data.size()) {
    const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n <= 0) {
      ok = false;
      break;
    }
    // A write may take fewer bytes than offered: if 4096 of 10000 are taken, the next round offers
    // the remaining 5904.
    done += size_t(n);
  }
  // The data must reach the disk before the rename, or a power cut could leave the final name on
  // an incomplete file.
  if (ok && ::fsync(fd) != 0) ok = false;
  if (::close(fd) != 0) ok = false;
  if (ok && ::rename(tmp.c_str(), final_path.c_str()) != 0) ok = false;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  const int dfd = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY);
  // The new file is already in place here, so failing to open the folder does not fail the write.
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

void Random::seed_from_clock() {
  seed(uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
       uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
}

double Random::real(double hi) { return std::uniform_real_distribution<double>(0.0, hi)(eng_); }

int Random::integer(int lo, int hi) {
  // The distribution requires lo <= hi; integer(5, 2) therefore draws from 2 to 5.
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(eng_);
}

double system_clock_seconds() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace rt
