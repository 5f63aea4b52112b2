// The best players of the day, the month and the year, on three tabs that are fetched page by page.
#pragma once

#include "core/reply_table.h"
#include "protocol/records.h"
#include "screens/community/records/record_window.h"

namespace quorin::community {

class RatingClass : public RecordWindow {
 public:
  // Its pages are asked for in `asked`, where their answers find it.
  RatingClass(Stage& stage, const ui::Game& game, core::Askers<RatingClass>& asked)
      : RecordWindow(stage, game), asked_(asked) {}

  // Opens on the day's tab.
  void create_rating();
  void rating_response(const protocol::reply::RatingResponse& reply);

 private:
  struct Tab {
    protocol::RatingPeriod period;
    const char* name;
    bool asked = false;
    Handle<RecordList> list;
    Handle<Image> on, off;
  };

  void create_rating_switch_buttons();
  void open_tab(Tab& tab);
  void make_newTableView_visible_unvisible(const Tab& active_tab);
  void rating_request(const Tab& tab);

  core::Askers<RatingClass>& asked_;
  std::array<Tab, 3> tabs_{{{protocol::RatingPeriod::day, "day"},
                            {protocol::RatingPeriod::month, "month"},
                            {protocol::RatingPeriod::year, "year"}}};
};

}  // namespace quorin::community
