// Pixels: drawn from SVG, written as PNG or JPEG.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "baker/size.h"

struct _cairo_surface;

namespace quorin::art {

class Raster {
 public:
  // A document may show the picture files that lie in or below `folder`.
  static Raster of_svg(std::string_view document, Size size, const std::string& folder = {});

  std::string png() const;
  std::string jpeg() const;

 private:
  explicit Raster(Size size);

  Size size_;
  std::shared_ptr<_cairo_surface> surface_;
};

}  // namespace quorin::art
