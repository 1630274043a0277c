// Store events that reach the tutorial screen go on to the store's own
// handling (process_iap), so a purchase begun elsewhere completes here.
#pragma once

#include "runtime/platform.h"
#include "runtime/world.h"

namespace cm {

void tutorial_process_iap(rt::World& w, const rt::StoreEvent& ev);

}  // namespace cm
