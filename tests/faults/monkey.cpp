#include "faults/monkey.h"

#include <utility>

#include "engine/widgets/text_field.h"

namespace quorin::test {
namespace {

using ui::Answer;

// The button of the top popup that the monkey on his way out likes best; its centre.
std::optional<Point> way_through_popup(const Phone& phone) {
  std::optional<Point> best;
  for (const auto& node : phone.showing()) {
    const auto* image = dynamic_cast<const Image*>(node.get());
    if (!image || !image->path().starts_with("image_download/popup/")) continue;
    if (image->path().ends_with("bg_pop_up.png")) break;
    best = image->to_screen();  // Front first, so the leftmost button comes last: yes, or OK.
  }
  return best;
}

}  // namespace

void Monkey::act() {
  const int roll = random_.between(1, 1000);
  if (const auto button = way_through_popup(phone_); button && roll <= 400) phone_.tap(*button);
  else if (roll <= 600) phone_.tap(any_object());
  else if (roll <= 660) phone_.tap(any_point());
  else if (roll <= 840) phone_.drag(any_object(), any_point(), random_.between(60, 500));
  else if (roll <= 880) type();
  else if (roll <= 940) phone_.press_back();
  else if (roll <= 992) phone_.world.run(random_.between(100, 2500));
  else interrupt();

  if (std::exchange(phone_.host.device.has_quit, false)) {
    phone_.restart();
    phone_.wait_for_start_screen();
  }
}

Point Monkey::any_point() {
  return {static_cast<double>(random_.between(0, phone_.display.width)),
          static_cast<double>(random_.between(0, phone_.display.height))};
}

// The screen in front is what a player aims at.
Point Monkey::any_object() {
  const auto objects = phone_.showing();
  const int last = static_cast<int>(objects.size()) - 1;
  if (last < 0) return any_point();
  return objects[static_cast<std::size_t>(random_.between(0, random_.between(0, last)))]
      ->screen_bounds()
      .centre();
}

void Monkey::type() {
  static const std::string texts[] = {"ann@example.org", "Привет, мир", "100% a+b&c",
                                      "Guest",           "\xff\x01",    std::string(700, 'W')};
  const auto fields = phone_.fields();
  if (!fields.empty()) phone_.tap(random_.pick(fields)->position());
  phone_.runtime().handle(engine::TextEvent{random_.pick(texts)});
  phone_.runtime().handle(engine::EditEvent{static_cast<engine::EditEvent::Key>(random_.between(0, 10))});
}

// Sometimes in the middle of a touch.
void Monkey::interrupt() {
  if (random_.between(0, 1) == 0) phone_.finger(engine::Phase::began, any_object());
  if (random_.between(0, 2) == 0) return phone_.wire.cut();
  phone_.suspend();
  phone_.world.run(random_.between(0, 8000));
  phone_.resume();
}

bool Monkey::find_way_out() {
  for (int step = 0; step < 300; ++step) {
    phone_.world.run(700);
    if (phone_.sees("Exit Game")) phone_.answer(Answer::no);
    if (at_home()) return true;
    if (const auto button = way_through_popup(phone_)) phone_.tap(*button);
    else if (step % 3 == 2) phone_.tap(any_object());  // The result page knows no back key.
    else phone_.press_back();
    if (phone_.host.device.has_quit) return true;
  }
  return false;
}

// Whether a touch on Play would reach it.
bool Monkey::at_home() {
  for (const auto& play : phone_.find_all("play.png")) {
    phone_.finger(engine::Phase::began, play->to_screen());
    const bool pressed = phone_.sees("play_pressed.png");
    phone_.finger(engine::Phase::cancelled, {});
    if (pressed) return true;
  }
  return false;
}

}  // namespace quorin::test
