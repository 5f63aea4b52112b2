/*
 * Builds the page after a battle from one WinCalculation and sets its figures and experience bar
 * moving. The constructor lays everything out first and starts the animations last, because they
 * write to the bar, the counters and the level text made before them. Each button leaves through
 * exit_battle before it does its own work. show_totals puts the bar and the level straight into
 * their final state.
 */
#include "screens/battle/result_page.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "protocol/escape.h"
#include "protocol/users.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/hub_screens.h"

namespace quorin::battle {
namespace {

const std::string folder = "images/game/win_page";

constexpr Millis timer_bar = 1000;
constexpr double stripe_height = 0.13;  // Of the page's.
constexpr double button_width = 0.28;   // Of the page's.
constexpr double margin = 0.05;

// A loss is shown as 0: 120 after 150 does not count down. A negative old_exp adds to the gain, so
// 40 after -10 gives 50. The difference is taken in 64 bits and cut to what an int holds.
int experience_won(const protocol::reply::WinCalculation& result) {
  const auto gain = std::int64_t{result.current_exp} - result.old_exp;
  return static_cast<int>(std::clamp<std::int64_t>(gain, 0, std::numeric_limits<int>::max()));
}

}  // namespace

ResultPage::ResultPage(Stage& stage, const ui::Game& game, const protocol::reply::WinCalculation& result,
                       int seconds_fought)
    : ResultPanel(stage, game.kit, folder + (result.win ? "/win.png" : "/lose.png"), result.win),
      game_(game),
      result_(result) {
  add_level();
  add_stripes();
  add_buttons();
  // Fills array_of_counting_, so it has to run before count_counting starts on the first figure.
  draw_wc_text(seconds_fought);
  sounds_.play(sounds_.params_count);
  count_counting(0);
  fill_bar();
}

void ResultPage::add_level() {
  const Rect bar = add_bar(0.27 * size_.height);
  const auto badge = score_->add_image("images/game/header/level.png");
  badge->fit_height(0.15 * size_.height).place(Anchor::left, margin * size_.width, bar.centre().y);
  // The lower of the two levels, so the badge never starts above the level it will end on.
  level_ = score_->add_text(std::to_string(std::min(result_.old_level, result_.level)),
                            kit_.metrics.header_text_size);
  level_->limit(0.7 * badge->width()).move_to(badge->bounds().centre());
}

void ResultPage::add_stripes() {
  const Size stripe{0.97 * size_.width, stripe_height * size_.height};
  Rect area;
  for (int number = 1; number <= 3; ++number) {
    area = Rect::around({size_.width / 2, stripe_middle(number)}, stripe);
    score_->add_image(folder + "/back_line.png", area);
  }
  // After the loop `area` is still the third stripe, so this thin shadow lies right under the last
  // one.
  score_->add_rect({area.left(), area.bottom(), area.width, 0.03 * area.height}, Color::black)
      ->set_alpha(0.3);
}

double ResultPage::stripe_middle(int stripe) const {
  // The centres lie at 0.48, 0.61 and 0.74 of the height. The step equals the height of a stripe,
  // so the stripes touch.
  return (0.35 + stripe * stripe_height) * size_.height;
}

void ResultPage::add_buttons() {
  // A campaign battle offers no one to write to or befriend, so it gets the middle button alone.
  if (result_.battle_type == protocol::BattleType::campaign) return add_button("continue_btn", 0);
  add_button("continue_btn", -1);
  add_button("tesk_btn", 0, [this] { write_to_oponent(); });
  add_button(result_.isFriend ? "delete_from_friends" : "add_to_friends", 1, [this] { change_friendship(); });
}

// Every button leaves the page. The columns are -1, 0 and 1.
void ResultPage::add_button(const std::string& name, int column, Action then) {
  // Three buttons take 0.84 of the width, and the remaining 0.16 is split into four gaps of 0.04.
  // The pitch is 0.32, and the centres fall at 0.18, 0.5 and 0.82.
  constexpr double pitch = button_width + (1 - 3 * button_width) / 4;
  const auto button = ui::add_button(*score_, languages_.picture(folder, name));
  button->fit_width(button_width * size_.width);
  button->move_to((0.5 + column * pitch) * size_.width, size_.height - 0.75 * button->height());
  button->on_release([this, then = std::move(then)] {
    // exit_battle catches its own exceptions, so `then` runs even if leaving fails halfway.
    exit_battle();
    if (then) then();
  });
}

void ResultPage::draw_wc_text(int seconds_fought) {
  // The time is split: the minutes are fixed in the label and only the seconds count up. 125
  // seconds give a label ending in "02 :" and a counter that goes to 5.
  array_of_counting_ = {
      {label("silver_txt"), result_.added_silver, 900},
      {label("exp_txt"), experience_won(result_), 900},
      {label("yours_losses_txt"), result_.my_loose, 200},
      {label("enemy_losses_txt"), result_.oponent_loose, 200},
      {fmt::format("{}{:02} :", label("time_txt"), seconds_fought / 60), seconds_fought % 60, 400, 2},
  };
  lay_out_counters(0.065 * size_.width * (languages_.russian() ? 0.94 : 1.03), margin,
                   {stripe_middle(1), stripe_middle(2), stripe_middle(3)});
}

void ResultPage::fill_bar() {
  loop_sound(sounds_.exp_count);
  // Any one of these signs means a level was passed. 80 of 100 with the level unchanged just moves
  // the bar to 0.8, while 120 of 100 goes through pass_level.
  const bool new_level = result_.old_level < result_.level || result_.old_exp < 0 || plain_share() >= 1;
  if (!new_level) return move_bar(plain_share(), timer_bar);
  pass_level(final_share(), timer_bar, timer_bar / 2,
             [this] { level_->set_text(std::to_string(result_.level)); });
}

void ResultPage::show_totals() {
  set_bar(final_share());
  level_->set_text(std::to_string(result_.level));
}

double ResultPage::plain_share() const {
  // The floor of 1 avoids a division by zero and makes the division a floating one.
  return result_.current_exp / std::max<double>(result_.cur_max_exp, 1);
}

// Experience that overflows the old level leaves its remainder in `old_exp`.
double ResultPage::final_share() const {
  // With 120 of 100, an old_exp of -20 and a max_exp of 200, the new level's bar stands at 20 /
  // 200 = 0.1. The sign of the remainder is dropped.
  if (plain_share() < 1) return plain_share();
  return std::fabs(result_.old_exp) / std::max<double>(result_.max_exp, 1);
}

void ResultPage::exit_battle() try {
  // The looped sound from fill_bar may still be running when a button is pressed.
  sounds_.stop_all();
  remove();
  game_.screens.hub->show_top_info_bar();
  kit_.back_key.android_key_flag = false;
  if (result_.battle_type == protocol::BattleType::campaign) game_.screens.hub->show_company();
  else game_.screens.hub->show_profile();
} catch (...) {
  errors_.report("exit_battle");
}

void ResultPage::write_to_oponent() const {
  ui::CommunityScreens& community = *game_.screens.community;
  // Bots share one id, so a bot is addressed by its name alone.
  if (result_.oponent_id == protocol::bot_opponent_id)
    community.add_bot_as_interlacutor_request(result_.oponent_name);
  else community.create_private_message(result_.oponent_id, result_.oponent_name);
}

void ResultPage::change_friendship() const {
  // Unescaping first keeps a name that arrives escaped from being escaped twice.
  const protocol::FriendChoice choice{result_.oponent_id,
                                      protocol::escape(protocol::unescape(result_.oponent_name))};
  if (result_.isFriend) game_.link.send_request_to_server(protocol::request::DeleteFromFriends{choice});
  else game_.link.send_request_to_server(protocol::request::AddToFriends{choice});
}

}  // namespace quorin::battle
