/*
 * Builds the realm from its options, in the order in which the struct declares its members.
 */
#include "server/realm.h"

namespace quorin::server {

// `given` is moved from first, so everything after it reads the member `options`.
Realm::Realm(Options given, std::int64_t now_ms)
    : options(std::move(given)),
      now_ms(now_ms),
      dice(options.seed),
      db(options.in_memory ? ":memory:" : options.data_dir + "/quorin.sqlite"),
      accounts(db, options.hashing),
      mail(mail_folder(options.data_dir + "/mail")),
      workers(make_workers(options.hashing_threads, options.clock_workers, options.hash_ms)),
      arena(roster, dice.fork(), now_ms) {}

}  // namespace quorin::server
