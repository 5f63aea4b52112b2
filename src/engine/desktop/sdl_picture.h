// Pictures and stencils as the SDL renderer keeps them.
#pragma once

#include <array>
#include <optional>

#include "engine/desktop/texture.h"
#include "engine/host/renderer.h"

namespace quorin::engine::desktop {

// Knows its size at once, and reads its pixels only when a frame is drawn: a headless client never pays for
// them.
class SdlPicture : public Picture {
 public:
  SdlPicture(std::string file, Renderer::Usage& usage);
  // An empty one to capture into; `size` is what it measures on the game's screen.
  SdlPicture(SDL_Renderer* renderer, Size size, Size pixels, Renderer::Usage& usage);
  ~SdlPicture() override { --usage_.pictures; }

  Size size() const override { return size_; }
  bool opaque() const { return opaque_; }
  // From the picture's own units to those of its textures, of which it may fill only a part.
  Transform to_uv() const { return {.a = filled_.width / size_.width, .d = filled_.height / size_.height}; }

  // The texture that suits drawing at `scale`: filtering shimmers below one half, so a smaller copy is made.
  // Throws once when the file turns out to be damaged, and is null from then on.
  const Texture* texture(SDL_Renderer* renderer, double scale);

 private:
  std::string file_;
  Size size_;
  Size filled_{1, 1};
  Renderer::Usage& usage_;
  bool opaque_ = false;
  bool damaged_ = false;
  std::array<std::optional<Texture>, 4> levels_;
};

class SdlStencil : public Stencil {
 public:
  SdlStencil(const std::string& file, Renderer::Usage& usage);
  ~SdlStencil() override { --usage_.pictures; }

  Size size() const override;
  bool shows(Point pixel) const override;
  const Texture& texture(SDL_Renderer* renderer);

 private:
  Surface coverage_;
  Renderer::Usage& usage_;
  std::optional<Texture> texture_;
};

}  // namespace quorin::engine::desktop
