/*
 * Lays out a player's card: the head, then statistics or a note that they are hidden, and buttons
 * on the cards of others. create_profile() stores the record first, because the later steps and
 * the buttons' actions read it. rebild_title() may move line_y, from which add_statistics()
 * measures, so it has to run before fill_profile(). The text fields are hidden while the card is
 * built, and close() brings them back.
 */
#include "screens/community/records/user_profile.h"

#include <fmt/core.h>

#include "core/lib.h"
#include "protocol/escape.h"
#include "ui/progress_bar.h"
#include "ui/screens/community_screens.h"

namespace quorin::community {
namespace {

constexpr double exp_bar_width = 0.25;       // Of the screen's width.
constexpr double button_width = 0.8 * 0.15;  // Four fifths of the hub's bottom bar, of the screen's height.
constexpr double text_units = 25;            // In the space below the title.

struct Shares {
  std::int64_t win = 0;
  std::int64_t lost = 0;
};

// In whole per cent that add up to 100, as the eye expects of two shares: each is cut down, and the point
// that is left goes to the larger remainder, or to the larger share where the remainders are equal.
Shares shares_of(std::int64_t win, std::int64_t lost) {
  // 64-bit counts, as 100 * win would overflow a 32-bit int from 21,474,837 wins on.
  const std::int64_t total = win + lost;
  // No battles give 0 and 0 and not a division by zero.
  if (total <= 0) return {};
  Shares shares{100 * win / total, 100 * lost / total};
  // Two shares cut down lack one point at most, so a single increment below is enough.
  if (shares.win + shares.lost == 100) return shares;
  const std::int64_t win_left = 100 * win % total;
  const std::int64_t lost_left = 100 * lost % total;
  // The conditional yields the member itself, which ++ raises. 2 wins and 1 loss give 66 and 33
  // with remainders 2 and 1, so 67 and 33. 5 wins and 3 losses give 62 and 37 with 4 left on both
  // sides, and the larger share makes it 63 and 37.
  ++(win_left > lost_left || (win_left == lost_left && win > lost) ? shares.win : shares.lost);
  return shares;
}

std::string with_share(int count, std::int64_t percent) {
  return fmt::format("{} ({}%)", count, percent);
}

}  // namespace

void UserProfileClass::create_profile(const protocol::reply::ShowUserInfoResponse& record) try {
  profile_ = record.profile;
  // A friend_id of 0 means that the player is no friend; it decides which friendship button the
  // card gets.
  is_friend_ = record.friend_id != 0;
  create_window(languages_("profile", "my_profile"));
  kit_.fields.make_textField_not_visible();
  if (!own()) rebild_title();
  fill_profile();
} catch (...) {
  errors_.report("UserProfileClass:create_profile");
}

void UserProfileClass::close() {
  sounds_.play(sounds_.exit_window);
  kit_.fields.make_textField_visible();
  remove();
}

// Another player's card shows who he is in place of the title.
void UserProfileClass::rebild_title() try {
  title.remove();
  // Such a card keeps an empty head, and line_y stays where it was.
  if (profile_.show_profile_flag != 1 || bot()) return;

  const core::Metrics& m = kit_.metrics;
  const Point corner = frame.at(Anchor::top_left) + Point{2 * m.header_step, m.header_step};
  const Rect badge = unit->add_image("images/game/header/level.png")
                         ->fit_height(0.93 * m.header_bg_height)
                         .place(Anchor::top_left, corner)
                         .bounds();
  unit->add_text(std::to_string(profile_.level), m.header_text_size)
      ->limit(0.7 * badge.width)
      .emboss()
      .move_to(badge.centre());
  // Moved below the badge even if there is no line to draw, since the statistics start from here.
  line_y = badge.top() + 1.05 * badge.height;
  if (line) line->set_y(line_y);

  const double left = badge.right() + m.header_step / 2;
  unit->add_text(protocol::unescape(profile_.login), 0.4 * m.header_bg_height)
      ->limit(close_control->bounds().left() - m.header_step - left, 0.6 * badge.height)
      .place(Anchor::top_left, left, badge.top());

  auto progress_bar = unit->add<ui::ProgressBarClass>(kit_);
  progress_bar->create(exp_bar_width);
  // A max_exp of 0 would divide by zero. The double also keeps the fraction: 30 of 120 gives 0.25.
  progress_bar->change_value(profile_.current_exp / std::max<double>(profile_.max_exp, 1));
  progress_bar->move_to(badge.right(), badge.bottom() - progress_bar->front->height());
} catch (...) {
  errors_.report("UserProfileClass:rebild_title");
}

void UserProfileClass::fill_profile() try {
  if (profile_.show_profile_flag != 0 && !bot()) {
    add_statistics();
  } else {
    // Centred with one and a half button widths free on each side, which keeps the text clear of
    // the buttons.
    unit->add_text(languages_("profile", "hide_profile_info"), kit_.metrics.header_text_size)
        ->wrap(frame.width - 3 * button_width * H, Text::Align::centre)
        .move_to(frame.centre());
  }
  if (!own()) add_buttons();
} catch (...) {
  errors_.report("UserProfileClass:fill_profile");
}

void UserProfileClass::add_statistics() {
  // The unit of all sizes below, so that the text scales with the card. The lines' sizes add up to
  // 13 of the 25 units; the rest is for spacing and the separators.
  const double u = (frame.height - line_y) / text_units;
  const double gap = 0.75 * close_control->height();
  const double left = frame.left() + 2 * kit_.metrics.header_step;
  double y = line_y + gap;  // The middle of the line written last, or of the first.
  // The heading is two units in size, so starting one unit higher puts its middle near y.
  double bottom = y - u;
  // Each call starts at the lower edge of the line before and moves y and bottom on, so the order
  // of the calls is the order on the card. An empty value leaves the label alone.
  const auto write = [&](const char* key, const std::string& value, double size) {
    const std::string& label = languages_("profile", key);
    auto text = unit->add_text(value.empty() ? label : label + " " + value, size * u);
    // Stops short of the column of buttons under the cross.
    text->limit(close_control->x() - button_width * H - left).place(Anchor::top_left, left, bottom);
    y = text->bounds().centre().y;
    bottom = text->bounds().bottom();
  };
  // The separator lies one gap below the middle of the last line, and the next line starts a unit
  // below it.
  const auto separate = [&] { bottom = add_separator(y + gap) + u; };

  // Widened before the addition, so that the sum cannot overflow an int.
  const std::int64_t battles = std::int64_t{profile_.win} + profile_.lost;
  write("statistic", "", 2);
  write("battle_count", std::to_string(battles), 1.5);
  const Shares shares = shares_of(profile_.win, profile_.lost);
  write("win_count", with_share(profile_.win, shares.win), 1.5);
  write("defeat_count", with_share(profile_.lost, shares.lost), 1.5);
  write("exp_count", fmt::format("{} / {}", profile_.current_exp, profile_.max_exp), 1.5);
  write("date_reg", profile_.date_reg, 1);
  separate();
  write("rating", std::to_string(profile_.rating), 1);
  write("friends", std::to_string(profile_.friends_count), 1);
  write("chat_mess_count", std::to_string(profile_.chat_mess_count), 1);
  write("time_in_battle", core::SecondsToClock(profile_.time_in_battle), 1);
  separate();
}

void UserProfileClass::add_buttons() {
  // The buttons end where the separators do: add_separator() draws 0.96 of the frame's width,
  // which is 0.48 to each side of the middle.
  const double x = W / 2 + 0.48 * frame.width - button_width * H / 2;
  const auto add_at = [&](const char* name, double y) {
    auto button = ui::add_button(*unit, languages_.picture("images/game/profile", name));
    button->fit_width(button_width * H).move_to(x, y);
    return button;
  };
  auto message = add_at("send_message", close_control->y() + 2 * close_control->height());
  message->on_click([this] { write_message(); });
  // Placed from the message button, so the two keep their distance whatever the pictures' height.
  add_at(is_friend_ ? "delete_from_friends" : "add_to_friends", message->y() + 1.2 * message->height())
      ->on_click([this] { change_friendship(); });
}

// The bot's card stays until the server has made him a partner.
void UserProfileClass::write_message() {
  ui::CommunityScreens& community = *game_.screens.community;
  if (profile_.user_id <= protocol::bot_user_id)
    return community.add_bot_as_interlacutor_request(profile_.login);
  remove();
  community.create_private_message(profile_.user_id, profile_.login);
}

void UserProfileClass::change_friendship() {
  close();
  // The bot goes by a different id in friend requests. Unescaping first keeps a login that is
  // already escaped from being escaped twice.
  const protocol::FriendChoice choice{bot() ? protocol::bot_opponent_id : profile_.user_id,
                                      protocol::escape(protocol::unescape(profile_.login))};
  // is_friend_ is not changed here: the card closes, and the next one reads it from its own reply.
  if (is_friend_) game_.link.send_request_to_server(protocol::request::DeleteFromFriends{choice});
  else game_.link.send_request_to_server(protocol::request::AddToFriends{choice});
}

}  // namespace quorin::community
