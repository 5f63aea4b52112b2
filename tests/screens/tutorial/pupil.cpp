/*
 * Carries out the tutorial's steps as a player would, by taps, drags and answers to popups.
 * `go_to` repeats `take_step`, which does what the current step asks and then mostly waits for the
 * text that opens a later one, so `step` has to match what the script is showing.
 */
#include "screens/tutorial/pupil.h"

#include "app/session.h"

namespace quorin::test {

void Pupil::press_play() {
  phone_.tap("main/play.png");
  phone_.wait_for(phone_.text("tutorial", "first_battle"));
  step = Step::greeting;
}

void Pupil::go_to(Step goal) {
  // The step rises only after its action has returned, and a goal already reached does nothing.
  for (; step < goal; step = static_cast<Step>(static_cast<int>(step) + 1)) take_step();
}

void Pupil::press_continue() {
  phone_.tap("continue_btn1.png");
}

tutorial::Script& Pupil::script() const {
  return *phone_.session().tutorial.script();
}

void Pupil::wait_until_told(std::string_view key) const {
  phone_.wait_for(phone_.text("popup", key), 60'000);
}

Point Pupil::card(int number) const {
  return script().scene().user_deck->card(number).screen_bounds().centre();
}

Point Pupil::spot(int number) const {
  return script().scene().field->spot(number).to_screen();
}

// Halfway across the screen, on the road that the test has chosen in `road`.
Point Pupil::on_road() const {
  return script().scene().field->road_point(road, 0.5 * phone_.display.width);
}

void Pupil::take_step() {
  using enum Step;
  const tutorial::Units& units = script().units();
  const double W = phone_.display.width;
  const double H = phone_.display.height;
  switch (step) {
    case greeting: phone_.answer(ui::Answer::yes); return wait_until_told("this_your_health");
    case own_health: return ok("this_oponent_health");
    case enemy_health: return ok("tutorial_card_stack");
    case turret_card: phone_.drag(card(test::turret_card), spot(1)); return wait_until_told("build_turret");
    case turret_building: return wait_until_told("drag_warrior");
    case warrior_card: phone_.drag(card(swordsman_card), on_road()); return wait_until_told("build_warrior");
    // Two texts follow each other here, and the next step answers both popups.
    case warriors_arming: wait_until_told("warrior_tutorial"); return wait_until_told("enemy_send_warrior");
    case warriors_ready: ok(); return ok();
    // The first wound of the own warrior marks the start of the fight.
    case march: phone_.world.run_until([&] { return units.own->live_procent() < 100; }, 60'000); return;
    case fight: return wait_until_told("use_magic_tutorial");
    case magic_card:
      return phone_.drag(script().scene().magic_stack->places().at(1)->screen_bounds().centre(),
                         units.enemy->sprite().to_screen());
    case magic_cast: return wait_until_told("you_won_duel");
    case duel_won: return ok("way_to_enemy_castle");
    case road_clear: return ok("slide_to_opponent");
    case slide:
      phone_.drag({0.98 * W, 0.7 * H}, {0.02 * W, 0.7 * H});
      return wait_until_told("this_enemy_castle");
    case siege: return wait_until_told("crushed_enemy");
    // The remaining steps show a popup that only has to be answered.
    default: return ok();
  }
}

void Pupil::ok(std::string_view next) {
  // The answer comes first, because the next text appears only after it.
  phone_.answer();
  if (!next.empty()) wait_until_told(next);
}

}  // namespace quorin::test
