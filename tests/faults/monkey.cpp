/*
 * Chooses random actions for a Phone and later looks for a way back to a screen with a working
 * Play button. Targets come from what the phone is showing, and pick() confirms that a touch would
 * land there. Choices of action and target come from the seeded generator.
 */
#include "faults/monkey.h"

#include <algorithm>
#include <utility>

#include "engine/widgets/text_field.h"

namespace quorin::test {
namespace {

// The centre of a picture with one of these endings that nothing covers.
std::optional<Point> uncovered(const Phone& phone, std::initializer_list<std::string_view> endings) {
  for (const auto& node : phone.showing()) {
    const auto* image = dynamic_cast<const Image*>(node.get());
    if (!image || std::ranges::none_of(endings, [&](auto ending) { return image->path().ends_with(ending); }))
      continue;
    // pick() lists the topmost object first, so a picture under a popup fails this test and the
    // search goes on.
    const auto touched = phone.runtime().stage.pick(image->to_screen());
    if (!touched.empty() && touched.front() == node) return image->to_screen();
  }
  return std::nullopt;
}

// Its Yes or its OK.
std::optional<Point> way_through_popup(const Phone& phone) {
  return uncovered(phone, {"en/1.png", "ru/1.png", "en/5.png", "ru/5.png"});
}

}  // namespace

void Monkey::act() {
  // One roll out of 1000 is shared by the whole chain. While a popup is open, 40% of the actions
  // answer it; without one those rolls fall through to the next branch, which then gets 50%. A
  // roll of 700 drags in both cases, and only 997 to 1000 interrupt.
  const int roll = random_.between(1, 1000);
  if (const auto button = way_through_popup(phone_); button && roll <= 400) phone_.tap(*button);
  else if (roll <= 500) phone_.tap(any_object());
  else if (roll <= 540) phone_.tap(any_point());
  else if (roll <= 840) phone_.drag(any_object(), any_point(), random_.between(60, 500));
  else if (roll <= 880) type();
  else if (roll <= 900) phone_.press_back();
  else if (roll <= 996) phone_.world.run(random_.between(100, 2500));
  else interrupt();

  // Clears the flag while reading it, so that one quit leads to one restart.
  if (std::exchange(phone_.host.device.has_quit, false)) {
    phone_.restart();
    phone_.wait_for_start_screen();
  }
}

Point Monkey::any_point() {
  return {static_cast<double>(random_.between(0, phone_.display.width)),
          static_cast<double>(random_.between(0, phone_.display.height))};
}

// One that nothing covers, and seldom one of the top bar, which would hide every other screen most of the
// time.
Point Monkey::any_object() {
  const auto objects = phone_.showing();
  for (int tries = 0; tries < 30 && !objects.empty(); ++tries) {
    const Handle<Node>& object = random_.pick(objects);
    const Point centre = object->screen_bounds().centre();
    // On a display 720 high this skips objects centred above 86.4, except for one try in thirty.
    if (centre.y < 0.12 * phone_.display.height && random_.between(1, 30) > 1) continue;
    // Sharing a parent is enough, so a button counts as reachable when its own label lies on top
    // of it.
    const auto touched = phone_.runtime().stage.pick(centre);
    if (!touched.empty() && touched.front()->parent() == object->parent()) return centre;
  }
  return any_point();
}

void Monkey::set_out() {
  // Repeated names act as weights: of twelve entries, Play has three and the editor two. A door
  // that is not on show is simply not tapped.
  static const char* const doors[] = {"main/play.png",    "main/play.png",    "main/play.png",
                                      "play_company.png", "main/shop.png",    "main/editor.png",
                                      "main/editor.png",  "settings.png",     "history.png",
                                      "top.png",          "chat_default.png", "not_active_message.png"};
  if (phone_.sees("menu/title.png") && random_.between(1, 4) > 1) {
    phone_.tap("play.png");
    phone_.world.run(1500);
  }
  if (const char* door = random_.pick(doors); phone_.sees(door)) phone_.tap(door);
}

void Monkey::type() {
  static const std::string texts[] = {"ann@example.org", "Привет, мир", "100% a+b&c",
                                      "Guest",           "\xff\x01",    std::string(700, 'W')};
  const auto fields = phone_.fields();
  // Tapping a field first gives the text somewhere to go. Without fields the events are sent all
  // the same.
  if (!fields.empty()) phone_.tap(random_.pick(fields)->position());
  phone_.runtime().handle(engine::TextEvent{random_.pick(texts)});
  phone_.runtime().handle(engine::EditEvent{static_cast<engine::EditEvent::Key>(random_.between(0, 10))});
}

// Sometimes in the middle of a touch.
void Monkey::interrupt() {
  // No end of the touch follows here, so the cut or the suspend arrives with the finger still
  // down.
  if (random_.between(0, 1) == 0) phone_.finger(engine::Phase::began, any_object());
  if (random_.between(0, 2) == 0) return phone_.wire.cut();
  phone_.suspend();
  phone_.world.run(random_.between(0, 8000));
  phone_.resume();
}

bool Monkey::find_way_out() {
  for (int step = 0; step < 300; ++step) {
    // Must come before the general popup branch below, which would tap Yes here and quit the game.
    phone_.world.run(700);
    // The back key asks it only when nothing is open, as while an opponent is sought.
    if (const auto stay = uncovered(phone_, {"en/2.png", "ru/2.png"}); stay && phone_.sees("Exit Game")) {
      phone_.tap(*stay);
      continue;
    }
    if (at_home()) return true;
    const auto cross = uncovered(phone_, {"close.png", "continue_btn.png"});
    // A cross is tapped only half the time, so that one which leads nowhere cannot keep the back
    // key from being tried.
    if (const auto button = way_through_popup(phone_)) phone_.tap(*button);
    else if (cross && random_.between(0, 1) == 0) phone_.tap(*cross);
    else phone_.press_back();
    if (phone_.host.device.has_quit) return false;  // Quitting is no way out.
  }
  return false;
}

// Whether a touch on Play would reach it.
bool Monkey::at_home() {
  for (const auto& play : phone_.find_all("play.png")) {
    // Only a press shows whether the button reacts. Cancelling it afterwards lifts the finger
    // without setting off the button, and happens before either outcome is acted on.
    phone_.finger(engine::Phase::began, play->to_screen());
    const bool pressed = phone_.sees("play_pressed.png");
    phone_.finger(engine::Phase::cancelled, {});
    if (pressed) return true;
  }
  return false;
}

}  // namespace quorin::test
