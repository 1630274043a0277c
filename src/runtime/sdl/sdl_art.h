#pragma once

#include "runtime/art.h"

namespace rt {

// Reads a PNG's alpha channel through SDL_image, for collision masks.
AlphaReader sdl_alpha_reader();

// Starts the image and font libraries (safe to call more than once).
bool sdl_media_init();

}  // namespace rt
