/*
 * Maps the shop's larger messages to their wire keys, with the same functions reading and writing.
 * Some keys depend on others, so the order of the calls matters.
 */
#include "protocol/shop.h"

namespace quorin::protocol {

void StoreReceipt::fields(Fields& f) {
  f("state", state);
  f("identifier", identifier);
  f.optional("receipt", receipt);
  f.optional("date", date);
  f.optional("originalReceipt", originalReceipt);
  f.optional("originalIdentifier", originalIdentifier);
  f.optional("originalDate", originalDate);
  f.optional("errorType", errorType);
  f.optional("errorString", errorString);
}

void request::AddGold::fields(Fields& f) {
  f("productIdentifier", productIdentifier);
  // A reader starts without a receipt, and `state` reveals one; a writer sends whatever the caller
  // has set.
  if (f.reading() && f.has("state")) transaction.emplace();
  if (transaction) transaction->fields(f);
}

void reply::BuyCard::fields(Fields& f) {
  f("refresh_money", refresh_money);
  f("operation_type", operation_type);
  // Needs `operation_type` already read: 2 takes `card` as magic.
  if (operation_type == Operation::card) f("card", card);
  if (operation_type == Operation::magic) f("card", magic);
}

void reply::BuyBusterResponse::Sets::fields(Fields& f) {
  f.optional("set1", set1);
  f.optional("set2", set2);
  f.optional("set3", set3);
}

}  // namespace quorin::protocol
