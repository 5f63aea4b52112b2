#include "server/community/visit.h"

#include <algorithm>

#include "protocol/escape.h"
#include "protocol/users.h"
#include "server/community/text.h"

namespace quorin::server {
namespace {

bool is_staff(int user) {
  return user == protocol::bot_user_id || user == protocol::support_user_id;
}

}  // namespace

bool Visit::exists(int user) const {
  return is_staff(user) || players.find(user);
}

bool Visit::is_online(int user) const {
  return is_staff(user) || std::ranges::count(players.online(), user) > 0;
}

std::string Visit::name_of(int user) const {
  if (user == protocol::support_user_id) return "support";
  if (user == protocol::bot_user_id) {
    Rows row = db.query("SELECT name FROM bot_names WHERE player = ?", me);
    return row.next() ? row.text(0) : "Bot";
  }
  return tidy(players.find(user).value_or(Player{}).name, max_name_length);
}

void Visit::name_the_bot(std::string_view escaped_name) const {
  const std::string name = tidy(protocol::unescape(escaped_name), max_name_length);
  if (!name.empty()) db.run("REPLACE INTO bot_names VALUES (?, ?)", me, name);
}

int user_behind(int id) {
  return id == protocol::bot_opponent_id ? protocol::bot_user_id : id;
}

}  // namespace quorin::server
