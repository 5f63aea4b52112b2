// How the tours switch a control off and on again.
#pragma once

#include "engine/scene/node.h"

namespace quorin::ui {

inline void remove_listeners(const engine::Listener& listener) {
  listener.set_enabled(false);
}

// From the next frame, so that the touch which ends a step of a tour never reaches the control. The timer
// ends with `object`.
inline void add_listeners(const engine::Node& object, const engine::Listener& listener) {
  object.after(1, [listener] { listener.set_enabled(true); });
}

// Off at once, on from the next frame.
inline void set_listening(const engine::Node& object, const engine::Listener& listener, bool on) {
  if (on) add_listeners(object, listener);
  else remove_listeners(listener);
}

}  // namespace quorin::ui
