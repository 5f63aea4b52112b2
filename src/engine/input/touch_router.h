// Takes the one finger's events to the display objects: focus, propagation, interception and taps.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quorin::engine {

class TouchRouter {
 public:
  explicit TouchRouter(Stage& stage) : stage_(stage) {}

  void route(const FingerEvent& finger);
  void route(const WheelEvent& wheel) const;

  // Ends a touch in progress as cancelled.
  void cancel();

 private:
  using Nodes = std::vector<Handle<Node>>;

  void begin();
  void go_on();
  void offer_to_interceptors();
  void tap() const;

  Stage& stage_;
  bool down_ = false;
  bool may_tap_ = false;
  Touch touch_;
  Nodes reached_;  // Those that the beginning of the touch got to, with their ancestors.
};

}  // namespace quorin::engine
