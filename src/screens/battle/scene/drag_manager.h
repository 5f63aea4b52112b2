// Drag and drop: tells the targets of a drag's type when it starts, enters, leaves, drops and stops.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace quorin::battle {

enum class DragType { turret_position, magic, op_magic, turret_magic, turret_op_magic };

struct DropTarget;

struct DragEvent {
  const DropTarget& target;
  const std::string& format;  // These two are the drag's.
  const std::any& data;
};

struct DropTarget {
  using Handler = std::function<void(const DragEvent&)>;

  Handle<Node> display;  // Its box on the screen is hit, seen or not. The target ends with it.
  DragType drag_type;
  int id = 0;
  // Any may be empty. Only a target whose `dragEnter` accepts the drag hears of over, drop and exit.
  Handler dragStart, dragEnter, dragOver, dragDrop, dragExit, dragStop;
  // A target without a `display` of its own is hit on the one of these that `DISPLAY_PROPERTY` names.
  std::map<std::string, Handle<Node>> parts;
};

struct Drag {
  Handle<Node> origin;  // Where a proxy that nobody takes flies back to.
  Handle<Node> proxy;
  DragType drag_type;
  bool let_moving = false;  // Whether the manager keeps the proxy under the finger.
  Point offset;
  std::string format;  // What is carried, for the targets to read.
  std::any data;
};

class DragManager {
 public:
  static constexpr Millis ANIMATE_TIME_SLOW = 300;

  void register_(DropTarget target);
  // A finger that is on the target keeps it until it leaves.
  void unregister(const Handle<Node>& display);
  void setDisplayProperty(std::string name) { DISPLAY_PROPERTY_ = std::move(name); }

  // The proxy's own listeners hear each touch first, so they still find the `mark` when it is let go.
  void doDrag(const Drag& drag, const Touch& began);
  void acceptDragDrop() { drop_target_accept_ = true; }

  // The id of the target that has accepted the drag.
  std::optional<int> mark() const;

  // For inspection: frames every target, in one of eight colours by turns.
  void outline_targets(Group& overlay) const;

 private:
  // Shared, because a handler may register and unregister targets.
  using Target = std::shared_ptr<const DropTarget>;

  void touch(const Touch& touch);
  void move_to(Point finger);
  void finish(bool dropped);
  Target hit_at(Point finger) const;
  Handle<Node> display_of(const DropTarget& target) const;
  void tell(const DropTarget& target, DropTarget::Handler DropTarget::*handler) const;
  void tell_all(DropTarget::Handler DropTarget::*handler) const;

  std::string DISPLAY_PROPERTY_ = "display";
  std::vector<Target> registered_;
  Drag drag_{};
  Listener listener_;
  Target drop_target_;
  bool drop_target_accept_ = false;
};

}  // namespace quorin::battle
