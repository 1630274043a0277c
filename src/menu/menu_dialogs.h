// The menu's dialogs, lives and the shop's place: their kinds, and the links
// the level uses to reach them.
#pragma once

#include "runtime/kinds.h"
#include "runtime/world.h"

namespace cm {

void register_dialog_kinds(rt::Kinds& k);

// Load_level opens the start dialog; a change of lives renews the reminder.
void install_menu_links(rt::World& w);

}  // namespace cm
