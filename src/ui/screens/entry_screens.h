// What the way in offers the other features.
#pragma once

namespace quorin::ui {

class EntryScreens {
 public:
  virtual ~EntryScreens() = default;

  virtual void showMainMenu() = 0;
  virtual void log_out() = 0;

  // The menu's backdrop, laid in front of what is on the screen.
  virtual void create_bg() = 0;
  virtual void remove_bg() = 0;

  // Starts the hub's tune, unless it still plays from the screen before.
  virtual void play_menu_music() = 0;
  // Whoever stops the menu's music sets this, and whoever leaves it playing clears it.
  bool PLAY_BG = true;
};

}  // namespace quorin::ui
