// Achievements: their list in the login reply, and the announcement of a newly earned one.
#pragma once

#include "protocol/message.h"

namespace quorin::protocol {

enum class BonusType { none = 0, silver = 1, gold = 2, card = 3, magic = 4 };

// An entry of the login reply's `achive`, which lists the achievements in the order of their ids, from 1.
struct AchiveRecord {
  int achive_id = 0;
  std::optional<std::string> date;  // Present once the achievement is earned.
  BonusType bonus_type = BonusType::none;
  int bonus = 0;               // The reward's amount.
  std::optional<int> user_id;  // Who earned it; the client notes it when it shows the banner.

  void fields(Fields& f) {
    f("achive_id", achive_id);
    f("date", date);
    f.optional("bonus_type", bonus_type);
    f.optional("bonus", bonus);
    f("user_id", user_id);
  }
};

// Names the picture of a card or magic reward.
struct BonusCard {
  int deck_id = 0;  // Of a card only.
  std::string file;

  void fields(Fields& f) {
    f.optional("deck_id", deck_id);
    f("file", file);
  }
};

}  // namespace quorin::protocol

namespace quorin::protocol::reply {

struct SendBonus {
  static constexpr std::string_view reply = "send_bonus";
  int achive = 0;  // The achievement's id.
  BonusType bonus_type = BonusType::none;
  int bonus = 0;
  std::vector<BonusCard> bonus_card;
  std::optional<std::string> date;

  void fields(Fields& f) {
    f("bonus_type", bonus_type);
    if (bonus_type == BonusType::none) return;
    f("achive", achive);
    f.optional("bonus", bonus);
    f.optional("bonus_card", bonus_card);
    f("date", date);
  }
};

}  // namespace quorin::protocol::reply
