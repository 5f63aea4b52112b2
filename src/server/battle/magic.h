// What magic cards do to units.
#pragma once

#include "server/battle/field.h"

namespace quorin::server::battle {

// The units that `caster` could cast it on right now.
std::vector<const Unit*> subjects(const Field& field, Side caster, const catalogue::Magic& magic);

// Changes the unit for the rest of its life. Returns the change, which is less than the magic's amount where
// the figure meets its bound.
int enchant(Unit& unit, const catalogue::Magic& magic);

}  // namespace quorin::server::battle
