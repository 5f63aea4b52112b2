// The size of a picture in pixels.
#pragma once

namespace quorin::art {

struct Size {
  int width = 0;
  int height = 0;
};

}  // namespace quorin::art
