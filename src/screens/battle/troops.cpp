/*
 * Brings units into the duel when their time comes and passes the server's orders on to them. A
 * record is checked first, then its id is kept among the unborn until a create method puts the
 * unit into its map. An order may arrive before the birth, so it is tried again until the unit is
 * there or can no longer be expected. The waiting runs on the field's timers, while births are
 * timed by the wall clock.
 */
#include "screens/battle/troops.h"

#include <fmt/core.h>

#include <algorithm>

#include <stdexcept>

namespace quorin::battle {
namespace {

using protocol::UnitType;

constexpr Millis retry_delay = 200;
// For a unit that nothing has announced: its creation may only be a little behind.
constexpr Millis unannounced_patience = 5000;

// The id alone tells the kind: turret ids end where warrior ids begin, and ids below the first
// turret's belong to neither.
bool is_id_of(UnitType type, int id) {
  if (type == UnitType::warrior) return id >= protocol::first_warrior_id;
  return protocol::first_turret_id <= id && id < protocol::first_warrior_id;
}

void require(bool sound, const char* key) {
  if (!sound) throw std::runtime_error(fmt::format("a unit's {} is out of range", key));
}

// Both ends are included. A value that is not a number fails both comparisons, so it is refused as
// well.
bool within(double value, double low, double high) {
  return low <= value && value <= high;
}

}  // namespace

void Troops::await_warrior(const protocol::UnitRecord& record, Millis time, Due due, int fight_with_castle,
                           const Action& on_birth) {
  check(record, UnitType::warrior);
  at_birth(record.object_id, time, due, [=, this] {
    create_warrior(record, fight_with_castle);
    on_birth();
  });
}

// The road_index of a turret's record is a spot number, which check has held to the field's spots
// before it is used here.
void Troops::await_turret(const protocol::UnitRecord& record, Millis time, Due due) {
  check(record, UnitType::turret);
  const int spot = record.road_index;
  // Done on the announcement, not at the birth, so that the spot takes no other card while the
  // turret is being built.
  field_.spot(spot).delete_position();
  if (due == Due::at_once && time <= kit_.wall_clock())
    return at_birth(record.object_id, time, due, [=, this] { create_turret(record); });

  const auto site =
      field_.spot_layer(spot).add<Building_Turret>(kit_, field_, spot, record.player_id == field_.player_id);
  // Passing next_frame leaves the birth to a timer even if its time has come by now, so the site
  // is not removed within this call.
  at_birth(record.object_id, time, Due::next_frame, [=, this] {
    site->remove_turret();
    create_turret(record);
  });
}

void Troops::set_target(const protocol::reply::SetTarget& order) {
  // This check also protects the lookup below. A turret's id would be found by figure, and men.at
  // would then throw for it.
  require(is_id_of(UnitType::warrior, order.my_warrior_id), "id");
  once_born(
      order.my_warrior_id,
      [=, this] { men.at(order.my_warrior_id)->set_target(order.warrior_id, order.current_pos); },
      kit_.wall_clock());
}

void Troops::set_target_castle(const protocol::reply::SetTargetCastle& order) {
  require(is_id_of(UnitType::warrior, order.my_warrior_id), "id");
  once_born(
      order.my_warrior_id,
      [=, this] { men.at(order.my_warrior_id)->set_target_castle(order.castle_id, order.current_pos); },
      kit_.wall_clock());
}

void Troops::turret_set_target(const protocol::reply::TurretSetTarget& order) {
  require(is_id_of(UnitType::turret, order.object_id), "id");
  once_born(
      order.object_id, [=, this] { turrets.at(order.object_id)->set_target(order.warrior_id); },
      kit_.wall_clock());
}

// Dead units are found too, as long as they are in the maps. An order that reaches one is ignored
// by the unit itself.
Handle<Figure> Troops::figure(int object_id) const {
  if (const auto man = men.find(object_id); man != men.end()) return man->second;
  if (const auto turret = turrets.find(object_id); turret != turrets.end()) return turret->second;
  return {};
}

// A unit already on the field is no longer awaited, even if it is dead. An id that nothing has
// announced is given 5 seconds from `since`: first named at 10000, it is given up at 15000.
bool Troops::awaits(int object_id, Millis since) const {
  if (figure(object_id) || lost_.contains(object_id)) return false;
  return unborn_.contains(object_id) || kit_.wall_clock() - since < unannounced_patience;
}

std::vector<Handle<Figure>> Troops::all(UnitType type) const {
  std::vector<Handle<Figure>> found;
  const auto gather = [&](const auto& units) {
    for (const auto& [id, unit] : units)
      if (!unit->dead()) found.push_back(unit);
  };
  if (type == UnitType::warrior) gather(men);
  else gather(turrets);
  return found;
}

// The limits are generous: they only keep the arithmetic and the drawing sane.
void Troops::check(const protocol::UnitRecord& record, UnitType type) const {
  const bool is_warrior = type == UnitType::warrior;
  require(is_id_of(type, record.object_id), "object_id");
  require(within(record.player_id, 1, 2), "player_id");
  // Must come before the check of current_pos, which looks up the road by this number.
  require(within(record.road_index, 1, is_warrior ? maps::road_count : field_.spot_count()), "road_index");
  // 0 is allowed and leaves the warrior at his own end of the road.
  require(!is_warrior || within(record.current_pos, 0, field_.road(record.road_index).length()),
          "current_pos");
  require(record.health > 0 && (!is_warrior || record.start_health > 0), "health");
  require(within(record.radius, 0, maps::field_columns), "radius");
  require(within(record.speed, 0, maps::field_columns), "speed");
  require(within(record.shoot_speed, 0.1, 3600), "shoot_speed");
  require(within(record.shot_scale, 0, 1), "shot_scale");
  for (const double percent : {record.shot_width, record.shot_height, record.turret_lives_height})
    require(within(percent, -200, 200), "measure in percent");
}

// The id counts as unborn until the action starts. The create methods report a failure instead of
// throwing it, so the only sign of one is that no figure is there afterwards; the id is then lost
// for good and orders for it stop waiting.
void Troops::at_birth(int object_id, Millis time, Due due, Action action) {
  unborn_.insert(object_id);
  auto birth = [this, object_id, action = std::move(action)] {
    unborn_.erase(object_id);
    action();
    if (!figure(object_id)) lost_.insert(object_id);
  };
  const Millis now = kit_.wall_clock();
  // A birth at 5000 waits 800 if it is now 4200. One that is overdue waits 0, since the difference
  // is kept from going negative.
  if (due == Due::at_once && time <= now) birth();
  else field_.after(std::max<Millis>(time - now, 0), std::move(birth));
}

// An order for a unit that will never come is dropped, not tried again until the battle ends.
void Troops::once_born(int object_id, const Action& order, Millis since) {
  if (figure(object_id)) order();
  else if (awaits(object_id, since))
    field_.after(retry_delay, [=, this] { once_born(object_id, order, since); });
}

// A second record for an id in the map changes nothing. If the figure cannot be built, the map
// stays without it and at_birth counts it as lost; a failure after the emplace leaves the warrior
// in the map.
void Troops::create_warrior(const protocol::UnitRecord& record, int fight_with_castle) try {
  if (men.contains(record.object_id)) return;
  const auto warrior = field_.road_layer(record.road_index).add<Warrior>(kit_, field_, record, *this);
  warrior->to_back();
  men.emplace(record.object_id, warrior);
  // A target comes before the castle, and a warrior with neither sets off along his road.
  if (record.target != 0) warrior->set_target(record.target);
  else if (fight_with_castle != 0) warrior->set_target_castle(fight_with_castle);
  else warrior->move_unit();
} catch (...) {
  kit_.errors.report("Warrior:Create");
}

// The turret gets the map of warriors itself, not a copy, and so finds those born after it.
void Troops::create_turret(const protocol::UnitRecord& record) try {
  if (turrets.contains(record.object_id)) return;
  turrets.emplace(record.object_id,
                  field_.spot_layer(record.road_index).add<Turret>(kit_, field_, record, men));
} catch (...) {
  kit_.errors.report("Turret._Create");
}

}  // namespace quorin::battle
