/*
 * Builds the tree of display objects, draws it, finds what lies under a point and destroys what
 * was removed. Removed objects wait in a list until end_frame, so code still running inside one of
 * them can finish.
 */
#include "engine/scene/stage.h"

#include <utility>

#include "engine/host/files.h"
#include "engine/host/renderer.h"

namespace quorin::engine {

Stage::Stage(const Host& host, Scheduler& scheduler)
    : host_(host),
      scheduler_(scheduler),
      area_{0, 0, host.renderer.screen_size().width, host.renderer.screen_size().height},
      root_(std::make_unique<Group>(*this)),
      scene_(root_->add_group()),
      fields_(root_->add_group()),
      system_(root_->add_group()) {}

// Objects are destroyed here, while the stage's members that they may still use exist.
Stage::~Stage() {
  root_->clear();
  end_frame();
}

std::shared_ptr<Picture> Stage::load_picture(std::string_view path) const {
  return renderer().load_picture(host_.files.resources.locate(path));
}

std::shared_ptr<Stencil> Stage::load_stencil(std::string_view path) const {
  return renderer().load_stencil(host_.files.resources.locate(path));
}

std::shared_ptr<Picture> Stage::capture(const Node& node) const {
  // Drawing expects the parent's canvas. Position and scale come from the ancestors, but white
  // keeps their tint and fading out of the still.
  const Transform above = node.parent() ? node.parent()->screen_transform() : Transform{};
  return renderer().capture([&] { node.draw({renderer(), above, Color::white, area_}); });
}

std::vector<Handle<Node>> Stage::pick(Point point) const {
  std::vector<Handle<Node>> found;
  // A resized window has margins, where a finger could reach around a dialog's veil to what is off the
  // screen.
  if (area_.contains(point)) root_->pick(point, found);
  return found;
}

void Stage::draw() {
  // Cleared first, so that a request made during drawing leads to another frame.
  needs_drawing_ = false;
  renderer().frame([this] { root_->draw({renderer(), {}, Color::white, area_}); });
}

void Stage::end_frame() {
  // A destructor may remove further objects.
  while (!removed_.empty()) std::exchange(removed_, {}).clear();
}

}  // namespace quorin::engine
