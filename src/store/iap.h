// Coin packs bought through the platform's store: the product table, the
// store's activation, the start of a purchase and the handling of every
// store event. A purchase is consumed at once; its coins are credited, and
// the payment notice sent, only when the store confirms the consumption.
// Every screen hands the store's events to `process_iap`, so a purchase
// begun in the game shop completes wherever the player is by then.
#pragma once

#include <functional>
#include <string>

#include "core/globals.h"
#include "runtime/world.h"

namespace cm {

// What the store needs from layers above it.
struct StoreLinks {
  // Writes the progress after coins were credited.
  std::function<void(rt::World&, Globals&)> save;
};
StoreLinks& store_links(rt::World& w);

// Builds the product table and activates the store, unless the store is
// already loading, available, processing or restoring (the table and any
// prices from the store then stay).
void activate_iap(rt::World& w, Globals& g);

// A tap on the coin offer of row 1..3 while no purchase is processing:
// asks the store for the pack, or tells why it cannot (no message on Android).
void start_iap_purchase(rt::World& w, Globals& g, int row);

// Handles one store event.
void process_iap(rt::World& w, const rt::StoreEvent& ev);

// The query of the payment notice for a product, in order: user, game,
// land, server, payart, packid (the back end adds the hash).
rt::QueryFields payment_notice_fields(const rt::World& w, const std::string& product);

// A store message, in the platform's message box; none on Android.
void store_message(rt::World& w, const Globals& g, const std::string& text);

}  // namespace cm
