/*
 * Brings the tutorial's units onto the field and plays out their fight without asking the server.
 * The turret and the warriors appear through the two waiting methods, which fill the public
 * handles; march() needs both warriors there, and storm_castle() needs the player's. Walking is a
 * chain in which the end of one step starts the next, and blows at the castle repeat by a timer
 * until its health is gone.
 */
#include "screens/tutorial/units.h"

#include <algorithm>
#include <cmath>

namespace quorin::tutorial {
namespace {

constexpr Millis creation_time = 2000;
constexpr Millis step_time = 350;
constexpr int lower_road_margin = 50;  // Way points before its end, where the castle's wall stands.
constexpr double meeting_gap = 5;
constexpr double shot_scale = 0.04;
constexpr double castle_damage = 25;
constexpr Millis castle_strike_period = 1000;

}  // namespace

// The floor is the least of 1, half his full health and what he has now. With 30 of 100 left, a
// blow of 50 leaves 1; with a full health of 1 the floor is 0.5. After doom() the floor is 0, so a
// blow cannot revive him.
void Warrior::lose_health(double damage) {
  const double last_breath = std::min({1.0, record().health / 2, liveCurent_});
  liveCurent_ = std::max(liveCurent_ - damage, last_breath);
}

void Warrior::tutorial_draw_damage_unit() {
  draw_damage(liveCurent_);
  draw_blood();
}

// Zero does not prove him dead: 1 of 300 also rounds to 0.
double Warrior::live_procent() const {
  return std::round(100 * liveCurent_ / record().health);
}

void Warrior::tutorial_go_go_warrior(std::function<bool()> may_step, Action at_road_end) {
  may_step_ = std::move(may_step);
  at_road_end_ = std::move(at_road_end);
  play_sprite("walking");
  tutorial_trans_warrior();
}

void Warrior::tutorial_trans_warrior() {
  // road_index() is his way point, while record().road_index is the number of his road. On road 2
  // the check looks 50 points further ahead: at point 147 with speed 3 and direction 1 he would
  // step to 150, but stops if the road has no point 200.
  const int next = road_index() + direction() * record().speed;
  const int margin = record().road_index == 2 ? direction() * lower_road_margin : 0;
  if (!road().has(next + margin)) {
    if (at_road_end_) at_road_end_();
  } else if (may_step_()) {
    walk_to(next, step_time, [this] { tutorial_trans_warrior(); });
  }
}

void Units::await_turret(const protocol::reply::TutorialDoTouchCreateTurret& message,
                         const Action& on_created) {
  const int spot = message.unit.road_index;
  Group& layer = field_.spot_layer(spot);
  // Its bar is green on side 1 and blue on side 2, whoever builds.
  const auto site = layer.add<battle::Building_Turret>(kit_, field_, spot, field_.player_id == 1);
  field_.spot(spot).delete_position();
  // The message and the callback are copied, because the creation runs two seconds later, when the
  // caller's references may be gone. The layer is the field's own and is held by reference.
  tutorial_create_new_obj(message.sheet(message.unit), [=, this, &layer] {
    site->remove_turret();
    turret = layer.add<battle::TurretFigure>(kit_, field_, message.unit);
    on_created();
  });
}

void Units::await_warrior(const protocol::reply::TutorialDoTouchCreateWarrior& message,
                          const Action& on_created) {
  tutorial_create_new_obj(message.sheet(message.unit), [=, this] {
    const auto warrior = field_.road_layer(message.unit.road_index).add<Warrior>(kit_, field_, message.unit);
    (warrior->is_own() ? own : enemy) = warrior;
    scene_.cards_stack->remove_card(message.card_id);
    on_created();
  });
}

void Units::tutorial_create_new_obj(const protocol::UnitSheet& sheet, Action create) {
  field_.sheets.load_sprites(sheet);
  scene_.after(creation_time,
               [this, create = std::move(create)] { kit_.runtime.guard("tutorial_create_new_obj", create); });
}

// Whoever first finds the other before him begins the fight. The other still finishes his step.
void Units::march(Action on_meeting) {
  // Each warrior gets his own copy of this check, so the flag that stops them both lives in Units.
  // It is cleared before the call, so the meeting is announced once, and nothing sets it again.
  const auto may_step = [this, on_meeting = std::move(on_meeting)] {
    if (warrior_fight_flag_ && face_to_face()) {
      warrior_fight_flag_ = false;
      on_meeting();
    }
    return warrior_fight_flag_;
  };
  own->tutorial_go_go_warrior(may_step);
  enemy->tutorial_go_go_warrior(may_step);
}

// Here a reach counts in points.
bool Units::face_to_face() const {
  // Takes the player's warrior to be on the left. With a width of 40 and radii of 30 and 60 the
  // reach is 80, so a distance of 84 is a meeting and 85 is not.
  const double reach = own->body().width / 2 + std::max(own->record().radius, enemy->record().radius);
  return enemy->x() - own->x() - reach < meeting_gap;
}

// The range is a box, which lies half a cell right of the spot and below it.
bool Units::turret_reaches_enemy() const {
  if (!enemy) return false;
  const Size cell{kit_.metrics.Wcell, kit_.metrics.Hcell};
  const Point spot = field_.point_of(field_.spot_cell(turret->record().road_index));
  // Here the radius counts in cells: 3 gives a box 6 cells wide and 6 high.
  const double side = 2.0 * turret->record().radius;
  return Rect::around(spot + Point{cell.width / 2, cell.height / 2}, {side * cell.width, side * cell.height})
      .contains(enemy->way_point());
}

// The health drops as the blow begins, but is drawn when the shot lands. A doom() in between
// therefore shows in the shot already flying.
void Units::tutorial_make_damage(battle::Figure& attacker, Warrior& victim, double damage) {
  victim.lose_health(damage);
  if (attacker.dead() || victim.dead()) return;
  attacker.play_sprite("battle");
  attacker.play_shot_sound();
  const auto land = [victim = Handle(victim)] { victim->tutorial_draw_damage_unit(); };
  if (attacker.throws()) attacker.shoot({attacker.muzzle(), victim.body().centre(), shot_scale, land});
  else land();
}

void Units::storm_castle(Action on_fall) {
  own->tutorial_go_go_warrior(
      [] { return true; }, [this, on_fall = std::move(on_fall)] { tutorial_make_damage_to_castle(on_fall); });
}

// A castle with 60 health goes to 35, 10 and -15, shown as 0, and on_fall comes one period after
// that third strike. A thrower's shot flies off past the screen's edge, and the damage does not
// wait for it.
void Units::tutorial_make_damage_to_castle(const Action& on_fall) {
  if (castle_health_ <= 0) return on_fall();
  const int side = field_.oponent_id();
  own->play_sprite("battle");
  if (own->throws()) own->shoot({own->muzzle(), {2 * kit_.metrics.W, own->body().centre().y}, shot_scale});
  field_.castle(side).draw_damage(side);
  castle_health_ -= castle_damage;
  scene_.header_of(side).show_health(std::max(castle_health_, 0.0));
  own->after(castle_strike_period, [this, on_fall] { tutorial_make_damage_to_castle(on_fall); });
}

}  // namespace quorin::tutorial
