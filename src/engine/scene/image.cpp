/*
 * Draws a picture, or the part of it that source_ selects, over a rectangle centred on the node's
 * origin.
 */
#include "engine/scene/image.h"

#include "engine/host/renderer.h"
#include "engine/scene/stage.h"

namespace quorin::engine {

Image::Image(Stage& stage, std::string_view path) : Node(stage) {
  set_picture(path);
}

Image::Image(Stage& stage, const std::shared_ptr<Picture>& picture) : Node(stage) {
  display(picture);
}

Image& Image::set_picture(std::string_view path) {
  display(stage().load_picture(path));
  // Stored only once loading has succeeded, so that a missing picture leaves the old one and its
  // path in place.
  path_ = path;
  return *this;
}

void Image::display(const std::shared_ptr<Picture>& picture) {
  const Size size = picture->size();
  change(picture_, picture);
  set_source({0, 0, size.width, size.height});
}

void Image::draw_self(const Canvas& canvas) const {
  const Quad place = canvas.transform(own_bounds());
  if (bounding(place).intersected(canvas.visible).empty()) return;
  canvas.renderer.draw_picture(*picture_, source_, place, canvas.color);
}

}  // namespace quorin::engine
