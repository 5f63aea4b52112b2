// The warriors and turrets of a duel, by their object ids: born, aimed and hurt as the server says.
#pragma once

#include <set>

#include "protocol/battle.h"
#include "screens/battle/turret.h"

namespace quorin::battle {

class Troops {
 public:
  Troops(ui::Kit& kit, Battlefield& field) : kit_(kit), field_(field) {}

  // What a unit whose birth is already due waits for. One that the server has just made is born at the next
  // frame, and a turret shows its building site until then; one re-created after a re-entry is there at once.
  enum class Due { next_frame, at_once };

  // `time` is that of the birth, by the wall clock. Both throw for a record that makes no sense on this
  // field.
  void await_warrior(const protocol::UnitRecord& record, Millis time, Due due, int fight_with_castle,
                     const Action& on_birth);
  // The spot goes at once, and shows a building site until then.
  void await_turret(const protocol::UnitRecord& record, Millis time, Due due);

  // An order for a unit that is not born yet waits for it.
  void set_target(const protocol::reply::SetTarget& order);
  void set_target_castle(const protocol::reply::SetTargetCastle& order);
  void turret_set_target(const protocol::reply::TurretSetTarget& order);

  // Empty for a unit that is not there.
  Handle<Figure> figure(int object_id) const;
  // Whether a unit that is not on the field may still come: its birth is awaited, or it was first named
  // `since` a short while ago. One that could not be made when its time came never will.
  bool awaits(int object_id, Millis since) const;
  // The living ones.
  std::vector<Handle<Figure>> all(protocol::UnitType type) const;

  Men men;
  std::map<int, Handle<Turret>> turrets;

 private:
  void check(const protocol::UnitRecord& record, protocol::UnitType type) const;
  void at_birth(int object_id, Millis time, Due due, Action action);
  void once_born(int object_id, const Action& order, Millis since);
  void create_warrior(const protocol::UnitRecord& record, int fight_with_castle);
  void create_turret(const protocol::UnitRecord& record);

  ui::Kit& kit_;
  Battlefield& field_;
  std::set<int> unborn_;
  std::set<int> lost_;  // Their building failed.
};

}  // namespace quorin::battle
