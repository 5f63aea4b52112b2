// What the scene needs in order to be drawn. Coordinates are the screen's, whatever size the window has.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/host/geometry.h"

namespace quorin::engine {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual Size size() const = 0;
};

// A picture that shows what lies under its white, opaque pixels and hides the rest.
class Stencil {
 public:
  virtual ~Stencil() = default;
  virtual Size size() const = 0;
  virtual bool shows(Point pixel) const = 0;
};

struct Font {
  std::string_view family;
  double size;
};

class Renderer {
 public:
  using Drawing = std::function<void()>;

  virtual ~Renderer() = default;

  virtual Size screen_size() const = 0;

  // A file is loaded once for all its users and freed with the last. Throws when it is no picture.
  virtual std::shared_ptr<Picture> load_picture(const std::string& file) = 0;
  virtual std::shared_ptr<Stencil> load_stencil(const std::string& file) = 0;

  // The width and line height of one line of valid UTF-8.
  virtual Size measure(std::string_view line, Font font) = 0;

  // Each of these runs `drawing`, which calls the functions further below.
  virtual void frame(const Drawing& drawing) = 0;
  virtual std::shared_ptr<Picture> capture(const Drawing& drawing) = 0;
  virtual void clipped(const Rect& area, const Drawing& drawing) = 0;
  virtual void masked(Stencil& stencil, const Quad& place, const Drawing& drawing) = 0;

  virtual void draw_picture(Picture& picture, const Rect& source, const Quad& place, Color tint) = 0;
  virtual void draw_text(std::string_view line, Font font, const Quad& place, Color color) = 0;
  virtual void draw_triangles(std::span<const Point> corners, Color color) = 0;

  struct Usage {
    std::size_t pictures = 0;  // Loaded or captured, with stencils.
    std::size_t text_lines = 0;
    std::size_t fonts = 0;  // Open, one for each family and size.
    std::size_t texture_bytes = 0;
  };
  virtual Usage usage() const = 0;
};

}  // namespace quorin::engine
