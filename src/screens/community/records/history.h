// The player's past battles, fetched page by page.
#pragma once

#include "protocol/records.h"
#include "screens/community/records/record_window.h"

namespace quorin::community {

class HistoryClass : public RecordWindow {
 public:
  using RecordWindow::RecordWindow;

  void create_history();
  void history_request(int user_id);
  void history_response(const protocol::reply::HistoryResponse& reply);

 private:
  Handle<RecordList> list_;
};

}  // namespace quorin::community
