// A crowded battle at 1280x720: 40 warriors, 12 turrets and 30 shots.
#include <benchmark/benchmark.h>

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

// Touches no pixel, and notes the pictures that a frame is made of.
struct Recorder : desktop::SdlRenderer {
  struct Call {
    desktop::SdlPicture* picture;
    Rect source;
    Quad place;
  };

  Recorder() : SdlRenderer({}) {}
  void clipped(const Rect&, const Drawing& drawing) override { drawing(); }
  void masked(engine::Stencil&, const Quad&, const Drawing& drawing) override { drawing(); }
  void draw_text(std::string_view, engine::Font, const Quad&, Color) override {}
  void draw_triangles(std::span<const Point>, Color) override {}
  void draw_picture(engine::Picture& picture, const Rect& source, const Quad& place, Color) override {
    calls.push_back({static_cast<desktop::SdlPicture*>(&picture), source, place});
  }

  std::vector<Call> calls;
};

void draw_bare(SDL_Renderer* sdl, const std::vector<Recorder::Call>& calls) {
  constexpr int triangles[] = {0, 1, 2, 0, 2, 3};
  const auto to_sdl = [](Point point) {
    return SDL_FPoint{static_cast<float>(point.x), static_cast<float>(point.y)};
  };
  SDL_RenderClear(sdl);
  for (const auto& [picture, source, place] : calls) {
    const Quad uv =
        engine::Transform{.a = 1 / picture->size().width, .d = 1 / picture->size().height}(source);
    std::array<SDL_Vertex, 4> corners{};
    for (std::size_t i = 0; i < corners.size(); ++i)
      corners[i] = {to_sdl(place[i]), {255, 255, 255, 255}, to_sdl(uv[i])};
    SDL_Texture* texture = picture->texture(sdl, (place[1] - place[0]).length() / source.width)->sdl();
    SDL_RenderGeometry(sdl, texture, corners.data(), 4, triangles, 6);
  }
  SDL_RenderPresent(sdl);
}

// Timers, transitions and the walk through the scene. The aim is under 0.5 ms.
void battle_frame_without_pixels(benchmark::State& state) {
  Crowd crowd;
  Recorder recorder;
  for (auto _ : state) {
    recorder.calls.clear();
    crowd.advance();
    crowd.walk_scene(recorder);
  }
  state.counters["pictures"] = static_cast<double>(recorder.calls.size());
}
BENCHMARK(battle_frame_without_pixels)->Unit(benchmark::kMillisecond)->Iterations(3000);

// Each whole frame is followed by a bare SDL loop over the same pictures. The aim is a ratio under 1.25.
void battle_frame(benchmark::State& state) {
  Crowd crowd;
  Recorder recorder;
  SDL_Renderer* sdl = crowd.phone.host.renderer().window().sdl_renderer();
  crowd.phone.runtime().draw();
  double whole = 0;
  double bare = 0;
  for (auto _ : state) {
    const double frame = seconds_of([&] {
      crowd.advance();
      crowd.phone.runtime().draw();
      finish(sdl);
    });
    state.SetIterationTime(frame);
    whole += frame;

    recorder.calls.clear();
    crowd.walk_scene(recorder);
    bare += seconds_of([&] {
      draw_bare(sdl, recorder.calls);
      finish(sdl);
    });
  }
  state.counters["ratio_to_bare"] = whole / bare;
}
BENCHMARK(battle_frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(200);

// From the opponent's message to the first frame, with every picture read from its file. The aim is under 200
// ms.
void battlefield_build(benchmark::State& state) {
  World world;
  Phone phone(world);
  phone.log_in();
  phone.wire.scripted = true;
  SDL_Renderer* sdl = phone.host.renderer().window().sdl_renderer();
  for (auto _ : state) {
    ask_for_battle(phone);
    phone.runtime().draw();
    state.SetIterationTime(seconds_of([&] {
      phone.session().battles.set_oponent(opening());
      phone.runtime().draw();
      finish(sdl);
    }));
    phone.feed(victory());
    phone.tap("continue_btn.png");
  }
}
BENCHMARK(battlefield_build)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
}  // namespace quorin::test
