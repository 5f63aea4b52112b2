/*
 * Turns the realm's accounts, holdings, community records and connections into the operations that
 * the community and the battles call. Nothing is cached here: a change loads an account by id,
 * edits that local copy and saves it, so an edit without a save is lost. Cards and magic lie in
 * the holdings, outside the account, and so take another path than money. The end of a battle
 * gathers its writes in one transaction, while the end of a tutorial needs only a single save.
 */
#include "server/roster.h"

#include <algorithm>

#include "server/community/text.h"
#include "server/realm.h"

namespace quorin::server {
namespace {

using protocol::BonusType;
using protocol::Message;
namespace reply = protocol::reply;

// The highest company_level that spoils can open; paid() stops there.
constexpr int last_campaign_level = 18;

}  // namespace

Roster::Roster(Realm& realm) : realm_(realm) {
  // Must come before the script: SQLite refuses an index on an expression that calls an unknown
  // function. The function belongs to the connection, not to the file, so it is defined anew even
  // when the index already exists.
  realm_.db.define("fold_case", [](std::string_view text) { return fold_case(text); });
  realm_.db.script("CREATE INDEX IF NOT EXISTS accounts_by_folded_name ON accounts (fold_case(name))");
}

void Roster::send(int id, const Message& message) {
  realm_.connections.send(id, message);
}

void Roster::relay(int id, const Message& message) {
  realm_.connections.relay(id, message);
}

void Roster::relay_to_all(const Message& message, int author) {
  realm_.connections.relay_to_all(message, author);
}

std::int64_t Roster::now() const {
  // Rounds down to whole seconds: 1999 ms gives 1.
  return realm_.now_ms / 1000;
}

std::optional<Player> Roster::find(int id) {
  const auto a = realm_.accounts.find(id);
  if (!a) return std::nullopt;
  return Player{a->id, a->name, a->level, a->current_exp, a->max_exp(), a->gold, a->registered};
}

std::vector<Player> Roster::all() {
  std::vector<Player> players;
  for (const int id : realm_.accounts.ids()) players.push_back(get(id));
  return players;
}

std::vector<NamedPlayer> Roster::named(std::string_view folded, int limit) {
  // No folded name holds the byte 0xFF, so every one that begins with `folded` sorts below this.
  const std::string beyond = std::string(folded) + '\xff';
  std::vector<NamedPlayer> players;
  // The expression must stay the same as in the constructor's index, or SQLite reads and sorts the
  // whole table. For "an", the bounds let in "anna" and keep out "ao". Unlike with LIKE, a % or _
  // in the text is an ordinary character.
  for (Rows row = realm_.db.query("SELECT id, name FROM accounts WHERE fold_case(name) >= ? AND "
                                  "fold_case(name) < ? ORDER BY fold_case(name) LIMIT ?",
                                  folded, std::string_view(beyond), limit);
       row.next();)
    players.push_back({row.number(0), row.text(1)});
  return players;
}

void Roster::take_gold(int id, int amount) {
  grant(id, BonusType::gold, -amount);
}

std::optional<protocol::BonusCard> Roster::grant(int id, BonusType type, int amount) {
  Account account = realm_.accounts.get(id);
  if (type == BonusType::card) {
    const auto cards = catalogue::cards();
    // This binary search needs the cards sorted by avail. It ends at the first card above the
    // account's level, so a card at exactly that level is in: with avail 1, 1, 3, 5 and level 3,
    // the pick is among the first three.
    const auto beyond = std::ranges::upper_bound(cards, account.level, {}, &catalogue::Card::avail);
    const catalogue::Card kind = realm_.dice.pick(std::span(cards.begin(), beyond));
    // The kind is drawn once, before the loop: an amount of 3 gives three copies of one card, not
    // three draws.
    for (int copy = 0; copy < amount; ++copy) realm_.holdings.add_card(id, kind.id, 1);
    return protocol::BonusCard{kind.deck_id, std::string(kind.file)};
  }
  if (type == BonusType::magic) {
    const catalogue::Magic kind = realm_.dice.pick(catalogue::magics());
    realm_.holdings.add_magic(id, kind.id, amount);
    return protocol::BonusCard{.file = std::string(kind.file)};
  }
  (type == BonusType::gold ? account.gold : account.silver) += amount;
  // Only money gets this far, as cards and magic have returned above. Any type other than gold has
  // gone to silver.
  realm_.accounts.save(account);
  return std::nullopt;
}

std::vector<int> Roster::online() {
  std::vector<int> players;
  for (const auto& [id, connection] : realm_.connections.all) {
    if (connection.player != 0) players.push_back(connection.player);
  }
  return players;
}

// Call it after the change is stored, since it reads the state anew. It sends the whole collection
// or both balances, not the difference.
void Roster::send_holdings(int id, BonusType changed) {
  if (changed == BonusType::card || changed == BonusType::magic) {
    return send(id, Message::of(reply::EditorTakeAll{realm_.holdings.collection(id)}));
  }
  const Account account = realm_.accounts.get(id);
  send(id, Message::of(reply::RefreshMoney{{account.gold, account.silver}}));
}

battle::Loadout Roster::loadout(int user_id) {
  const Account account = realm_.accounts.get(user_id);
  const protocol::EditorRecord owned = realm_.holdings.collection(user_id);
  battle::Loadout loadout{account.name, account.level};
  for (const auto& card : owned.cards_array.cards) {
    if (card.in_deck) loadout.deck.push_back({card.id, card.level});
  }
  for (const auto& [place, magic] : owned.magic_array.magic_in_deck) loadout.magic[place] = magic.magic_id;
  return loadout;
}

battle::Progress Roster::progress(int user_id) {
  const Account account = realm_.accounts.get(user_id);
  return {
      .level = account.level,
      .current_exp = account.current_exp,
      .max_exp = account.max_exp(),
      .silver = account.silver,
      .gold = account.gold,
      .rating = realm_.community.rating(user_id),
      .cards_count_in_deck = account.deck_size(),
      .company_level = account.company_level,
  };
}

bool Roster::is_friend(int user_id, int opponent_id) {
  return realm_.community.is_friend(user_id, opponent_id);
}

void Roster::spend_magic(int user_id, int magic_id) {
  realm_.holdings.spend_magic(user_id, magic_id);
}

void Roster::settle(const battle::Outcome& outcome, const battle::BySide<battle::Spoils>& spoils) {
  // Keeps the battle whole: if a later step throws, a fighter already paid is rolled back too, so
  // one side is never paid alone.
  Transaction transaction(realm_.db);
  for (const battle::Side side : battle::both_sides) {
    const battle::Outcome::Fighter& fighter = outcome.fighters[side];
    // The bot is passed over for pay and magic only: a battle against it is still recorded below
    // if somebody won.
    if (fighter.user_id == protocol::bot_opponent_id) continue;
    realm_.accounts.save(paid(fighter.user_id, spoils[side]));
    for (const int kind : fighter.used_magic) realm_.holdings.place_magic(fighter.user_id, kind);
  }
  // The records know only wins and losses: a draw leaves none.
  if (outcome.winner != 0) {
    const auto& winner = outcome.fighters[outcome.winner];
    const auto& loser = outcome.fighters[battle::other(outcome.winner)];
    realm_.community.record_battle({{winner.user_id, winner.name},
                                    {loser.user_id, loser.name},
                                    outcome.seconds,
                                    outcome.campaign_level});
  }
  transaction.commit();
}

void Roster::end_tutorial(int user_id, const battle::Spoils& spoils) {
  Account account = paid(user_id, spoils);
  // Goes out in the same save as the pay, so neither can be stored without the other.
  account.tutorial_due = false;
  realm_.accounts.save(account);
}

Account Roster::paid(int user_id, const battle::Spoils& spoils) {
  Account account = realm_.accounts.get(user_id);
  account.silver += spoils.silver;
  account.gold += spoils.gold;
  account.gain_experience(spoils.experience);
  // From 17 the level goes to 18; from 18, the smaller of 19 and 18 leaves it there.
  if (spoils.opens_next_level)
    account.company_level = std::min(account.company_level + 1, last_campaign_level);
  return account;
}

}  // namespace quorin::server
