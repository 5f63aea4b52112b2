// The tutorial's turret and two warriors, and the local rules by which they walk, hit and die. The server
// only supplies their records, and the script says when each thing happens.
#pragma once

#include "protocol/tutorial.h"
#include "screens/battle/scene/battle_scene.h"
#include "screens/battle/scene/turret_figure.h"
#include "screens/battle/scene/warrior_figure.h"

namespace quorin::tutorial {

class Warrior : public battle::WarriorFigure {
 public:
  using WarriorFigure::WarriorFigure;

  // Until the script is done with him, no blow takes the last of his health.
  void lose_health(double damage);
  // The next blow that lands is his death.
  void doom() { liveCurent_ = 0; }
  // Shows the health that he has left, or lets him die.
  void tutorial_draw_damage_unit();
  double live_procent() const;

  // Steps along his road. `may_step` is asked before each step; the walk ends when it says no.
  void tutorial_go_go_warrior(std::function<bool()> may_step, Action at_road_end = {});

 private:
  void tutorial_trans_warrior();

  double liveCurent_ = record().health;
  std::function<bool()> may_step_;
  Action at_road_end_;
};

class Units {
 public:
  Units(ui::Kit& kit, battle::BattleScene& scene, double oponent_health)
      : kit_(kit), scene_(scene), field_(*scene.field), castle_health_(oponent_health) {}

  // Each unit appears a fixed while after its record, and then `on_created` is called.
  void await_turret(const protocol::reply::TutorialDoTouchCreateTurret& message, const Action& on_created);
  void await_warrior(const protocol::reply::TutorialDoTouchCreateWarrior& message, const Action& on_created);

  // Both warriors walk until they meet.
  void march(Action on_meeting);
  bool turret_reaches_enemy() const;
  void tutorial_make_damage(battle::Figure& attacker, Warrior& victim, double damage);
  // The player's warrior walks on to the opponent's castle, and strikes it until it falls.
  void storm_castle(Action on_fall);

  Handle<battle::TurretFigure> turret;
  Handle<Warrior> own;
  Handle<Warrior> enemy;

 private:
  void tutorial_create_new_obj(const protocol::UnitSheet& sheet, Action create);
  bool face_to_face() const;
  void tutorial_make_damage_to_castle(const Action& on_fall);

  ui::Kit& kit_;
  battle::BattleScene& scene_;
  battle::Battlefield& field_;
  double castle_health_;
  bool warrior_fight_flag_ = true;  // Until the warriors have met.
};

}  // namespace quorin::tutorial
