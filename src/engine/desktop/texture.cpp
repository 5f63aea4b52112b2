/*
 * Makes SDL textures and the blend modes for premultiplied colours. Both public constructors
 * delegate to the private one, which creates the texture and counts its bytes; the destructor
 * takes them off again, so the tally must outlive the texture.
 */
#include "engine/desktop/texture.h"

#include <cmath>

namespace quorin::engine::desktop {
namespace {

SDL_BlendMode weighted_sum(SDL_BlendFactor source, SDL_BlendFactor target) {
  return SDL_ComposeCustomBlendMode(source, target, SDL_BLENDOPERATION_ADD, source, target,
                                    SDL_BLENDOPERATION_ADD);
}

// Doubles from 256 up to a ceiling of 16384: 100 gives 256 and 300 gives 512.
int power_of_two_from(double wanted) {
  int size = 256;
  while (size < wanted && size < 16'384) size *= 2;
  return size;
}

}  // namespace

Size target_size(Size wanted) {
  return {static_cast<double>(power_of_two_from(std::ceil(wanted.width))),
          static_cast<double>(power_of_two_from(std::ceil(wanted.height)))};
}

SDL_BlendMode blend_over() {
  return weighted_sum(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA);
}

SDL_BlendMode blend_keep_inside() {
  return weighted_sum(SDL_BLENDFACTOR_ZERO, SDL_BLENDFACTOR_SRC_ALPHA);
}

Texture::Texture(SDL_Renderer* renderer, const SDL_Surface& pixels, std::size_t& tally)
    : Texture(renderer, pixels.w, pixels.h, SDL_TEXTUREACCESS_STATIC, tally) {
  // Copies the rows unconverted, so the surface must already be ARGB8888 with premultiplied
  // colours.
  SDL_UpdateTexture(sdl(), nullptr, pixels.pixels, pixels.pitch);
}

Texture::Texture(SDL_Renderer* renderer, Size size, std::size_t& tally)
    : Texture(renderer, static_cast<int>(target_size(size).width), static_cast<int>(target_size(size).height),
              SDL_TEXTUREACCESS_TARGET, tally) {}

Texture::Texture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access, std::size_t& tally)
    : texture_(or_throw(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, access, width, height),
                        "make a texture")),
      width_(width),
      height_(height),
      tally_(tally) {
  // Reached only once the texture exists; a failed creation throws first and leaves the tally
  // alone.
  tally_ += bytes();
}

}  // namespace quorin::engine::desktop
