/*
 * Moves the clock, the server and the phones on together, one frame at a time, so time passes only
 * when a test asks for it.
 */
#include "driver/world.h"

#include "driver/phone.h"
#include "server/realm.h"

namespace quorin::test {

World::World(std::uint32_t seed, std::int64_t hash_ms)
    : server({.data_dir = server_folder.root(),
              .in_memory = true,
              .hashing = server::Hashing::quick,
              .seed = seed,
              .hash_ms = hash_ms,
              .log = [this](std::string_view line) { server_log.emplace_back(line); }},
             clock.wall()) {}

void World::run(Millis time) {
  for (const Millis end = clock.steady() + time; clock.steady() < end;) frame();
}

void World::frame() {
  // The server goes before the phones, so what it sends in a frame can be read by them in the same
  // frame.
  clock.next_frame();
  server.advance(clock.wall());
  for (Phone* phone : phones_) phone->runtime().update();
}

bool World::run_until(const std::function<bool()>& done, Millis limit) {
  // `done` is asked before the limit is checked, so it still counts when it comes true on the last
  // frame.
  for (const Millis end = clock.steady() + limit; !done(); frame()) {
    if (clock.steady() >= end) return false;
  }
  return true;
}

void World::change_account(int id, const std::function<void(server::Account&)>& change) {
  server::Account account = server.realm().accounts.get(id);
  change(account);
  server.realm().accounts.save(account);
}

std::string World::mailed_code(int id) const {
  // The code is the six characters after the letter's last space. Without a letter, value()
  // throws.
  const std::string letter = server_folder.read("mail/" + std::to_string(id) + ".txt").value();
  return letter.substr(letter.rfind(' ') + 1, 6);
}

}  // namespace quorin::test
