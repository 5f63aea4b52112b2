// A player who does what the tutorial tells him, one step at a time.
#pragma once

#include "driver/phone.h"
#include "screens/tutorial/script.h"

namespace quorin::test {

// What the tutorial is showing, or waiting for.
enum class Step {
  greeting,
  own_health,
  enemy_health,
  hand,
  turret_card,
  turret_dropped,
  turret_building,
  warrior_offered,
  warrior_card,
  warrior_dropped,
  warriors_arming,
  warriors_ready,
  march,
  fight,
  magic_offered,
  magic_card,
  magic_cast,
  duel_won,
  road_clear,
  slide_offered,
  slide,
  castle_found,
  siege,
  victory,
  result,
};

class Pupil {
 public:
  explicit Pupil(Phone& phone) : phone_(phone) {}

  // On the hub. Waits for the greeting.
  void press_play();
  // Takes every step up to that one. Throws when the tutorial does not answer a step as it should.
  void go_to(Step goal);
  // From the result page to the hub.
  void press_continue();

  tutorial::Script& script() const;
  bool is_told(std::string_view key) const { return phone_.sees(phone_.text("popup", key)); }
  void wait_until_told(std::string_view key) const;
  Point card(int number) const;
  Point spot(int number) const;
  Point on_road() const;

  Step step = Step::greeting;
  int road = 2;

 private:
  void take_step();
  void ok(std::string_view next = {});

  Phone& phone_;
};

inline constexpr int swordsman_card = 1;
inline constexpr int turret_card = 2;

}  // namespace quorin::test
