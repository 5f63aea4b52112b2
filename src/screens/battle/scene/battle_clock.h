// The clock that counts down the five minutes of a battle. It counts its own ticks and ends nothing.
#pragma once

#include "ui/view.h"

namespace quorin::battle {

class BattleClock : public ui::View {
 public:
  static constexpr int battle_seconds = 300;

  // `gone_by` seconds of the battle were over before the clock was made.
  BattleClock(Stage& stage, ui::Kit& kit, double text_size, int gone_by);

  void stop() const { clockTimer_.cancel(); }
  // The length of the fight by the clock's last reading.
  int seconds_fought() const { return battle_seconds - reading_; }

 private:
  void show_time(int remaining);

  Handle<Text> clockField_;
  int reading_ = battle_seconds;
  Task clockTimer_;
};

}  // namespace quorin::battle
