// A number that counts up from zero, as on the result page.
#pragma once

#include "core/vocabulary.h"

namespace quorin::core {
class ErrorReport;
}

namespace quorin::ui {

struct CountUp {
  Handle<Text> object;  // Its top left corner stays where it is.
  int to_number;
  Millis timer;
  int lenght = 2;  // Shorter numbers are padded with zeros.
  Action completeFunc;
};

// A count that is cancelled does not complete.
Task count_numbers(CountUp count, core::ErrorReport& errors);

// A "0" to count from, a little to the right of `at`.
Handle<Text> draw_count(Group& group, Point at, double size);

}  // namespace quorin::ui
