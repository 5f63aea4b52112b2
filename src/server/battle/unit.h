// A warrior or a turret on the field.
#pragma once

#include "server/battle/army.h"
#include "server/battle/pace.h"
#include "server/battle/sides.h"

namespace quorin::server::battle {

// Its record holds the present figures: wounds, steps and magic change them in place.
struct Unit : Troop {
  Tick born_at = 0;
  int last_pos = 0;  // The farthest way index that a warrior walks to.

  int target = 0;  // The object id of the warrior or the castle it strikes at.
  Tick aimed_at = 0;
  bool had_a_choice = false;  // Whether other enemies stood in reach as well.

  Tick next_look = 0;
  Tick next_strike = 0;
  bool fallen = false;  // Set only with a report of health: until then the clients see it standing.

  int id() const { return record.object_id; }
  Side side() const { return record.player_id; }
  bool besieges() const { return target != 0 && target < protocol::first_turret_id; }
  bool stands(Tick now) const { return born_at <= now && !fallen; }
};

}  // namespace quorin::server::battle
