#include "server/gate.h"

#include <memory>
#include <optional>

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
  realm.connections.seat(connection, player);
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

void run_held(Realm& realm, ConnectionId id);

// The connection's work is done: the next that it sent may start.
void finish(Realm& realm, ConnectionId id) {
  realm.door.busy.erase(id);
  run_held(realm, id);
}

void run_held(Realm& realm, ConnectionId id) {
  Door& door = realm.door;
  for (auto held = door.held.find(id); held != door.held.end() && !door.busy.contains(id);
       held = door.held.find(id)) {
    Connection* connection = realm.connections.find(id);
    if (!connection || !connection->open || held->second.empty()) {
      door.held.erase(held);
      return;
    }
    auto next = std::move(held->second.front());
    held->second.pop_front();
    next(*connection);
  }
}

// Runs `start` now, or once the password work that the connection has under way is done. A connection that
// sends more than a client would before it has been answered is hung up on.
void in_turn(Realm& realm, Connection& connection, std::function<void(Connection&)> start) {
  Door& door = realm.door;
  if (!door.busy.contains(connection.id)) return start(connection);
  auto& held = door.held[connection.id];
  if (held.size() >= most_attempts) return connection.hang_up();
  held.push_back(std::move(start));
}

// What a password is hashed for. The checks of an address's players wait in a lane apart from its new
// passwords, so that a player who comes back waits behind no crowd of newcomers at his address.
enum class Purpose { check, new_password };

// Hashes away from the loop, in the lane of the connection's address, and then finishes on the loop for the
// connection, while it is still open. `slowed` is asked when the work comes up in its lane.
void hash_then(
    Realm& realm, Connection& connection, Purpose purpose, std::function<std::string()> hash,
    std::function<void(Connection&, const std::string& hashed)> then,
    std::function<bool()> slowed = [] { return false; }) {
  realm.door.busy.insert(connection.id);
  auto hashed = std::make_shared<std::string>();
  const std::string lane = purpose == Purpose::check ? connection.address : connection.address + " new";
  auto done = [&realm, id = connection.id, lane, hashed, then = std::move(then)] {
    --realm.door.lanes[lane].at_workers;
    Connection* connection = realm.connections.find(id);
    if (connection) --connection->hashing;
    if (connection && connection->open) {
      try {
        then(*connection, *hashed);
      } catch (const std::exception& error) {
        realm.options.log(std::string("Refused a request with a password: ") + error.what());
        connection->reply(reply::ServerError{});
      }
    }
    finish(realm, id);
    open_lanes(realm);
  };
  auto start = [&realm, id = connection.id, lane, hashed, hash = std::move(hash), done = std::move(done)] {
    ++realm.door.lanes[lane].at_workers;
    ++realm.connections.find(id)->hashing;
    realm.workers->submit({lane, [hash, hashed] { *hashed = hash(); }, done});
  };
  realm.door.lanes[lane].waiting.push_back({connection.id, std::move(slowed), std::move(start)});
  open_lanes(realm);
}

void log_in(Realm& realm, Connection& connection, const protocol::LoginData& data) {
  const auto stored = realm.accounts.hash_of(data.login);
  if (!stored) {
    realm.door.failed_by_address.count(connection.address, realm.now_ms);
    return answer(connection, false, refusal("login"));
  }
  const auto [player, hash] = *stored;
  hash_then(
      realm, connection, Purpose::check,
      [hash, password = data.pwd] { return password_matches(hash, password) ? "yes" : ""; },
      [&realm, player, login = data.login](Connection& connection, const std::string& matches) {
        if (matches.empty()) {
          realm.door.failed_by_address.count(connection.address, realm.now_ms);
          realm.door.failed_by_login.count(login, realm.now_ms);
          return answer(connection, false, refusal("login"));
        }
        answer(connection, false, welcome(realm, connection, player));
      },
      [&realm, address = connection.address, login = data.login] {
        return realm.door.slowed(address, login, realm.now_ms);
      });
}

// Whether the connection's address may have another account made, or another refused after hashing. Those
// still being hashed count as made.
bool may_make_account(Realm& realm, const Connection& connection) {
  const Door& door = realm.door;
  const auto making = door.making.find(connection.address);
  const std::size_t made = realm.door.new_accounts.recent(connection.address, realm.now_ms) +
                           (making != door.making.end() ? making->second : 0);
  return connection.accounts_made < most_new_accounts && made < Door::most_new_accounts &&
         !realm.door.refused_accounts.full(connection.address, realm.now_ms);
}

// Counts an account of that address as being made, until the token has gone.
std::shared_ptr<void> making_account(Door& door, const std::string& address) {
  ++door.making[address];
  return {nullptr, [&door, address](void*) {
            if (--door.making[address] == 0) door.making.erase(address);
          }};
}

