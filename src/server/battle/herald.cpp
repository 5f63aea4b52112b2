#include "server/battle/herald.h"

#include <algorithm>

namespace quorin::server::battle {
namespace {

namespace reply = protocol::reply;

constexpr Tick ticks_to_show = 5;  // What a client may need to make a unit that is due.

protocol::UnitRecord newborn(const Unit& unit) {
  protocol::UnitRecord record = unit.record;
  record.current_pos = 0;
  return record;
}

}  // namespace

Herald::Herald(const Field& field, std::int64_t started_ms, Outlet outlet)
    : field_(field), started_ms_(started_ms), outlet_(std::move(outlet)) {
  for (const Side side : both_sides) told_[side].health = field.castle_health(side);
}

void Herald::introduce(const Unit& unit, int number) {
  told_[unit.id()] = {.health = unit.record.health, .shown_at = unit.born_at + ticks_to_show};
  if (unit.is_warrior())
    say(reply::DoTouchCreateWarrior{newborn(unit), birth_time(unit), unit.card.number_card});
  else say(reply::DoTouchCreateTurret{{true, number, newborn(unit)}, birth_time(unit)});
}

void Herald::tick() {
  if (field_.now() % news_ticks != 0) return;
  if (field_.now() % report_ticks == 0 && report_health()) return;
  if (!recreate_a_unit()) name_a_target();
}

bool Herald::report_health() {
  reply::GetDamage report;
  for (auto& [id, told] : told_) {
    const Unit* unit = field_.find(id);
    const double health = unit ? unit->record.health : field_.castle_health(id);
    if (told.health != health && field_.now() >= told.shown_at) told.health = report.cur_health[id] = health;
  }
  if (report.cur_health.empty()) return false;
  say(std::move(report));
  return true;
}

bool Herald::recreate_a_unit() {
  const Unit* unit = next_to_recreate();
  if (!unit) return false;

  reply::RecreateWarriorOrTurret message{true, unit->card.c_type, unit->record, unit->card};
  // One slain since the last report still stands, and no client makes a unit without health. The next fells
  // him.
  message.unit.health = std::max(message.unit.health, 1.0);
  if (unit->born_at > field_.now()) {
    message.unit = newborn(*unit);
    message.time = birth_time(*unit);
  }
  if (!unit->is_warrior()) {
    // The client takes a turret's first health for its full health. The next report sets it right.
    message.unit.health = unit->record.start_health;
  } else if (unit->besieges()) {
    message.fight_with_castle = unit->target;
  } else {
    message.unit.target = unit->target;
    message.unit.state_w = unit->target != 0;
  }
  say(std::move(message));
  told_[unit->id()] = {.target = unit->is_warrior() ? unit->target : 0,
                       .shown_at = std::max(unit->born_at, field_.now()) + ticks_to_show};
  return true;
}

// A warrior whom the client has made walks on unless it sees his enemy, so that enemy comes next. A fallen
// turret is made too, only to fall again, or its spot would look free.
const Unit* Herald::next_to_recreate() const {
  const auto is_missing = [&](const Unit& unit) {
    return !told_.contains(unit.id()) && !(unit.is_warrior() && unit.fallen);
  };
  for (const auto& [id, told] : told_)
    if (const Unit* enemy = field_.find(told.target); enemy && is_missing(*enemy)) return enemy;
  const auto missing = std::ranges::find_if(field_.units(), is_missing);
  return missing == field_.units().end() ? nullptr : &*missing;
}

// Warriors go first, as they stand idle until told. A client's turret finds a lone enemy by itself.
void Herald::name_a_target() {
  const auto urgency = [](const Unit& unit) { return std::pair(!unit.is_warrior(), unit.aimed_at); };
  const Unit* next = nullptr;
  for (const Unit& unit : field_.units()) {
    if (unit.fallen || unit.target == 0 || !(unit.is_warrior() || unit.had_a_choice)) continue;
    if (told_.at(unit.id()).target == unit.target) continue;
    if (!next || urgency(unit) < urgency(*next)) next = &unit;
  }
  if (!next) return;

  told_.at(next->id()).target = next->target;
  if (!next->is_warrior()) say(reply::TurretSetTarget{next->id(), next->target});
  else if (next->besieges()) say(reply::SetTargetCastle{next->id(), next->target, next->record.current_pos});
  else say(reply::SetTarget{next->id(), next->target, next->record.current_pos});
}

std::int64_t Herald::birth_time(const Unit& unit) const {
  return started_ms_ + std::int64_t{unit.born_at} * tick_ms;
}

}  // namespace quorin::server::battle
