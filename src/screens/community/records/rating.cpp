/*
 * Keeps three ranked lists in one window and shows one at a time. open_tab() fetches a tab's first
 * page when it is first opened, and the "more" row of its list fetches the others. A reply names
 * its period, by which rating_response() finds the list, so it lands in the right one even if the
 * player has changed tabs meanwhile.
 */
#include "screens/community/records/rating.h"

#include <fmt/core.h>

#include <utility>

namespace quorin::community {
namespace {

// Places count from 1: 1 gives "gold", 3 "bronze" and 4 "empty". A smaller place would index
// before the array.
const char* panel_of(int place) {
  constexpr const char* medals[] = {"gold", "silver", "bronze"};
  return place <= std::ssize(medals) ? medals[place - 1] : "empty";
}

}  // namespace

void RatingClass::create_rating() try {
  create_window(languages_("rating", "rating"));
  for (Tab& tab : tabs_) tab.list = add_list(line_y, "RatingClass:rating_response");
  create_rating_switch_buttons();
  // Comes last, because it sets the visibility of the lists and pictures of all tabs.
  open_tab(tabs_.front());
} catch (...) {
  errors_.report("RatingClass:create_rating");
}

void RatingClass::create_rating_switch_buttons() try {
  // Runs over -1, 0 and 1, which puts the middle tab at W / 2 and the others one picture's width
  // to each side. The two pictures of a tab share one spot and take turns.
  int column = -1;
  for (Tab& tab : tabs_) {
    const auto add_picture = [&](const char* state) {
      const std::string file = fmt::format("{}_bttn_{}.png", tab.name, state);
      auto picture = unit->add_image(languages_.picture("images/game/rating", file));
      picture->fit_height(close_control->height());
      picture->move_to(W / 2 + column * picture->width(), title->y());
      // The captured reference stays good because tabs_ is an array inside this object and never
      // moves its elements.
      picture->on_release([this, &tab] { open_tab(tab); });
      return picture;
    };
    tab.on = add_picture("on");
    tab.off = add_picture("off");
    ++column;
  }
  title->limit(tabs_.front().on->bounds().left() - kit_.metrics.header_step - title->x());
} catch (...) {
  errors_.report("RatingClass:create_rating_switch_buttons");
}

void RatingClass::open_tab(Tab& tab) {
  make_newTableView_visible_unvisible(tab);
  // Marked before the request goes out, so coming back to a tab does not fetch its first page
  // again.
  if (!std::exchange(tab.asked, true)) rating_request(tab);
}

void RatingClass::make_newTableView_visible_unvisible(const Tab& active_tab) try {
  for (const Tab& tab : tabs_) {
    const bool active = &tab == &active_tab;
    tab.list->set_visible(active);
    tab.on->set_visible(active);
    tab.off->set_visible(!active);
  }
} catch (...) {
  errors_.report("RatingClass:make_newTableView_visible_unvisible");
}

void RatingClass::rating_request(const Tab& tab) try {
  game_.link.send_request_to_server(protocol::request::RatingRequest{tab.period, tab.list->row_count()});
  asked_.asked(*this);
} catch (...) {
  errors_.report("RatingClass:rating_request");
}

void RatingClass::rating_response(const protocol::reply::RatingResponse& reply) try {
  if (!reply.case_type || !reply.data) return;
  // Periods count from 1, so 1 is the day's tab. A 0 wraps to a huge index, for which at() throws
  // just as it does for 4.
  const Tab& tab = tabs_.at(static_cast<std::size_t>(*reply.case_type) - 1);
  if (reply.data->empty()) return tab.list->note_if_empty(languages_("rating", "no_players"));
  for (const protocol::RatingRecord& player : *reply.data) {
    // The place is the position in the list, so it is right only if pages are appended in order.
    const int place = tab.list->row_count() + 1;
    tab.list->append({.panel = panel_of(place),
                      .left = fmt::format("{}. {}", place, player.login),
                      .right = std::to_string(player.rating),
                      .on_tap = profile_opener(player.user_id)});
  }
  tab.list->end_page(reply.row_ends, languages_("rating", "more"), [this, &tab] { rating_request(tab); });
} catch (...) {
  errors_.report("RatingClass:rating_response");
}

}  // namespace quorin::community
