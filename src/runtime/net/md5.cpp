/*
 * Hashes the text in a single OpenSSL call and spells the digest out two digits a byte.
 */
#include "runtime/net/md5.h"

#include <openssl/evp.h>

namespace rt {

std::string md5_hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  if (EVP_Digest(text.data(), text.size(), digest, &n, EVP_md5(), nullptr) != 1) return {};
  static const char* const hex = "0123456789abcdef";
  std::string out;
  out.reserve(size_t(n) * 2);
  for (unsigned int i = 0; i < n; ++i) {
    // High half first: the byte 0x4f becomes "4", then "f".
    out += hex[digest[i] >> 4];
    out += hex[digest[i] & 15];
  }
  return out;
}

}  // namespace rt
