/*
 * A friendship is one row from a player to his friend, and the requests here list, add and delete
 * such rows. Adding writes nothing for the other side, so two players who list each other have two
 * rows. Ids pass through user_behind before they are stored or compared, which keeps the bot under
 * a single id.
 */
#include "server/community/friends.h"

#include "server/community/achievements.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

constexpr int max_friends = 300;

NamedUser named(const Visit& visit, int user) {
  return {user, for_wire(visit.name_of(user))};
}

}  // namespace

bool has_friend(Database& db, int player, int user) {
  return db.number("SELECT 1 FROM friends WHERE player = ? AND friend = ?", player, user_behind(user));
}

void serve(const Visit& visit, const request::LoadFriends&) {
  std::vector<NamedUser> friends;
  for (Rows row = visit.db.query("SELECT friend FROM friends WHERE player = ? ORDER BY rowid", visit.me);
       row.next();)
    friends.push_back(named(visit, row.number(0)));
  visit.answer(reply::LoadFriendsResponse{true, friends});
}

void serve(const Visit& visit, const request::AddToFriends& request) {
  const int user = user_behind(request.friend_id);
  const bool full = visit.db.number("SELECT count(*) FROM friends WHERE player = ?", visit.me) >= max_friends;
  // The has_friend test keeps a friend from being entered twice. With 299 friends one more is
  // accepted, with 300 none.
  if (full || user == visit.me || !visit.exists(user) || has_friend(visit.db, visit.me, user))
    return visit.answer(reply::AddToFriendsResponse{});

  // The bot is named first because the reply below reads its name back.
  if (user == bot_user_id) visit.name_the_bot(request.name);
  visit.db.run("INSERT INTO friends VALUES (?, ?)", visit.me, user);
  visit.answer(reply::AddToFriendsResponse{true, named(visit, user)});
  award_achievements(visit);
}

void serve(const Visit& visit, const request::DeleteFromFriends& request) {
  const int user = user_behind(request.friend_id);
  const bool removed = visit.db.run("DELETE FROM friends WHERE player = ? AND friend = ?", visit.me, user);
  visit.answer(reply::DeleteFromFriendsResponse{removed, user});
}

}  // namespace quorin::server
