/*
 * Drives a whole client or server with messages spoilt according to the fuzzer's bytes. Both
 * targets build a new World, loop until the choices are exhausted, and then check that something
 * still works: the client's way back to its title, or the server's service to a connection that
 * did nothing wrong. Failures surface as exceptions.
 */
#include "faults/fuzz_targets.h"

#include "app/client.h"
#include "driver/phone.h"
#include "faults/mutation.h"
#include "faults/samples.h"
#include "protocol/frame.h"
#include "protocol/login.h"

namespace quorin::test {
namespace {

// The order matters, because fuzz_client() casts a number below fuzzed_screens to this type. A new
// screen needs that constant raised too.
enum class Screen { start, hub, editor, shop, battle, tutorial };

void go_to(Screen screen, Phone& phone) {
  if (screen == Screen::start) {
    phone.wire.scripted = true;
    phone.wait_for_start_screen();
    return phone.tap("play.png");
  }
  // The account is prepared during login, so the same tap on Play leads either to a battle or to
  // the tutorial.
  phone.log_in([screen](server::Account& account) { account.tutorial_due = screen == Screen::tutorial; });
  if (screen == Screen::editor) phone.tap("main/editor.png");
  if (screen == Screen::shop) phone.tap("main/shop.png");
  if (screen == Screen::battle || screen == Screen::tutorial) phone.tap("main/play.png");
  // Long enough for the bot's first warriors to be on the road.
  phone.world.run(screen == Screen::battle ? 20'000 : 1000);
}

// Without a line a spoilt reply reaches nobody; the popup that stops the poll is not what is being fuzzed.
void keep_listening(Phone& phone) {
  core::ServerLink& link = phone.services().link;
  if (phone.wire.open_sockets == 0) link.connection();
  link.start_poll();
}

std::string guest_login() {
  return protocol::frame(protocol::Message::of(protocol::NewAccount{{.ver = "1.2.5"}}).text());
}

}  // namespace

void fuzz_client(Choices choices) {
  World world;
  Phone phone(world);
  go_to(static_cast<Screen>(choices.below(fuzzed_screens)), phone);

  // What the server really sent names cards, units and pictures that exist.
  std::vector<std::string> heard = phone.wire.received;
  // Dropped so that these repeated replies do not crowd out the ones that carry content.
  std::erase_if(heard,
                [](const std::string& reply) { return reply.find("check_connection") != std::string::npos; });

  // Ends for any input, since next_bytes() uses up at least one byte in each round.
  while (!choices.exhausted()) {
    keep_listening(phone);
    phone.wire.inject(next_bytes(!heard.empty() && choices.one_in(3) ? heard : sample_replies(), choices));
    world.run(140);
    if (choices.one_in(4))
      phone.tap({static_cast<double>(choices.below(256) * 5), static_cast<double>(choices.below(240) * 3)});
  }
  world.run(3000);

  phone.wire.cut();
  world.run(300);
  phone.client().get_new_main_stage();
  world.frame();
  phone.find("menu/title.png");
  phone.take_errors();
}

void fuzz_server(Choices choices) {
  World world;
  server::Server& server = world.server;
  const auto join = [&] {
    const server::ConnectionId id = server.connect();
    server.receive(id, guest_login());
    return id;
  };
  const server::ConnectionId bystander = join();
  server::ConnectionId players[] = {join(), join()};

  while (!choices.exhausted()) {
    // A reference, so that a player who was dropped for a bad message gets the new id stored in
    // the array and later rounds use it.
    server::ConnectionId& player = players[choices.below(2)];
    if (!server.is_open(player)) player = join();
    server.receive(player, next_bytes(sample_requests(), choices));
    server.take_output(player);
    // Jumps by up to 2550 ms, so the input also decides which time limits run out between
    // requests.
    world.clock.skip(static_cast<Millis>(choices.below(256)) * 10);
    world.frame();
  }

  // Empties the bystander's output first. The check_connection sought below must then have been
  // sent during the 3100 ms that follow.
  server.take_output(bystander);
  world.run(3100);
  if (server.take_output(bystander).find("check_connection") == std::string::npos)
    throw std::runtime_error("a bystander was dropped");
  // The server logs a failed battle instead of passing the exception on, so the log has to be
  // searched for one.
  for (const std::string& line : world.server_log) {
    if (line.starts_with("A battle failed")) throw std::runtime_error(line);
  }
}

}  // namespace quorin::test
