// The simulation of a battlefield. Warriors walk, stop and look for enemies by the client's own rules, so
// that they fight where the client shows them.
#pragma once

#include <vector>

#include "server/battle/terrain.h"
#include "server/battle/unit.h"

namespace quorin::server::battle {

class Field {
 public:
  Field(Terrain terrain, BySide<double> castle_health);

  // Adds a warrior on road `place`, or a turret on spot `place`.
  const Unit& enlist(Side side, const Troop& troop, int place, Tick born_at);

  void tick();

  const Terrain& terrain() const { return terrain_; }
  Tick now() const { return now_; }
  // Every unit that was enlisted: the unborn and the fallen too.
  const std::vector<Unit>& units() const { return units_; }
  const Unit* find(int id) const;
  Unit* find(int id);
  double castle_health(Side side) const { return castle_health_[side]; }

  // Whether the spot exists and was never built on.
  bool is_free(int spot) const;
  int losses(Side side) const;

 private:
  // A blow or a shot on its way.
  struct Blow {
    Tick lands_at;
    int victim;
    int damage;
  };

  void look_around(Unit& unit);
  void walk(Unit& warrior);
  void aim(Unit& unit, int target);
  void strike(Unit& unit);
  void land(const Blow& blow);

  bool reaches(const Unit& unit, const Unit& enemy) const;
  int attackers_of(const Unit& warrior) const;
  Cell cell_of(const Unit& unit) const;
  int distance(const Unit& from, const Unit& to) const;

  Terrain terrain_;
  BySide<double> castle_health_;
  std::vector<Unit> units_;
  std::vector<Blow> blows_;
  Tick now_ = 0;
};

}  // namespace quorin::server::battle
