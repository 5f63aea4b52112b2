/*
 * Lays out the bar once and then changes it in place. create() works out where the left block ends
 * and where the money begins, then hands over the parts one by one. The slots come before
 * show_unread(), which works on the handles that add_envelope() fills. show_money() refills the
 * row of coins and divides the touch areas anew, while the clan picture pushes the name and the
 * experience line aside and gives the room back when it goes.
 */
#include "screens/hub/top_bar.h"

#include <algorithm>

#include "core/lib.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/shop_screens.h"

namespace quorin::hub {
namespace {

const std::string folder = "images/game/header";

// Shares of the bar's height.
constexpr double badge_height = 0.93;
constexpr double name_size = 0.4;
constexpr double coin_height = 0.7;
constexpr double amount_size = 0.5;
constexpr double clan_picture_height = 0.53;
constexpr double unread_badge_height = 0.4;

constexpr double exp_line_width = 0.25;  // Of the screen's.
constexpr Millis fade_time = 500;
// The time between turning on the progress indicator and opening the shop.
constexpr Millis opening_delay = 100;

// Width to height, of the pictures of the coins and the four middle slots.
constexpr double coin_aspect = 70.0 / 86;
constexpr double icon_aspect = 126.0 / 98;

// What fails in the bar is told of under the operation that builds it.
const std::string label = "show_top_info_bar";

}  // namespace

// Laid out by the screen's measures, each part on its own: whatever picture is missing, every way on is
// there, by its picture or its word.
void TopBar::create(int unread) {
  const Rect badge{step_, 0, badge_height * height_, badge_height * height_};
  // With W 1000, a height of 100 and a step of 10, the badge ends at 103 and the block at 103 +
  // 250 + 10 = 363. add_user_block() repeats this sum for its touch area, so the two must change
  // together.
  const double user_end = badge.right() + exp_line_width * W + step_;
  // Put up just to measure how much room twelve digits of this size take, and removed once the
  // width is read.
  auto twelve_digits = add_text("000000000000", amount_size * height_);
  const double money_start = W - twelve_digits->width();
  twelve_digits.remove();

  const Rect bar{0, 0, W, height_};
  const Rect money{money_start, 0, W - money_start, height_};
  ui::build_each(kit_, label,
                 {[&] { ui::add_backdrop(kit_, *this, folder + "/bg.png", bar, label); },
                  [&] { add_user_block(badge); }, [&] { draw_vertical_border(user_end); },
                  [&] { add_money_block(money); }, [&] { draw_vertical_border(money_start); },
                  [&] { add_slots(user_end + step_, money_start); }, [&] { show_unread(unread); }});
}

void TopBar::add_user_block(const Rect& badge) {
  const protocol::Header& header = game_.USER.header;
  ui::add_or_stand_in(
      kit_, *this, [&] { return add_image(folder + "/level.png", badge); }, badge.size(), "", label)
      ->move_to(badge.centre());
  add_text(std::to_string(header.level), kit_.metrics.header_text_size)
      ->limit(0.7 * badge.width)
      .emboss()
      .move_to(badge.centre());

  header_user_name_ = add_text(header.login, name_size * height_);
  header_user_name_->limit(exp_line_width * W - step_).place(Anchor::top_left, badge.right() + step_ / 2, 0);

  header_exp_line_ = add<ui::ProgressBarClass>(kit_);
  header_exp_line_->create(exp_line_width);
  // The divisor is at least 1, so a zero max_exp can't divide by zero, and as a double it keeps
  // the fraction. 50 of 200 gives 0.25, and 0 of 200 gives the floor of 0.001.
  header_exp_line_->change_value(std::max(header.current_exp / std::max<double>(header.max_exp, 1), 0.001));
  header_exp_line_->move_to(badge.right(), height_ / 2);

  add_rect({0, 0, badge.right() + exp_line_width * W + step_, height_}, Color::transparent)->on_tap([this] {
    game_.screens.community->showUserInfo_request(game_.USER.user_id);
  });
}

void TopBar::add_money_block(const Rect& area) {
  money_area_ = area;
  header_money_group_ = add_group();
  // Both touch areas start empty. They must exist before show_money() below, which gives them
  // their size.
  touch_for_gold_ = add_rect({}, Color::transparent);
  touch_for_gold_->on_touch([this](const Touch& touch) {
    if (touch.began()) game_.screens.shop->show_refil_popup();
    return true;
  });
  touch_for_silver_ = add_rect({}, Color::transparent);
  touch_for_silver_->on_release([this] { open_money_tab(); });
  show_money();
}

void TopBar::show_money() {
  Group& row = *header_money_group_;
  row.clear();
  double x = 0;
  // Puts a node at x and moves x one step past its right edge: a node 60 wide at 0, with a step of
  // 10, sends the next to 70.
  const auto append = [&](Node& node) { x = node.place(Anchor::left, x, 0).bounds().right() + step_; };
  const auto append_amount = [&](const char* coin, int amount) {
    const Size size{coin_height * height_ * coin_aspect, coin_height * height_};
    append(*ui::add_or_stand_in(
        kit_, row, [&] { return row.add_image(folder + coin, Rect::around({}, size)); }, size, "", label));
    append(*row.add_text(core::cut_money(amount), amount_size * height_));
  };
  append_amount("/gold.png", game_.USER.header.gold);
  // Taken between the two amounts, so it is the left edge of the silver coin in the row's own,
  // unscaled coordinates.
  const double silver_start = x;
  append_amount("/silver.png", game_.USER.header.silver);

  // Long amounts shrink rather than run off the screen.
  row.fit_width(std::min(row.own_bounds().width, money_area_.width - 2 * step_))
      .place(Anchor::centre, money_area_.centre());
  // Read after the row is scaled and placed, or the border would miss the silver coin. In an area
  // from 700 to 1000, a row 200 wide starts at 750, so a silver_start of 100 gives 850. Gold then
  // takes 700 to 850 and silver the rest, with no gap between them.
  const double divide = row.to_screen({silver_start, 0}).x;
  touch_for_gold_->resize({divide - money_area_.left(), height_}).place(Anchor::top_right, divide, 0);
  touch_for_silver_->resize({money_area_.right() - divide, height_}).place(Anchor::top_left, divide, 0);
}

void TopBar::open_money_tab() {
  ui::ShopScreens& shop = *game_.screens.shop;
  sounds_.play(sounds_.button_click);
  // With the shop already on, the tab changes at once. Otherwise the shop has to be shown before
  // its tab.
  if (shop.SHOP_ON()) return shop.show_money_tab();
  kit_.activity.progress_bar(true);
  after(opening_delay, [&shop] {
    shop.show_shop();
    shop.show_money_tab();
  });
}

void TopBar::add_slots(double left, double right) {
  const double width = (right - left) / 4;
  const auto slot = [&](int index) { return Rect{left + index * width, 0, width, height_}; };
  // The handlers below refer to the screens object itself, not to this local name, so they stay
  // valid after the method returns for as long as that object lives.
  ui::CommunityScreens& community = *game_.screens.community;

  add_envelope(slot(0));
  add_column_icon(slot(1), "chat_default.png", "chat_active.png", "chat",
                  [&community] { community.buttonChatReleaseHead(); });
  draw_vertical_border(slot(2).left());
  add_column_icon(slot(2), "friends_default.png", "friends_active.png", "friends",
                  [&community] { community.header_friends_listner(); });
  // Without a column of its own: the action belongs to the icon alone.
  add_icon(slot(3), "clan_under_constr.png", "clan_under_constr.png", "clan",
           [this] { kit_.popups.notice("clan_logo_info", "clan_logo"); });
}

void TopBar::add_envelope(const Rect& slot) {
  const auto open = [this] { game_.screens.community->header_private_message_listner(); };
  // Two buttons in one place, which show_unread() fades against each other. Both run the same
  // action, so it doesn't matter which one gets the tap.
  empty_envelope_ = add_column_icon(slot, "not_active_message.png", "active_message.png", "mail", open);
  envelope_ = add_column_icon(slot, "not_active_message.png", "active_message.png", "mail", open);
  envelope_->set_alpha(0);

  unread_badge_ = add_group();
  const double size = unread_badge_height * height_;
  const auto bead = [&] {
    return unread_badge_->add_image(folder + "/message_notification.png", Rect::around({}, {size, size}));
  };
  auto shown = ui::add_or_stand_in(kit_, *unread_badge_, bead, {size, size}, "", label);
  // Black is read on the picture's yellow, white on the stand-in.
  const Color ink = dynamic_cast<Image*>(shown.get()) ? Color::black : Color::white;
  unread_count_ = unread_badge_->add_text("", kit_.metrics.header_text_size / 2, ink);
  unread_count_->limit(0.9 * size);
  // The badge's centre lies a quarter of its size in from the envelope's top right corner: a badge
  // of 40 sits 10 to the left and 10 down. It stays hidden until show_unread() gets a positive
  // count.
  unread_badge_->move_to(envelope_->bounds().at(Anchor::top_right) + Point{-size / 4, size / 4}).set_alpha(0);
}

void TopBar::show_unread(int count) {
  unread_count_->set_text(count > 0 ? std::to_string(count) : "");
  // A fade still running from the last count would pull the same alpha towards the old value.
  for (const Task& fade : envelope_fades_) fade.cancel();
  const double shown = count > 0 ? 1 : 0;
  // A count of 3 takes the badge and envelope_ to 1 and empty_envelope_ to 0; a count of 0 does
  // the reverse.
  envelope_fades_ = {unread_badge_->animate({.time = fade_time, .alpha = shown}),
                     envelope_->animate({.time = fade_time, .alpha = shown}),
                     empty_envelope_->animate({.time = fade_time, .alpha = 1 - shown})};
}

// The pictures `normal` and `pressed` of the language's folder, or the stand-in that bears the words of
// `key`.
Handle<Node> TopBar::add_icon(const Rect& slot, const char* normal, const char* pressed, const char* key,
                              const Action& action) {
  const double height = icon_height();
  auto icon = ui::add_button_or_stand_in(kit_, *this, languages_.picture(folder, normal),
                                         languages_.picture(folder, pressed), {icon_aspect * height, height},
                                         languages_("hub", key), action, label);
  place_in_slot(*icon, slot);
  return icon;
}

// The icon's whole column of the bar can be touched.
Handle<Node> TopBar::add_column_icon(const Rect& slot, const char* normal, const char* pressed,
                                     const char* key, const Action& action) {
  auto column = add_rect(slot, Color::transparent);
  auto icon = add_icon(slot, normal, pressed, key, action);
  // The width is known only now that add_icon() has fitted the icon to the slot. The column gets
  // the same action as the icon and the full height of the bar.
  column->resize({icon->width(), height_}).on_release(action);
  return icon;
}

double TopBar::icon_height() const {
  const double scale_coef = W == 1024 ? 0.65 : 0.75;
  return scale_coef * height_;
}

void TopBar::place_in_slot(Node& icon, const Rect& slot) const {
  // The top margin is that of a coin centred in the bar: 15 for a height of 100.
  icon.fit_inside(slot.width, icon_height())
      .place(Anchor::top, slot.centre().x, (1 - coin_height) / 2 * height_);
}

// A failure ends here with a report, so add_slots(), which draws a border between its icons, still
// adds the slots that follow.
void TopBar::draw_vertical_border(double x) try {
  add_image(folder + "/vertical_border.png")->fit_height(badge_height * height_).place(Anchor::top, x, 0);
} catch (...) {
  errors_.report("draw_vertical_border");
}

void TopBar::show_login() {
  header_user_name_->set_text(game_.USER.header.login);
}

void TopBar::create_clan_logo() try {
  // The old picture gives back its room first, or the name and the line would be shifted twice.
  if (header_clan_picture_) remove_clan_logo();
  header_clan_picture_ =
      add_image("images/game/clan/" + std::to_string(game_.USER.header.clan_logo) + ".png");
  header_clan_picture_->fit_height(clan_picture_height * height_)
      .place(Anchor::left, step_ + height_, height_ / 2);
  moving_objects_in_head(header_clan_picture_->width() + step_);
} catch (...) {
  errors_.report("create_clan_logo");
}

// A bar built since the player joined has none.
void TopBar::remove_clan_logo() {
  // Takes back exactly what create_clan_logo() shifted, so it must read the width before the
  // picture goes, and nothing may resize the picture in between.
  if (header_clan_picture_) moving_objects_in_head(-header_clan_picture_->width() - step_);
  header_clan_picture_.remove();
}

// The name and the experience make room, and keep their right end clear of the separator.
void TopBar::moving_objects_in_head(double distance) {
  // The line's present width less the shift. With W 1000 and a full line of 250, a distance of 60
  // leaves 190 at scale 0.76; a distance of -60 then brings back 250.
  const double width = header_exp_line_->x_scale() * exp_line_width * W - distance;
  header_user_name_->limit(width - step_).move_by(distance, 0);
  header_exp_line_->set_scale(width / (exp_line_width * W), 1).move_by(distance, 0);
}

}  // namespace quorin::hub
