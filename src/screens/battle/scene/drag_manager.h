// Drag and drop: tells the targets of a drag's type when it starts, enters, leaves, drops and stops.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/vocabulary.h"

namespace quorin::battle {

enum class DragType { turret_position, magic, op_magic, turret_magic, turret_op_magic };

struct DropTarget {
  Handle<Node> display;  // Its box on the screen is hit, seen or not. The target ends with it.
  DragType drag_type;
  int id = 0;
  // Any may be empty. Only a target whose `dragEnter` accepts the drag hears of over, drop and exit.
  Action dragStart, dragEnter, dragOver, dragDrop, dragExit, dragStop;
};

struct Drag {
  Handle<Node> origin;  // Where a proxy that nobody takes flies back to.
  Handle<Node> proxy;
  DragType drag_type;
  bool let_moving = false;  // Whether the manager keeps the proxy under the finger.
  Point offset;
};

class DragManager {
 public:
  static constexpr Millis ANIMATE_TIME_SLOW = 300;

  void register_(DropTarget target);
  // A finger that is on the target keeps it until it leaves.
  void unregister(const Handle<Node>& display);

  // The proxy's own listeners hear each touch first, so they still find the `mark` when it is let go.
  void doDrag(const Drag& drag, const Touch& began);
  void acceptDragDrop() { drop_target_accept_ = true; }

  // The id of the target that has accepted the drag.
  std::optional<int> mark() const;

  // For inspection: frames every target, in a colour for each drag type.
  void outline_targets(Group& overlay) const;

 private:
  // Shared, because a handler may register and unregister targets.
  using Target = std::shared_ptr<const DropTarget>;

  void touch(const Touch& touch);
  void move_to(Point finger);
  void finish(bool dropped);
  Target hit_at(Point finger) const;
  void tell_all(Action DropTarget::*handler) const;

  std::vector<Target> registered_;
  Drag drag_{};
  Listener listener_;
  Target drop_target_;
  bool drop_target_accept_ = false;
};

}  // namespace quorin::battle
