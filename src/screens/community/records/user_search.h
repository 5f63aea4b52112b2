// The search for players by name, which asks the server again at every keystroke.
#pragma once

#include "screens/community/records/record_window.h"

namespace quorin::community {

class UserSearchClass : public RecordWindow {
 public:
  using RecordWindow::RecordWindow;

  void create_user_search_stage();
  void user_searching_response(const protocol::reply::UserSearchingResponse& reply);
  void close() override;

 private:
  void user_searching_handler(engine::EditPhase phase);
  void user_searching_onRowTouch(int user_id);

  ui::Input user_search_input_;
  Handle<RecordList> user_search_table_;
};

}  // namespace quorin::community
