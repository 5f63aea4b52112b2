// The shop's messages: buying and selling, the exchange and the purchase of gold.
#pragma once

#include <array>

#include "protocol/collection.h"

namespace quorin::protocol {

struct GoldPack {
  std::string_view cash;  // The store's product identifier.
  std::string_view text;  // Its price in dollars.
  int gold = 0;
};

inline constexpr std::array<GoldPack, 5> gold_packs{{
    {"quorin_gold1", "0.99", 24},
    {"quorin_gold2", "2.99", 75},
    {"quorin_gold3", "4.99", 130},
    {"quorin_gold4", "9.99", 265},
    {"quorin_gold5", "24.99", 700},
}};

// What a store reports of a purchase besides its product; "nil" stands for whatever it left out.
struct StoreReceipt {
  std::string state;
  std::string receipt;
  std::string identifier;
  std::string date;
  std::string originalReceipt;
  std::string originalIdentifier;
  std::string originalDate;
  std::string errorType;
  std::string errorString;

  void fields(Fields& f);
};

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct BuyCard {
  static constexpr RequestName request{Area::shop, "buy_card"};
  int card_id = 0;  // The kind.

  void fields(Fields& f) { f("card_id", card_id); }
};

struct BuyMagic {
  static constexpr RequestName request{Area::shop, "buy_magic"};
  int magic_id = 0;

  void fields(Fields& f) { f("magic_id", magic_id); }
};

// No control sends it: busters can only be looked at.
struct BuyBuster : BusterRecord {
  static constexpr RequestName request{Area::shop, "buy_buster"};
};

struct SaleCard {
  static constexpr RequestName request{Area::shop, "sale_card"};
  int card_id = 0;  // The copy's `real_id`.

  void fields(Fields& f) { f("card_id", card_id); }
};

struct ExchGold : NoFields {
  static constexpr RequestName request{Area::shop, "exch_gold"};
};

struct AddGold {
  static constexpr RequestName request{Area::shop, "add_gold"};
  std::string productIdentifier;
  std::optional<StoreReceipt> transaction;  // Of a purchase in a store. Its keys lie directly in the request.

  void fields(Fields& f);
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// Answers the purchase of a card and that of magic. Either travels under the key `card`.
struct BuyCard {
  static constexpr std::string_view reply = "buy_card";
  enum class Operation { card = 1, magic = 2 };

  Money refresh_money;
  Operation operation_type = Operation::card;
  CardRecord card;
  MagicRecord magic;

  void fields(Fields& f);
};

struct SaleCard {
  static constexpr std::string_view reply = "sale_card";
  Money refresh_money;
  int real_id = 0;

  void fields(Fields& f) {
    f("refresh_money", refresh_money);
    f("real_id", real_id);
  }
};

struct BuyBusterResponse {
  static constexpr std::string_view reply = "buy_buster_response";

  struct Sets {
    std::vector<CardRecord> set1;
    std::vector<CardRecord> set2;
    std::vector<CardRecord> set3;

    void fields(Fields& f);
  };
  Sets cards;

  void fields(Fields& f) { f("cards", cards); }
};

// Refuses a purchase.
struct NoMoney {
  static constexpr std::string_view reply = "no_money";
  int gold = 0;  // What the player could exchange for silver.
  int silver = 0;

  void fields(Fields& f) {
    f("gold", gold);
    f.optional("silver", silver);
  }
};

// Refuses an exchange for want of gold.
struct InfoExch : NoFields {
  static constexpr std::string_view reply = "info_exch";
};

// The request named a copy that the player does not own.
struct NotInBd : NoFields {
  static constexpr std::string_view reply = "not_in_bd";
};

}  // namespace quorin::protocol::reply
