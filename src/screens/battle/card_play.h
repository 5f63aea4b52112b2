// Playing the hand's cards, by finger or by the auto button, and keeping the queue of three waiting warriors.
#pragma once

#include <set>

#include "protocol/battle.h"
#include "screens/battle/scene/battle_scene.h"
#include "ui/screens/feature.h"

namespace quorin::battle {

class CardPlay {
 public:
  // `inherited` warriors were waiting before this client entered the battle.
  CardPlay(const ui::Game& game, BattleScene& scene, int inherited);

  // The player's warriors that wait to be born.
  int warrior_in_stack() const { return scene_.cards_stack->waiting() + unannounced_ + recreated_; }

  // Plays at most one card: a turret if it can, else a warrior. False once the hand holds no card that it may
  // play: none will come back.
  bool auto_play();

  void turret_answered(int number, bool accepted);
  void warrior_born(int card_id) const { scene_.cards_stack->remove_card(card_id); }

  // After a re-entry the server tells of its units one by one. `waits`: this is an unborn warrior of the
  // player's.
  void unit_recreated(bool waits);
  void recreated_warrior_born() { --recreated_; }

 private:
  bool touch_create_warrior(Card& card, int road_index, bool abp);
  bool touch_create_turret(Card& card, int position_id, bool abp);
  bool auto_build(Card& card);

  ui::Kit& kit_;
  core::ServerLink& link_;
  BattleScene& scene_;
  // The inherited warriors: those not heard of yet, and those whose birth is known to lie ahead.
  int unannounced_;
  int recreated_ = 0;
  Task lull_;
  std::set<int> auto_built_;  // Deck numbers. The button does not try a refused card again.
};

}  // namespace quorin::battle
