// The catalogue's cards and magic as the wire describes them.
#pragma once

#include "catalogue/catalogue.h"
#include "protocol/collection.h"

namespace quorin::server {

protocol::CardRecord card_record(const catalogue::Card& kind, int level);
protocol::MagicRecord magic_record(const catalogue::Magic& kind, int count);
std::vector<protocol::DeckRecord> deck_records();
protocol::ShopRecord shop_record();

}  // namespace quorin::server
