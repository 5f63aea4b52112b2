// Pictures in memory: reading them, and getting them ready to be textures.
#pragma once

#include "engine/desktop/sdl.h"
#include "engine/host/geometry.h"

namespace quorin::engine::desktop {

// The size that the header of a PNG or JPEG file states. Throws for anything else.
Size peek_picture_size(const std::string& file);

// Every surface below is ARGB8888 with its colours multiplied by its alpha, so edges filter without dark
// fringes.
Surface load_pixels(const std::string& file);
Surface premultiplied(Surface surface);

// Half as wide and high, each pixel the mean of four.
Surface halved(const SDL_Surface& surface);

// White where the picture is white and opaque, clear where it is black or clear.
void turn_into_coverage(SDL_Surface& surface);

bool is_opaque(const SDL_Surface& surface);
Color pixel_at(const SDL_Surface& surface, int x, int y);

}  // namespace quorin::engine::desktop
