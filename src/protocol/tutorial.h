// The messages of the tutorial battle. The server supplies its set-up and its units; the client runs it.
#pragma once

#include "protocol/battle.h"

namespace quorin::protocol {

// The ids by which the tutorial's script knows its pieces.
inline constexpr int tutorial_warrior_id = 1000;
inline constexpr int tutorial_bot_warrior_id = 2000;
inline constexpr int tutorial_turret_id = 2000;
inline constexpr int tutorial_magic_id = 5;

}  // namespace quorin::protocol

namespace quorin::protocol::request {

struct TutorialSetBattleArray {
  static constexpr RequestName request{Area::tutorial, "tutorial_set_battle_array"};
  int oponent_id = 0;  // The player's own user id.
  int player_id = 1;
  int player_oponent = 2;
  bool isTutorial = true;

  void fields(Fields& f) {
    f("oponent_id", oponent_id);
    f("player_id", player_id);
    f("player_oponent", player_oponent);
    f("isTutorial", isTutorial);
  }
};

struct CreateTurret {
  static constexpr RequestName request{Area::tutorial, "create_turret"};
  int card_id = 0;
  int position_id = 0;  // The build spot.
  int number = 0;       // The card's place in the hand, 1 to 4.

  void fields(Fields& f) {
    f("card_id", card_id);
    f("position_id", position_id);
    f("number", number);
  }
};

// Answered twice: with the player's warrior and with the bot's.
struct CreateWarrior {
  static constexpr RequestName request{Area::tutorial, "create_warrior"};
  int card_id = 0;
  int road_index = 0;
  int player_id = 1;

  void fields(Fields& f) {
    f("card_id", card_id);
    f("road_index", road_index);
    f("player_id", player_id);
  }
};

// With `case_type` "play" it is the player's answer to the greeting; with neither, the victory. No reply.
struct TutorialEnd {
  static constexpr RequestName request{Area::tutorial, "tutorial_end"};
  int user_id = 0;
  std::optional<std::string> case_type;
  std::optional<bool> answer;

  void fields(Fields& f) {
    f("user_id", user_id);
    f("case_type", case_type);
    f("answer", answer);
  }
};

}  // namespace quorin::protocol::request

namespace quorin::protocol::reply {

struct TutorialSetOponent {
  static constexpr std::string_view reply = "tutorial_set_oponent";
  BattleMap map;
  int player_id = 0;
  double health = 0;
  double oponent_health = 0;
  std::vector<HandCard> cards;
  std::map<int, BattleMagic> magic;  // By place, 1 to 4.

  void fields(Fields& f) {
    f("map", map);
    f("player_id", player_id);
    f("health", health);
    f("oponent_health", oponent_health);
    f("cards", cards);
    f("magic", magic);
  }
};

// A tutorial unit names its own sheet: `deck_id` and `frame_size` in its record, and these.
struct TutorialUnit {
  UnitType card_type = UnitType::warrior;
  std::string file;
  int frame_count = 0;

  UnitSheet sheet(const UnitRecord& unit) const {
    return {unit.real_card_id, unit.deck_id, file, unit.frame_size, frame_count};
  }

  void fields(Fields& f) {
    f("card_type", card_type);
    f("file", file);
    f("frame_count", frame_count);
  }
};

// Here a step covers `speed` way points, not half as many.
struct TutorialDoTouchCreateWarrior : TutorialUnit {
  static constexpr std::string_view reply = "tutorial_do_touch_create_warrior";
  UnitRecord unit;
  int card_id = 0;
  bool bot_warrior = false;  // On the wire only when true.

  void fields(Fields& f) {
    TutorialUnit::fields(f);
    unit.fields(f);
    f.optional("card_id", card_id);
    if (f.reading() || bot_warrior) f.optional("bot_warrior", bot_warrior);
  }
};

struct TutorialDoTouchCreateTurret : TurretAnswer, TutorialUnit {
  static constexpr std::string_view reply = "tutorial_do_touch_create_turret";

  void fields(Fields& f) {
    TurretAnswer::fields(f);
    if (suc) TutorialUnit::fields(f);
  }
};

}  // namespace quorin::protocol::reply
