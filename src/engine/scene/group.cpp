/*
 * Owns child nodes in a list ordered from back to front, and carries drawing, picking, measuring
 * and the end of life down to them. A child enters through adopt and leaves through release, which
 * keep its parent pointer and the list in step; insert chains the two to move a node within or
 * between groups. Drawing walks the list forwards and picking backwards, so that the front child
 * is asked first.
 */
#include "engine/scene/group.h"

#include <algorithm>
#include <stdexcept>

namespace quorin::engine {

Handle<Group> Group::add_group() {
  return add<Group>();
}

Handle<Image> Group::add_image(std::string_view path) {
  return add<Image>(path);
}

Handle<Image> Group::add_image(std::string_view path, const Rect& area) {
  auto image = add_image(path);
  image->stretch(area.width, area.height).move_to(area.centre());
  return image;
}

Handle<Text> Group::add_text(std::string_view text, double size, Color color) {
  auto label = add<Text>(text, size);
  label->set_color(color);
  return label;
}

Handle<Shape> Group::add_rect(const Rect& area, Color color, double corner_radius) {
  auto shape = add<Shape>(area.size(), corner_radius);
  shape->set_color(color).move_to(area.centre());
  return shape;
}

Handle<Shape> Group::add_circle(Point centre, double radius, Color color) {
  return add_rect(Rect::around(centre, {2 * radius, 2 * radius}), color, radius);
}

Handle<Line> Group::add_line(Point from, Point to, double thickness, Color color) {
  auto line = add<Line>(from, thickness);
  line->append(to).set_color(color);
  return line;
}

void Group::insert(Node& child, std::size_t index) {
  if (!alive() || !child.alive() || !child.parent_) throw_stale_handle();
  for (const Node* ancestor = this; ancestor; ancestor = ancestor->parent_) {
    if (ancestor == &child) throw std::logic_error("a group cannot be put inside itself");
  }
  // With three children, to_front on the last one asks for index 3, cut to 2, and finds it there
  // already. The parent check comes first because an empty group has no last index.
  const bool in_place = child.parent_ == this && children_[std::min(index, size() - 1)].get() == &child;
  // The index counts after the release: in A B C, moving A to 1 gives B A C.
  if (!in_place) adopt(child.parent_->release(child), index);
}

void Group::clear() {
  while (alive() && !children_.empty()) children_.back()->remove();
}

Rect Group::own_bounds() const {
  return extent().value_or(Rect{});
}

// Nothing for a group with nothing in it, which must not stretch its parent towards its origin.
std::optional<Rect> Group::extent() const {
  std::optional<Rect> all;
  for (const auto& child : children_) {
    const Rect own = child->own_bounds();
    if (own.size() == Size{}) continue;
    const Rect placed = bounding(child->transform()(own));
    all = all ? all->united(placed) : placed;
  }
  return all;
}

void Group::draw_self(const Canvas& canvas) const {
  for (const auto& child : children_) child->draw(canvas);
}

// Each child is asked before the earlier result is looked at, so a hit in front does not keep
// those behind out of the list.
bool Group::pick_self(Point own, std::vector<Handle<Node>>& found) {
  bool any = false;
  for (auto child = children_.rbegin(); child != children_.rend(); ++child)
    any = (*child)->pick(own, found) || any;
  return any;
}

void Group::end_life() {
  // Ended first, so that nothing tied to a child can take a sibling out of the list being walked.
  life_.end();
  for (const auto& child : children_) child->life_.end();
  for (const auto& child : children_) child->end_life();
  Node::end_life();
}

void Group::adopt(std::unique_ptr<Node> child, std::size_t index) {
  child->parent_ = this;
  child->redraw();
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(std::min(index, size())),
                   std::move(child));
}

std::unique_ptr<Node> Group::release(Node& child) {
  // Done while the parent is still known, so that a child of a hidden group causes no drawing.
  child.redraw();
  child.parent_ = nullptr;
  // From the front, where the short-lived things are.
  const auto found =
      std::find_if(children_.rbegin(), children_.rend(), [&](auto& own) { return own.get() == &child; });
  std::unique_ptr<Node> released = std::move(*found);
  // A reverse iterator's base lies one past its element, so the next one's base is the element
  // itself.
  children_.erase(std::next(found).base());
  return released;
}

}  // namespace quorin::engine
