/*
 * Queues bonuses and shows them one at a time on a banner that slides down, stays and slides back
 * up. announce() starts the first one itself; after that finish() drops the front entry and either
 * shows the next or removes the whole view. An entry stays at the front while its banner is up, so
 * a queue that is not empty also means that a banner is showing.
 */
#include "screens/community/records/achive_notification.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

namespace quorin::community {
namespace {

using protocol::BonusType;

constexpr Millis slide_time = 1000;
constexpr Millis stay_time = 5000;
constexpr Millis raise_period = 500;
constexpr Color orange{255, 155, 55};

// Shares of the screen's width,
constexpr double text_left = 0.05;
constexpr double text_right = 0.95;
constexpr double label_right = 0.8;  // Of the first line, and of silver.
constexpr double card_label_right = 0.95;
// and of its height.
constexpr double text_size = 0.06;
constexpr double first_line = 0.052;
constexpr double second_line = 0.132;
constexpr double picture_height = 0.09;

}  // namespace

void AchiveNotificationClass::announce(const Bonus& bonus) {
  queue_.push_back(bonus);
  // More than one entry means a banner is up, and its finish() will get to this one.
  if (queue_.size() == 1) show_bonus();
}

// A banner that could not be filled still comes and goes, so that the queue moves on.
void AchiveNotificationClass::show_bonus() {
  // Left true by the banner before, it would make hide_bonus() return at once and this banner
  // would never leave.
  emergency_flag_ = false;
  unit_ = add_group();
  unit_->set_y(-banner_height_);
  // Done before the banner is filled, so that a picture that fails to load does not cost the
  // player the date in his list.
  mark_earned(queue_.front());
  create_bonus_stage(queue_.front());

  to_front();
  // Anything opened over the banner covers it for half a second at most.
  unit_->every(raise_period, [this] { to_front(); });
  // The stay is counted from the end of the slide in, so an untouched banner starts to leave after
  // 1000 + 5000 = 6000 ms.
  const auto stay = [this] { next_step_ = unit_->after(stay_time, [this] { hide_bonus(); }); };
  next_step_ = unit_->animate({.time = slide_time, .y = 0, .on_complete = stay});
}

void AchiveNotificationClass::create_bonus_stage(const Bonus& bonus) try {
  auto background = ui::add_backdrop(kit_, *unit_, "images/game/main/bonus_bg.png", {0, 0, W, banner_height_},
                                     "AchiveNotificationClass:create_bonus_stage");
  background->on_release([this] { hide_bonus(); });
  background->swallow_touches();

  const Rect label =
      write(languages_("battle", "bonus_achive"), orange, {text_left * W, first_line * H}, label_right * W)
          .bounds();
  // The name starts at the right edge of the heading, however wide its translation is; the leading
  // space is the gap.
  write(" " + languages_("battle", "bonus", bonus.achive), Color::white, label.at(Anchor::right),
        text_right * W);
  add_reward(bonus);
} catch (...) {
  errors_.report("AchiveNotificationClass:create_bonus_stage");
}

void AchiveNotificationClass::add_reward(const Bonus& bonus) {
  const Point start{text_left * W, second_line * H};
  const auto amount = [&](const char* coin) {
    return fmt::format(" {} {}", bonus.bonus, languages_("battle", coin));
  };
  const auto add_label = [&](const char* key, std::optional<double> right) -> Text& {
    return write(languages_("battle", key), orange, start, right);
  };
  const auto add_picture = [&](const Text& label, const std::string& folder) {
    // at(0) throws if the bonus carries no card. create_bonus_stage() catches that, and the banner
    // goes on with the label alone.
    unit_->add_image(fmt::format("images/game/{}/{}.png", folder, bonus.bonus_card.at(0).file))
        ->fit_height(picture_height * H)
        .place(Anchor::left, label.bounds().at(Anchor::right) + Point{kit_.metrics.header_step, 0});
  };

  if (bonus.bonus_type == BonusType::silver) {
    const Text& label = add_label("take_bonus_silver", label_right * W);
    const Point after = label.bounds().at(Anchor::right);
    // The label may have shrunk to fit, so the amount takes over its font size and is then placed
    // again at its new height.
    write(amount("bonus_silver"), Color::white, after, W)
        .set_font_size(label.font_size())
        .place(Anchor::left, after);
  } else if (bonus.bonus_type == BonusType::gold) {
    write(languages_("battle", "take_bonus_gold") + amount("bonus_gold"), orange, start, text_right * W);
  } else if (bonus.bonus_type == BonusType::card) {
    const Text& label = add_label("take_bonus_card", card_label_right * W);
    add_picture(label, fmt::format("editor/cards/{}", bonus.bonus_card.at(0).deck_id));
  } else if (bonus.bonus_type == BonusType::magic) {
    add_picture(add_label("take_bonus_magick", {}), "battle/magic");
  }
}

// The text shrinks rather than pass `right`, if there is one.
Text& AchiveNotificationClass::write(const std::string& text, Color color, Point start,
                                     std::optional<double> right) {
  Text& line = *unit_->add_text(text, text_size * H, color);
  // `right` is a place on the screen but limit() takes a width: for the heading 0.95 W - 0.05 W
  // leaves 0.9 W.
  if (right) line.limit(*right - start.x);
  line.place(Anchor::left, start);
  return line;
}

void AchiveNotificationClass::mark_earned(const Bonus& bonus) {
  const auto entry = std::ranges::find(USER_.achive, bonus.achive, &protocol::AchiveRecord::achive_id);
  if (entry == USER_.achive.end()) return;
  entry->date = bonus.date;
  entry->user_id = USER_.header.user_id;
}

// At the end of its stay, or from wherever it is at a tap.
void AchiveNotificationClass::hide_bonus() {
  // The tap and the end of the stay both lead here. Only the first may pass, or finish() would run
  // twice and drop a bonus that was not shown.
  if (std::exchange(emergency_flag_, true)) return;
  next_step_.replace(
      unit_->animate({.time = slide_time, .y = -banner_height_, .on_complete = [this] { finish(); }}));
}

void AchiveNotificationClass::finish() {
  unit_.remove();
  // Popped only now, so that a bonus announced during the slide out still counts as waiting and is
  // shown next.
  queue_.pop_front();
  if (queue_.empty()) remove();
  else show_bonus();
}

}  // namespace quorin::community
