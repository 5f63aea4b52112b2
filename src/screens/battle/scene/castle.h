// A player's castle at one end of the field. Its health is shown in the top bar.
#pragma once

#include "maps/battle_config.h"
#include "screens/battle/scene/battle_sounds.h"
#include "ui/view.h"

namespace quorin::battle {

class Castle : public ui::View {
 public:
  Castle(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, BattleSounds& sounds);

  // Mirrored, at the field's right end.
  void set_position_for_oponent();
  // Flashes, with the hit sound of that player.
  void draw_damage(int player_id);

 private:
  BattleSounds& battle_sounds_;
  maps::CastlePlacement placement_;
  Task flash_;
};

}  // namespace quorin::battle
