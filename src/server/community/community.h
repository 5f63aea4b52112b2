// The server's community: chat, messages, friends, profiles, records, achievements and clans.
// This is its only door; each call is one transaction, and its messages leave once that is committed.
#pragma once

#include "protocol/users.h"
#include "server/community/clans.h"
#include "server/community/finished_battle.h"

namespace quorin::server {

// The community's share of the login reply.
struct Standing {
  protocol::Profile profile;
  bool rating_on = true;
  std::vector<int> rooms;
  std::vector<protocol::AchiveRecord> achive;
  std::optional<Membership> membership;
};

class Community {
 public:
  // Creates its tables where they are missing.
  Community(Database& db, Players& players);

  // Serves a request of the player logged in on its connection; false when it is not the community's.
  // Throws protocol::Error for a malformed one, having changed and sent nothing.
  bool handle(int player, const protocol::Message& request);

  // Updates statistics, history and ratings, and grants achievements. Call it once the battle's experience
  // and silver are saved, and before the result reads the rating and the money.
  void record_battle(const FinishedBattle& battle);

  Standing standing(int player);
  int rating(int player);
  // `opponent` may be the bot's id in either form.
  bool is_friend(int player, int opponent);

 private:
  void transact(int player, const std::function<void(const Visit&)>& work);

  Database& db_;
  Players& players_;
};

}  // namespace quorin::server
