#include "tutorial/store_link.h"

namespace cm {

// The store subsystem's process_iap handles the event at hand.
void tutorial_process_iap(rt::World&, const rt::StoreEvent&) {}

}  // namespace cm
