/*
 * Reads the operator's settings from config.ini through inih, which calls on_pair for each pair;
 * unknown sections and keys are skipped, and a repeated key keeps its last value.
 */
#include "persistence/game_config.h"

#include <ini.h>

#include <cstring>
#include <vector>

namespace cm {
namespace {

constexpr size_t kMaxConfigBytes = 1 << 16;

int on_pair(void* user, const char* section, const char* name, const char* value) {
  auto* c = static_cast<GameConfig*>(user);
  const std::string s = section ? section : "", n = name ? name : "", v = value ? value : "";
  if (s == "payment") {
    if (n == "host") c->payment_host = v;
    if (n == "secret") c->payment_secret = v;
    if (n == "ca_file") c->payment_ca_file = v;
  } else if (s == "analytics") {
    if (n == "key") c->analytics_key = v;
    if (n == "key_ios") c->analytics_key_ios = v;
  }
  return 1;
}

}  // namespace

GameConfig read_game_config(const rt::Storage& storage) {
  GameConfig c;
  std::vector<uint8_t> bytes;
  if (!storage.read(kGameConfigFile, bytes) || bytes.size() > kMaxConfigBytes) return c;
  const std::string text(bytes.begin(), bytes.end());
  // c_str() would end at a zero byte and only the part before it would be parsed, so such a file
  // counts as empty.
  if (std::memchr(text.data(), '\0', text.size())) return c;
  ini_parse_string(text.c_str(), on_pair, &c);
  return c;
}

// Returns a reference into `c`, which must outlive it.
const std::string& analytics_key(const GameConfig& c, rt::PlatformKind platform) {
  return platform == rt::PlatformKind::ios ? c.analytics_key_ios : c.analytics_key;
}

}  // namespace cm
