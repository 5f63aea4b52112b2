#include "screens/battle/scene/result_panel.h"

#include <cmath>

namespace quorin::battle {
namespace {

constexpr double bar_share = 0.45;  // Of the screen's width.

}  // namespace

ResultPanel::ResultPanel(Stage& stage, ui::Kit& kit, const std::string& picture, bool win)
    : View(stage, kit) {
  touch_screen_ = add_rect(kit.metrics.screen, Color::transparent);
  touch_screen_->on_release([this] {
    end_counting();
    show_totals();
  });

  score_ = add_group();
  const auto bg = score_->add_image(picture);
  bg->fit_width((W == 1024 && H == 768 ? 0.72 : 0.6) * W).place(Anchor::top_left, 0, 0);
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
  const auto step = [this, from = bar_fill(), share](double t) {
    bar_->change_value(std::lerp(from, share, t));
  };
  transition_win_page_.replace(stage().scheduler().tween(lifetime(), {time}, step, std::move(on_arrival)));
}

void ResultPanel::set_bar(double share) {
  transition_win_page_.cancel();
  bar_->change_value(share);
}

void ResultPanel::pass_level(double share, Millis time, Millis second_time, Action on_full,
                             Action on_arrival) {
  move_bar(1, time, [=, this] {
    on_full();
    set_bar(0);
    move_bar(share, second_time, on_arrival);
  });
}

double ResultPanel::width_of(const std::string& text, double size) const {
  return Text(stage(), text, size).width();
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
