// A crowded battle at 1280x720: 40 warriors, 12 turrets and 30 shots.
#include <benchmark/benchmark.h>

#include <fmt/core.h>

#include <SDL_image.h>
#include <cstdlib>
#include <cstring>

#include "app/session.h"
#include "engine/desktop/sdl_renderer.h"
#include "screens/battle/scripted_duel.h"
#include "timing.h"

namespace quorin::test {
namespace {

namespace desktop = engine::desktop;
using engine::Quad;

constexpr int warriors = 40;
constexpr int turrets = 12;
constexpr int shots = 30;

// Two armies that stand and fight in the left screen, and never die of it.
struct Crowd {
  Crowd() {
    phone.log_in();
    phone.wire.scripted = true;
    ask_for_battle(phone);
    phone.feed(opening());
    battle::Battle& duel = battle_of(phone);
    for (int n = 0; n < warriors / 2; ++n) {
      const int road = 1 + n % 2;
      const int place = 20 + 30 * n;
      for (const auto& [id, enemy] : {std::pair(1000 + n, 2000 + n), std::pair(2000 + n, 1000 + n)}) {
        duel.do_touch_create_warrior(
            {unit(n % 4 < 2 ? archer : swordsman, id, road, id < 2000 ? place : place + 60)});
        duel.set_target({id, enemy});
      }
    }
    for (int n = 0; n < turrets; ++n)
      duel.do_touch_create_turret({{true, 2, unit(watchtower, 200 + n, 1 + n % duel.field->spot_count())}});
    world.run(2000);
  }

  // One frame of the game's timers, with as many shots thrown in as keep the sky full.
  void advance() {
    const battle::Battle& duel = battle_of(phone);
    const auto flying = std::ranges::count_if(duel.field->scroll->children(), [](const auto& child) {
      return dynamic_cast<const battle::Shot*>(child.get()) != nullptr;
    });
    for (auto n = flying; n < shots; ++n)
      duel.troops().men.at(1000)->shoot({{0, 200.0 + 10 * n}, {300.0 + 30 * n, 500}, 0.05});
    world.frame();
  }

  void walk_scene(engine::Renderer& renderer) const {
    const Stage& stage = phone.runtime().stage;
    stage.root().draw({renderer, {}, Color::white, stage.area()});
  }

  World world;
  Phone phone{world};
};

// Touches no pixel, and counts the pictures that a frame is made of.
struct Blind : desktop::SdlRenderer {
  Blind() : SdlRenderer({}) {}
  void clipped(const Rect&, const Drawing& drawing) override { drawing(); }
  void masked(engine::Stencil&, const Quad&, const Drawing& drawing) override { drawing(); }
  void draw_text(std::string_view, engine::Font, const Quad&, Color) override {}
  void draw_triangles(std::span<const Point>, Color) override {}
  void draw_picture(engine::Picture&, const Rect&, const Quad&, Color) override { ++pictures; }

  int pictures = 0;
};

// What a frame hands to SDL, drawn by the fewest calls that SDL can take it in: the textures are there
// already, and each run of triangles with the same target, clip, texture and blend is one call.
class BareLoop {
 public:
  explicit BareLoop(desktop::SdlRenderer& renderer) : renderer_(renderer) {}

  // Notes the frame that the scene is now.
  desktop::Surface record(const Crowd& crowd) {
    runs_.clear();
    renderer_.watch([this](const desktop::SdlRenderer::Triangles& drawn) { note(drawn); });
    desktop::Surface pixels = renderer_.read_frame([&] { crowd.walk_scene(renderer_); });
    renderer_.watch({});
    return pixels;
  }

  void draw(SDL_Renderer* sdl) const {
    SDL_SetRenderTarget(sdl, nullptr);
    SDL_SetRenderDrawColor(sdl, 0, 0, 0, 255);
    SDL_RenderClear(sdl);
    const Run* last = nullptr;
    for (const Run& run : runs_) {
      const bool elsewhere = !last || run.target != last->target;
      if (elsewhere) {
        SDL_SetRenderTarget(sdl, run.target);
        // SDL would keep the clip of the same numbers on the other target, whose rows run the other way.
        SDL_RenderSetClipRect(sdl, nullptr);
      }
      if (elsewhere || !SDL_RectEquals(&run.clip, &last->clip)) SDL_RenderSetClipRect(sdl, &run.clip);
      if (run.texture) SDL_SetTextureBlendMode(run.texture, run.blend);
      else SDL_SetRenderDrawBlendMode(sdl, run.blend);
      SDL_RenderGeometry(sdl, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                         run.indices.data(), static_cast<int>(run.indices.size()));
      last = &run;
    }
  }

  // The pixels that this draws.
  desktop::Surface read(SDL_Renderer* sdl) const {
    draw(sdl);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(sdl, &width, &height);
    desktop::Surface pixels(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888));
    SDL_RenderReadPixels(sdl, nullptr, pixels->format->format, pixels->pixels, pixels->pitch);
    return pixels;
  }

