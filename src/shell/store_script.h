// Store lines of a tap script: what the platform's store says, and when.
//   FRAME store status STATUS
//   FRAME store event loaded
//   FRAME store event product_details index=N price="4,99 €" [product=ID]
//   FRAME store event purchase index=N status=STATUS product=ID
//   FRAME store event consumption product=ID consumed=1|0
//   FRAME store event restore
// A value with blanks is quoted; "#" still starts a comment.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "runtime/store.h"

namespace cm {

struct StoreLine {
  enum class Kind { none, status, loaded, product_details, purchase, consumption, restore };
  Kind kind = Kind::none;
  rt::StoreStatus status = rt::StoreStatus::unavailable;
  rt::PurchaseStatus purchase = rt::PurchaseStatus::purchased;
  int index = -1;
  std::string price, product;
  bool consumed = true;
};

// The words after `store`; on a bad line says why.
bool parse_store_line(const std::string& rest, StoreLine& out, std::string& why);
// Plays the line on the scripted store.
void apply_store_line(rt::ScriptedStore& store, const StoreLine& line);
// One JSON line per store call since the last print.
void print_store_calls(rt::ScriptedStore& store, bool trace, std::ostream& out);

}  // namespace cm
