// A texture with premultiplied colours, whose memory is counted.
#pragma once

#include "engine/desktop/sdl.h"
#include "engine/host/geometry.h"

namespace quorin::engine::desktop {

// Lays premultiplied colours over what is there.
SDL_BlendMode blend_over();
// Keeps what is there only as far as the source is opaque.
SDL_BlendMode blend_keep_inside();

// The size that a texture to draw into is really made at.
Size target_size(Size wanted);

class Texture {
 public:
  // `tally` grows by the texture's bytes for as long as it lives.
  Texture(SDL_Renderer* renderer, const SDL_Surface& pixels, std::size_t& tally);
  // One that can be drawn into, at least as large as `size`. The driver keeps something of every size of
  // these that it was ever asked for, so their sizes are rounded up to a few: powers of two.
  Texture(SDL_Renderer* renderer, Size size, std::size_t& tally);
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture() { tally_ -= bytes(); }

  SDL_Texture* sdl() const { return texture_.get(); }
  Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }

 private:
  Texture(SDL_Renderer* renderer, int width, int height, SDL_TextureAccess access, std::size_t& tally);
  std::size_t bytes() const { return std::size_t{4} * static_cast<std::size_t>(width_ * height_); }

  Owned<SDL_Texture, SDL_DestroyTexture> texture_;
  int width_;
  int height_;
  std::size_t& tally_;
};

}  // namespace quorin::engine::desktop
