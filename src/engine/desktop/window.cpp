/*
 * Starts SDL video, opens the window with its renderer, and computes how the fixed game screen
 * maps onto it. Video has to start before the window is made, and the hints go in before that.
 * Both public transforms come from one fitting calculation and differ only in the area they
 * measure: drawable pixels or window coordinates, which can differ on high-density displays.
 */
#include "engine/desktop/window.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace quorin::engine::desktop {
namespace {

std::unique_ptr<Subsystem> start_video(bool offscreen) {
  // Override priority beats a driver named in the environment.
  if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

  auto video = std::make_unique<Subsystem>(SDL_INIT_VIDEO);
  // Without a display SDL falls back on a driver that shows nothing; that will do only if it was asked for.
  const std::string_view driver = *video ? SDL_GetCurrentVideoDriver() : "";
  const bool blind = driver == "offscreen" || driver == "dummy" || driver == "evdev";
  // The hint also reflects the SDL_VIDEODRIVER environment variable, so a blind driver passes when
  // that or the offscreen option asked for one.
  if (!*video || (blind && !SDL_GetHint(SDL_HINT_VIDEODRIVER)))
    throw std::runtime_error("there is no display");
  return video;
}

}  // namespace

Window::Window(const WindowOptions& options) : screen_(options.size), video_(start_video(options.offscreen)) {
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_.reset(
      or_throw(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                static_cast<int>(screen_.width), static_cast<int>(screen_.height), flags),
               "open a window"));
  renderer_.reset(
      or_throw(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE),
               "start drawing"));
  // An icon that cannot be loaded is skipped, and the window opens without it.
  if (const Surface icon(IMG_Load(options.icon_file.c_str())); icon)
    SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_StopTextInput();
}

Size Window::output_size() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {static_cast<double>(width), static_cast<double>(height)};
}

Transform Window::to_output() const {
  return fitted_into(output_size());
}

Transform Window::to_window() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return fitted_into({static_cast<double>(width), static_cast<double>(height)});
}

Transform Window::fitted_into(Size area) const {
  // The smaller ratio keeps the whole screen visible and the margins centre it: 800 by 600 in 1920
  // by 1080 gives scale 1.8 and offsets 240 and 0.
  const double scale = std::min(area.width / screen_.width, area.height / screen_.height);
  return {scale,
          0,
          0,
          scale,
          std::round((area.width - scale * screen_.width) / 2),
          std::round((area.height - scale * screen_.height) / 2)};
}

}  // namespace quorin::engine::desktop
