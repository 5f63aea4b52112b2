/*
 * Finds the units that a magic card may be cast on and applies its amount to one figure of a unit.
 * The card's target and unit type select the units, its parameter selects the figure, and the
 * change is held within that figure's bounds.
 */
#include "server/battle/magic.h"

#include <algorithm>

namespace quorin::server::battle {
namespace {

// No step may outgrow the shortest reach, or enemies could walk through each other.
constexpr int least_radius = 60;
constexpr int most_speed = 2 * least_radius;
constexpr int least_speed = 12;
constexpr int unbounded = 1'000'000;

// Returns the clamped difference cut to a whole number: 30 healing on 80.5 of 100 health sets 100
// and returns 19.
template <class Figure>
int change(Figure& figure, int amount, Figure least, Figure most) {
  const Figure before = figure;
  figure = std::clamp<Figure>(figure + amount, least, most);
  return static_cast<int>(figure - before);
}

}  // namespace

std::vector<const Unit*> subjects(const Field& field, Side caster, const catalogue::Magic& magic) {
  const Side side = magic.target() == catalogue::Target::own ? caster : other(caster);
  std::vector<const Unit*> units;
  // A unit stands until its fall is reported, so its health is tested as well.
  for (const Unit& unit : field.units())
    if (unit.side() == side && unit.kind->type == magic.unit_type && unit.stands(field.now()) &&
        unit.record.health > 0)
      units.push_back(&unit);
  return units;
}

int enchant(Unit& unit, const catalogue::Magic& magic) {
  protocol::UnitRecord& record = unit.record;
  if (magic.parameter == "health") return change(record.health, magic.amount, 0.0, record.start_health);
  if (magic.parameter == "speed") return change(record.speed, magic.amount, least_speed, most_speed);
  if (magic.parameter == "radius") return change(record.radius, magic.amount, least_radius, unbounded);
  return change(magic.parameter == "armor" ? unit.armor : unit.attack, magic.amount, 0, unbounded);
}

}  // namespace quorin::server::battle
