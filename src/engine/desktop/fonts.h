// Finds fonts through fontconfig, and measures and rasterises lines of text.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <string_view>

#include "engine/desktop/sdl.h"
#include "engine/host/renderer.h"

namespace quorin::engine::desktop {

class Fonts {
 public:
  Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  Size measure(std::string_view line, Font font);
  // White letters, premultiplied.
  Surface rasterise(std::string_view line, Font font);

  // The size at which a font is really opened.
  static int pixel_size(double size);

 private:
  const std::string& file_of(std::string_view family);
  TTF_Font* open(std::string_view family, int pixels);
  TTF_Font* choose(std::string_view line, Font font);

  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::pair<const std::string*, int>, Owned<TTF_Font, TTF_CloseFont>> open_;
};

}  // namespace quorin::engine::desktop
