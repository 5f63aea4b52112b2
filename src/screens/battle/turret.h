// A turret of the duel. It shoots at any enemy in its square, and at one that the server names until he has
// walked past it.
#pragma once

#include "screens/battle/scene/turret_figure.h"
#include "screens/battle/warrior.h"

namespace quorin::battle {

class Turret : public TurretFigure {
 public:
  Turret(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record, const Men& men);

  void set_target(int warrior_id);
  void make_dead() override;

  // 0 while it searches.
  int target() const { return target_ ? target_->id() : 0; }

  int radius;  // Half the side of its square, in cells. Magic changes it.

 private:
  bool is_in_turrets_area(const Warrior& warrior) const;
  bool has_walked_past(const Warrior& warrior) const;
  void search_warrior();
  void make_shoot();
  void throw_at(const Handle<Warrior>& warrior) const;

  const Men& men_;
  const maps::Cell spot_;
  Handle<Warrior> target_;
  bool super_target_ = false;  // The server named it, and it has not come into the square yet.
  Task timer_;                 // Of the next search or the next shot.
};

}  // namespace quorin::battle
