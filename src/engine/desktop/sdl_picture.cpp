/*
 * Makes textures for pictures and stencils when they are first needed, and counts both in a shared
 * usage record. A picture from a file starts with its header alone, and each smaller level is read
 * from the file anew and halved. A captured picture has no file and lives in level 0.
 */
#include "engine/desktop/sdl_picture.h"

#include "engine/desktop/pixels.h"

namespace quorin::engine::desktop {

SdlPicture::SdlPicture(std::string file, Renderer::Usage& usage)
    : file_(std::move(file)), size_(peek_picture_size(file_)), usage_(usage) {
  ++usage_.pictures;
}

SdlPicture::SdlPicture(SDL_Renderer* renderer, Size size, Size pixels, Renderer::Usage& usage)
    : size_(size), usage_(usage) {
  const Texture& made = levels_[0].emplace(renderer, pixels, usage_.texture_bytes);
  filled_ = {pixels.width / made.size().width, pixels.height / made.size().height};
  ++usage_.pictures;
}

const Texture* SdlPicture::texture(SDL_Renderer* renderer, double scale) {
  std::size_t level = 0;
  // A scale of 0.2 doubles to 0.4 and then 0.8, which picks level 2, a quarter of the size; level
  // 3 is the last.
  for (; !file_.empty() && scale < 0.5 && level + 1 < levels_.size(); scale *= 2) ++level;
  std::optional<Texture>& made = levels_[level];
  if (made) return &*made;
  if (damaged_) return nullptr;

  // Stays set if anything below throws. Levels made earlier are still served.
  damaged_ = true;
  Surface pixels = load_pixels(file_);
  for (std::size_t i = 0; i < level; ++i) pixels = halved(*pixels);
  opaque_ = is_opaque(*pixels);
  made.emplace(renderer, *pixels, usage_.texture_bytes);
  damaged_ = false;
  return &*made;
}

SdlStencil::SdlStencil(const std::string& file, Renderer::Usage& usage)
    : coverage_(load_pixels(file)), usage_(usage) {
  turn_into_coverage(*coverage_);
  ++usage_.pictures;
}

Size SdlStencil::size() const {
  return {static_cast<double>(coverage_->w), static_cast<double>(coverage_->h)};
}

bool SdlStencil::shows(Point pixel) const {
  return pixel_at(*coverage_, static_cast<int>(pixel.x), static_cast<int>(pixel.y)).a >= 128;
}

const Texture& SdlStencil::texture(SDL_Renderer* renderer) {
  if (!texture_) texture_.emplace(renderer, *coverage_, usage_.texture_bytes);
  return *texture_;
}

}  // namespace quorin::engine::desktop
