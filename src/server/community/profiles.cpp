/*
 * A profile card is put together from the account and from tallies over the community's tables,
 * and can be looked up, searched for by the beginning of a name, or hidden by its player. Being
 * hidden is a row in hidden_profiles. That row only sets a flag in profile_of, which fills in the
 * whole card regardless, so a caller who shows it to others must choose name_only himself, as the
 * UserInfo request does.
 */
#include "server/community/profiles.h"

#include <algorithm>

#include "server/community/achievements.h"
#include "server/community/calendar.h"
#include "server/community/friends.h"
#include "server/community/records.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

constexpr int max_players_found = 30;

bool is_hidden(Database& db, int player) {
  return db.number("SELECT 1 FROM hidden_profiles WHERE player = ?", player);
}

// All that others learn of a hidden profile. The bot and support have no other.
Profile name_only(int user, std::string_view name) {
  Profile profile;
  profile.user_id = user;
  profile.login = for_wire(name);
  profile.show_profile_flag = 0;
  return profile;
}

}  // namespace

Profile profile_of(Database& db, const Player& player) {
  // Losses are not counted separately: 12 battles with 5 wins make 7 lost.
  const int wins = tally(db, player, Feat::wins);
  return {.user_id = player.id,
          .login = for_wire(tidy(player.name, max_name_length)),
          .level = player.level,
          .current_exp = player.current_exp,
          .max_exp = player.max_exp,
          .show_profile_flag = is_hidden(db, player.id) ? 0 : 1,
          .win = wins,
          .lost = tally(db, player, Feat::battles) - wins,
          .date_reg = date_text(player.registered),
          .rating = rating_of(db, player.id),
          .friends_count = tally(db, player, Feat::friends),
          .chat_mess_count = tally(db, player, Feat::chat_lines),
          .time_in_battle = db.number("SELECT sum(seconds) FROM battle_records WHERE player = ?", player.id)};
}

void serve(const Visit& visit, const request::UserInfo& request) {
  const int user = user_behind(request.id);
  if (!visit.exists(user)) return visit.answer(reply::ShowUserInfoResponse{});

  // A history row asks for the bot by the name it fought under, and the card hands that name on.
  const std::string asked = user == bot_user_id ? tidy(request.name.value_or(""), max_name_length) : "";
  const std::optional<Player> player = visit.players.find(user);
  // The bot and support have no account, so they take the same branch as a hidden player.
  const Profile profile = player && !is_hidden(visit.db, user)
                              ? profile_of(visit.db, *player)
                              : name_only(user, asked.empty() ? visit.name_of(user) : asked);
  // The last field is the user's own id if he is on the visitor's list of friends, otherwise 0.
  visit.answer(reply::ShowUserInfoResponse{true, profile, has_friend(visit.db, visit.me, user) ? user : 0});
}

// The names that begin with the text, in their order: the name spelt so is the first, and is never cut off.
void serve(const Visit& visit, const request::UserSearching& request) {
  const std::string wanted = fold_case(tidy(request.user_name, max_name_length));
  std::vector<NamedUser> found;
  // Empty text would match every name, so it finds nobody, and the answer is still a success with
  // a count of 0.
  if (!wanted.empty()) {
    for (const NamedPlayer& player : visit.players.named(wanted, max_players_found))
      found.push_back({player.id, for_wire(tidy(player.name, max_name_length))});
  }
  visit.answer(reply::UserSearchingResponse{true, static_cast<int>(found.size()), found});
}

void serve(const Visit& visit, const request::HideShowProfileRequest& request) {
  // An id of 1 hides the profile; any other value shows it.
  const bool hide = request.id == 1;
  int gold = visit.players.get(visit.me).gold;
  if (!hide) {
    // Showing a profile that is not hidden deletes nothing and succeeds all the same.
    visit.db.run("DELETE FROM hidden_profiles WHERE player = ?", visit.me);
  } else if (!is_hidden(visit.db, visit.me)) {
    // Only a profile that is not yet hidden is paid for, so asking twice costs once. A player with
    // 12 gold is left with 7; one with 4 is refused before anything changes.
    if (gold < gold_to_hide_profile) return visit.answer(reply::HideShowProfileResponse{false});
    visit.players.take_gold(visit.me, gold_to_hide_profile);
    // The local amount follows the purse, because the reply reports what is left.
    gold -= gold_to_hide_profile;
    visit.db.run("INSERT INTO hidden_profiles VALUES (?)", visit.me);
  }
  visit.answer(reply::HideShowProfileResponse{true, hide ? 0 : 1, gold});
}

}  // namespace quorin::server
