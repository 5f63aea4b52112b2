// How the editor refuses a tap: something turns red for a moment.
#pragma once

#include "core/vocabulary.h"
#include "engine/scene/node.h"

namespace quorin::collection {

class RedFlash {
 public:
  // A flash that is under way starts afresh.
  void start(const Handle<Node>& object) {
    object->set_color(Color::red);
    red_timer_.replace(object->after(time, [object] { object->set_color(Color::white); }));
  }

 private:
  static constexpr Millis time = 100;

  Task red_timer_;
};

}  // namespace quorin::collection
