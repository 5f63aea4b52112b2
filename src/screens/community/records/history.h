// The player's past battles, fetched page by page.
#pragma once

#include "core/reply_table.h"
#include "protocol/records.h"
#include "screens/community/records/record_window.h"

namespace quorin::community {

class HistoryClass : public RecordWindow {
 public:
  // Its pages are asked for in `asked`, where their answers find it.
  HistoryClass(Stage& stage, const ui::Game& game, core::Askers<HistoryClass>& asked)
      : RecordWindow(stage, game), asked_(asked) {}

  void create_history();
  void history_request(int user_id);
  void history_response(const protocol::reply::HistoryResponse& reply);

 private:
  core::Askers<HistoryClass>& asked_;
  Handle<RecordList> list_;
};

}  // namespace quorin::community