void open_account(Realm& realm, Connection& connection, const protocol::AccountData& data) {
  const bool registering = data.registration.value_or(false);
  if (!may_make_account(realm, connection)) return answer(connection, registering, refusal(""));
  auto making = making_account(realm.door, connection.address);
  const std::string password = registering ? protocol::escape(data.pwd) : random_password();
  const Hashing hashing = registering ? realm.accounts.hashing() : Hashing::quick;
  hash_then(
      realm, connection, Purpose::new_password,
      [password, hashing] { return hash_password(password, hashing); },
      [&realm, data, registering, password, making](Connection& connection, const std::string& hash) {
        Transaction transaction(realm.db);
        const auto [player, login] = realm.accounts.create_guest(realm.roster.now(), hash);
        const Credentials credentials{registering ? protocol::escape(data.login) : login, password};
        // The client follows the reason with its own words, which say it all.
        if (registering &&
            !realm.accounts.make_full(player, credentials, tidy(data.nick, longest_nick), hash)) {
          realm.door.refused_accounts.count(connection.address, realm.now_ms);
          return answer(connection, registering, refusal(""));
        }
        realm.holdings.give_starter_set(player);
        transaction.commit();
        ++connection.accounts_made;
        realm.door.new_accounts.count(connection.address, realm.now_ms);

        LoginReply reply = welcome(realm, connection, player);
        reply.email = for_wire(registering ? data.login : credentials.login);
        reply.password = for_wire(registering ? data.pwd : credentials.password);
        answer(connection, registering, std::move(reply));
      });
}

}  // namespace

namespace {

// The next work of the lane that may start now, if any: the first that is not slowed, or that is and whose
// turn has come. Work of a connection that has gone is dropped.
std::optional<Door::Work> next_work(Realm& realm, Door::Lane& lane) {
  for (std::size_t at = 0; at < lane.waiting.size();) {
    const Connection* connection = realm.connections.find(lane.waiting[at].connection);
    if (!connection || !connection->open) {
      const ConnectionId gone = lane.waiting[at].connection;
      lane.waiting.erase(lane.waiting.begin() + static_cast<std::ptrdiff_t>(at));
      realm.door.busy.erase(gone);
      realm.door.held.erase(gone);
      continue;
    }
    const bool slowed = lane.waiting[at].slowed();
    if (slowed && realm.now_ms < lane.next_slow_ms) {
      ++at;
      continue;
    }
    if (slowed) lane.next_slow_ms = realm.now_ms + Door::slow_ms;
    Door::Work work = std::move(lane.waiting[at]);
    lane.waiting.erase(lane.waiting.begin() + static_cast<std::ptrdiff_t>(at));
    return work;
  }
  return std::nullopt;
}

}  // namespace

// Work that starts may finish at once, and let in more, which the next round takes.
void open_lanes(Realm& realm) {
  Door& door = realm.door;
  if (door.opening) {
    door.again = true;
    return;
  }
  door.opening = true;
  do {
    door.again = false;
    for (auto lane = door.lanes.begin(); lane != door.lanes.end();) {
      while (lane->second.at_workers < Door::most_at_once) {
        auto work = next_work(realm, lane->second);
        if (!work) break;
        work->start();
      }
      const Door::Lane& open = lane->second;
      const bool idle = open.waiting.empty() && open.at_workers == 0 && realm.now_ms >= open.next_slow_ms;
      lane = idle ? door.lanes.erase(lane) : std::next(lane);
    }
  } while (door.again);
  door.opening = false;
}

void admit(Realm& realm, Connection& connection, const protocol::Message& message) {
  if (connection.attempts >= most_attempts) return;
  ++connection.attempts;
  in_turn(realm, connection, [&realm, message](Connection& connection) {
    const auto head = message.as<protocol::LoginMessage>();
    const bool outdated = head.ver != client_version;
    if (head.id == protocol::LoginMessage::Form::login) {
      const auto data = message.as<protocol::Login>().login_data;
      return outdated ? answer(connection, false, refusal("version")) : log_in(realm, connection, data);
    }
    const auto data = message.as<protocol::NewAccount>().data;
    if (outdated) return answer(connection, data.registration.value_or(false), refusal("version"));
    open_account(realm, connection, data);
  });
}

// Only a guest is converted, and an address that has had many refused is refused without hashing.
void convert_guest(Realm& realm, Connection& connection, const protocol::AccountData& data) {
  in_turn(realm, connection, [&realm, data](Connection& connection) {
    if (!Accounts::fit(data.pwd) || connection.player == 0 || !realm.accounts.get(connection.player).guest ||
        realm.door.refused_accounts.full(connection.address, realm.now_ms))
      return connection.reply(reply::CreateAccountResponse{});
    const Hashing hashing = realm.accounts.hashing();
    hash_then(
        realm, connection, Purpose::new_password,
        [password = data.pwd, hashing] { return hash_password(password, hashing); },
        [&realm, data](Connection& connection, const std::string& hash) {
          const std::string name = tidy(protocol::unescape(echo_of(data.nick)), longest_nick);
          Transaction transaction(realm.db);
          if (connection.player == 0 ||
              !realm.accounts.make_full(connection.player, {data.login, data.pwd}, name, hash)) {
            realm.door.refused_accounts.count(connection.address, realm.now_ms);
            return connection.reply(reply::CreateAccountResponse{});
          }
          transaction.commit();
          connection.reply(
              reply::CreateAccountResponse{true, for_wire(name), echo_of(data.login), echo_of(data.pwd)});
        });
  });
}

void change_password(Realm& realm, Connection& connection,
                     const protocol::request::ChangePasswordRequest& request) {
  ++connection.attempts;
  in_turn(realm, connection, [&realm, request](Connection& connection) {
    if (!connection.recovery.may_change(request, realm.now_ms))
      return answer_attempt(connection, reply::ChangePasswordResponse{});
    const Hashing hashing = realm.accounts.hashing();
    hash_then(
        realm, connection, Purpose::new_password,
        [password = request.pwd, hashing] { return hash_password(password, hashing); },
        [&realm, request](Connection& connection, const std::string& hash) {
          answer_attempt(connection, connection.recovery.change(request, hash, realm.now_ms));
        });
  });
}

}  // namespace quorin::server
