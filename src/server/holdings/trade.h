// Everything that changes both a player's purse and what he owns: buying, selling, upgrading, exchanging.
#pragma once

#include "catalogue/catalogue.h"
#include "protocol/editor.h"
#include "protocol/shop.h"
#include "server/accounts/accounts.h"
#include "server/holdings/holdings.h"

namespace quorin::server {

class Trade {
 public:
  using Replies = std::vector<protocol::Message>;

  static constexpr int silver_for_a_gold = 50;

  // Creates its table where it is missing.
  Trade(Database& db, Accounts& accounts, Holdings& holdings);

  // One transaction. Throws, and changes nothing, for a request that no sound client makes.
  template <class Request>
  Replies serve(int player, const Request& request) {
    Transaction transaction(db_);
    Account account = accounts_.get(player);
    Replies replies = answer(account, request);
    accounts_.save(account);
    transaction.commit();
    return replies;
  }

 private:
  Replies answer(Account& account, const protocol::request::SaveDeck& request);
  Replies answer(Account& account, const protocol::request::SaveMagic& request);
  Replies answer(Account& account, const protocol::request::PreloadUpgradeCard& request);
  Replies answer(Account& account, const protocol::request::UpgradeCard& request);
  Replies answer(Account& account, const protocol::request::BuyCard& request);
  Replies answer(Account& account, const protocol::request::BuyMagic& request);
  Replies answer(Account& account, const protocol::request::SaleCard& request);
  Replies answer(Account& account, const protocol::request::ExchGold& request);
  Replies answer(Account& account, const protocol::request::AddGold& request);

  Replies buy_level(Account& account, const protocol::request::PreloadUpgradeCard& request);
  // For a change to the collection that is refused: the collection as it is, so that the client agrees.
  Replies as_it_is(const Account& account);
  protocol::CardRecord owned_record(int player, int real_id);

  Database& db_;
  Accounts& accounts_;
  Holdings& holdings_;
};

}  // namespace quorin::server
