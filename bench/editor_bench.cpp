// The deck editor with a collection of 150 cards, at 1280x720.
#include <benchmark/benchmark.h>

#include "app/session.h"
#include "driver/phone.h"
#include "player/cards.h"
#include "screens/collection/editor.h"
#include "timing.h"

namespace quorin::test {
namespace {

using engine::Phase;

constexpr int collection_size = 150;

// Every kind of the shop, at every level in turn.
struct LargeCollection {
  LargeCollection() {
    phone.log_in();
    player::User& user = phone.user();
    const auto& kinds = user.shop.cards_array.cards;
    for (auto n = user.editor.cards_array.cards.size(); n < collection_size; ++n) {
      protocol::CardRecord card = kinds[n % kinds.size()];
      card.real_id = 1000 + static_cast<int>(n);
      card.level = 1 + static_cast<int>(n / kinds.size()) % player::max_card_level;
      player::added_new_card_to_editor_cards_array(user, card);
    }
    draw();
  }

  void draw() {
    phone.runtime().draw();
    finish(phone.host.renderer().window().sdl_renderer());
  }

  World world;
  Phone phone{world};
};

// From the hub to the editor's first frame, in a client that has not shown it before. The aim is under 100
// ms.
void editor_open(benchmark::State& state) {
  for (auto _ : state) {
    LargeCollection game;
    state.SetIterationTime(seconds_of([&] {
      game.phone.session().collection.show_editor();
      game.draw();
    }));
  }
}
BENCHMARK(editor_open)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// One frame while a finger drags the pages. The aim is under 33 ms.
void editor_swipe_frame(benchmark::State& state) {
  LargeCollection game;
  game.phone.session().collection.show_editor();
  game.draw();
  Point finger{1200, 400};
  game.phone.finger(Phase::began, finger);
  for (auto _ : state) {
    finger.x -= 10;
    state.SetIterationTime(seconds_of([&] {
      game.phone.finger(Phase::moved, finger);
      game.draw();
    }));
  }
}
BENCHMARK(editor_swipe_frame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(110);

}  // namespace
}  // namespace quorin::test
