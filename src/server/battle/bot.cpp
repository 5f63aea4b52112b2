#include "server/battle/bot.h"

#include <algorithm>
#include <span>

#include "server/battle/magic.h"

namespace quorin::server::battle {
namespace {

namespace request = protocol::request;

constexpr std::size_t hand_size = 4;
constexpr std::size_t crowd = 3;  // Warriors enough to be worth a mass magic.

// The first card of that type among the four that the hand shows.
const Troop* in_hand(const Army& army, protocol::UnitType type) {
  const auto shown = std::span(army.troops).first(std::min(hand_size, army.troops.size()));
  const auto found = std::ranges::find(shown, type, [](const Troop& troop) { return troop.card.c_type; });
  return found == shown.end() ? nullptr : &*found;
}

double strength(const Unit& unit) {
  return std::sqrt(unit.record.health * unit.attack / unit.record.shoot_speed);
}

// By how much the enemy outweighs `side` on a road. An enemy's unborn warriors cannot be seen.
double threat(const Field& field, Side side, int road) {
  double sum = 0;
  for (const Unit& unit : field.units()) {
    if (!unit.is_warrior() || unit.record.road_index != road) continue;
    if (unit.side() == side) sum -= strength(unit);
    else if (unit.stands(field.now())) sum += strength(unit);
  }
  return sum;
}

// How much road a turret would cover from a spot, the side's own half counting double.
int worth(const Terrain& terrain, Side side, int spot, int radius) {
  int sum = 0;
  for (const int road : {1, 2}) {
    const int length = terrain.road_length(road);
    for (int pos = 1; pos <= length; ++pos)
      if (covers(terrain.spot(spot), radius, terrain.way_point(road, pos)))
        sum += (length / 2 - pos) * heading(side) > 0 ? 2 : 1;
  }
  return sum;
}

// The units on which a magic would tell right now: those in a fight, and for healing the badly hurt.
std::vector<const Unit*> worthy_subjects(const Field& field, Side side, const catalogue::Magic& spell) {
  const bool heals = spell.parameter == "health" && !spell.harms();
  std::vector<const Unit*> units = subjects(field, side, spell);
  std::erase_if(units, [&](const Unit* unit) {
    return heals ? unit->record.health > unit->record.start_health * 0.6 : unit->target == 0;
  });
  return units;
}

}  // namespace

Bot::Bot(Side side, Skill skill, Dice dice) : side_(side), skill_(skill), dice_(dice), next_move_(pause()) {}

void Bot::think(Duel& duel) {
  const Tick now = duel.field().now();
  if (now < next_move_) return;
  const bool moved = cast_magic(duel) || build_turret(duel) || send_warrior(duel);
  next_move_ = now + (moved ? pause() : ticks_in(1));
}

bool Bot::cast_magic(Duel& duel) const {
  for (const auto& [place, spell] : duel.army(side_).spells) {
    const std::vector<const Unit*> units = worthy_subjects(duel.field(), side_, *spell);
    const bool wants_a_crowd =
        spell->reach == catalogue::Reach::mass && spell->unit_type == catalogue::CardType::warrior;
    if (units.size() < (wants_a_crowd ? crowd : 1)) continue;
    const Unit* strongest = std::ranges::max(units, {}, [](const Unit* unit) { return strength(*unit); });
    return duel.play(side_, request::MakeMagic{spell->id, strongest->id()});
  }
  return false;
}

bool Bot::build_turret(Duel& duel) const {
  const Troop* turret = in_hand(duel.army(side_), protocol::UnitType::turret);
  if (!turret) return false;

  const Terrain& terrain = duel.field().terrain();
  std::pair<int, int> best{-1, 0};  // A worth and its spot.
  for (int spot = 1; spot <= terrain.spot_count(); ++spot)
    if (duel.field().is_free(spot))
      best = std::max(best, {worth(terrain, side_, spot, turret->record.radius), spot});
  if (best.second == 0) return false;
  duel.play(side_, request::MakeTurret{turret->card.number_card, best.second});
  return true;
}

bool Bot::send_warrior(Duel& duel) {
  const Troop* warrior = in_hand(duel.army(side_), protocol::UnitType::warrior);
  if (!warrior || duel.waiting_warriors(side_) >= queue_places) return false;
  duel.play(side_, request::MakeWarrior{warrior->card.number_card, choose_road(duel.field())});
  return true;
}

// It meets the greater threat; where there is none, it backs its stronger push.
int Bot::choose_road(const Field& field) {
  const double upper = threat(field, side_, 1);
  const double lower = threat(field, side_, 2);
  if (upper == lower || dice_.chance(skill_.careless_percent)) return dice_.roll(1, 2);
  const bool defends = std::max(upper, lower) > 0;
  return (upper > lower) == defends ? 1 : 2;
}

// From half to one and a half times the usual pause.
Tick Bot::pause() {
  return ticks_in(skill_.pause_seconds * dice_.roll(50, 150) / 100);
}

}  // namespace quorin::server::battle
