// Timing work that ends on the screen.
#pragma once

#include <chrono>

#include "engine/desktop/sdl_renderer.h"

namespace quorin::test {

double seconds_of(const auto& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Reading a pixel back waits until the frame has really been drawn.
inline void finish(SDL_Renderer* sdl) {
  const SDL_Rect corner{0, 0, 1, 1};
  std::uint32_t pixel = 0;
  SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
}

}  // namespace quorin::test
