// The tours' hint: an arrow that swings between two places for ever, while the control it points at flashes.
#pragma once

#include <vector>

#include "core/vocabulary.h"

namespace quorin::core {
class ErrorReport;
}

namespace quorin::ui {

struct Hint {
  enum class Direction { vertical, horizontal };

  double home;    // The coordinate that each return leg goes to,
  double target;  // and each outward leg.
  Direction direction;
  bool fade_out = false;  // Outward legs end unseen, not half faded.
  bool hide_on_return = false;
  Handle<Node> flash_target;
};

class Hints {
 public:
  explicit Hints(core::ErrorReport& errors) : errors_(errors) {}

  // Starts from where the object is, in place of any hint that it follows.
  void make_object_mobile1(const Handle<Node>& object, const Hint& hint);
  // Leaves it where it is.
  void cancel_object_mobile(const Handle<Node>& object);

 private:
  struct Leg {
    Handle<Node> object;
    Task motion;
  };

  void make_object_mobile2(const Handle<Node>& object, const Hint& hint);
  void make_object_mobile3(const Handle<Node>& object, const Hint& hint);
  void go_out(const Handle<Node>& object, const Hint& hint);
  void travel(const Handle<Node>& object, const Hint& hint, double to, double alpha, Action next);

  core::ErrorReport& errors_;
  std::vector<Leg> legs_;
};

}  // namespace quorin::ui
