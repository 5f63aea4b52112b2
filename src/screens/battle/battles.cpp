#include "screens/battle/battles.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "player/magic.h"
#include "screens/battle/battle.h"
#include "screens/battle/map_viewer.h"
#include "screens/battle/result_page.h"
#include "screens/battle/tips_panel.h"
#include "ui/screens/entry_screens.h"
#include "ui/screens/hub_screens.h"

namespace quorin::battle {
namespace {

using protocol::BattleType;

void add_to(int& total, int amount) {
  total = static_cast<int>(
      std::clamp<std::int64_t>(std::int64_t{total} + amount, 0, std::numeric_limits<int>::max()));
}

void record_result(player::User& USER, const protocol::reply::WinCalculation& result) {
  auto& header = USER.header;
  header.level = result.level;
  header.current_exp = result.current_exp;
  header.max_exp = result.max_exp;
  header.silver = result.silver;
  header.gold = result.gold;
  header.rating = result.rating;
  if (result.company_level) header.company_level = *result.company_level;
  add_to(header.time_in_battle, result.time_in_battle);
  add_to(result.win ? header.win : header.lost, 1);
  USER.max_cards_in_deck = result.cards_count_in_deck;
  USER.in_battle_id = 0;
}

}  // namespace

void Battles::show_battle(int battle_type, int company_level) {
  if (waiting_stage_ || battle_) return;
  const auto type = static_cast<BattleType>(battle_type);
  make_battle_stage(type);
  make_battle_requset(type, company_level);
}

void Battles::check_in_battle_flag() try {
  // Also when no hub is shown: a connection lost in a re-entered battle would otherwise hold the player for
  // good.
  watchdog_.start();
  if (!USER_.in_battle()) return screens_.hub->show_profile();
  screens_.hub->remove_top_info_bar();
  screens_.hub->end_loading_process();
  make_battle_stage(BattleType::ordinary);
  // A search that is still going on ends in the opponent's message without being asked again.
  if (USER_.battle_status != 0) make_battle_requset(BattleType::ordinary, 0);
} catch (...) {
  errors_.report("check_in_battle_flag");
}

void Battles::show_map_list() {
  kit_.scene().add<MapViewer>(kit_, [this] { screens_.hub->show_profile(); });
}

void Battles::set_oponent(const protocol::reply::SetOponent& start) {
  if (!waiting_stage_) return;
  if (start.battle_id) USER_.in_battle_id = start.battle_id;
  try {
    battle_ = kit_.scene().add<Battle>(game_, start, [this] { end_without_result(); });
  } catch (...) {
    errors_.report("set_oponent");
    return give_up_unseen();
  }
  hide_tips();
  // The wait is over, and so is the menu's music, which the fight's is not always there to replace.
  kit_.sounds.stop(core::music_channel);
  battle_->start_music();
  screens_.entry->remove_bg();
}

void Battles::end_of_battle(const protocol::reply::EndOfBattle& verdict) {
  if (surrenders_.answered()) return;
  if (battle_) battle_->end_of_battle(verdict);
}

// It also ends the wait of a player who came back to a battle in its last moment.
void Battles::win_calculation(const protocol::reply::WinCalculation& result) {
  // Those come first: the server closed the battles given up before any later one.
  if (owed_result()) return record_result(USER_, result);
  if (!battle_ && !waiting_stage_) return;
  const int seconds_fought = battle_ ? battle_->clock->seconds_fought() : 0;
  kit_.sounds.stop_all();
  watchdog_.numberOfCalls = 0;
  screens_.entry->PLAY_BG = true;
  record_result(USER_, result);

  hide_battle();
  screens_.entry->create_bg();
  try {
    kit_.scene().add<ResultPage>(game_, result, seconds_fought);
  } catch (...) {
    errors_.report("win_calculation");
    return leave_for_hub();
  }
  kit_.back_key.android_key_flag = true;
}

// Without the result's figures the player's record stays as the last login left it.
void Battles::end_without_result() try {
  if (!battle_ && !waiting_stage_) return;
  kit_.sounds.stop_all();
  screens_.entry->PLAY_BG = true;
  USER_.in_battle_id = 0;
  hide_battle();
  screens_.entry->create_bg();
  leave_for_hub();
} catch (...) {
  errors_.report("win_calculation");
}

void Battles::unreadable_result() {
  if (!owed_result()) end_without_result();
}

bool Battles::owed_result() {
  if (results_owed_ == 0) return false;
  --results_owed_;
  return true;
}

// The bound is armed before anything is built that may fail: whatever of the stage is missing, the wait ends.
void Battles::make_battle_stage(BattleType battle_type) try {
  kit_.activity.progress_bar(false);
  hide_tips();
  asked_type_ = battle_type;
  waiting_stage_ = kit_.scene().add_group();
  waiting_stage_->after(opponent_patience, [this] { leave_waiting_stage("battle_not_started"); });
  kit_.loading_layer.loading();
  waiting_stage_->to_front();
  show_tips(battle_type);
} catch (...) {
  errors_.report("make_battle_stage");
}

// The tips only pass the time: the wait goes on without them.
void Battles::show_tips(BattleType battle_type) try {
  waiting_stage_->add<TipsPanel>(kit_, battle_type);
} catch (...) {
  errors_.report("show_tips");
}

void Battles::make_battle_requset(BattleType battle_type, int company_level) try {
  link_.send_request_to_server(
      protocol::request::MakeRequest{battle_type, company_level, USER_.in_battle_id.value_or(0)});
  battle_request_.asked();
} catch (...) {
  errors_.report("make_battle_requset");
}

// The questions that are open must not be buried under a screen that the server has brought on.
void Battles::hide_tips() {
  // Whatever comes of the request now answers nothing.
  battle_request_.answered();
  if (!waiting_stage_) return;
  waiting_stage_.remove();
  kit_.loading_layer.hide_loading();
}

// Back where the player asked for the battle, with the menu's music still playing.
void Battles::leave_waiting_stage(std::string_view notice) try {
  hide_tips();
  back_to(asked_type_, notice);
} catch (...) {
  errors_.report("hide_tips");
}

// The server is told that the player will not fight a battle that this phone cannot show. The result of the
// surrender follows, and is only recorded.
void Battles::give_up_unseen() {
  try {
    link_.send_request_to_server(protocol::request::Surrender{});
    surrenders_.asked();
    ++results_owed_;
  } catch (...) {
    errors_.report("surrender_listener");
  }
  USER_.in_battle_id = 0;
  leave_waiting_stage("battle_not_shown");
}

void Battles::hide_battle() try {
  if (battle_) battle_->close_surrender_question();
  battle_.remove();
  hide_tips();
  player::magic::rebild_after_battle(USER_, USER_.used_magic);
  USER_.used_magic.clear();
} catch (...) {
  errors_.report("hide_battle");
}

// Over the menu's background, which the battle's end has laid.
void Battles::leave_for_hub() {
  kit_.back_key.android_key_flag = false;
  back_to(BattleType::ordinary, "server_error");
}

// On the hub, or the campaign map for a campaign battle, under the top bar; with the notice, if any.
void Battles::back_to(BattleType battle_type, std::string_view notice) {
  kit_.runtime.guard("show_top_info_bar", [this] { screens_.hub->show_top_info_bar(); });
  if (battle_type == BattleType::campaign) screens_.hub->show_company();
  else screens_.hub->show_profile();
  if (!notice.empty()) kit_.popups.notice("error", notice);
}

}  // namespace quorin::battle
