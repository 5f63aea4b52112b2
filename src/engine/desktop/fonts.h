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
  // A face is open for each family and size in use, up to this many: each new size of the window brings sizes
  // of its own, and the least recently used give way to them.
  static constexpr std::size_t most_open_faces = 48;
  std::size_t open_faces() const { return open_.size(); }

 private:
  struct Face {
    Owned<TTF_Font, TTF_CloseFont> font;
    std::uint64_t last_used = 0;
  };

  const std::string& file_of(std::string_view family);
  // Stays open while fewer than `most_open_faces` others are opened after it.
  TTF_Font* open(std::string_view family, int pixels);
  TTF_Font* choose(std::string_view line, Font font);

  std::map<std::string, std::string, std::less<>> files_;
  std::map<std::pair<const std::string*, int>, Face> open_;
  std::uint64_t uses_ = 0;
};

}  // namespace quorin::engine::desktop
