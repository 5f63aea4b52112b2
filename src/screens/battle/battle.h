// A running duel: the battle's scene, driven by the server's messages. Removing it ends everything in it.
#pragma once

#include "screens/battle/card_play.h"
#include "screens/battle/magic_play.h"

namespace quorin::battle {

class Battle : public BattleScene {
 public:
  // `end_without_result` ends the battle when the server's result has not come in time.
  Battle(Stage& stage, const ui::Game& game, const protocol::reply::SetOponent& start,
         Action end_without_result);

  // The fight's jingle and music, once the menu's music has stopped.
  void start_music();

  const Troops& troops() const { return troops_; }
  int warrior_in_stack() const { return card_play_.warrior_in_stack(); }

  void do_touch_create_warrior(const protocol::reply::DoTouchCreateWarrior& message);
  void do_touch_create_turret(const protocol::reply::DoTouchCreateTurret& message);
  void recreate_warrior_or_turret(const protocol::reply::RecreateWarriorOrTurret& message);
  void set_target(const protocol::reply::SetTarget& order) { troops_.set_target(order); }
  void set_target_castle(const protocol::reply::SetTargetCastle& order) { troops_.set_target_castle(order); }
  void turret_set_target(const protocol::reply::TurretSetTarget& order) { troops_.turret_set_target(order); }
  void get_damage(const protocol::reply::GetDamage& report);
  void make_magic_request(const protocol::reply::MakeMagicRequest& answer) {
    magic_play_.make_magic_request(answer);
  }
  void end_of_battle(const protocol::reply::EndOfBattle& verdict);

  // Unanswered, if it is open.
  void close_surrender_question() const { kit_.popups.close(surrender_question_); }

 private:
  void add_buttons();
  void load_oponents_sheets(const protocol::reply::SetOponent& start);
  void recreate(const protocol::reply::RecreateWarriorOrTurret& message);
  void apply_damage(int id, double health);
  void surrender_listener();
  void surrender();
  void await_result();

  const ui::Game game_;
  Troops troops_;
  CardPlay card_play_;
  MagicPlay magic_play_;
  Handle<Group> surrender_;  // Until the verdict.
  Handle<Group> surrender_question_;
  const Action end_without_result_;
  Task result_wait_;
};

}  // namespace quorin::battle
