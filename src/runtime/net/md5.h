// MD5 of a text, as the payment server checks it.
#pragma once

#include <string>
#include <string_view>

namespace rt {

// 32 lowercase hexadecimal digits; empty when the crypto library refuses
// MD5 (a FIPS-only build).
std::string md5_hex(std::string_view text);

}  // namespace rt
