#include "server/gate.h"

#include <memory>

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
  connection.admitted = true;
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

void answer(Connection& connection, bool registering, LoginReply login) {
  if (registering) answer_attempt(connection, reply::RegistrationResponse{std::move(login)});
  else answer_attempt(connection, reply::AuthUser{std::move(login)});
}

// Hashes away from the loop, and then finishes on the loop for the connection, while it is still open.
void hash_then(Realm& realm, Connection& connection, std::function<std::string()> hash,
               std::function<void(Connection&, const std::string& hashed)> then) {
  auto hashed = std::make_shared<std::string>();
  ++connection.hashing;
  realm.workers->submit({connection.address, [hash = std::move(hash), hashed] { *hashed = hash(); },
                         [&realm, id = connection.id, hashed, then = std::move(then)] {
                           Connection* connection = realm.connections.find(id);
                           if (!connection) return;
                           --connection->hashing;
                           if (!connection->open) return;
                           try {
                             then(*connection, *hashed);
                           } catch (const std::exception& error) {
                             realm.options.log(std::string("Refused a request with a password: ") +
                                               error.what());
                             connection->reply(reply::ServerError{});
                           }
                         }});
}

void log_in(Realm& realm, Connection& connection, const protocol::LoginData& data) {
  const auto stored = realm.accounts.hash_of(data.login);
  FailedLogins& failed = realm.failed_logins;
  if (!stored || !failed.may_try(connection.address, data.login, realm.now_ms))
    return answer(connection, false, refusal("login"));
  failed.count(connection.address, data.login, realm.now_ms);
  const auto [player, hash] = *stored;
  hash_then(
      realm, connection,
      [hash, password = data.pwd] { return password_matches(hash, password) ? "yes" : ""; },
      [&realm, player, login = data.login](Connection& connection, const std::string& matches) {
        if (matches.empty()) return answer(connection, false, refusal("login"));
        realm.failed_logins.succeeded(connection.address, login);
        answer(connection, false, welcome(realm, connection, player));
      });
}

void open_account(Realm& realm, Connection& connection, const protocol::AccountData& data) {
  const bool registering = data.registration.value_or(false);
  const std::string password = registering ? protocol::escape(data.pwd) : random_password();
  const Hashing hashing = registering ? realm.accounts.hashing() : Hashing::quick;
  hash_then(
      realm, connection, [password, hashing] { return hash_password(password, hashing); },
      [&realm, data, registering, password](Connection& connection, const std::string& hash) {
        Transaction transaction(realm.db);
        const auto [player, login] = realm.accounts.create_guest(realm.roster.now(), hash);
        const Credentials credentials{registering ? protocol::escape(data.login) : login, password};
        // The client follows the reason with its own words, which say it all.
        if (registering &&
            !realm.accounts.make_full(player, credentials, tidy(data.nick, longest_nick), hash)) {
          return answer(connection, registering, refusal(""));
        }
        realm.holdings.give_starter_set(player);
        transaction.commit();
        realm.failed_logins.trust(connection.address, credentials.login);

        LoginReply reply = welcome(realm, connection, player);
        reply.email = for_wire(registering ? data.login : credentials.login);
        reply.password = for_wire(registering ? data.pwd : credentials.password);
        answer(connection, registering, std::move(reply));
      });
}

// The failures under that key within the window. A key without any is forgotten, so that the counts stay as
// few as the addresses and accounts that are failing now.
std::size_t recent(std::map<std::string, std::deque<std::int64_t>>& counts, const std::string& key,
                   std::int64_t now_ms) {
  const auto found = counts.find(key);
  if (found == counts.end()) return 0;
  auto& times = found->second;
  while (!times.empty() && times.front() <= now_ms - FailedLogins::window_ms) times.pop_front();
  if (!times.empty()) return times.size();
  counts.erase(found);
  return 0;
}

}  // namespace

bool FailedLogins::may_try(const std::string& address, const std::string& login, std::int64_t now_ms) {
  const auto trusted = trusted_.find(login);
  const bool owner = trusted != trusted_.end() && trusted->second == address;
  return recent(by_address_, address, now_ms) < most && (owner || recent(by_login_, login, now_ms) < most);
}

void FailedLogins::count(const std::string& address, const std::string& login, std::int64_t now_ms) {
  by_address_[address].push_back(now_ms);
  by_login_[login].push_back(now_ms);
}

void FailedLogins::succeeded(const std::string& address, const std::string& login) {
  const auto take_back = [](std::map<std::string, Times>& counts, const std::string& key) {
    const auto found = counts.find(key);
    if (found == counts.end()) return;
    found->second.pop_back();
    if (found->second.empty()) counts.erase(found);
  };
  take_back(by_address_, address);
  take_back(by_login_, login);
  trust(address, login);
}

void admit(Realm& realm, Connection& connection, const protocol::Message& message) {
  if (connection.attempts >= most_attempts) return;
  ++connection.attempts;
  const auto head = message.as<protocol::LoginMessage>();
  const bool outdated = head.ver != client_version;
  if (head.id == protocol::LoginMessage::Form::login) {
    const auto data = message.as<protocol::Login>().login_data;
    return outdated ? answer(connection, false, refusal("version")) : log_in(realm, connection, data);
  }
  const auto data = message.as<protocol::NewAccount>().data;
  if (outdated) return answer(connection, data.registration.value_or(false), refusal("version"));
  open_account(realm, connection, data);
}

void convert_guest(Realm& realm, Connection& connection, const protocol::AccountData& data) {
  if (!Accounts::fit(data.pwd)) return connection.reply(reply::CreateAccountResponse{});
  const Hashing hashing = realm.accounts.hashing();
  hash_then(
      realm, connection, [password = data.pwd, hashing] { return hash_password(password, hashing); },
      [&realm, data](Connection& connection, const std::string& hash) {
        const std::string name = tidy(protocol::unescape(echo_of(data.nick)), longest_nick);
        Transaction transaction(realm.db);
        if (connection.player == 0 ||
            !realm.accounts.make_full(connection.player, {data.login, data.pwd}, name, hash))
          return connection.reply(reply::CreateAccountResponse{});
        transaction.commit();
        connection.reply(
            reply::CreateAccountResponse{true, for_wire(name), echo_of(data.login), echo_of(data.pwd)});
      });
}

void change_password(Realm& realm, Connection& connection,
                     const protocol::request::ChangePasswordRequest& request) {
  ++connection.attempts;
  if (!connection.recovery.may_change(request, realm.now_ms))
    return answer_attempt(connection, reply::ChangePasswordResponse{});
  const Hashing hashing = realm.accounts.hashing();
  hash_then(
      realm, connection, [password = request.pwd, hashing] { return hash_password(password, hashing); },
      [&realm, request](Connection& connection, const std::string& hash) {
        answer_attempt(connection, connection.recovery.change(request, hash, realm.now_ms));
      });
}

}  // namespace quorin::server
