/*
 * Runs the counting and the experience bar of a results page. A derived page fills
 * array_of_counting_ with its five counters and has them drawn before count_counting(0), because
 * their lines and texts do not exist earlier. Each counter starts the next when it is done, and
 * both the last one and a tap lead to end_counting(). The bar moves on a task of its own, which
 * skip() does not stop, so that is left to show_totals().
 */
#include "screens/battle/scene/result_panel.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "ui/count_up.h"

namespace quorin::battle {
namespace {

constexpr double bar_share = 0.45;   // Of the screen's width.
constexpr Millis emptying_time = 5;  // Of a full bar, at a new level.
constexpr double tallest = 0.95;     // Share of the screen's height that a panel may take.

}  // namespace

ResultPanel::ResultPanel(Stage& stage, ui::Kit& kit, const std::string& picture, bool win)
    : View(stage, kit) {
  // The handle doubles as the state that counting() reads: once the layer is removed, counting is
  // over.
  touch_screen_ = add_rect(kit.metrics.screen, Color::transparent);
  touch_screen_->on_release([this] { skip(); });

  score_ = add_group();
  const auto bg = score_->add_image(picture);
  bg->fit_width((W == 1024 && H == 768 ? 0.72 : 0.6) * W);
  // A tall panel on a wide screen would run off it.
  if (bg->height() > tallest * H) bg->fit_height(tallest * H);
  bg->place(Anchor::top_left, 0, 0);
  // Taken after both fits, since the bar and the counters are laid out by this size.
  size_ = bg->bounds().size();
  score_->move_to((W - size_.width) / 2, (H - size_.height) / 2);
  sounds_.play_sound_new({win ? sounds_.user_won : sounds_.user_lose, core::music_channel});
}

Rect ResultPanel::add_bar(double top) {
  bar_ = score_->add<ui::ProgressBarClass>(kit_);
  bar_->create(bar_share);
  bar_->move_to((size_.width - bar_share * W) / 2, top);
  return {bar_->x(), top, bar_->front->width(), bar_->front->height()};
}

void ResultPanel::move_bar(double share, Millis time, Action on_arrival) {
  // The start is read once, when the movement begins, so one that interrupts another goes on from
  // where the bar stands. From 0.2 to 0.6, the bar is at 0.4 halfway.
  const auto step = [this, from = bar_fill(), share](double t) {
    bar_->change_value(std::lerp(from, share, t));
  };
  transition_win_page_.replace(stage().scheduler().tween(lifetime(), {time}, step, std::move(on_arrival)));
}

void ResultPanel::set_bar(double share) {
  // A movement still under way would overwrite the share in its next step.
  transition_win_page_.cancel();
  bar_->change_value(share);
}

void ResultPanel::pass_level(double share, Millis time, Millis second_time, const Action& on_full,
                             const Action& on_arrival) {
  // The actions are captured by copy, because the references are gone by the time the bar arrives.
  // From 0.7 with a share of 0.2, the bar runs to 1, calls on_full, drops to 0 and climbs to 0.2.
  move_bar(1, time, [=, this] {
    if (on_full) on_full();
    move_bar(0, emptying_time, [=, this] { move_bar(share, second_time, on_arrival); });
  });
}

double ResultPanel::width_of(const std::string& text, double size) const {
  return Text(stage(), text, size).width();
}

double ResultPanel::draw_counters(double text_size, double margin) {
  const double win_page_txt_size = fitting_text_size(text_size, margin);
  for (Counter& counter : array_of_counting_) {
    counter.line = score_->add_group();
    counter.name = counter.line->add_text(counter.label, win_page_txt_size);
    counter.number = counter.line->add_text("0", win_page_txt_size);
    counter.name->place(Anchor::left, 0, 0);
    counter.number->place(Anchor::left, counter.name->width(), 0);
    counter.line->hide();
  }
  return win_page_txt_size;
}

void ResultPanel::lay_out_counters(double text_size, double margin, const std::array<double, 3>& rows) {
  const double size = draw_counters(text_size, margin);
  const double columns[] = {margin * size_.width, right_column(size)};
  // Counters 0 and 1 fill the left column, 2 and 3 the right one; the fifth is placed apart,
  // below.
  for (std::size_t entry = 0; entry < 4; ++entry)
    array_of_counting_[entry].line->move_to(columns[entry / 2], rows[entry % 2]);
  const Counter& time = array_of_counting_[4];
  time.line->move_to(size_.width / 2 - 0.75 * time.name->width(), rows[2]);
}

double ResultPanel::right_column(double text_size) const {
  // The column is as wide as this sample text, not as its actual counters, and ends at the panel's
  // right edge.
  return size_.width - width_of(languages_("battle", "yours_losses_txt_temp"), text_size);
}

// As large as lets the two columns stand side by side, once they have been counted up.
double ResultPanel::fitting_text_size(double wanted, double margin) const {
  const auto counted = [&](const Counter& counter) {
    return width_of(counter.label + std::to_string(counter.count), wanted);
  };
  const double columns = std::max(counted(array_of_counting_[0]), counted(array_of_counting_[1])) +
                         width_of(languages_("battle", "yours_losses_txt_temp"), wanted);
  // The size only shrinks. With 40 wanted, a margin of 0.05, a panel 600 wide and columns of 720
  // together, it is 40 * 540 / 720 = 30.
  return wanted * std::min(1.0, (1 - 2 * margin) * size_.width / columns);
}

void ResultPanel::count_counting(std::size_t entry) {
  // The index one past the last counter ends the chain.
  if (entry == array_of_counting_.size()) return end_counting();
  const Counter& counter = array_of_counting_[entry];
  counter.line->show();
  count_ = ui::count_numbers({counter.number, counter.count, counter.timer_for_count, counter.lenght,
                              [this, entry] { count_counting(entry + 1); }},
                             errors_);
}

void ResultPanel::skip() {
  end_counting();
  count_.cancel();
  for (const Counter& counter : array_of_counting_) {
    // The number is padded with zeros to the counter's lenght: 7 with a lenght of 3 reads "007".
    counter.number->set_text(fmt::format("{:0{}}", counter.count, counter.lenght));
    counter.line->show();
  }
  show_totals();
}

void ResultPanel::loop_sound(const core::Sound& sound) const {
  sounds_.play_sound_new({sound, core::interface_channel, core::endlessly});
}

void ResultPanel::end_counting() {
  touch_screen_.remove();
  sounds_.stop(core::interface_channel);
  sounds_.play(sounds_.exp_finish);
}

}  // namespace quorin::battle
