// What one side brings to a battle, and how a deck is dealt into a hand.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "protocol/battle_records.h"
#include "server/battle/dice.h"

namespace quorin::server::battle {

// A deck as its owner keeps it. Cards and magic are named by their ids in the catalogue.
struct Loadout {
  struct Card {
    int id = 0;
    int level = 1;
  };

  std::string name;
  int level = 1;  // The owner's, which sets the castle's health.
  std::vector<Card> deck;
  std::map<int, int> magic;  // By place.
};

// A card in the hand and the unit that it becomes.
struct Troop {
  explicit Troop(Loadout::Card owned);

  const catalogue::Card* kind;
  protocol::HandCard card;
  protocol::UnitRecord record;
  int attack;
  int armor;

  bool is_warrior() const { return kind->is_warrior(); }
};

// What one blow takes from a warrior.
int damage(const Troop& attacker, const Troop& victim);

protocol::BattleMagic magic_card(const catalogue::Magic& magic);

struct Army {
  std::string name;
  double castle_health = 0;
  std::vector<Troop> troops;                      // In the order of the hand.
  std::map<int, const catalogue::Magic*> spells;  // By place.

  std::vector<protocol::HandCard> hand() const;
  // One card of each kind in the hand, which is all that the opponent needs to load their sheets.
  std::vector<protocol::HandCard> kinds() const;
  std::map<int, protocol::BattleMagic> magic() const;
};

// The deck's warriors are dealt round after round, each shuffled anew, until the hand lasts a whole battle;
// its turrets once, far apart.
Army deal(const Loadout& loadout, Dice& dice);

}  // namespace quorin::server::battle
