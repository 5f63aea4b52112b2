// The list of all achievements with their rewards, the earned ones in green.
#pragma once

#include "screens/community/records/record_window.h"

namespace quorin::community {

class AchiveClass : public RecordWindow {
 public:
  using RecordWindow::RecordWindow;

  void create_achive_stage();

 private:
  void achive_onRowRender(const protocol::AchiveRecord& achievement);

  Handle<RecordList> list_;
};

}  // namespace quorin::community
