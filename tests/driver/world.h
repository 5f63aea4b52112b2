// One virtual clock, the stand-in server, and the phones that talk to it: a whole game in one process.
#pragma once

#include "core/vocabulary.h"
#include "host/headless_host.h"
#include "server/accounts/accounts.h"
#include "server/server.h"

namespace quorin::test {

class Phone;

class World {
 public:
  // Each password takes `hash_ms` of the clock to hash or check, on the server's two workers.
  explicit World(std::uint32_t seed = 1, std::int64_t hash_ms = 0);

  // Frame by frame, for the server and every phone.
  void run(Millis time);
  void frame();
  // Whether `done` came true within `limit`.
  bool run_until(const std::function<bool()>& done, Millis limit = 15'000);

  // Edits an account behind the client's back; it shows at the next login.
  void change_account(int id, const std::function<void(server::Account&)>& change);
  // The code in the last letter to an account.
  std::string mailed_code(int id) const;

  VirtualClock clock;
  TemporaryFolder server_folder;
  std::vector<std::string> server_log;
  server::Server server;
  // While false, connects fail and open connections carry nothing.
  bool reachable = true;

 private:
  friend class Phone;
  std::vector<Phone*> phones_;
};

}  // namespace quorin::test
