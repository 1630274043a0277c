#pragma once

#include "runtime/art.h"

namespace rt {

// Reads a PNG's alpha channel through SDL_image, for collision masks.
AlphaReader sdl_alpha_reader();

// Starts the image and font libraries (safe to call more than once, from
// any thread).
bool sdl_media_init();

// Pictures decoded once for two users: the alpha reader keeps the decoded
// picture of each of these files (full paths) for the painter instead of
// freeing it, so the first screen's arts are not decoded a second time
// ("*": every file, when the first screen's arts are not known in advance).
void share_decoded_pictures(const std::vector<std::string>& files);
// The kept picture of `file` (an SDL_Surface, ARGB8888), handed over to the
// caller; nullptr when none is kept.
void* take_decoded_picture(const std::string& file);
// Frees the pictures no one took.
void drop_decoded_pictures();

}  // namespace rt
