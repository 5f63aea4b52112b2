// A warrior of the duel. He walks by himself and stands while an enemy is within his reach, but strikes only
// at what the server names, and only the server knows what his blows do.
#pragma once

#include "screens/battle/scene/warrior_figure.h"

namespace quorin::battle {

class Troops;
class Warrior;
using Men = std::map<int, Handle<Warrior>>;

class Warrior : public WarriorFigure {
 public:
  // He stands until he is told to move or given a target. Every `current_pos` counts in player 1's order.
  Warrior(Stage& stage, ui::Kit& kit, Battlefield& field, const protocol::UnitRecord& record,
          const Troops& troops);

  void move_unit() { search_enemy(); }
  void set_target(int warrior_id, std::optional<int> current_pos = {});
  void set_target_castle(int castle_id, std::optional<int> current_pos = {});
  void make_dead() override;

  bool walking() const { return walking_; }
  // Where the turrets take him to be.
  maps::Cell server_cell() const { return road().at(server_road_index_); }

  // Magic changes these.
  int speed;
  int radius;

 private:
  int local_index(int current_pos) const;
  bool is_in_area(const Warrior& enemy) const;
  void search_enemy();
  void search_again(Millis delay);
  void moving_unit();
  void stop_unit(std::optional<int> current_pos = {});
  void set_walking(bool walking);

  void make_shoot();
  void make_shoot_to_castle();

  const Troops& troops_;
  int max_position_;
  int server_road_index_ = 1;
  int target_ = 0;
  Millis target_named_ = 0;  // By the wall clock.
  int target_castle_ = 0;
  bool walking_ = false;
  bool end_of_the_way_ = false;
  Millis step_due_ = 0;
  Task search_timer_, shoot_timer_, shoot_to_castle_timer_;
};

// The warrior of that id, if he is on the field and alive.
Handle<Warrior> living(const Men& men, int id);

}  // namespace quorin::battle
