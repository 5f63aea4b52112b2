// The battle, from its request to its result page.
#pragma once

#include <algorithm>

#include "core/reply_table.h"
#include "protocol/battle.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/feature.h"
#include "ui/watchdog.h"

namespace quorin::battle {

class Battle;

class Battles : public ui::BattleScreens, ui::Feature {
 public:
  // How long the player waits for an opponent. The stand-in server pairs him with another player at once, or
  // with its bot after 4 s; a campaign level and a re-entry begin at once.
  static constexpr Millis opponent_patience = 20'000;

  Battles(const ui::Game& game, ui::Watchdog& watchdog) : Feature(game), watchdog_(watchdog) {}

  void show_battle(int battle_type, int company_level) override;
  void check_in_battle_flag() override;
  void show_map_list() override;

  void set_oponent(const protocol::reply::SetOponent& start);
  // For the battle that shows, or in answer to the surrender of one given up unseen.
  void end_of_battle(const protocol::reply::EndOfBattle& verdict);
  void win_calculation(const protocol::reply::WinCalculation& result);
  // In place of the result, when it does not come in time: the battle is over all the same.
  void end_without_result();
  // The same for a result that cannot be read, unless it was the result of a battle given up unseen.
  void unreadable_result();

  // From the battle request to the opponent's coming. What is asked meanwhile goes with it.
  const Handle<Group>& waiting_stage() const { return waiting_stage_; }

  // From the opponent's coming to the result. The other messages of a battle are for it, or for nobody.
  const Handle<Battle>& battle() const { return battle_; }

 private:
  void make_battle_stage(protocol::BattleType battle_type);
  void show_tips(protocol::BattleType battle_type);
  void make_battle_requset(protocol::BattleType battle_type, int company_level);
  void hide_tips();
  void leave_waiting_stage(std::string_view notice = {});
  void give_up_unseen();
  // Whether a result is owed for a battle given up unseen; it is paid then.
  bool owed_result();
  void hide_battle();
  void leave_for_hub();
  void back_to(protocol::BattleType battle_type, std::string_view notice);

  ui::Watchdog& watchdog_;
  Handle<Group> waiting_stage_;  // Under it the loading layer, in it the tips unless they could not be built.
  protocol::BattleType asked_type_ = protocol::BattleType::ordinary;
  // The battle request, until the wait ends. The server answers it in its turn only when it refuses it.
  core::Awaited battle_request_{link_.awaited, [this] {
                                  if (waiting_stage_) leave_waiting_stage();
                                }};
  // The surrenders of battles given up before they were seen. The server answers each with the battle's
  // end, and its result follows later; one that it refuses has none.
  core::Awaited surrenders_{link_.awaited, [this] { results_owed_ = std::max(results_owed_ - 1, 0); }};
  int results_owed_ = 0;
  Handle<Battle> battle_;
};

}  // namespace quorin::battle
