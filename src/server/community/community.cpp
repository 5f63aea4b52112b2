/*
 * Incoming requests are matched by name against a table of routes, converted to their own type and
 * passed to the serve overload for it. Requests and finished battles run inside transact, which
 * hands the work a Visit with the player, the database and an outbox. The outbox is emptied only
 * after the commit. The calls that merely read go straight to the database.
 */
#include "server/community/community.h"

#include "server/community/achievements.h"
#include "server/community/chat.h"
#include "server/community/friends.h"
#include "server/community/private_messages.h"
#include "server/community/profiles.h"
#include "server/community/records.h"
#include "server/community/schema.h"

namespace quorin::server {
namespace {

using namespace protocol::request;

struct Route {
  protocol::RequestName name;
  void (*serve)(const Visit&, const protocol::Message&);
};

// The type given to as picks the serve overload. The lambda captures nothing, so it converts to
// the plain function pointer in Route. A new request needs an overload declared in an included
// header and an entry in routes.
template <class Request>
constexpr Route route{Request::request, [](const Visit& visit, const protocol::Message& message) {
                        serve(visit, message.as<Request>());
                      }};

constexpr Route routes[] = {
    route<SendMessage>,          route<LoadFirst5Messages>,
    route<LoadPrivateMessages>,  route<LoadPrivateMessagesToUser>,
    route<SendPrivateMessage>,   route<MakeMessageReaded>,
    route<AddBotAsInterlacutor>, route<CheckSupportMessage>,
    route<LoadFriends>,          route<AddToFriends>,
    route<DeleteFromFriends>,    route<UserInfo>,
    route<UserSearching>,        route<HideShowProfileRequest>,
    route<HistoryRequest>,       route<RatingRequest>,
    route<SetNewClan>,           route<AddUser2Clan>,
    route<DeleteUserOrClan>,     route<GetClanList>,
    route<GetClanUserList>,
};

}  // namespace

Community::Community(Database& db, Players& players) : db_(db), players_(players) {
  db_.script(community_schema);
}

bool Community::handle(int player, const protocol::Message& request) {
  for (const Route& each : routes) {
    // Area and name must both match. An unmatched request returns false without opening a
    // transaction.
    if (each.name.area != request.area() || each.name.name != request.name()) continue;
    transact(player, [&](const Visit& visit) { each.serve(visit, request); });
    return true;
  }
  return false;
}

void Community::record_battle(const FinishedBattle& battle) {
  // Both fighters are entered in one transaction, so neither record can be kept without the other.
  transact(battle.winner.user_id, [&](const Visit& visit) {
    for (const int fighter : {battle.winner.user_id, battle.loser.user_id}) {
      // A bot or campaign enemy has no account and gets no record of its own.
      if (!players_.find(fighter)) continue;
      enter_battle(visit.as(fighter), battle);
      // This follows the entry so that the battle just fought can count.
      award_achievements(visit.as(fighter));
    }
  });
}

Standing Community::standing(int player) {
  const protocol::Profile profile = profile_of(db_, players_.get(player));
  return {profile,
          profile.show_profile_flag == 1,
          {chat_room},
          achievements_of(db_, player),
          membership_of(db_, player)};
}

int Community::rating(int player) {
  return rating_of(db_, player);
}

bool Community::is_friend(int player, int opponent) {
  return has_friend(db_, player, opponent);
}

void Community::transact(int player, const std::function<void(const Visit&)>& work) {
  Outbox outbox;
  Transaction transaction(db_);
  // If the work throws, neither the commit nor the sending below is reached.
  work(Visit{player, db_, players_, outbox});
  transaction.commit();
  for (const auto& send : outbox) send();
}

}  // namespace quorin::server
