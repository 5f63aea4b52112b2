#include "screens/tutorial/win_page.h"

#include <fmt/core.h>

#include <algorithm>

namespace quorin::tutorial {
namespace {

constexpr Color level_color{255, 155, 55};
constexpr double margin = 0.05;  // Of the panel's width.

constexpr Millis bar_time = 1000;
constexpr Millis silver_time = 750;
constexpr Millis time_a_loss = 25;
constexpr Millis time_a_second = 5;

}  // namespace

WinPage::WinPage(Stage& stage, ui::Kit& kit, const Result& result, Action tutorial_exit_battle)
    : ResultPanel(stage, kit, "images/game/win_page/bg_small.png", true),
      share_(std::min(result.current_exp / std::max<double>(result.max_exp, 1), 1.0)) {
  add_level(result.level);
  add_figures(result, add_continue_button(std::move(tutorial_exit_battle)).top());
  loop_sound(sounds_.exp_count);
  move_bar(share_, bar_time, [this] {
    loop_sound(sounds_.params_count);
    count_counting(0);
  });
}

void WinPage::add_level(int level) {
  const auto line = score_->add_text(fmt::format("{} {}", languages_("battle", "level"), level),
                                     kit_.metrics.header_text_size, level_color);
  line->place(Anchor::top, size_.width / 2, 0.25 * size_.height);
  add_bar(line->bounds().centre().y + 0.75 * line->height());
}

Rect WinPage::add_continue_button(Action action) {
  const auto picture = [this](const char* file) { return languages_.picture("images/game/win_page", file); };
  const auto button = score_->add<Button>(picture("continue_btn1.png"), picture("continue_btn_pressed1.png"));
  button->fit_width(0.28 * size_.width);
  button->move_to(size_.width / 2, size_.height - 0.7 * button->height());
  button->on_release(std::move(action));
  return button->bounds();
}

// Two columns of two, and the time between them and `bottom`.
void WinPage::add_figures(const Result& result, double bottom) {
  const int seconds = result.seconds_fought % 60;
  array_of_counting_ = {
      {label("silver_txt"), result.silver, result.silver > 0 ? silver_time : 0},
      {label("exp_txt"), 0, 0},
      {label("yours_losses_txt"), result.my_loose, result.my_loose * time_a_loss},
      {label("enemy_losses_txt"), result.oponent_loose, result.oponent_loose * time_a_loss},
      {fmt::format("{}{:02}:", label("time_txt"), result.seconds_fought / 60), seconds,
       seconds * time_a_second, 2},
  };
  const double size = kit_.metrics.header_text_size * (languages_.russian() ? 0.76 : 0.9);
  const double top = 0.52 * size_.height;
  const double pitch = (bottom - top) / 3;
  lay_out_counters(std::min(size, 0.72 * pitch), margin,
                   {top + 0.5 * pitch, top + 1.5 * pitch, top + 2.5 * pitch});
}

void WinPage::show_totals() {
  set_bar(share_);
}

}  // namespace quorin::tutorial
