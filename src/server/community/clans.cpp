/*
 * Clans live in two tables: clans holds the name, logo and leader, and clan_members links a player
 * to a clan, the leader included. Founding and adding test their conditions before the first write
 * and answer a refusal with an empty reply. Whether someone leads is read from clans, while
 * whether he belongs anywhere is read from clan_members, so founding fills both and disbanding
 * empties both. A player who is added or dismissed by another is told of it himself, besides the
 * answer to the one who asked.
 */
#include "server/community/clans.h"

#include "protocol/error.h"
#include "protocol/escape.h"
#include "server/community/achievements.h"
#include "server/community/text.h"

namespace quorin::server {

using namespace protocol;

namespace {

using MembershipPush = reply::AddUser2Clan2UserResponse;

constexpr std::size_t max_members = 100;
constexpr int max_clans_listed = 300;
constexpr int max_spellings = 20;  // Of one name, in its cases, that adding a member by name looks through.

// In the order of joining, so the leader is first.
std::vector<int> members_of(Database& db, int clan) {
  // The rows are gathered in full before returning, so a caller may delete members while walking
  // the list. An unknown clan gives an empty one.
  std::vector<int> members;
  for (Rows row = db.query("SELECT player FROM clan_members WHERE clan = ? ORDER BY rowid", clan);
       row.next();)
    members.push_back(row.number(0));
  return members;
}

// No row means no: a clan that does not exist is led by nobody, and the 0 used for a missing
// clan_id fails here in the same way.
bool leads(const Visit& visit, int clan) {
  return visit.db.number("SELECT 1 FROM clans WHERE id = ? AND leader = ?", clan, visit.me);
}

// A name spelt exactly wins over one that differs in case.
std::optional<int> player_named(const Visit& visit, const std::string& name) {
  const std::string folded = fold_case(name);
  std::optional<int> similar;
  // Every name begins with the empty text, so without this return the lookup would bring back
  // unrelated players.
  if (name.empty()) return similar;
  // Those that differ only in case come first among the names that begin so; there are few of them.
  for (const NamedPlayer& player : visit.players.named(folded, max_spellings)) {
    // The wanted name has been tidied by the caller, so the stored one is tidied to the same
    // length before the two are compared. With "anna" and then "Anna" stored, a search for "Anna"
    // remembers the first as similar and returns the second.
    const std::string shown = tidy(player.name, max_name_length);
    if (shown == name) return player.id;
    if (!similar && fold_case(shown) == folded) similar = player.id;
  }
  return similar;
}

void dismiss(const Visit& visit, int member) {
  // The player alone is enough of a key, because nobody is in two clans.
  visit.db.run("DELETE FROM clan_members WHERE player = ?", member);
  visit.tell(member, reply::DeleteUserFromClan2UserResponse{});
  visit.tell(member, MembershipPush{MembershipPush::deleted, {}});
}

bool disband(const Visit& visit, int clan) {
  if (!leads(visit, clan)) return false;
  // The others go one by one so that each is notified. The leader learns of it from the answer to
  // his request, and his own row goes with the clan-wide delete below.
  for (const int member : members_of(visit.db, clan))
    if (member != visit.me) dismiss(visit, member);
  visit.db.run("DELETE FROM clan_members WHERE clan = ?", clan);
  visit.db.run("DELETE FROM clans WHERE id = ?", clan);
  return true;
}

// A member may leave or be removed by his leader. The leader himself can only disband.
bool remove_member(const Visit& visit, int member) {
  const std::optional<Membership> place = membership_of(visit.db, member);
  // The leader is refused before anything else, even when he names himself. With 7 leading the
  // clan of 9, both 7 and 9 may remove 9, but a leader of another clan may not.
  if (!place || place->leads || (member != visit.me && !leads(visit, place->clan.clan_id))) return false;
  dismiss(visit, member);
  return true;
}

}  // namespace

std::optional<Membership> membership_of(Database& db, int player) {
  Rows row = db.query(
      "SELECT id, name, logo, leader FROM clans JOIN clan_members ON clan = id WHERE player = ?", player);
  if (!row.next()) return std::nullopt;
  return Membership{{row.number(0), for_wire(row.text(1)), row.number(2)}, row.number(3) == player};
}

void serve(const Visit& visit, const request::SetNewClan& request) {
  const std::string name = tidy(unescape(request.name), max_name_length);
  const std::string folded = fold_case(name);
  const bool reads_as_no_clan = name.empty() || name == "null";
  // Uniqueness is judged on the folded name: once "Wolves" exists, "wolves" is refused too.
  const bool taken = visit.db.number("SELECT 1 FROM clans WHERE folded_name = ?", folded);
  if (reads_as_no_clan || taken || request.logo < 1 || request.logo > clan_logo_count ||
      membership_of(visit.db, visit.me))
    return visit.answer(reply::CreateClanResponse{});

  visit.db.run("INSERT INTO clans (name, folded_name, logo, leader) VALUES (?, ?, ?, ?)", name, folded,
               request.logo, visit.me);
  // Read this before the next insert, which creates a row of its own.
  const int clan = visit.db.last_id();
  // The founder's row is the clan's first, and members_of depends on that to list him first.
  visit.db.run("INSERT INTO clan_members VALUES (?, ?)", visit.me, clan);
  visit.answer(reply::CreateClanResponse{true, {clan, for_wire(name), request.logo}});
  award_achievements(visit);
}

void serve(const Visit& visit, const request::AddUser2Clan& request) {
  const int clan = request.clan_id.value_or(0);
  const std::optional<int> recruit = player_named(visit, tidy(unescape(request.name), max_name_length));
  // The limit counts the leader: a clan of 99 takes one more, a clan of 100 none. The recruit must
  // be free of any clan, but is not asked.
  if (!leads(visit, clan) || !recruit || membership_of(visit.db, *recruit) ||
      members_of(visit.db, clan).size() >= max_members)
    return visit.answer(reply::AddUser2ClanResponse{});

  visit.db.run("INSERT INTO clan_members VALUES (?, ?)", *recruit, clan);
  visit.answer(reply::AddUser2ClanResponse{true, for_wire(visit.name_of(*recruit))});
  if (const auto joined = membership_of(visit.db, *recruit))
    visit.tell(*recruit, MembershipPush{MembershipPush::added, joined->clan});
  // The achievements are those of the recruit, whose membership has changed, so the visit is
  // switched to him.
  award_achievements(visit.as(*recruit));
}

void serve(const Visit& visit, const request::DeleteUserOrClan& request) {
  if (request.caseType == request.clan) visit.answer(reply::DeleteClanResponse{disband(visit, request.id)});
  else if (request.caseType == request.user)
    visit.answer(reply::DeleteUserFromClanResponse{remove_member(visit, request.id)});
  else throw Error("p.caseType is neither clan nor user");
}

void serve(const Visit& visit, const request::GetClanList&) {
  std::vector<ListedClan> clans;
  for (Rows row = visit.db.query("SELECT id, name FROM clans ORDER BY folded_name LIMIT ?", max_clans_listed);
       row.next();)
    clans.push_back({row.number(0), row.text(1)});
  visit.answer(reply::GetClanListResponse{true, clans});
}

void serve(const Visit& visit, const request::GetClanUserList& request) {
  std::vector<ClanMember> members;
  for (const int member : members_of(visit.db, request.clan_id.value_or(0)))
    members.push_back({member, for_wire(visit.name_of(member))});
  // A clan always has at least its leader, so an empty list means that there is no such clan, and
  // the result is false.
  visit.answer(reply::GetClanUserListResponse{!members.empty(), members});
}

}  // namespace quorin::server
