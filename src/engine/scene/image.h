// A picture in the scene.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quorin::engine {

class Picture;

class Image : public Node {
 public:
  // `path` lies in the resource folder. Throws an error naming it when it is missing.
  Image(Stage& stage, std::string_view path);
  // Shows a capture.
  Image(Stage& stage, const std::shared_ptr<Picture>& picture);

  const std::string& path() const { return path_; }
  // Shows another picture at the same scale.
  Image& set_picture(std::string_view path);

  // In pixels of the picture.
  Size natural_size() const { return source_.size(); }
  Rect own_bounds() const override { return Rect::around({}, source_.size()); }

 protected:
  // Shows only this part of the picture.
  void set_source(const Rect& source) { change(source_, source); }
  void draw_self(const Canvas& canvas) const override;

 private:
  void display(const std::shared_ptr<Picture>& picture);

  std::string path_;
  std::shared_ptr<Picture> picture_;
  Rect source_;
};

}  // namespace quorin::engine
