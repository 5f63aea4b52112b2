/*
 * Shows the clan's menu, forms and lists by turns in the area of the settings rows. Opening a page
 * hides or removes the one before, and its return entry leads back. The page handles double as
 * state: an empty one means that page is not open, and this decides what comes back. Requests go
 * out through the hub's clans or straight over the game's link, and the two public list methods
 * show the data they are given.
 */
#include "screens/hub/clan_screens.h"

#include <fmt/core.h>

#include "protocol/escape.h"
#include "screens/hub/hub.h"
#include "screens/hub/settings_overlay.h"
#include "ui/cover.h"
#include "ui/screens/community_screens.h"

namespace quorin::hub {
namespace {

using protocol::escape;
using protocol::unescape;
using protocol::request::DeleteUserOrClan;

constexpr int row_count = 5;
// Kept for the return entry in the menu and the forms.
constexpr int last_row = row_count - 1;
constexpr double outline_width = 5;
constexpr Color outline_color{255, 255, 0};

}  // namespace

// --- The menu

void ClanScreens::show_clan_settings_menu() {
  rows_->hide();
  menu_.remove();
  menu_ = add_group();

  // The callbacks refer to this header, so they use the clan id as it is when pressed. Which
  // entries appear is settled here, when the menu is built.
  const protocol::Header& header = game_.USER.header;
  Clans& clans = hub_.clans;
  // Entries take the next free row, so a missing one leaves no gap. Creating and listing exclude
  // each other through clan_logo, so at most three rows fill and the last stays free for the
  // return entry.
  int next_row = 0;
  const auto offer = [&](const char* key, Action action) {
    add_entry(*menu_, key, row(next_row++), std::move(action));
  };
  if (header.clan_logo == 0) offer("create_clan", [this] { show_item_add_clan(); });
  if (header.isLead) offer("user_to_clan", [this] { show_item_add_user2clan(); });
  if (header.clan_logo != 0)
    offer("list_of_clan", [&clans, &header] { clans.get_clan_user_list(header.clan_id); });
  // A missing name and the text "null" both count as having no clan to delete.
  if (header.isLead && header.clan_name.value_or("null") != "null") {
    offer("del_clan", [this, &clans, &header] {
      confirm_deletion(
          languages_("popup", "realy_delete_clan") + header.clan_name.value_or("") + "?",
          [&clans, &header] { clans.delete_UserOrClan_request(DeleteUserOrClan::clan, header.clan_id); });
    });
  }
  add_entry(*menu_, "return_btn", row(last_row), [this] { hub_.show_settings(); });
}

// The member list is not among these pages: it is removed, not hidden, when another list opens.
// The test is needed because the menu and the clan list may never have been opened.
void ClanScreens::hide_settings_clan_menu() const {
  for (const auto& page : {rows_, menu_, clan_list_}) {
    if (page) page->hide();
  }
}

// They would lie on top of each other, so only the innermost that is open comes back.
void ClanScreens::show_settings_clan_menu() const {
  (clan_list_ ? clan_list_ : menu_ ? menu_ : rows_)->show();
}

// The id is copied because the answer comes after this call, when `member` may be gone. The login
// is unescaped only for display.
void ClanScreens::delete_user_from_clan_button_listner(const protocol::ClanMember& member) const {
  confirm_deletion(languages_("popup", "realy_want_delete") + unescape(member.login) +
                       languages_("popup", "from_your_clan"),
                   [&clans = hub_.clans, id = member.user_id] {
                     clans.delete_UserOrClan_request(DeleteUserOrClan::user, id);
                   });
}

void ClanScreens::confirm_deletion(const std::string& question, Action deletion) const {
  kit_.popups.pop_up_menu({languages_("popup", "confirm"),
                           question,
                           {{ui::Answer::ok, std::move(deletion)}, {ui::Answer::cancel}}});
}

// --- The forms

void ClanScreens::show_item_add_clan() {
  // The input is kept because set_new_clan reads it directly. The logos come second, since
  // open_form creates the form_ they are added to.
  clanNameField_ = open_form(clan_data_.name, "up_load", [this] { set_new_clan(); });
  add_logos(*form_);
}

void ClanScreens::add_logos(Group& form) {
  const double side = area_.height / 3;
  auto outline = form.add_rect(Rect::around({}, {side, side}), outline_color.faded(0.1));
  outline->set_stroke(outline_width, outline_color);

  for (int logo = 1; logo <= protocol::clan_logo_count; ++logo) {
    // Counts places from the middle of the row: three logos would stand at -1, 0 and 1, four at
    // -1.5, -0.5, 0.5 and 1.5. Places are 1.25 sides apart, so neighbouring outlines could not
    // touch.
    const double places_from_middle = logo - (protocol::clan_logo_count + 1) / 2.0;
    const Point centre = row(2.25) + Point{places_from_middle * 1.25 * side, 0};
    const auto select = [this, logo, outline, centre] {
      clan_data_.logo = logo;
      outline->move_to(centre);
    };
    form.add_image(fmt::format("images/game/clan/{}.png", logo))
        ->fit_inside(0.9 * side, 0.9 * side)
        .move_to(centre)
        .on_release(select);
    // The first logo starts out selected. This puts the outline, created at the origin, in its
    // place and resets a choice left from an earlier form.
    if (logo == 1) select();
  }
}

void ClanScreens::show_item_add_user2clan() {
  open_form(add_user2clan_.name, "add_user", [this] { add_user2clan(); });
}

// What is submitted in the form's field goes, escaped, into `name`.
ui::Input ClanScreens::open_form(std::string& name, const char* send_key, Action send) {
  hide_settings_clan_menu();
  form_ = add_group();
  // The request objects outlive their forms, so a name from the last time has to be cleared.
  name.clear();

  const ui::Input input =
      ui::add_input(kit_, *form_, Rect::around(row(0.25), {area_.width / 2, 1.5 * text_size_}));
  kit_.fields.enrol(input.node);
  ui::hide_while_covered(input, *hub_.settings_overlay());
  // `name` is held by reference beyond this call, so it must be a member such as clan_data_.name.
  // A local string would be gone when the listener runs.
  input.on_edit([input, &name](engine::EditPhase phase) {
    if (phase == engine::EditPhase::submitted && !input.text().empty()) name = escape(input.text());
  });

  // Puts the return entry a quarter of the width left of the centre and the send entry as far to
  // the right, both in the last row.
  const Point aside{area_.width / 4, 0};
  add_entry(*form_, "return_btn", row(last_row) - aside, [this] { close_form(); });
  add_entry(*form_, send_key, row(last_row) + aside, std::move(send));
  return input;
}

void ClanScreens::close_form() const {
  form_.remove();
  show_settings_clan_menu();
}

void ClanScreens::set_new_clan() {
  // Takes the text from the field itself, so a name that was typed but not submitted counts as
  // well.
  clan_data_.name = escape(clanNameField_.text());
  if (clan_data_.name.empty()) kit_.popups.notice("error", "fill_clan_name");
  else game_.link.send_request_to_server(clan_data_);
}

void ClanScreens::add_user2clan() {
  // The clan id is filled in at sending, from the header as it is then.
  add_user2clan_.clan_id = game_.USER.header.clan_id;
  if (add_user2clan_.name.empty()) kit_.popups.notice("error", "fill_user_name");
  else game_.link.send_request_to_server(add_user2clan_);
}

// --- The lists

void ClanScreens::clan_searching_button_listner() const {
  hub_.clans.show_clan_searching_request();
}

void ClanScreens::show_clan_list(const std::vector<protocol::ListedClan>& clans) {
  std::vector<ListedName> names;
  names.reserve(clans.size());
  for (const auto& clan : clans) names.push_back({clan.clan_id, clan.clan_name});
  // add_list_page only hides this list, so the old one must be removed here before its handle is
  // replaced.
  clan_list_.remove();
  clan_list_ = add_list_page(
      std::move(names), [this](int id) { hub_.clans.get_clan_user_list(id); },
      [this] { hub_.show_settings(); });
}

// The size is read before the push, so numbering starts at "1.". The old member list needs no
// removal here, as add_list_page does that.
void ClanScreens::show_clan_user_list(const std::vector<protocol::ClanMember>& members) {
  std::vector<ListedName> names;
  names.reserve(members.size());
  for (const auto& member : members)
    names.push_back({member.user_id, fmt::format("{}. {}", names.size() + 1, unescape(member.login))});
  clan_user_list_ = add_list_page(
      std::move(names), [this](int id) { game_.screens.community->ShowUserProfile(id, std::nullopt); },
      [this] { close_clan_user_list(); });
}

void ClanScreens::close_clan_user_list() {
  clan_user_list_.remove();
  // With a form open, the menu stays hidden under it, and close_form brings it back.
  if (!form_) show_settings_clan_menu();
}

// A list has no backing, so whatever showed before makes way for it.
Handle<Group> ClanScreens::add_list_page(std::vector<ListedName> names, std::function<void(int)> choose,
                                         Action back) {
  // Forms and the old member list are removed for good, while the rows, menu and clan list are
  // only hidden so that the way back can show them again.
  form_.remove();
  clan_user_list_.remove();
  hide_settings_clan_menu();

  auto page = add_group();
  // Names fill the left half of the area, and the return entry stands at three quarters of the
  // screen's width, to their right.
  const Rect left_half{area_.left(), area_.top(), area_.width / 2, area_.height};
  add_name_list(*page, left_half, text_size_, std::move(names), std::move(choose));
  add_entry(*page, "return_btn", {0.75 * W, 0.75 * H}, std::move(back));
  // The page was added last and would otherwise lie over the header.
  hub_.headerToFront();
  return page;
}

// --- Layout

void ClanScreens::add_entry(Group& parent, const char* key, Point centre, Action action) const {
  parent.add_text(languages_("settings", key), text_size_)->move_to(centre).on_release(std::move(action));
}

// The centre of one of the equal rows that fill the area.
Point ClanScreens::row(double index) const {
  // Row 0 is centred at 0.1 of the height and row 4 at 0.9. Fractions are allowed: the logos' 2.25
  // gives (2.25 + 0.5) / 5 = 0.55.
  return {area_.centre().x, area_.top() + (index + 0.5) * area_.height / row_count};
}

}  // namespace quorin::hub
