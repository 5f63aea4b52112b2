// Every card of the game, described once for the server that deals them and for the baker that draws them.
//
// Enumerations have the values that they have on the wire.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::catalogue {

inline constexpr int max_level = 10;

struct Words {
  std::string_view en;
  std::string_view ru;
};

struct Price {
  int silver = 0;
  int gold = 0;
};

struct Deck {
  int id = 0;
  std::string_view file;  // Its button's picture.
  Words name;
};

enum class CardType { warrior = 1, turret = 2 };
enum class AttackType { blade = 1, missile = 2, magic = 3 };  // `second_type`
enum class ArmorType { light = 1, medium = 2, heavy = 3 };

// The files of sound/hit.
enum class HitSound {
  sword = 1,
  bow,
  spear,
  hammer,
  spell,
  bomb,
  dagger,
  axe,
  javelin,
  club,
  curse,
  crossbow,
  cannon,
  lightning,
  spit,
  flame
};

struct Stats {
  int attack = 0;
  int armor = 0;
  int health = 0;
  int radius = 0;          // In cells.
  int speed = 0;           // A warrior covers half as many cells in a step.
  double shoot_speed = 0;  // Seconds between two strikes.
  int time_for_born = 0;   // Seconds.
};

// A run of a sheet's frames, which count from 1.
struct Frames {
  int first = 0;
  int count = 0;

  std::vector<int> numbers() const;
};

// Striking comes first, so that `damage_start_frame` is the same in the sheet and in its sequence.
struct Sheet {
  int frame_size = 0;
  int columns = 0;
  int frame_count = 0;
  int damage_start_frame = 0;
  Frames striking;
  Frames standing;
  Frames walking = {};
  Frames dying = {};
};

struct Shot {
  static constexpr int frame_size = 64;
  static constexpr int frame_count = 8;  // `shot_count`

  std::string_view file;  // Empty for a unit that fights hand to hand.
  int width = 50;         // Where it leaves the unit, in percent of a frame: across...
  int height = 50;        // ...and down, which for a turret counts from a third of the way down its frame.
  double scale = 0.05;    // Its width as a fraction of the screen's.
};

struct Card {
  int id = 0;
  int deck_id = 0;
  CardType type = CardType::warrior;
  std::string_view file;
  Words name;
  Words desc;
  int avail = 1;  // The player's level from which it is sold.
  Price price;    // For each of its levels.
  AttackType attack_type = AttackType::blade;
  ArmorType armor_type = ArmorType::light;
  Stats stats;  // At level 1.
  HitSound sound = HitSound::sword;
  Shot shot = {};
  int turret_lives_height = 0;  // Percent of a frame above a turret's health bar.

  bool is_warrior() const { return type == CardType::warrior; }
  bool throws() const { return !shot.file.empty(); }
  int weight() const { return id; }  // Orders the cards of one `avail`.
  const Sheet& sheet() const;

  // Attack, armour and health gain a tenth of their first value with each level.
  Stats stats_at(int level) const;
};

enum class Reach { single = 1, mass = 2 };  // `damage_type`
enum class Target { opponent = 1, own = 2 };

struct Magic {
  static constexpr int frame_size = 170;  // Of the effect sheet.
  static constexpr int columns = 6;
  static constexpr int frame_count = 24;
  static constexpr int max_index = 3;

  int id = 0;
  std::string_view file;
  Words name;
  Words desc;
  int index = 1;  // Its level badge.
  Price price;
  Reach reach = Reach::single;
  CardType unit_type = CardType::warrior;
  std::string_view parameter;  // "health", "attack", "armor", "speed" or "radius".
  int amount = 0;              // Added to the parameter, for as long as the unit lives.

  bool harms() const { return amount < 0; }
  int index_of_damage() const { return harms() ? -1 : 1; }
  Target target() const { return harms() ? Target::opponent : Target::own; }

  // The name of its effect sheet, such as "turrets_radius+".
  std::string effect() const;
};

struct Buster {
  int id = 0;  // Also names its pictures.
  int gold = 0;
  std::string_view desc;  // One text serves both languages.
};

std::span<const Deck> decks();
std::span<const Card> cards();  // In the order of a collection: by `avail`, then by weight.
std::span<const Magic> magics();
std::span<const Buster> busters();

// Each gives null for an id that the catalogue does not hold.
const Deck* find_deck(int id);
const Card* find_card(int id);
const Magic* find_magic(int id);

}  // namespace quorin::catalogue
