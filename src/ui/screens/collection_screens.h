// What the deck editor offers the other features.
#pragma once

#include <map>

#include "core/reply_table.h"
#include "protocol/shop.h"

namespace quorin::ui {

class CollectionScreens {
 public:
  explicit CollectionScreens(core::Ledger& ledger) : purchases(ledger), ledger_(ledger) {}
  virtual ~CollectionScreens() = default;

  virtual void show_editor() = 0;
  // Takes in a purchase: shows the new money, adds the card or the magic, and redraws an open editor. False
  // when the reply answers no purchase that was asked for, which then changes only the money shown.
  virtual bool update_user_cards_array(const protocol::reply::BuyCard& purchase) = 0;

  // The next opening of the editor starts its tour.
  bool get_begin_editor_tutorial = false;
  // Cards and magic bought and not yet answered. One magic card is like another, so only this tells a second
  // purchase from an answer that came twice; and `no_money`, which refuses either, answers the oldest.
  core::AwaitedInOrder<protocol::reply::BuyCard::Operation> purchases;
  // Sales asked for and not yet answered, by the copy sold: the server's word on money is taken from any
  // answer, but a copy goes only with the answer about its own sale.
  core::Awaited& sale_of(int real_id) { return sales_.try_emplace(real_id, ledger_).first->second; }

 private:
  core::Ledger& ledger_;
  std::map<int, core::Awaited> sales_;
};

}  // namespace quorin::ui
