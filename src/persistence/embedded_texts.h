// The text files of data/texts, compiled into the game.
#pragma once

#include <string_view>

namespace cm {
std::string_view embedded_text_en();
std::string_view embedded_text_de();
}  // namespace cm
