// A computer player. It sees what a player sees and keeps to the same hand of four and queue of three.
#pragma once

#include "server/battle/dice.h"
#include "server/battle/duel.h"

namespace quorin::server::battle {

class Bot {
 public:
  struct Skill {
    double pause_seconds = 4;  // The usual time between two of its moves.
    int careless_percent = 0;  // How often it picks a road without looking.
  };

  Bot(Side side, Skill skill, Dice dice);

  // Call before each tick of the duel.
  void think(Duel& duel);

 private:
  bool cast_magic(Duel& duel) const;
  bool build_turret(Duel& duel) const;
  bool send_warrior(Duel& duel);
  int choose_road(const Field& field);
  Tick pause();

  Side side_;
  Skill skill_;
  Dice dice_;
  Tick next_move_;
};

}  // namespace quorin::server::battle
