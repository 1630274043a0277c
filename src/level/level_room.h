// Building a level on the level screen from its definition.
#pragma once

#include <functional>
#include <string>

#include "runtime/world.h"

namespace cm {

// A token that stands for a configured variant of a kind. Subsystems register
// their own variants; construction applies them after the entity's creation.
void add_level_token(const std::string& token, const std::string& kind, std::function<void(rt::Entity&)> configure);
// Whether a row token names a variant of a kind (add_level_token).
bool is_level_token(const std::string& token);
// What a non-zero fourth field of a row does to an entity of `kind`.
void add_special_value(const std::string& kind, std::function<void(rt::Entity&, double)> apply);

// The level screen's entry action: backdrop, frame, HUD controller, then every
// row of the definition from the last to the first, then the lesson.
void enter_lvl(rt::World& w);

class obj_bg_lvl;
class obj_game_room_assets;
void register_level_kinds(rt::Kinds& k);

}  // namespace cm
