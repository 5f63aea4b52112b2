/*
 * Runs one battle by joining three parts: the armies hold the cards yet to be played, the field
 * simulates the units, and a herald for each watching side tells its client what has changed. A
 * played card leaves its army and becomes a unit of the field, while magic changes units already
 * there. Time moves only through tick(), which steps the field before the heralds read it and then
 * looks for a verdict.
 */
#include "server/battle/duel.h"

#include <algorithm>
#include <tuple>

#include "protocol/error.h"
#include "server/battle/magic.h"

namespace quorin::server::battle {

namespace request = protocol::request;
namespace reply = protocol::reply;

// The field's initialiser reads the castle healths from armies_, so armies_ has to stay declared
// before field_ in the class.
Duel::Duel(int id, Terrain terrain, BySide<Army> armies, std::int64_t started_ms)
    : id_(id),
      started_ms_(started_ms),
      armies_(std::move(armies)),
      field_(std::move(terrain), {{armies_[1].castle_health, armies_[2].castle_health}}) {
  // A client frees a queue place at any birth that names its card, so the sides share no card ids.
  int card_id = 0;
  for (const Side side : both_sides)
    for (Troop& troop : armies_[side].troops) troop.card.number_card = ++card_id;
}

void Duel::enter(Side side, Outlet outlet) {
  const Army& own = armies_[side];
  const Army& enemy = armies_[other(side)];
  reply::SetOponent message{.player_id = side,
                            .battle_id = id_,
                            .warrior_in_stack = waiting_warriors(side),
                            .map = field_.terrain().map(),
                            .health = own.castle_health,
                            .oponent_health = enemy.castle_health,
                            .oponent_login = enemy.name,
                            .cards = own.hand(),
                            .oponents_cards = enemy.kinds(),
                            .magic = own.magic()};
  for (const auto& [place, spell] : enemy.spells) message.oponents_magic.push_back(magic_card(*spell));
  if (field_.now() > 0) {
    message.current_health = field_.castle_health(side);
    message.oponent_current_health = field_.castle_health(other(side));
    message.reconnect_time = seconds_in(field_.now());
  }
  // A herald from an earlier entry is replaced. The new one knows only the castles, so its later
  // ticks show the client the units already on the field one by one.
  heralds_[side].emplace(field_, started_ms_, std::move(outlet)).say(std::move(message));
}

// A warrior too many waits for a place instead of being refused: the client has no way to take him back.
void Duel::play(Side side, const request::MakeWarrior& request) {
  check_road(request.road_index);
  const auto card = card_in_hand(side, request.card_id, protocol::UnitType::warrior);
  const std::vector<Tick> births = coming_births(side);
  // With births due at ticks 100, 140 and 180 the places are full, so the newcomer starts at
  // births[0], tick 100. With a fourth due at 220, the next one starts at births[1], tick 140.
  const Tick from = births.size() < queue_places ? field_.now() : births[births.size() - queue_places];
  enlist(side, card, request.road_index, from, 0);
}

void Duel::play(Side side, const request::MakeTurret& request) {
  const auto card = card_in_hand(side, request.card_id, protocol::UnitType::turret);
  if (field_.is_free(request.position_id))
    enlist(side, card, request.position_id, field_.now(), request.number);
  else if (auto& herald = heralds_[side])
    herald->say(reply::DoTouchCreateTurret{{.number = request.number, .unit = {.player_id = side}}});
}

bool Duel::play(Side side, const request::MakeMagic& request) {
  auto& spells = armies_[side].spells;
  const auto place =
      std::ranges::find(spells, request.magic_id, [](const auto& entry) { return entry.second->id; });
  if (place == spells.end()) throw protocol::Error("p.magic_id is not in a magic place");

  const catalogue::Magic& spell = *place->second;
  const protocol::BattleMagic card = magic_card(spell);
  reply::MakeMagicRequest message{.parameter = card.parameter_name,
                                  .target_type = card.unit_type,
                                  .index_of_damage = card.index_of_damage};
  // Mass magic ignores target_id. The subjects come as read-only units, so each is found again by
  // id for enchant() to change.
  for (const Unit* unit : subjects(field_, side, spell))
    if (spell.reach == catalogue::Reach::mass || unit->id() == request.target_id)
      message.units.push_back({unit->id(), enchant(*field_.find(unit->id()), spell)});
  if (message.units.empty()) return false;

  // A client refills its deck with every kind that it hears of, so the opponent hears of none.
  if (auto& herald = heralds_[other(side)]) herald->say(message);
  message.id = card.id;
  message.delete_magic = true;
  if (auto& herald = heralds_[side]) herald->say(message);
  spells.erase(place);
  return true;
}

bool Duel::is_due(std::int64_t now_ms) const {
  // Counting from the start of the battle keeps delays from adding up: after a stall this stays
  // true until the ticks have caught up.
  return !verdict_ && now_ms >= started_ms_ + std::int64_t{field_.now() + 1} * tick_ms;
}

void Duel::tick() {
  field_.tick();
  for (auto& herald : heralds_.entries)
    if (herald) herald->tick();
  // Units are marked as fallen only on report ticks, so the verdict waits for one, when the losses
  // are up to date.
  if (field_.now() % report_ticks == 0 && is_over()) verdict_ = Verdict{leader()};
}

std::vector<Troop>::iterator Duel::card_in_hand(Side side, int card_id, protocol::UnitType type) {
  auto& troops = armies_[side].troops;
  const auto card =
      std::ranges::find(troops, card_id, [](const Troop& troop) { return troop.card.number_card; });
  if (card == troops.end() || card->card.c_type != type)
    throw protocol::Error("p.card_id is not in the hand");
  return card;
}

void Duel::enlist(Side side, std::vector<Troop>::iterator card, int place, Tick from, int number) {
  // The extra tick puts the birth after the present one even for a card that takes no time. The
  // field has to read the card before it is erased below.
  const Unit& unit = field_.enlist(side, *card, place, from + 1 + ticks_in(card->card.born_time));
  armies_[side].troops.erase(card);
  for (auto& herald : heralds_.entries)
    if (herald) herald->introduce(unit, number);
}

// Of the side's warriors, the earliest first.
std::vector<Tick> Duel::coming_births(Side side) const {
  std::vector<Tick> births;
  for (const Unit& unit : field_.units())
    if (unit.side() == side && unit.is_warrior() && unit.born_at > field_.now())
      births.push_back(unit.born_at);
  std::ranges::sort(births);
  return births;
}

// Once the last warrior has fallen, nobody has to wait for the clock.
bool Duel::is_over() const {
  const auto has_fallen = [&](Side side) { return field_.castle_health(side) <= 0; };
  const auto holds_a_warrior = [](const Army& army) {
    return std::ranges::any_of(army.troops, &Troop::is_warrior);
  };
  // Unborn warriors count too, since they have not fallen. Turrets do not prolong a battle, as
  // they strike only at warriors and never at a castle.
  const auto fights = [](const Unit& unit) { return unit.is_warrior() && !unit.fallen; };
  return std::ranges::any_of(both_sides, has_fallen) || seconds_in(field_.now()) >= time_limit_seconds ||
         (std::ranges::none_of(armies_.entries, holds_a_warrior) &&
          std::ranges::none_of(field_.units(), fights));
}

// The sounder castle wins; between equals, the side that has slain more.
Side Duel::leader() const {
  const auto standing = [&](Side side) {
    // Health counts as a share of the full castle, which differs with the owner's level: 790 of
    // 1580 equals 750 of 1500, and then the losses decide.
    return std::tuple(field_.castle_health(side) / armies_[side].castle_health, field_.losses(other(side)));
  };
  if (standing(1) == standing(2)) return 0;
  return standing(1) > standing(2) ? 1 : 2;
}

}  // namespace quorin::server::battle
