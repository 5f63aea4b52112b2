// A turret on its build spot, with the sequences "stand" and "battle", and the building site that comes
// before it. Both belong in the field's `spot_layer`.
#pragma once

#include "screens/battle/scene/figure.h"

namespace quorin::battle {

class TurretFigure : public Figure {
 public:
  TurretFigure(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record);
};

class Building_Turret : public ui::View {
 public:
  // `own`: its bar takes the colour of the player's own units.
  Building_Turret(Stage& stage, ui::Kit& kit, Battlefield& field, int spot, bool own);

  void remove_turret() { remove(); }
};

}  // namespace quorin::battle
