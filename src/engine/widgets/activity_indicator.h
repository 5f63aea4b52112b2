// The platform's "please wait": a turning ring of spokes over a screen that takes no touches meanwhile.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

class ActivityIndicator : public Group {
 public:
  explicit ActivityIndicator(Stage& stage);
};

}  // namespace quorin::engine
