/*
 * Takes purchases from the platform's store through one callback, queues them, and sends them to
 * the server in the order they came. A new login and a newly queued purchase both run the same
 * forwarding loop, which stops as soon as the login has ended.
 */
#include "screens/shop/market.h"

#include <algorithm>
#include <utility>

#include "protocol/shop.h"

namespace quorin::shop {
namespace {

using engine::Transaction;

// An absent field travels as the text "nil", whereas a field that is present but empty stays
// empty.
std::string text(const Transaction::Field& field) {
  return field.value_or("nil");
}

protocol::request::AddGold params_transaction(const Transaction& t) {
  return {text(t.product_identifier),
          protocol::StoreReceipt{.state = t.state,
                                 .receipt = text(t.receipt),
                                 .identifier = text(t.identifier),
                                 .date = text(t.date),
                                 .originalReceipt = text(t.original_receipt),
                                 .originalIdentifier = text(t.original_identifier),
                                 .originalDate = text(t.original_date),
                                 .errorType = text(t.error_type),
                                 .errorString = text(t.error_string)}};
}

}  // namespace

void Market::load() {
  const engine::Store::Kind kind = store_.available();
  // The exchange sets the flag on the first call, so the callback is registered at most once.
  if (std::exchange(loaded_, true) || kind == engine::Store::Kind::none) return;
  // The store may call back after the scope has ended, so the lifetime is checked before `this` is
  // used.
  store_.init(kind, [this, life = Lifetime(scope_)](const Transaction& transaction) {
    if (life.alive()) transactionCallback(transaction);
  });
}

void Market::forward_during(Lifetime login) {
  login_ = std::move(login);
  forward_waiting();
}

void Market::transactionCallback(const Transaction& transaction) try {
  if (transaction.state != "purchased") return store_.finish(transaction);
  const bool forwarded = login_.alive() && USER_.identifier == text(transaction.identifier);
  if (forwarded || std::ranges::count(waiting_, transaction.identifier, &Transaction::identifier) > 0) return;
  waiting_.push_back(transaction);
  forward_waiting();
} catch (...) {
  errors_.report("transactionCallback");
}

void Market::forward_waiting() try {
  for (; login_.alive() && !waiting_.empty(); waiting_.pop_front()) {
    const Transaction& purchase = waiting_.front();
    // The entry is popped after the body has run: if sending throws, the purchase stays first in
    // the queue, unfinished, for the next call.
    link_.send_request_to_server(params_transaction(purchase));
    USER_.identifier = text(purchase.identifier);
    store_.finish(purchase);
  }
} catch (...) {
  errors_.report("add_gold");
}

}  // namespace quorin::shop
