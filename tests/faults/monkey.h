// Plays at random: taps, drags, typing, the back key, suspends and cut connections.
#pragma once

#include "core/random.h"
#include "driver/phone.h"

namespace quorin::test {

class Monkey {
 public:
  Monkey(Phone& phone, std::uint64_t seed) : phone_(phone), random_(seed) {}

  // From the hub or the start screen, heads for one of the screens, so that all get their share.
  void set_out();
  void act();

  // Goes back to the hub or the start screen the way a player would; whether he could.
  bool find_way_out();

 private:
  Point any_point();
  Point any_object();
  void type();
  void interrupt();
  bool at_home();

  Phone& phone_;
  core::Random random_;
};

}  // namespace quorin::test
