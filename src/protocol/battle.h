// The messages of a battle, from the request for an opponent to the result.
#pragma once

#include "protocol/battle_records.h"
#include "protocol/message.h"

namespace quorin::protocol::request {

// Asks for a battle, or re-enters one. SetOponent follows once there is an opponent.
struct MakeRequest {
  static constexpr RequestName request{Area::battle, "make_request"};
  BattleType battle_type = BattleType::ordinary;
  int company_level = 0;  // 1 to 18 for a campaign battle.
  int in_battle_id = 0;   // The battle to re-enter, or 0.

  void fields(Fields& f) {
    f("battle_type", battle_type);
    f("company_level", company_level);
    f.optional("in_battle_id", in_battle_id);
  }
};

struct MakeWarrior {
  static constexpr RequestName request{Area::battle, "make_warrior"};
  int card_id = 0;     // The card's `number_card`.
  int road_index = 0;  // 1 the upper road, 2 the lower.
  bool abp = false;    // Whether auto play chose the card.

  void fields(Fields& f) {
    f("card_id", card_id);
    f("road_index", road_index);
    f("abp", as_number(abp));
  }
};

struct MakeTurret {
  static constexpr RequestName request{Area::battle, "make_turret"};
  int card_id = 0;
  int position_id = 0;  // The build spot.
  int number = 0;       // The card's place in the deck, from 1.
  bool abp = false;

  void fields(Fields& f) {
    f("card_id", card_id);
    f("position_id", position_id);
    f("number", number);
    f("abp", as_number(abp));
  }
};

struct MakeMagic {
  static constexpr RequestName request{Area::battle, "make_magic"};
  int magic_id = 0;
  std::optional<int> target_id;  // The unit under a single-target card.

  void fields(Fields& f) {
    f("magic_id", magic_id);
    f("target_id", target_id);
  }
};

struct Surrender : NoFields {
  static constexpr RequestName request{Area::battle, "surrender"};
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

// Starts a battle, or restores it after a re-entry.
struct SetOponent {
  static constexpr std::string_view reply = "set_oponent";
  int player_id = 0;  // This client's side, 1 or 2.
  std::optional<int> battle_id;
  int warrior_in_stack = 0;  // The player's warriors that wait to be born.
  BattleMap map;
  double health = 0;  // The castles' full health.
  double oponent_health = 0;
  std::string oponent_login;  // Not escaped.
  std::vector<HandCard> cards;
  std::vector<HandCard> oponents_cards;
  std::map<int, BattleMagic> magic;  // By place, 1 to 4.
  std::vector<BattleMagic> oponents_magic;

  // After a re-entry.
  std::optional<double> current_health;
  std::optional<double> oponent_current_health;
  std::optional<int> reconnect_time;  // Seconds of the battle gone by.

  void fields(Fields& f);
};

// A warrior of either side is to be born.
struct DoTouchCreateWarrior {
  static constexpr std::string_view reply = "do_touch_create_warrior";
  UnitRecord unit;
  std::int64_t time = 0;  // The birth, in milliseconds since the epoch.
  int card_id = 0;        // The card that waits for it in the queue.

  void fields(Fields& f) {
    unit.fields(f);
    f("time", time);
    f.optional("card_id", card_id);
  }
};

// What the battle's and the tutorial's answers to a turret card have in common.
struct TurretAnswer {
  bool suc = false;  // Whether it is being built. A refusal carries only the `player_id` of `unit`.
  int number = 0;    // The card's place in its owner's deck.
  UnitRecord unit;

  void fields(Fields& f);
};

struct DoTouchCreateTurret : TurretAnswer {
  static constexpr std::string_view reply = "do_touch_create_turret";
  std::int64_t time = 0;  // The birth, in milliseconds since the epoch.

  void fields(Fields& f) {
    TurretAnswer::fields(f);
    if (suc) f("time", time);
  }
};

// One unit of a battle that was re-entered.
struct RecreateWarriorOrTurret {
  static constexpr std::string_view reply = "recreate_warrior_or_turret";
  bool result = false;  // When false the message carries nothing else.
  UnitType card_type = UnitType::warrior;
  UnitRecord unit;
  std::optional<UnitSheet> sheet;    // For a client that has not loaded it.
  std::optional<std::int64_t> time;  // The birth; absent for a unit that is due at once.
  int fight_with_castle = 0;         // The side whose castle it attacks, or 0.

  void fields(Fields& f);
};

// A warrior is to fight another.
struct SetTarget {
  static constexpr std::string_view reply = "set_target";
  int my_warrior_id = 0;
  int warrior_id = 0;              // Its target.
  std::optional<int> current_pos;  // Where the fighter stands.

  void fields(Fields& f) {
    f("my_warrior_id", my_warrior_id);
    f("warrior_id", warrior_id);
    f("current_pos", current_pos);
  }
};

struct SetTargetCastle {
  static constexpr std::string_view reply = "set_target_castle";
  int my_warrior_id = 0;
  int castle_id = 0;
  std::optional<int> current_pos;

  void fields(Fields& f) {
    f("my_warrior_id", my_warrior_id);
    f("castle_id", castle_id);
    f("current_pos", current_pos);
  }
};

struct TurretSetTarget {
  static constexpr std::string_view reply = "turret_set_target";
  int object_id = 0;   // The turret.
  int warrior_id = 0;  // Its target.

  void fields(Fields& f) {
    f("object_id", object_id);
    f("warrior_id", warrior_id);
  }
};

struct GetDamage {
  static constexpr std::string_view reply = "get_damage";
  std::map<int, double> cur_health;  // By object id.

  void fields(Fields& f) { f("cur_health", cur_health); }
};

// A magic card was cast, by either side.
struct MakeMagicRequest {
  static constexpr std::string_view reply = "make_magic_request";

  struct Affected {
    int target_id = 0;
    int damage = 0;  // What is added to the parameter.

    void fields(Fields& f) {
      f("target_id", target_id);
      f.optional("damage", damage);
    }
  };

  int id = 0;                 // The magic's kind.
  bool delete_magic = false;  // Whether the card leaves this player's deck.
  std::string parameter;
  UnitType target_type = UnitType::warrior;  // "warriors" or "turrets" on the wire.
  int index_of_damage = 1;
  std::vector<Affected> units;

  void fields(Fields& f);
};

// The verdict. WinCalculation follows.
struct EndOfBattle {
  static constexpr std::string_view reply = "end_of_battle";
  bool win = false;
  int user_id = 0;  // Who ended the battle; anyone else's open popup is closed.

  void fields(Fields& f);
};

// The result page's figures, and the player's standing after the battle.
struct WinCalculation {
  static constexpr std::string_view reply = "win_calculation";
  bool win = false;
  BattleType battle_type = BattleType::ordinary;
  int level = 0;
  int old_level = 0;
  int current_exp = 0;
  int old_exp = 0;      // Negative after a level-up. The gain shown is `current_exp - old_exp`.
  int max_exp = 0;      // A full bar at the level reached.
  int cur_max_exp = 0;  // The divisor of the bar's plain fill.
  int added_silver = 0;
  int silver = 0;
  int gold = 0;
  int rating = 0;
  int time_in_battle = 0;  // This battle's length in seconds.
  int cards_count_in_deck = 0;
  std::optional<int> company_level;
  int my_loose = 0;  // Units lost.
  int oponent_loose = 0;
  int oponent_id = 0;        // A user id; 0 for the computer.
  std::string oponent_name;  // Escaped.
  bool isFriend = true;

  void fields(Fields& f);
};

}  // namespace quorin::protocol::reply
