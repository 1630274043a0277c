// config.ini in private storage: what the operator of a build sets and the
// player never does. The payment server and its shared secret, and the
// analytics keys. Every key is optional; without the file nothing is sent.
//
//   [payment]
//   host = pay.example.org      ; name or address, optionally :port
//   secret = ...                ; shared with the server
//   ca_file = /path/to/ca.pem   ; optional, else the system's certificates
//   [analytics]
//   key = ...                   ; every platform but iOS
//   key_ios = ...
#pragma once

#include <string>

#include "runtime/platform.h"

namespace cm {

inline constexpr const char* kGameConfigFile = "config.ini";

struct GameConfig {
  std::string payment_host, payment_secret, payment_ca_file;
  std::string analytics_key, analytics_key_ios;
};

// No file, or a file too large to be ours: every setting empty.
GameConfig read_game_config(const rt::Storage& storage);

// The application key for this platform: one for iOS, one for the rest.
const std::string& analytics_key(const GameConfig& c, rt::PlatformKind platform);

}  // namespace cm
