#include "server/battle/army.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "server/battle/duel.h"

namespace quorin::server::battle {
namespace {

// The deck's warriors are dealt round after round until they would keep all the queue's places busy for the
// whole battle, so that a player who plays whatever is ready never runs out. A hand of the quickest warriors
// needs some 130 of them; 160 keep the opponent's message within a fifth of a frame.
constexpr double busy_seconds = queue_places * time_limit_seconds;
constexpr std::size_t most_warriors = 160;

// Turrets that find no free spot stay in the hand for good, and four of them would block it. So three come
// early among the warriors, this far apart, and any others are spread evenly through the rest of the hand,
// when the first ones have had time to be built or felled.
constexpr std::size_t early_turrets = 3;
constexpr std::size_t first_turret_place = 2;
constexpr std::size_t turret_spacing = 6;

// Where the `i`th of `count` turrets goes in a hand that will hold `size` cards.
std::size_t turret_place(std::size_t i, std::size_t count, std::size_t size) {
  if (i < early_turrets) return first_turret_place + i * turret_spacing;
  const std::size_t after = first_turret_place + (early_turrets - 1) * turret_spacing;
  const std::size_t extras = count - early_turrets;
  const std::size_t rest = size > after ? size - after : 0;
  return after + (i - early_turrets + 1) * rest / (extras + 1);
}

constexpr int first_castle_health = 1500;
constexpr int castle_health_per_level = 80;

template <class Entry>
const Entry* known(const Entry* entry) {
  if (!entry) throw std::out_of_range("a deck holds a card that the catalogue does not");
  return entry;
}

protocol::HandCard hand_card(const catalogue::Card& kind, int level) {
  const catalogue::Sheet& sheet = kind.sheet();
  protocol::HandCard card{
      {kind.id, kind.deck_id, std::string(kind.file), sheet.frame_size, sheet.frame_count}};
  card.c_type = static_cast<protocol::UnitType>(kind.type);
  card.level = level;
  card.born_time = kind.stats.time_for_born;
  if (!kind.is_warrior()) card.radius = kind.stats.radius;
  return card;
}

protocol::UnitRecord unit_record(const catalogue::Card& kind, const catalogue::Stats& stats) {
  const catalogue::Sheet& sheet = kind.sheet();
  return {.real_card_id = kind.id,
          .name = std::string(kind.name.en),
          .health = static_cast<double>(stats.health),
          .start_health = static_cast<double>(stats.health),
          .radius = stats.radius,
          .speed = stats.speed,
          .shoot_speed = stats.shoot_speed,
          .frame_size = sheet.frame_size,
          .action_1 = (kind.is_warrior() ? sheet.walking : sheet.standing).numbers(),
          .action_2 = sheet.striking.numbers(),
          .action_3 = sheet.dying.numbers(),
          .action_4 = sheet.standing.numbers(),
          .damage_start_frame = sheet.damage_start_frame,
          .turret_lives_height = static_cast<double>(kind.turret_lives_height),
          .type_of_shot = static_cast<int>(kind.attack_type),
          .sound_file_name = static_cast<int>(kind.sound),
          .deck_id = kind.deck_id,
          .shot_file_name = std::string(kind.shot.file),
          .shot_count = catalogue::Shot::frame_count,
          .shot_width = static_cast<double>(kind.shot.width),
          .shot_height = static_cast<double>(kind.shot.height),
          .shot_scale = kind.shot.scale};
}

}  // namespace

Troop::Troop(Loadout::Card owned)
    : kind(known(catalogue::find_card(owned.id))),
      card(hand_card(*kind, owned.level)),
      record(unit_record(*kind, kind->stats_at(owned.level))),
      attack(kind->stats_at(owned.level).attack),
      armor(kind->stats_at(owned.level).armor) {}

// Blades strike a quarter harder at light armour, missiles at medium and magic at heavy.
int damage(const Troop& attacker, const Troop& victim) {
  const bool suits =
      static_cast<int>(attacker.kind->attack_type) == static_cast<int>(victim.kind->armor_type);
  return std::max(1, attacker.attack + (suits ? attacker.attack / 4 : 0) - victim.armor);
}

protocol::BattleMagic magic_card(const catalogue::Magic& magic) {
  return {.id = magic.id,
          .file = std::string(magic.file),
          .index = magic.index,
          .index_of_damage = magic.index_of_damage(),
          .damage_type = static_cast<protocol::BattleMagic::Reach>(magic.reach),
          .target_type = static_cast<protocol::BattleMagic::Target>(magic.target()),
          .unit_type = static_cast<protocol::UnitType>(magic.unit_type),
          .parameter_name = std::string(magic.parameter),
          .magic_frame_count = catalogue::Magic::frame_count};
}

std::vector<protocol::HandCard> Army::hand() const {
  std::vector<protocol::HandCard> cards;
  cards.reserve(troops.size());
  for (const Troop& troop : troops) cards.push_back(troop.card);
  return cards;
}

std::vector<protocol::HandCard> Army::kinds() const {
  std::vector<protocol::HandCard> cards;
  std::set<int> seen;
  for (const Troop& troop : troops)
    if (seen.insert(troop.card.id).second) cards.push_back(troop.card);
  return cards;
}

std::map<int, protocol::BattleMagic> Army::magic() const {
  std::map<int, protocol::BattleMagic> cards;
  for (const auto& [place, spell] : spells) cards[place] = magic_card(*spell);
  return cards;
}

Army deal(const Loadout& loadout, Dice& dice) {
  Army army{loadout.name,
            static_cast<double>(first_castle_health + (loadout.level - 1) * castle_health_per_level)};
  for (const auto& [place, id] : loadout.magic) army.spells[place] = known(catalogue::find_magic(id));

  std::vector<Troop> warriors;
  std::vector<Troop> turrets;
  for (const Loadout::Card card : loadout.deck) {
    const Troop troop(card);
    (troop.is_warrior() ? warriors : turrets).push_back(troop);
  }

  std::vector<Troop>& hand = army.troops;
  for (double seconds = 0; !warriors.empty() && seconds < busy_seconds && hand.size() < most_warriors;) {
    dice.shuffle(warriors);
    for (const Troop& warrior : warriors) {
      if (hand.size() == most_warriors) break;
      hand.push_back(warrior);
      seconds += warrior.card.born_time;
    }
  }
  dice.shuffle(turrets);
  const std::size_t size = hand.size() + turrets.size();
  for (std::size_t i = 0; i < turrets.size(); ++i) {
    const std::size_t place = turret_place(i, turrets.size(), size);
    hand.insert(hand.begin() + static_cast<std::ptrdiff_t>(std::min(place, hand.size())), turrets[i]);
  }
  return army;
}

}  // namespace quorin::server::battle
