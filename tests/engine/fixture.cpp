#include "engine/fixture.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/desktop/sdl.h"

namespace quorin::engine {
namespace {

void paint(const std::string& file, int width, int height, const std::function<Color(Point)>& color_at) {
  const desktop::Surface surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  auto* pixel = static_cast<Color*>(surface->pixels);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) *pixel++ = color_at({x + 0.5, y + 0.5});
  }
  IMG_SavePNG(surface.get(), file.c_str());
}

}  // namespace

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({}, {}, {}, {})", color.r, color.g, color.b, color.a);
}

void PrintTo(const Rect& rect, std::ostream* out) {
  *out << fmt::format("{} by {} at ({}, {})", rect.width, rect.height, rect.x, rect.y);
}

EngineTest::EngineTest() {
  paint(pictures.locate("flag.png"), 40, 20, [](Point p) { return p.x < 20 ? Color::red : blue; });
  paint(pictures.locate("disc.png"), 40, 40, [](Point p) {
    return (p - Point{20, 20}).length() < 20 ? Color::white : Color::black;
  });
  runtime.on_failure = [this](std::string_view) { failures.push_back(current_error()); };
}

void EngineTest::run(Millis time) {
  for (const Millis end = clock.steady() + time; clock.steady() < end;) {
    clock.next_frame();
    runtime.update();
  }
}

void EngineTest::tap(double x, double y) {
  finger(Phase::began, x, y);
  finger(Phase::ended, x, y);
}

void EngineTest::drag(Point from, Point to, int steps) {
  finger(Phase::began, from.x, from.y);
  for (int step = 1; step <= steps; ++step) {
    runtime.handle(FingerEvent{Phase::moved, from + (to - from) * (static_cast<double>(step) / steps)});
    run(1);
  }
  finger(Phase::ended, to.x, to.y);
}

}  // namespace quorin::engine
