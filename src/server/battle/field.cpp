/*
 * Simulates the units tick by tick. Each living unit that stands first looks for an enemy, which
 * makes it aim or walk, and then strikes if it has a target; a strike only queues a blow, which
 * takes health some ticks later. Units refer to each other by id, where 0 means no target and a
 * side's number means its castle. Units are never removed from the list, and both the ids and the
 * losses rest on that.
 */
#include "server/battle/field.h"

#include <algorithm>
#include <utility>

namespace quorin::server::battle {
namespace {

constexpr Tick swing_ticks = 5;          // From the start of the strike's animation to its damage frame.
constexpr int shot_cells_per_tick = 25;  // The client's 350 pixels a second, on a screen 1280 wide.

}  // namespace

Field::Field(Terrain terrain, BySide<double> castle_health)
    : terrain_(std::move(terrain)), castle_health_(castle_health) {}

const Unit& Field::enlist(Side side, const Troop& troop, int place, Tick born_at) {
  const auto is_comrade = [&](const Unit& unit) {
    return unit.side() == side && unit.is_warrior() == troop.is_warrior();
  };
  const int first_id = side * (troop.is_warrior() ? protocol::first_warrior_id : protocol::first_turret_id);

  Unit unit{troop, born_at};
  // Counting the fallen and the unborn as well keeps a new id from repeating an earlier one.
  unit.record.object_id = first_id + static_cast<int>(std::ranges::count_if(units_, is_comrade));
  unit.record.player_id = side;
  unit.record.road_index = place;
  if (unit.is_warrior()) {
    const int length = terrain_.road_length(place);
    unit.record.current_pos = side == 1 ? 1 : length;
    // The last point from which the enemy castle is within reach. On a road of 100 points with a
    // radius of 10, side 1 walks from 1 to 90 and side 2 from 100 to 11.
    unit.last_pos = side == 1 ? length - unit.record.radius : 1 + unit.record.radius;
  }
  // Growing the list may move the units, so a reference or pointer to one must not be kept past
  // the next enlistment.
  return units_.emplace_back(std::move(unit));
}

void Field::tick() {
  ++now_;
  for (Unit& unit : units_) {
    if (!unit.stands(now_) || unit.record.health <= 0) continue;
    if (now_ >= unit.next_look && !unit.besieges()) look_around(unit);
    if (now_ >= unit.next_strike && unit.target != 0) strike(unit);
  }

  // Blows land after all units have acted, so two warriors can slay each other in one tick,
  // whatever their order in the list.
  for (const Blow& blow : blows_)
    if (blow.lands_at == now_) land(blow);
  std::erase_if(blows_, [&](const Blow& blow) { return blow.lands_at <= now_; });

  if (now_ % report_ticks == 0)
    for (Unit& unit : units_) unit.fallen = unit.record.health <= 0;
}

const Unit* Field::find(int id) const {
  const auto found = std::ranges::find(units_, id, &Unit::id);
  return found == units_.end() ? nullptr : &*found;
}

Unit* Field::find(int id) {
  return const_cast<Unit*>(std::as_const(*this).find(id));
}

bool Field::is_free(int spot) const {
  const auto is_on_it = [&](const Unit& unit) {
    return !unit.is_warrior() && unit.record.road_index == spot;
  };
  return spot >= 1 && spot <= terrain_.spot_count() && std::ranges::none_of(units_, is_on_it);
}

int Field::losses(Side side) const {
  const auto is_lost = [&](const Unit& unit) { return unit.side() == side && unit.fallen; };
  return static_cast<int>(std::ranges::count_if(units_, is_lost));
}

// A unit keeps to its enemy while it can, then turns to the one that has the fewest attackers. Each change
// of target costs a message, and a crowd that all struck at one warrior would need one each when he fell.
void Field::look_around(Unit& unit) {
  // aim() leaves next_look alone, so a unit with a target checks it on every tick, while one
  // without looks only once every step_ticks.
  if (const Unit* enemy = find(unit.target); enemy && reaches(unit, *enemy)) return;

  std::vector<const Unit*> in_reach;
  for (const Unit& enemy : units_)
    if (reaches(unit, enemy)) in_reach.push_back(&enemy);
  unit.had_a_choice = in_reach.size() > 1;
  unit.target = 0;

  const auto order = [&](const Unit* enemy) {
    // The pair compares attackers first: an enemy with none at distance 300 is chosen before one
    // with a single attacker at 40.
    return std::pair(attackers_of(*enemy), distance(unit, *enemy));
  };
  if (!in_reach.empty()) aim(unit, std::ranges::min(in_reach, {}, order)->id());
  else if (unit.is_warrior()) walk(unit);
  else unit.next_look = now_ + step_ticks;
}

// Like the client, a warrior counts as standing on the point that he is walking to.
void Field::walk(Unit& warrior) {
  const int direction = heading(warrior.side());
  const int next = warrior.record.current_pos + direction * (warrior.record.speed / 2);
  // He stops short rather than pass last_pos. With last_pos 90, a side 1 warrior at 88 whose step
  // is 4 would reach 92, so he besieges the castle from 88.
  if ((warrior.last_pos - next) * direction < 0) return aim(warrior, other(warrior.side()));
  warrior.record.current_pos = next;
  warrior.next_look = now_ + step_ticks;
}

void Field::aim(Unit& unit, int target) {
  unit.target = target;
  unit.aimed_at = now_;
}

void Field::strike(Unit& unit) {
  const Unit* victim = find(unit.target);
  const int range = victim ? distance(unit, *victim) : unit.record.radius;
  const Tick flight = unit.record.shot_file_name.empty() ? 0 : range / shot_cells_per_tick;
  // The damage is fixed now, not on landing, and a castle takes the plain attack. A shot over 60
  // cells lands after 5 + 2 ticks, a blow without a shot after 5.
  blows_.push_back({now_ + swing_ticks + flight, unit.target, victim ? damage(unit, *victim) : unit.attack});
  unit.next_strike = now_ + ticks_in(unit.record.shoot_speed);
}

void Field::land(const Blow& blow) {
  Unit* victim = find(blow.victim);
  // A victim that is no unit is a castle, and its id is the side that indexes castle_health_.
  double& health = victim ? victim->record.health : castle_health_[blow.victim];
  health = std::max(0.0, health - blow.damage);
}

// A warrior reaches ahead along his own road; a turret covers a square around its spot.
bool Field::reaches(const Unit& unit, const Unit& enemy) const {
  if (enemy.side() == unit.side() || !enemy.is_warrior() || !enemy.stands(now_)) return false;
  if (!unit.is_warrior()) return covers(cell_of(unit), unit.record.radius, cell_of(enemy));
  // Negative once the two have passed each other, so a warrior never turns back for an enemy
  // behind him.
  const int ahead = (enemy.record.current_pos - unit.record.current_pos) * heading(unit.side());
  return enemy.record.road_index == unit.record.road_index && ahead >= 0 && ahead <= unit.record.radius;
}

int Field::attackers_of(const Unit& warrior) const {
  const auto attacks = [&](const Unit& unit) { return !unit.fallen && unit.target == warrior.id(); };
  return static_cast<int>(std::ranges::count_if(units_, attacks));
}

Cell Field::cell_of(const Unit& unit) const {
  if (unit.is_warrior()) return terrain_.way_point(unit.record.road_index, unit.record.current_pos);
  return terrain_.spot(unit.record.road_index);
}

int Field::distance(const Unit& from, const Unit& to) const {
  return std::abs(cell_of(from).x - cell_of(to).x);
}

}  // namespace quorin::server::battle
