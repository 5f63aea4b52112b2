/*
 * Swings an object between two coordinates by chaining animations, each of which starts the next
 * when it completes. The first leg goes out to the target, make_object_mobile2() brings it home,
 * and make_object_mobile3() sends it out again, until the object is cancelled.
 */
#include "ui/hints.h"

#include "core/error_report.h"
#include "engine/scene/node.h"
#include "ui/animations.h"

namespace quorin::ui {
namespace {

constexpr Millis leg_time = 1000;
constexpr Millis flash_time = 200;
constexpr double faded_alpha = 0.6;

void flash(const Handle<Node>& control) {
  colorTransition(*control, Color::white, Color::red, {flash_time},
                  [control] { colorTransition(*control, Color::red, Color::white, {flash_time}); });
}

}  // namespace

void Hints::make_object_mobile1(const Handle<Node>& object, const Hint& hint) try {
  go_out(object, hint);
} catch (...) {
  errors_.report("make_object_mobile1");
}

void Hints::make_object_mobile2(const Handle<Node>& object, const Hint& hint) try {
  // The return leg then runs at alpha 0 throughout, and make_object_mobile3() restores the object
  // before it sets out again.
  if (hint.hide_on_return) object->set_alpha(0);
  travel(object, hint, hint.home, hint.hide_on_return ? 0 : 1,
         [=, this] { make_object_mobile3(object, hint); });
} catch (...) {
  errors_.report("make_object_mobile2");
}

void Hints::make_object_mobile3(const Handle<Node>& object, const Hint& hint) try {
  if (hint.hide_on_return) object->set_alpha(1);
  go_out(object, hint);
} catch (...) {
  errors_.report("make_object_mobile3");
}

void Hints::cancel_object_mobile(const Handle<Node>& object) {
  // Also drops the legs of other objects that have finished, so the list does not grow.
  std::erase_if(legs_, [&](const Leg& leg) {
    if (leg.object == object) leg.motion.cancel();
    return !leg.motion.pending();
  });
}

void Hints::go_out(const Handle<Node>& object, const Hint& hint) {
  travel(object, hint, hint.target, hint.fade_out ? 0 : faded_alpha,
         [=, this] { make_object_mobile2(object, hint); });
}

void Hints::travel(const Handle<Node>& object, const Hint& hint, double to, double alpha, Action next) {
  engine::Transition leg{.time = leg_time, .alpha = alpha, .on_complete = std::move(next)};
  (hint.direction == Hint::Direction::vertical ? leg.y : leg.x) = to;
  // Comes before the new leg is stored, so an object has at most one entry in legs_.
  cancel_object_mobile(object);
  legs_.push_back({object, object->animate(std::move(leg))});
  if (hint.flash_target) flash(hint.flash_target);
}

}  // namespace quorin::ui
