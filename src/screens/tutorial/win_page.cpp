#include "screens/tutorial/win_page.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorin::tutorial {
namespace {

constexpr Color level_color{255, 155, 55};
constexpr double margin = 0.05;            // Of the panel's width.
constexpr double first_top = 0.4;          // Of its height: a line above the first figure.
constexpr double time_above_button = 2.1;  // Lines, from the time's top to the button's middle.

constexpr Millis bar_time = 1000;
constexpr Millis silver_time = 750;
constexpr Millis time_a_loss = 25;
constexpr Millis time_a_second = 5;

}  // namespace

WinPage::WinPage(Stage& stage, ui::Kit& kit, const Result& result, Action tutorial_exit_battle)
    : ResultPanel(stage, kit, "images/game/win_page/bg_small.png", true),
      share_(std::min(result.current_exp / std::max<double>(result.max_exp, 1), 1.0)) {
  const double bar_bottom = add_level(result.level).bottom();
  add_figures(result, bar_bottom, add_continue_button(std::move(tutorial_exit_battle)).centre().y);
  loop_sound(sounds_.exp_count);
  const auto count = [this] {
    loop_sound(sounds_.params_count);
    count_counting(0);
  };
  // A full bar passes a level, and fills again.
  if (share_ < 1) move_bar(share_, bar_time, count);
  else pass_level(share_, bar_time, bar_time, {}, count);
}

Rect WinPage::add_level(int level) {
  const auto line = score_->add_text(fmt::format("{} {}", languages_("battle", "level"), level),
                                     kit_.metrics.header_text_size, level_color);
  line->place(Anchor::top, size_.width / 2, 0.25 * size_.height);
  return add_bar(line->bounds().centre().y + 0.75 * line->height());
}

Rect WinPage::add_continue_button(Action action) {
  const auto picture = [this](const char* file) { return languages_.picture("images/game/win_page", file); };
  const auto button = score_->add<Button>(picture("continue_btn1.png"), picture("continue_btn_pressed1.png"));
  button->fit_width(0.28 * size_.width);
  button->move_to(size_.width / 2, size_.height - 0.7 * button->height());
  button->on_release(std::move(action));
  return button->bounds();
}

// Two columns of two under the bar, and above the button the time: its label ends in the middle, the minutes
// follow, and the seconds follow a colon that stands one "00" further. Where the panel is too short for these
// places, the lines keep clear of the bar and of each other.
void WinPage::add_figures(const Result& result, double bar_bottom, double button_y) {
  const int seconds = result.seconds_fought % 60;
  array_of_counting_ = {
      {label("silver_txt"), result.silver, result.silver > 0 ? silver_time : 0},
      {label("exp_txt"), 0, 0},
      {label("yours_losses_txt"), result.my_loose, result.my_loose * time_a_loss},
      {label("enemy_losses_txt"), result.oponent_loose, result.oponent_loose * time_a_loss},
      {label("time_txt"), seconds, seconds * time_a_second, seconds < 10 ? 2 : 1},
  };
  const double size =
      draw_counters(kit_.metrics.header_text_size * (languages_.russian() ? 0.76 : 0.9), margin);
  const double line = array_of_counting_[0].name->height();

  const double top = std::max(first_top * size_.height + line, bar_bottom);
  const double columns[] = {margin * size_.width, right_column(size)};
  for (std::size_t entry = 0; entry < 4; ++entry) {
    const double row = static_cast<double>(entry % 2);
    array_of_counting_[entry].line->move_to(columns[entry / 2], top + (row + 0.5) * line);
  }

  const Counter& time = array_of_counting_[4];
  const double label_end = time.name->width();
  minutes_ = time.line->add_text(fmt::format("{:02}", result.seconds_fought / 60), size);
  minutes_->place(Anchor::left, label_end, 0);
  colon_ = time.line->add_text(":", size);
  colon_->place(Anchor::left, label_end + width_of("00", size), 0);
  time.number->place(Anchor::left, colon_->bounds().right(), 0);
  const double time_top = std::max(button_y - time_above_button * line, top + 2 * line);
  time.line->move_to(size_.width / 2 - label_end, time_top + line / 2);
}

// The time, in one text.
void WinPage::show_totals() {
  set_bar(share_);
  const Counter& time = array_of_counting_[4];
  minutes_->hide();
  colon_->hide();
  time.number->set_text(fmt::format("{}:{:02}", minutes_->text(), time.count))
      .place(Anchor::left, time.name->bounds().right(), 0);
}

}  // namespace quorin::tutorial
