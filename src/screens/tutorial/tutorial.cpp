/*
 * Runs the tutorial with layer_ as its state: no layer means that nothing runs, an empty one waits
 * for the server's set-up, and a filled one holds the battle or its result. The start makes the
 * layer and sends the request, the reply puts the script on it, and the script's callbacks lead on
 * to the win page or out. An exception in the start, the reply or the victory is reported and
 * leads back to the hub.
 */
#include "screens/tutorial/tutorial.h"

#include "screens/tutorial/script.h"
#include "screens/tutorial/win_page.h"
#include "ui/screens/entry_screens.h"
#include "ui/screens/hub_screens.h"
#include "ui/screens/shop_screens.h"

namespace quorin::tutorial {
namespace {

constexpr int declined_flag = 2;
constexpr int first_victory_silver = 100;
constexpr int next_company_level = 2;

// Needs the header as it was before the victory. Company level 1 earns 100 silver and becomes 2;
// company level 5 earns nothing and stays 5, so a replay neither pays again nor lowers it.
Result result_for(const protocol::Header& header, int seconds_fought) {
  return {.level = header.level,
          .current_exp = header.current_exp,
          .max_exp = header.max_exp,
          .silver = header.company_level < next_company_level ? first_victory_silver : 0,
          .company_level = std::max(header.company_level, next_company_level),
          .seconds_fought = seconds_fought};
}

}  // namespace

void Tutorial::tutorial_start(Case from) try {
  if (layer_) return;
  case_ = from;
  layer_ = kit_.scene().add_group();
  screens_.hub->remove_top_info_bar();
  tutorial_show_battle();
} catch (...) {
  errors_.report("tutorial_start");
  return_to_hub();
}

// Nothing is on the screen until the set-up comes, so it must not be waited for without end.
void Tutorial::tutorial_show_battle() {
  kit_.activity.progress_bar(true);
  layer_->after(core::ServerLink::answer_patience, [this] {
    if (!awaits_set_up()) return;
    set_up_failed();
    kit_.popups.notice("error", "server_error");
  });
  link_.send_request_to_server(protocol::request::TutorialSetBattleArray{USER_.header.user_id});
  set_up_.asked();
}

// Whatever comes of the request now answers nothing.
void Tutorial::set_up_failed() {
  set_up_.answered();
  kit_.activity.progress_bar(false);
  return_to_hub();
}

void Tutorial::tutorial_set_oponent(const protocol::Message& message) try {
  set_up_.answered();
  // A reply that comes after the wait was given up, or while a battle is already shown, finds no
  // empty layer and is dropped.
  if (!awaits_set_up()) return;
  kit_.activity.progress_bar(false);
  script_ = layer_->add<Script>(game_, message.as<protocol::reply::TutorialSetOponent>(),
                                Script::Choices{.accepted = [this] { answer_greeting(true); },
                                                .declined = [this] { decline(); },
                                                .closed = [this] { return_to_hub(); },
                                                .victory_taken = [this] { tutorial_win_calculation(); }});
  script_->tutorial_begin();
} catch (...) {
  errors_.report("tutorial_set_oponent");
  return_to_hub();
}

// Only the offer that the hub's Play button makes is the server's concern.
void Tutorial::answer_greeting(bool answer) const try {
  if (case_ == Case::play)
    link_.send_request_to_server(protocol::request::TutorialEnd{USER_.header.user_id, "play", answer});
} catch (...) {
  // The failure ends here, so decline() still closes the layer when the answer could not be sent.
  errors_.report("tutorial_begin");
}

// The battle's tune plays on into the hub or the map, which then start none of their own.
void Tutorial::decline() {
  answer_greeting(false);
  if (case_ == Case::play) USER_.tutorial_battle_flag = declined_flag;
  if (script_) script_->tutorial_hide_battle();
  close_layer();
  screens_.shop->get_begin_shop_tutorial = true;
  screens_.entry->PLAY_BG = false;
  if (case_ == Case::play) screens_.hub->show_profile();
  else screens_.hub->show_company();
}

void Tutorial::tutorial_win_calculation() try {
  // Taken first, because the clock belongs to the battle that end_battle() hides, and because the
  // silver depends on the old company level: raised to 2 beforehand, it would earn 0 instead of
  // 100.
  const Result result = result_for(USER_.header, script_->scene().clock->seconds_fought());
  end_battle();
  USER_.header.silver += result.silver;
  USER_.header.company_level = result.company_level;
  layer_->add<WinPage>(kit_, result, [this] { return_to_hub(); });
  kit_.back_key.android_key_flag = true;
} catch (...) {
  errors_.report("tutorial_win_calculation");
  return_to_hub();
}

// After a victory this runs twice, before the win page and again on the way to the hub, so each
// step must bear repeating. After a failed set-up there is no script, hence the check.
void Tutorial::end_battle() {
  if (script_) script_->tutorial_hide_battle();
  kit_.sounds.stop_all();
  screens_.entry->PLAY_BG = true;
  watchdog_.numberOfCalls = 0;
  USER_.in_battle_id = 0;
}

void Tutorial::leave() {
  end_battle();
  close_layer();
}

void Tutorial::close_layer() {
  layer_.remove();
  kit_.back_key.android_key_flag = false;
  screens_.hub->show_top_info_bar();
}

void Tutorial::return_to_hub() {
  leave();
  screens_.hub->show_profile();
}

}  // namespace quorin::tutorial
