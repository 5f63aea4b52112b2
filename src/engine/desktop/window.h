// The desktop window and its SDL renderer. The game's screen is scaled to fit, and centred.
#pragma once

#include "engine/desktop/sdl.h"
#include "engine/host/geometry.h"

namespace quorin::engine::desktop {

struct WindowOptions {
  std::string title;
  Size size;
  bool fullscreen = false;
  bool offscreen = false;  // Needs no display, and shows nothing.
  std::string icon_file;
};

class Window {
 public:
  // Throws when there is no display.
  explicit Window(const WindowOptions& options);

  SDL_Window* sdl_window() const { return window_.get(); }
  SDL_Renderer* sdl_renderer() const { return renderer_.get(); }

  // In real pixels.
  Size output_size() const;
  // From the game's screen to real pixels, and to the window's own coordinates.
  Transform to_output() const;
  Transform to_window() const;

 private:
  Transform fitted_into(Size area) const;

  Size screen_;
  std::unique_ptr<Subsystem> video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
};

}  // namespace quorin::engine::desktop
