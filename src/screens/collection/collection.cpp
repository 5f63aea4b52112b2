#include "screens/collection/collection.h"

#include "player/cards.h"
#include "player/magic.h"
#include "protocol/shop.h"
#include "ui/screens/hub_screens.h"

namespace quorin::collection {

namespace reply = protocol::reply;

void Collection::update_user_cards_array(const reply::BuyCard& purchase) try {
  using enum reply::BuyCard::Operation;
  screens_.hub->refresh_money(purchase.refresh_money);
  if (purchase.operation_type == card) player::added_new_card_to_editor_cards_array(USER_, purchase.card);
  if (purchase.operation_type == magic)
    player::magic::added_new_card_to_editor_cards_array(USER_, purchase.magic);
} catch (...) {
  errors_.report("shop.update_user_cards_array");
}

}  // namespace quorin::collection
