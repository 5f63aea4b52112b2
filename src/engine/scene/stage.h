// The whole display: owns every display object, and knows whether anything needs drawing.
#pragma once

#include "engine/host/host.h"
#include "engine/scene/group.h"

namespace quorin::engine {

class Stage {
 public:
  Stage(const Host& host, Scheduler& scheduler);
  ~Stage();

  // The three layers, from the back: the game's own objects, text fields, and the platform's alerts.
  Group& scene() const { return *scene_; }
  Group& fields() const { return *fields_; }
  Group& system() const { return *system_; }
  Group& root() const { return *root_; }

  const Rect& area() const { return area_; }
  Renderer& renderer() const { return host_.renderer; }
  Device& device() const { return host_.device; }
  Scheduler& scheduler() const { return scheduler_; }

  // `path` lies in the resource folder.
  std::shared_ptr<Picture> load_picture(std::string_view path) const;
  std::shared_ptr<Stencil> load_stencil(std::string_view path) const;

  // A still of the whole screen on which only `node` is drawn, where it stands. Show it with an Image.
  std::shared_ptr<Picture> capture(const Node& node) const;

  // The objects under a point of the screen, in the order in which they are offered a touch.
  std::vector<Handle<Node>> pick(Point point) const;

  bool needs_drawing() const { return needs_drawing_; }
  void invalidate() { needs_drawing_ = true; }
  void draw();

  // Destroys what was removed. Call it only when no listener or timer is running.
  void end_frame();

  std::size_t node_count() const { return node_count_; }

  std::string font;             // Of new texts.
  Handle<Node> focus;           // Gets the rest of the present touch.
  Handle<Node> keyboard_focus;  // The text field being edited.

 private:
  friend class Node;
  void bury(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

  Host host_;
  Scheduler& scheduler_;
  Rect area_;
  bool needs_drawing_ = true;
  std::size_t node_count_ = 0;
  std::vector<std::unique_ptr<Node>> removed_;
  std::unique_ptr<Group> root_;
  Handle<Group> scene_, fields_, system_;
};

}  // namespace quorin::engine
