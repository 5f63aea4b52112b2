// What battle messages are made of: the map, the cards in hand, the magic cards and the units.
#pragma once

#include "protocol/fields.h"

namespace quorin::protocol {

enum class BattleType { ordinary = 1, campaign = 2 };
enum class UnitType { warrior = 1, turret = 2 };

// A battle's objects share one space of ids. A castle's id is its owner's side, 1 or 2.
inline constexpr int first_turret_id = 100;    // Side 2's turrets start at twice this.
inline constexpr int first_warrior_id = 1000;  // Side 2's warriors start at twice this.

struct BattleMap {
  int type = 1;    // 1 to 6: the landscape.
  int first = 1;   // 1 or 2: the layout of roads and build spots.
  int second = 1;  // 1 or 2: the near backdrop.
  int third = 1;   // 1 or 2: the far backdrop.

  void fields(Fields& f);
};

// Where a unit's sprite sheet is and how it is cut.
struct UnitSheet {
  int id = 0;  // The card's kind, which its units carry as `real_card_id`.
  int deck = 0;
  std::string file;
  int frame_size = 0;
  int frame_count = 0;

  void fields(Fields& f);
};

// One card of a battle deck.
struct HandCard : UnitSheet {
  int number_card = 0;  // Its id within this battle, sent back as `card_id`.
  UnitType c_type = UnitType::warrior;
  int level = 1;
  double born_time = 0;       // Seconds from playing the card to the birth.
  std::optional<int> radius;  // A turret's range in cells.

  void fields(Fields& f);
};

// One magic card in a battle.
struct BattleMagic {
  enum class Reach { single = 1, mass = 2 };
  enum class Target { opponent = 1, own = 2, both = 3 };

  int id = 0;  // Its kind, sent back as `magic_id`.
  std::string file;
  int index = 1;            // Its level badge.
  int index_of_damage = 1;  // -1 harmful, 1 beneficial.
  Reach damage_type = Reach::single;
  Target target_type = Target::opponent;
  UnitType unit_type = UnitType::warrior;
  std::string parameter_name;  // The value it changes, which also names its effect sheet.
  int magic_frame_count = 0;
  std::optional<int> real_id;  // Tutorial only: the kind, while `id` tells the script which card to unlock.

  void fields(Fields& f);
};

// A warrior or a turret. Places on a road are way indexes from 1, counted from side 1's castle.
struct UnitRecord {
  int object_id = 0;
  int player_id = 0;     // The owner's side.
  int road_index = 0;    // A warrior's road, or a turret's build spot.
  int real_card_id = 0;  // The `id` of its sheet.
  std::string name;

  double health = 0;
  double start_health = 0;  // A warrior's full health; `health` when the key is absent.
  int radius = 0;           // A warrior's reach, or half the side of a turret's range square, in cells.
  int speed = 0;            // A warrior's step covers half as many way points.
  double shoot_speed = 0;   // Seconds between two strikes.

  int frame_size = 0;
  std::vector<int> action_1;  // Frames of a warrior walking, or of a turret standing.
  std::vector<int> action_2;  // Striking.
  std::vector<int> action_3;  // A warrior dying.
  std::vector<int> action_4;  // A warrior standing.
  int damage_start_frame = 0;
  double turret_lives_height = 0;  // Percent of the picture above a turret's health bar.

  int type_of_shot = 0;
  int sound_file_name = 0;     // 1 to 16.
  int deck_id = 0;             // The projectile's folder.
  std::string shot_file_name;  // Empty, and 0 on the wire, for a unit that fights hand to hand.
  int shot_count = 0;          // Frames of the projectile.
  double shot_width = 0;       // Where the projectile leaves the picture, in percent across...
  double shot_height = 0;      // ...and down.
  double shot_scale = 0.05;    // The projectile's width as a fraction of the screen's.

  int current_pos = 0;  // 0: the owner's end of the road.
  int target = 0;       // The warrior it fights, or 0.
  int state_w = 0;      // 1 while it fights that warrior.

  void fields(Fields& f);
};

}  // namespace quorin::protocol
