#include "server/battle/opponents.h"

#include <algorithm>

namespace quorin::server::battle {
namespace {

// clang-format off
enum CardId { swordsman = 1, archer, watchtower, goblin, hunter, snapper, halberdier, skeleton, orc, mortar,
              bombardier, totem, witch, paladin, wizard, spire, ogre, evil_eye };
enum MagicId { healing = 1, tailwind, frost, far_sight, fireball, starfall, war_horn, thunder, fog, aegis };
enum Land { meadow = 1, forest, desert, snow, swamp, volcano };

// A 0 is an empty place.
struct Level {
  std::string_view name;
  Land land;
  int card_level;
  double pause_seconds;
  std::array<int, 11> deck;
  std::array<int, 4> magic;
};

// Against a newcomer with the cards that he starts with, who plays a card every two seconds, the first levels
// are nearly always his, the middle ones ever less often, and the last ones only once his cards are stronger.
// A level is made hard by its deck and by its pause far more than by its cards' level: a bot that moves more
// often than he does soon outnumbers him on the roads. So no level moves much faster than a new player, and
// one who plays a card every three seconds still wins the first levels.
constexpr std::array<Level, campaign_levels> levels{{
    {"Goblin Scout",  meadow,  1, 8.0, {goblin, goblin, goblin}},
    {"Goblin Chief",  meadow,  1, 5.5, {goblin, goblin, goblin, hunter}},
    {"Robber Knight", meadow,  1, 4.8, {swordsman, swordsman, archer, goblin, watchtower}},
    {"Poacher",       forest,  1, 4.2, {goblin, goblin, hunter, hunter, snapper}, {healing}},
    {"Old Briar",     forest,  1, 4.2, {goblin, swordsman, hunter, skeleton, snapper, snapper}, {frost}},
    {"Orc Raider",    forest,  1, 4.0, {orc, goblin, skeleton, hunter, hunter, snapper}, {fireball}},
    {"Dune Bandit",   desert,  1, 3.4, {swordsman, halberdier, archer, hunter, goblin, watchtower}, {tailwind, fireball}},
    {"Bone Caller",   desert,  1, 3.4, {skeleton, skeleton, swordsman, hunter, archer, snapper, watchtower}, {healing, frost}},
    {"Sand King",     desert,  1, 4.4, {halberdier, skeleton, bombardier, archer, hunter, mortar, watchtower}, {aegis, fireball}},
    {"Bog Stalker",   swamp,   1, 3.0, {orc, skeleton, skeleton, hunter, hunter, goblin, snapper, totem}, {fog, fireball}},
    {"Mire Hag",      swamp,   1, 3.8, {witch, skeleton, skeleton, orc, hunter, goblin, snapper, totem}, {frost, healing, fireball}},
    {"Drowned Duke",  swamp,   1, 4.8, {witch, skeleton, skeleton, halberdier, orc, hunter, mortar, totem}, {fog, aegis, fireball}},
    {"Frost Warden",  snow,    1, 5.6, {paladin, halberdier, skeleton, skeleton, bombardier, witch, mortar, mortar}, {frost, thunder, fireball}},
    {"Storm Seer",    snow,    1, 3.8, {wizard, paladin, halberdier, skeleton, skeleton, hunter, spire, mortar}, {far_sight, starfall, healing}},
    {"Winter Queen",  snow,    1, 3.6, {wizard, witch, paladin, orc, skeleton, skeleton, spire, totem}, {frost, starfall, aegis, healing}},
    {"Ash Warlord",   volcano, 2, 3.0, {ogre, orc, skeleton, skeleton, bombardier, witch, totem, totem}, {war_horn, fireball, thunder, healing}},
    {"Fire Priest",   volcano, 1, 3.2, {ogre, orc, skeleton, skeleton, witch, witch, hunter, totem, evil_eye}, {starfall, fireball, fireball, fog}},
    {"Dark Lord",     volcano, 1, 3.6, {ogre, paladin, orc, skeleton, skeleton, witch, wizard, evil_eye, evil_eye, spire}, {starfall, war_horn, thunder, fireball}},
}};
// clang-format on

constexpr std::string_view sparring_names[] = {"Sir Aldric",  "Brunhild",    "Captain Moss", "Grimtooth",
                                               "Lady Rowena", "Old Torvald", "Red Marta",    "Wulfric"};

std::vector<int> on_sale(catalogue::CardType type, int player_level) {
  std::vector<int> ids;
  for (const catalogue::Card& card : catalogue::cards())
    if (card.type == type && card.avail <= player_level) ids.push_back(card.id);
  return ids;
}

}  // namespace

protocol::BattleMap random_map(Dice& dice) {
  return {dice.roll(1, maps::type_count), dice.roll(1, maps::layout_count), dice.roll(1, 2), dice.roll(1, 2)};
}

Opponent campaign_opponent(int level) {
  const Level& row = levels.at(level - 1);
  Opponent opponent{.loadout = {std::string(row.name), (level + 1) / 2},
                    .skill = {row.pause_seconds, std::max(0, 70 - 10 * level)},
                    .map = {row.land, 1 + level % 2, 1 + level / 2 % 2, 1 + level / 4 % 2}};
  for (const int id : row.deck)
    if (id != 0) opponent.loadout.deck.push_back({id, row.card_level});
  for (int place = 1; const int id : row.magic)
    if (id != 0) opponent.loadout.magic[place++] = id;
  return opponent;
}

Opponent sparring_opponent(int player_level, Dice& dice) {
  const int experience = std::min(player_level - 1, 12);
  Opponent opponent{.loadout = {std::string(dice.pick(sparring_names)), player_level},
                    .skill = {.pause_seconds = 3.6 - 0.1 * experience, .careless_percent = 12},
                    .map = random_map(dice)};

  const auto add_cards = [&](catalogue::CardType type, int count) {
    const std::vector<int> ids = on_sale(type, player_level);
    for (int i = 0; i < count; ++i) opponent.loadout.deck.push_back({dice.pick(ids), 1 + experience / 3});
  };
  add_cards(catalogue::CardType::warrior, 5 + experience / 4);
  add_cards(catalogue::CardType::turret, 2);
  for (int place = 1; place <= 1 + experience / 4; ++place)
    opponent.loadout.magic[place] = dice.pick(catalogue::magics()).id;
  return opponent;
}

}  // namespace quorin::server::battle
