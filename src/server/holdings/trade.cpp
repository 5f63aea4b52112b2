#include "server/holdings/trade.h"

#include <algorithm>

#include "protocol/error.h"
#include "server/holdings/records.h"

namespace quorin::server {
namespace {

using catalogue::Price;
using protocol::Error;
using Replies = Trade::Replies;
namespace reply = protocol::reply;
namespace request = protocol::request;

constexpr const char* schema = "CREATE TABLE IF NOT EXISTS store_purchases (identifier TEXT PRIMARY KEY)";

Replies say(auto... records) {
  return {protocol::Message::of(std::move(records))...};
}

template <class Kind>
const Kind& known(const Kind* kind) {
  if (!kind) throw Error("the catalogue has no such kind");
  return *kind;
}

protocol::Money purse(const Account& account) {
  return {account.gold, account.silver};
}

// Whether the account could afford it.
bool pay(Account& account, Price price) {
  if (account.silver < price.silver || account.gold < price.gold) return false;
  account.silver -= price.silver;
  account.gold -= price.gold;
  return true;
}

// The client offers the exchange when it is told of gold, which helps only while the price leaves some over.
reply::NoMoney too_dear(const Account& account, Price price) {
  return {.gold = std::max(0, account.gold - price.gold), .silver = account.silver};
}

}  // namespace

Trade::Trade(Database& db, Accounts& accounts, Holdings& holdings)
    : db_(db), accounts_(accounts), holdings_(holdings) {
  db_.script(schema);
}

// The client has already taken the deck for saved. It may name a copy that has been sold, or used up in an
// upgrade, while it was on its way, which the client is about to hear of; the rest of the deck is saved, and
// the client is sent the collection as it is.
Replies Trade::answer(Account& account, const request::SaveDeck& request) {
  if (std::ssize(request.selected) > account.deck_size()) throw Error("the deck is too large");
  return holdings_.save_deck(account.id, request.selected) ? Replies{} : as_it_is(account);
}

Replies Trade::answer(Account& account, const request::SaveMagic& request) {
  if (std::ssize(request.selected) > protocol::MagicArray::places) throw Error("there are only four places");
  return holdings_.save_magic(account.id, request.selected) ? Replies{} : as_it_is(account);
}

Replies Trade::as_it_is(const Account& account) {
  return say(reply::EditorTakeAll{holdings_.collection(account.id)});
}

Replies Trade::answer(Account& account, const request::PreloadUpgradeCard& request) {
  if (request.editor_btn) return buy_level(account, request);
  const int level = std::clamp(request.level, 1, catalogue::max_level);
  return say(reply::PreloadUpgradeCard{card_record(known(catalogue::find_card(request.card_id)), level)});
}

Replies Trade::buy_level(Account& account, const request::PreloadUpgradeCard& request) {
  using Response = reply::EditorUpgradeBtnResponse;
  const auto copy = holdings_.find_card(account.id, request.real_id);
  if (!copy) return as_it_is(account);
  const catalogue::Card& kind = known(catalogue::find_card(copy->kind));

  // The client has no words for the last level: it is told the level from which there would be another.
  if (copy->level == catalogue::max_level)
    return say(Response{.not_avail = true, .avail = catalogue::max_level + 1});
  if (kind.avail > account.level) return say(Response{.not_avail = true, .avail = kind.avail});
  if (!pay(account, kind.price)) {
    const int silver = kind.price.silver - account.silver;
    return say(Response{.no_money = std::to_string(silver > 0 ? silver : kind.price.gold - account.gold)});
  }
  holdings_.set_level(*copy, copy->level + 1);
  return say(Response{.card = {owned_record(account.id, copy->real_id)}, .card_count = request.card_count});
}

Replies Trade::answer(Account& account, const request::UpgradeCard& request) {
  auto kept = holdings_.find_card(account.id, request.card1_id);
  auto spent = holdings_.find_card(account.id, request.card2_id);
  if (!kept || !spent) return as_it_is(account);
  if (kept->real_id == spent->real_id || kept->kind != spent->kind) throw Error("these are no pair");
  if (known(catalogue::find_card(kept->kind)).avail > account.level) throw Error("the card is still locked");

  // The deck keeps its card: the saved deck first, then the one being edited.
  if (std::pair(spent->in_deck, request.card2_in_deck) > std::pair(kept->in_deck, request.card1_in_deck))
    std::swap(kept, spent);
  holdings_.set_level(*kept, std::min(kept->level + spent->level, catalogue::max_level));
  holdings_.remove_card(*spent);
  return say(reply::UpgradeCardResponse{kept->real_id});
}

Replies Trade::answer(Account& account, const request::BuyCard& request) {
  const catalogue::Card& kind = known(catalogue::find_card(request.card_id));
  if (kind.avail > account.level) throw Error("the card is still locked");
  // The only refusal of a purchase that the client shows, and after which the shop's tour goes on.
  if (holdings_.is_full(account.id)) return say(reply::NoMoney{.silver = account.silver});
  if (!pay(account, kind.price)) return say(too_dear(account, kind.price));
  const auto real_id = holdings_.add_card(account.id, kind.id, 1);
  if (!real_id) throw Error("the collection is full");
  return say(reply::BuyCard{.refresh_money = purse(account), .card = owned_record(account.id, *real_id)});
}

Replies Trade::answer(Account& account, const request::BuyMagic& request) {
  const catalogue::Magic& kind = known(catalogue::find_magic(request.magic_id));
  if (!pay(account, kind.price)) return say(too_dear(account, kind.price));
  holdings_.add_magic(account.id, kind.id, 1);
  return say(reply::BuyCard{.refresh_money = purse(account),
                            .operation_type = reply::BuyCard::Operation::magic,
                            .magic = magic_record(kind, 1)});
}

// A card fetches half of what its levels cost. The last card of the deck, or of the collection, is not sold,
// since a battle would then begin with an empty hand: the client is shown the collection as it is.
Replies Trade::answer(Account& account, const request::SaleCard& request) {
  const auto copy = holdings_.find_card(account.id, request.card_id);
  if (!copy || (copy->in_deck && holdings_.deck_count(account.id) <= 1) ||
      holdings_.card_count(account.id) <= 1)
    return as_it_is(account);
  const Price price = known(catalogue::find_card(copy->kind)).price;
  account.silver += price.silver * copy->level / 2;
  account.gold += price.gold * copy->level / 2;
  holdings_.remove_card(*copy);
  return say(reply::SaleCard{purse(account), copy->real_id});
}

Replies Trade::answer(Account& account, const request::ExchGold&) {
  if (!pay(account, {.gold = 1})) return say(reply::InfoExch{});
  account.silver += silver_for_a_gold;
  return say(reply::RefreshMoney{purse(account)});
}

// Nobody is charged. A store reports a purchase until it is finished, so the same one may come twice.
Replies Trade::answer(Account& account, const request::AddGold& request) {
  const auto pack =
      std::ranges::find(protocol::gold_packs, request.productIdentifier, &protocol::GoldPack::cash);
  if (pack == protocol::gold_packs.end()) throw Error("there is no such pack");
  const auto& purchase = request.transaction;
  if (purchase && purchase->identifier != "nil" &&
      db_.run("INSERT OR IGNORE INTO store_purchases VALUES (?)", purchase->identifier) == 0) {
    return {};
  }
  account.gold += pack->gold;
  return say(reply::RefreshMoney{{.gold = account.gold, .silver = account.silver, .need_popup = 1}});
}

protocol::CardRecord Trade::owned_record(int player, int real_id) {
  const auto cards = holdings_.collection(player).cards_array.cards;
  return *std::ranges::find(cards, real_id, &protocol::CardRecord::real_id);
}

}  // namespace quorin::server
