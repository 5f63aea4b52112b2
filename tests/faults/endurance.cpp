#include "faults/endurance.h"

#include <fmt/core.h>

#include "app/client.h"
#include "engine/host/renderer.h"

namespace quorin::test {
namespace {

// Long enough for the banners of achievements to come and go.
constexpr Millis settling_time = 20'000;

void fight(Phone& phone) {
  phone.tap("main/play.png");
  phone.wait_for("auto_on.png");
  phone.tap("auto_on.png");
  phone.world.run(30'000);
  phone.runtime().draw();
}

Census census_at_rest(Phone& phone) {
  phone.world.run(settling_time);
  engine::Runtime& runtime = phone.runtime();
  runtime.stage.draw();
  const auto usage = runtime.host.renderer.usage();
  // The driver's own notes would look like a leak.
  phone.wire.sent.clear();
  phone.wire.received.clear();
  phone.host.audio.played.clear();
  return {runtime.stage.node_count(), runtime.scheduler.pending_count(), usage.pictures,
          phone.wire.open_sockets};
}

void surrender(Phone& phone) {
  phone.wait_for("flag.png");
  phone.press_back();
  phone.answer();
  phone.wait_for("continue_btn.png");
  phone.world.run(settling_time);
  phone.tap("continue_btn.png");
}

}  // namespace

void PrintTo(const Census& census, std::ostream* out) {
  *out << fmt::format("{} objects, {} timers, {} pictures, {} sockets", census.display_objects, census.timers,
                      census.pictures, census.sockets);
}

Census battle_round(Phone& phone) {
  fight(phone);
  surrender(phone);
  return census_at_rest(phone);
}

Census reset_round(Phone& phone) {
  fight(phone);
  phone.client().get_new_main_stage();
  const Census census = census_at_rest(phone);
  // The battle has gone on without the player; it may be over by now.
  phone.log_in();
  if (phone.user().in_battle()) surrender(phone);
  return census;
}

}  // namespace quorin::test
