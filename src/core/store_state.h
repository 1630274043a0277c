// The coin packs of the store and the purchase under way.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace cm {

struct CoinPack {
  std::string product;       // [0] the store's product id
  int coins = 0;             // [1]
  std::string price;         // [2] the built-in default until the store sends its own
  int discount = 0;          // [3] percent, shown on the badge
  int price_from_store = 0;  // [4]
  bool operator==(const CoinPack&) const = default;
};

// The built-in table, rows 1..3 ([0] unused).
inline std::array<CoinPack, 4> default_coin_packs() {
  return {CoinPack{}, CoinPack{"cindermoor55", 55, "5,49 €", 0, 0}, CoinPack{"cindermoor100", 100, "9,99 €", 0, 0},
          CoinPack{"cindermoor220", 220, "19,99 €", 10, 0}};
}

struct StoreState {
  std::array<CoinPack, 4> iap_config = default_coin_packs();
  int iap_processing = 0;
  // The last payment notice sent; 0 none. Its answer is never read.
  uint64_t payment_tracking_request = 0;
};

}  // namespace cm
