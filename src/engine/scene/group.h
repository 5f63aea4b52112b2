// A display object that holds others, the last one in front. Screens and units derive from it, and so are
// owned, timed and removed like everything else in the scene.
#pragma once

#include <span>

#include "engine/scene/image.h"
#include "engine/scene/node.h"
#include "engine/scene/shape.h"
#include "engine/scene/text.h"

namespace quorin::engine {

class Group : public Node {
 public:
  using Node::Node;

  // Makes a T(stage, arguments...) in front of the other children.
  template <class T, class... Arguments>
  Handle<T> add(Arguments&&... arguments) {
    if (!alive()) throw_stale_handle();
    auto child = std::make_unique<T>(stage(), std::forward<Arguments>(arguments)...);
    Handle<T> handle(*child);
    adopt(std::move(child), children_.size());
    return handle;
  }

  Handle<Group> add_group();
  // With its centre at (0, 0). Throws when the picture is missing.
  Handle<Image> add_image(std::string_view path);
  // Stretched over `area`.
  Handle<Image> add_image(std::string_view path, const Rect& area);
  // With its centre at (0, 0).
  Handle<Text> add_text(std::string_view text, double size, Color color = Color::white);
  Handle<Shape> add_rect(const Rect& area, Color color, double corner_radius = 0);
  Handle<Shape> add_circle(Point centre, double radius, Color color);
  Handle<Line> add_line(Point from, Point to, double thickness, Color color);

  // Moves an object here, from wherever in the scene it is, keeping its x and y. Index 0 is the back.
  void insert(Node& child) { insert(child, children_.size()); }
  void insert(Node& child, std::size_t index);

  // Removes every child.
  void clear();

  std::size_t size() const { return children_.size(); }
  Node& child(std::size_t index) const { return *children_.at(index); }
  std::span<const std::unique_ptr<Node>> children() const { return children_; }

  Rect own_bounds() const override;

 protected:
  void draw_self(const Canvas& canvas) const override;
  bool pick_self(Point own, std::vector<Handle<Node>>& found) override;
  Point pivot() const override { return pivot_; }
  void anchor_at(Anchor anchor) override { pivot_ = own_bounds().at(anchor); }
  void end_life() override;

 private:
  friend class Node;

  void adopt(std::unique_ptr<Node> child, std::size_t index);
  std::unique_ptr<Node> release(Node& child);
  std::optional<Rect> extent() const;

  std::vector<std::unique_ptr<Node>> children_;
  Point pivot_;
};

}  // namespace quorin::engine