  std::size_t calls() const { return runs_.size(); }

 private:
  struct Run {
    SDL_Texture* target;
    SDL_Rect clip;
    SDL_Texture* texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };

  void note(const desktop::SdlRenderer::Triangles& drawn) {
    const bool joins = !runs_.empty() && runs_.back().target == drawn.target &&
                       SDL_RectEquals(&runs_.back().clip, &drawn.clip) &&
                       runs_.back().texture == drawn.texture && runs_.back().blend == drawn.blend;
    if (!joins) runs_.push_back({drawn.target, drawn.clip, drawn.texture, drawn.blend, {}, {}});
    Run& run = runs_.back();
    const int first = static_cast<int>(run.vertices.size());
    run.vertices.insert(run.vertices.end(), drawn.vertices.begin(), drawn.vertices.end());
    for (const int index : drawn.indices) run.indices.push_back(first + index);
  }

  desktop::SdlRenderer& renderer_;
  std::vector<Run> runs_;
};

bool same_pixels(const SDL_Surface& one, const SDL_Surface& other) {
  if (one.w != other.w || one.h != other.h) return false;
  for (int y = 0; y < one.h; ++y) {
    const auto row = [y](const SDL_Surface& surface) {
      return static_cast<const char*>(surface.pixels) + y * surface.pitch;
    };
    if (std::memcmp(row(one), row(other), static_cast<std::size_t>(one.w) * 4) != 0) return false;
  }
  return true;
}

// Timers, transitions and the walk through the scene. The aim is under 0.5 ms.
void battle_frame_without_pixels(benchmark::State& state) {
  Crowd crowd;
  Blind blind;
  for (auto _ : state) {
    blind.pictures = 0;
    crowd.advance();
    crowd.walk_scene(blind);
  }
  state.counters["pictures"] = blind.pictures;
}
BENCHMARK(battle_frame_without_pixels)->Unit(benchmark::kMillisecond)->Iterations(3000);

// Each whole frame is followed by the bare loop, which draws the same pixels. The aim is a ratio under 1.15,
// whatever number of threads the software renderer has (LP_NUM_THREADS).
void battle_frame(benchmark::State& state) {
  Crowd crowd;
  desktop::SdlRenderer& renderer = crowd.phone.host.renderer();
  SDL_Renderer* sdl = renderer.window().sdl_renderer();
  BareLoop loop(renderer);
  const auto check = [&] {
    const desktop::Surface frame = loop.record(crowd);
    if (!same_pixels(*frame, *loop.read(sdl))) state.SkipWithError("the bare loop draws another frame");
  };
  crowd.phone.runtime().draw();
  check();
  double whole = 0;
  double bare = 0;
  for (auto _ : state) {
    bool drawn = false;
    const double frame = seconds_of([&] {
      crowd.advance();
      drawn = crowd.phone.runtime().draw();
      finish(sdl);
    });
    if (!drawn) state.SkipWithError("a frame was not drawn");
    state.SetIterationTime(frame);
    whole += frame;

    loop.record(crowd);
    bare += seconds_of([&] {
      loop.draw(sdl);
      SDL_RenderPresent(sdl);
      finish(sdl);
    });
  }
  check();
  const double frames = static_cast<double>(state.iterations());
  state.counters["ratio_to_bare"] = whole / bare;
  state.counters["bare_ms"] = bare / frames * 1000;
  state.counters["bare_calls"] = static_cast<double>(loop.calls());
  state.counters["draws"] = renderer.draw_count();
  const char* threads = std::getenv("LP_NUM_THREADS");
  state.SetLabel(threads ? fmt::format("{} threads", threads) : "threads as the renderer chooses");
}
BENCHMARK(battle_frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// From the opponent's message to the first frame, with every picture read from its file. The aim is under 200
// ms, with the hand of the tests and with the 110 cards that the server deals from a starting deck.
void battlefield_build(benchmark::State& state) {
  std::vector<Kind> deck{swordsman, watchtower, archer, goblin, hunter, snapper};
  constexpr Kind warriors[] = {swordsman, archer, goblin, hunter};
  while (std::ssize(deck) < state.range(0)) deck.push_back(warriors[deck.size() % std::size(warriors)]);
  World world;
  Phone phone(world);
  phone.log_in();
  phone.wire.scripted = true;
  SDL_Renderer* sdl = phone.host.renderer().window().sdl_renderer();
  for (auto _ : state) {
    ask_for_battle(phone);
    phone.runtime().draw();
    state.SetIterationTime(seconds_of([&] {
      phone.session().battles.set_oponent(opening(1, deck));
      phone.runtime().draw();
      finish(sdl);
    }));
    phone.feed(victory());
    phone.tap("continue_btn.png");
  }
}
BENCHMARK(battlefield_build)
    ->Arg(6)
    ->Arg(110)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10);

}  // namespace
}  // namespace quorin::test
