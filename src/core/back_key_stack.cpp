/*
 * Sweeps dead and repeated handles out of the stack on each push or removal and before a touch, so
 * that the last entry is the one to touch.
 */
#include "core/back_key_stack.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace quorin::core {

void BackKeyStack::push(const Handle<Node>& close_control) {
  remove(close_control);
  android_key_.push_back(close_control);
}

void BackKeyStack::remove(const Handle<Node>& close_control) {
  std::erase_if(android_key_, [&](const auto& entry) { return !entry || entry == close_control; });
}

std::size_t BackKeyStack::size() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(android_key_, [](const auto& entry) { return entry.get(); }));
}

void BackKeyStack::android_key_make_listener(engine::Phase phase) {
  // An empty handle matches only dead entries, so live ones stay and back() is live.
  remove({});
  android_key_flag = false;
  if (!android_key_.empty()) android_key_.back()->send_synthetic_touch(phase);
}

}  // namespace quorin::core
