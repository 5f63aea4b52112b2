/*
 * Walks a duel's warrior along his road and has him fight whom the server names. He advances in
 * steps, and after each one search_enemy decides between another step and a halt. An enemy ahead
 * only stops him; shooting starts with set_target or set_target_castle. Search, shots at a warrior
 * and shots at the castle have a timer each, and death cancels all three. Way indexes are counted
 * from the local player's end, so the server's positions pass through local_index.
 */
#include "screens/battle/warrior.h"

#include <algorithm>
#include <utility>

#include "screens/battle/troops.h"

namespace quorin::battle {
namespace {

constexpr Millis step_time = 465;
constexpr Millis catch_up_time = 1000;  // To reach the place where the server has him.
constexpr Millis first_look = 50;
constexpr Millis next_look = 100;

}  // namespace

// Gives an empty handle for an unknown id and for a dead warrior alike, so callers need a single
// test.
Handle<Warrior> living(const Men& men, int id) {
  const auto found = men.find(id);
  return found != men.end() && !found->second->dead() ? found->second : Handle<Warrior>();
}

// max_position_ is the last index he may step to, his radius short of the road's far end. On a
// road of 20 with radius 3 that is 17 for an own warrior and 3 for an enemy.
Warrior::Warrior(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record,
                 const Troops& troops)
    : WarriorFigure(stage, kit, field, record),
      speed(record.speed),
      radius(record.radius),
      troops_(troops),
      max_position_(is_own() ? road().length() - radius : radius) {
  if (record.current_pos != 0) stand_on(local_index(record.current_pos));
  server_road_index_ = std::min(road_index() + 1, road().length());
  play_sprite("stay");
}

void Warrior::set_target(int warrior_id, std::optional<int> current_pos) try {
  if (dead()) return;
  target_ = warrior_id;
  target_named_ = kit_.wall_clock();
  if (walking_) stop_unit(current_pos);
  // Needed for one who was already standing, as stop_unit has not been called for him.
  search_again(first_look);
  make_shoot();
} catch (...) {
  errors_.report("Warrior:set_target");
}

void Warrior::set_target_castle(int castle_id, std::optional<int> current_pos) try {
  if (dead()) return;
  field_.castle(castle_id);  // Throws for a castle that there is not.
  // Set before stop_unit, which would otherwise start the search again that the next line ends.
  target_castle_ = castle_id;
  search_timer_.cancel();
  if (walking_) stop_unit(current_pos);
  make_shoot_to_castle();
} catch (...) {
  errors_.report("Warrior:set_target_castle");
}

void Warrior::make_dead() {
  // Comes before the figure's own make_dead, because it plays "stay" on a walking warrior and
  // would replace the "death" sequence. It also takes his steps out of the sound.
  set_walking(false);
  for (const Task& timer : {search_timer_, shoot_timer_, shoot_to_castle_timer_}) timer.cancel();
  WarriorFigure::make_dead();
}

// Player 2 sees the road from its other end. On a road of 12, the server's 3 becomes 9, and 12
// becomes 1 instead of 0.
int Warrior::local_index(int current_pos) const {
  return field_.player_id == 2 ? std::max(road().length() - current_pos, 1) : current_pos;
}

// A road has one point a column, so way indexes measure cells.
bool Warrior::is_in_area(const Warrior& enemy) const {
  if (enemy.dead() || enemy.is_own() == is_own() || &enemy.road() != &road()) return false;
  // Counted in his own direction, so one he has passed is negative and does not block him. For
  // direction -1 at index 9, an enemy at 7 is 2 ahead, within a radius of 2.
  const int ahead = direction() * (enemy.road_index() - road_index());
  return 0 <= ahead && ahead <= radius;
}

void Warrior::search_enemy() try {
  const bool blocked =
      std::ranges::any_of(troops_.men, [this](const auto& man) { return is_in_area(*man.second); });
  // Halting sets the next look itself, so a new one is asked for here only if he already stands.
  if (!blocked) moving_unit();
  else if (walking_) stop_unit();
  else search_again(next_look);
} catch (...) {
  errors_.report("Warrior:search_enemy");
}

// Once he attacks the castle or has come to the end of his way, nothing makes him walk on, and
// looking for enemies stops.
void Warrior::search_again(Millis delay) {
  if (target_castle_ == 0 && !end_of_the_way_)
    search_timer_.replace(after(delay, [this] { search_enemy(); }));
}

void Warrior::moving_unit() {
  // Half the speed is covered in a step: 2 cells at speed 4. An own warrior at 16 who may go up to
  // 17 does not take such a step but stays at 16.
  const int next = road_index() + direction() * (speed / 2);
  end_of_the_way_ = direction() * (next - max_position_) > 0 || !road().has(next);
  // The flag has to be set by now, since stop_unit asks for another search and search_again
  // refuses it at the end of the way.
  if (end_of_the_way_) return stop_unit();

  // A step ends on a frame. The next makes up for the wait, or he would fall behind the server's warrior.
  const Millis now = stage().scheduler().now();
  // If a step was due at 1000 and ends at 1010, the next is due at 1465 and takes 455. At most
  // half a step is made up for, so a long delay does not lead to a rush. One who was standing
  // starts from now.
  step_due_ = std::max(walking_ ? step_due_ : now, now - step_time / 2) + step_time;
  set_walking(true);
  server_road_index_ = next;
  walk_to(next, step_due_ - now, [this] { search_enemy(); });
}

// Stops him where he is drawn, though road_index keeps the goal of the broken walk. Without a
// position that lies on the road, nothing is corrected.
void Warrior::stop_unit(std::optional<int> current_pos) {
  halt();
  set_walking(false);
  search_again(first_look);
  if (!current_pos || !road().has(*current_pos)) return;

  const int position = local_index(*current_pos);
  if (position != road_index()) server_road_index_ = std::min(position + 1, road().length());
  // Small differences are left alone: at speed 4 a gap of 8 stays, and one of 9 is walked off.
  if (std::abs(position - road_index()) > 2 * speed) walk_to(position, catch_up_time);
}

void Warrior::set_walking(bool walking) {
  // Repeating the present state does nothing. The step sounds are therefore counted up and down
  // once for each walk, and the walking sequence is not started afresh at every step.
  if (std::exchange(walking_, walking) == walking) return;
  field_.sounds.play_steps_sound(walking ? 1 : -1);
  play_sprite(walking ? "walking" : "stay");
}

// The enemy may not be born yet on this device, or a step further off than the server has him.
void Warrior::make_shoot() try {
  const Handle<Warrior> enemy = living(troops_.men, target_);
  // An enemy who has died is no longer awaited, so this is also where the shooting ends after a
  // kill.
  if (!enemy && !troops_.awaits(target_, target_named_)) return shoot_timer_.cancel();
  const bool ready = enemy && !walking_;
  // While he still walks or the enemy is not there, he looks again after 50 milliseconds; the full
  // strike period is for the wait between blows.
  shoot_timer_.replace(after(ready ? strike_period() : first_look, [this] { make_shoot(); }));
  if (!ready) return;

  strike([this, enemy] {
    const auto hit = [enemy] { enemy->draw_blood(); };
    if (throws()) return shoot({muzzle(), enemy->body().centre(), record().shot_scale, hit});
    hit();
    play_shot_sound();
  });
} catch (...) {
  errors_.report("Warrior:make_shoot");
}

// Goes on at each strike period until his death cancels the timer. The castle's number was proved
// by set_target_castle before the first call.
void Warrior::make_shoot_to_castle() {
  shoot_to_castle_timer_.replace(after(strike_period(), [this] { make_shoot_to_castle(); }));
  strike([this, castle = Handle(field_.castle(target_castle_))] {
    const auto hit = [castle, striker = record().player_id] { castle->draw_damage(striker); };
    if (throws()) shoot({muzzle(), castle->bounds().centre(), record().shot_scale, hit});
    else hit();
  });
}

}  // namespace quorin::battle
