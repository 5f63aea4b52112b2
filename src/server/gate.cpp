#include "server/gate.h"

#include "protocol/escape.h"
#include "protocol/link.h"
#include "server/community/text.h"
#include "server/holdings/records.h"
#include "server/realm.h"

namespace quorin::server {
namespace {

using protocol::LoginReply;
namespace reply = protocol::reply;

constexpr int longest_nick = 16;

LoginReply refusal(std::string reason) {
  LoginReply refused;
  refused.error = std::move(reason);
  return refused;
}

void add_standing(LoginReply& login, const Standing& standing) {
  static_cast<protocol::Profile&>(login) = standing.profile;
  login.rating_on = standing.rating_on;
  login.rooms = standing.rooms;
  login.achive = standing.achive;
  if (!standing.membership) return;
  login.clan_id = standing.membership->clan.clan_id;
  login.clan_name = standing.membership->clan.clan_name;
  login.clan_logo = standing.membership->clan.clan_logo;
  login.isLead = standing.membership->leads;
}

// Logs the player in on this connection, and out on any other.
LoginReply welcome(Realm& realm, Connection& connection, int player) {
  if (Connection* other = realm.connections.of(player); other && other != &connection) {
    other->reply(reply::ReconectClient{});
    other->hang_up();
  }
  connection.player = player;
  connection.attempts = 0;

  const Account account = realm.accounts.get(player);
  const battle::OpenBattle battle = realm.arena.welcome(player);
  LoginReply login;
  add_standing(login, realm.community.standing(player));
  login.result = true;
  login.guest = account.guest;
  login.gold = account.gold;
  login.silver = account.silver;
  login.company_level = account.company_level;
  login.tutorial_battle_flag = account.tutorial_due;
  login.tutorial_shop_flag = account.tours_due;
  login.cards_count_in_deck = account.deck_size();
  login.in_battle_id = battle.id;
  login.battle_status = battle.running;
  login.shop = shop_record();
  login.editor = realm.holdings.collection(player);
  return login;
}

LoginReply log_in(Realm& realm, Connection& connection, const protocol::LoginData& data) {
  const auto player = realm.accounts.authenticate({data.login, data.pwd});
  return player ? welcome(realm, connection, *player) : refusal("login");
}

LoginReply open_account(Realm& realm, Connection& connection, const protocol::AccountData& data) {
  Transaction transaction(realm.db);
  auto [player, credentials] = realm.accounts.create_guest(realm.roster.now());
  const bool registering = data.registration.value_or(false);
  if (registering) {
    credentials = {protocol::escape(data.login), protocol::escape(data.pwd)};
    // The client follows the reason with its own words, which say it all.
    if (!realm.accounts.make_full(player, credentials, tidy(data.nick, longest_nick))) return refusal("");
  }
  realm.holdings.give_starter_set(player);
  transaction.commit();

  LoginReply login = welcome(realm, connection, player);
  login.email = for_wire(registering ? data.login : credentials.login);
  login.password = for_wire(registering ? data.pwd : credentials.password);
  return login;
}

}  // namespace

void admit(Realm& realm, Connection& connection, const protocol::Message& message) {
  const auto head = message.as<protocol::LoginMessage>();
  const bool outdated = head.ver != client_version;
  if (head.id == protocol::LoginMessage::Form::login) {
    const auto data = message.as<protocol::Login>().login_data;
    return connection.reply(reply::AuthUser{outdated ? refusal("version") : log_in(realm, connection, data)});
  }
  const auto data = message.as<protocol::NewAccount>().data;
  const LoginReply login = outdated ? refusal("version") : open_account(realm, connection, data);
  if (data.registration.value_or(false)) connection.reply(reply::RegistrationResponse{login});
  else connection.reply(reply::AuthUser{login});
}

reply::CreateAccountResponse convert_guest(Realm& realm, int player, const protocol::AccountData& data) {
  const std::string name = tidy(protocol::unescape(echo_of(data.nick)), longest_nick);
  Transaction transaction(realm.db);
  if (!realm.accounts.make_full(player, {data.login, data.pwd}, name)) return {};
  transaction.commit();
  return {true, for_wire(name), echo_of(data.login), echo_of(data.pwd)};
}

}  // namespace quorin::server
