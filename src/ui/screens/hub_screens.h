// What the top bar and the hub offer the other features.
#pragma once

#include "protocol/collection.h"

namespace quorin::ui {

class HubScreens {
 public:
  virtual ~HubScreens() = default;

  virtual void show_top_info_bar() = 0;
  virtual void remove_top_info_bar() = 0;
  virtual void headerToFront() = 0;
  // Stores the new totals in the player's record, and shows them.
  virtual void refresh_money(const protocol::Money& money) = 0;
  // Shows the count on the envelope of the bar, if there is one.
  virtual void create_message_notification(int unread) = 0;

  virtual void show_profile() = 0;
  virtual void hide_profile() = 0;
  // The hub need not wait for the list of conversations any longer.
  virtual void end_loading_process() = 0;

  virtual void show_company() = 0;
};

}  // namespace quorin::ui
