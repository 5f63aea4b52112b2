// The close controls of the open screens, the newest on top. The back key touches the top one.
#pragma once

#include <vector>

#include "core/vocabulary.h"
#include "engine/host/events.h"

namespace quorin::core {

class BackKeyStack {
 public:
  // A control has one entry, however often it is pushed, and loses it when it is removed from the scene.
  void push(const Handle<Node>& close_control);
  // For a screen that closes but keeps its objects.
  void remove(const Handle<Node>& close_control);

  // Not counting the bottom of the stack, which stands for quitting.
  std::size_t size() const;

  // Sends the top control the touch that a finger would.
  void android_key_make_listener(engine::Phase phase);

  // While it is set, the back key does nothing.
  bool android_key_flag = false;

 private:
  std::vector<Handle<Node>> android_key_;
};

}  // namespace quorin::core
