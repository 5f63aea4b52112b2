/*
 * Lets a turret choose a warrior and shoot at him until he dies or gets out of reach. It is always
 * in one of two states, searching or shooting, which share a single timer, so entering one ends
 * the wait of the other. A target named by the server may be shot at outside the square; one that
 * the turret finds itself may not.
 */
#include "screens/battle/turret.h"

#include <cstdlib>

namespace quorin::battle {
namespace {

constexpr Millis search_period = 500;

}  // namespace

Turret::Turret(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record,
               const Men& men)
    : TurretFigure(stage, kit, field, record),
      radius(record.radius),
      men_(men),
      spot_(field.spot_cell(record.road_index)) {
  search_warrior();
}

// An id that is unknown or dead leaves the target empty, and make_shoot then falls back to a
// search.
void Turret::set_target(int warrior_id) {
  if (dead()) return;
  target_ = living(men_, warrior_id);
  super_target_ = true;
  make_shoot();
}

void Turret::make_dead() {
  timer_.cancel();
  TurretFigure::make_dead();
}

// The distance counts along both axes, diagonals included. With radius 2 and the spot at (5, 3),
// columns 3 to 7 and rows 1 to 5 are inside.
bool Turret::is_in_turrets_area(const Warrior& warrior) const {
  const maps::Cell cell = warrior.server_cell();
  return std::abs(cell.x - spot_.x) <= radius && std::abs(cell.y - spot_.y) <= radius;
}

// With radius 2 and the spot in column 5, a warrior of direction 1 is past from column 8, one of
// direction -1 from column 2.
bool Turret::has_walked_past(const Warrior& warrior) const {
  return warrior.direction() * (warrior.server_cell().x - spot_.x) > radius;
}

// The old target is dropped first, so target gives 0 if nobody is found. Men are tried in the
// order of their ids, so the lowest id in the square is taken, not the nearest man.
void Turret::search_warrior() try {
  target_ = {};
  super_target_ = false;
  for (const auto& [id, warrior] : men_) {
    if (warrior->dead() || warrior->is_own() == is_own() || !is_in_turrets_area(*warrior)) continue;
    target_ = warrior;
    return make_shoot();
  }
  timer_.replace(after(search_period, [this] { search_warrior(); }));
} catch (...) {
  errors_.report("Turret:search_warrior");
}

void Turret::make_shoot() try {
  if (!target_ || target_->dead()) return search_warrior();
  const bool inside = is_in_turrets_area(*target_);
  // The server's word counts until he enters the square or has passed it. From then on he is an
  // ordinary target, given up when he is outside.
  if (inside || has_walked_past(*target_)) super_target_ = false;
  if (!inside && !super_target_) return search_warrior();

  // The next shot is set before this one is made, so a strike that throws does not end the
  // shooting.
  timer_.replace(after(strike_period(), [this] { make_shoot(); }));
  // The throw keeps its own handle, so a change of target in the meantime does not redirect it.
  if (throws()) return strike([this, warrior = target_] { throw_at(warrior); });
  strike({});
  target_->draw_blood();
} catch (...) {
  errors_.report("Turret.make_shoot");
}

// A turret's muzzle is measured from its origin, not from its sprite's top. It aims ahead of one who walks.
void Turret::throw_at(const Handle<Warrior>& warrior) const {
  const Point from = position() + (muzzle() - body().at(Anchor::top_left));
  const double third = warrior->body().width / 3;
  const double lead = warrior->walking() ? warrior->direction() * warrior->speed : 0;
  shoot({from, warrior->position() + Point{third + lead, third}, record().shot_scale,
         [warrior] { warrior->draw_blood(); }});
}

}  // namespace quorin::battle
