/*
 * Shows a number rising from zero by rewriting one text object as a tween advances.
 */
#include "ui/count_up.h"

#include <fmt/core.h>

#include "core/error_report.h"
#include "engine/scene/stage.h"

namespace quorin::ui {

Task count_numbers(CountUp count, core::ErrorReport& errors) try {
  const Handle<Text> text = count.object;
  text->set_alpha(1).set_anchor(Anchor::top_left);
  // The cast drops the fraction: with a total of 50 and a lenght of 4, t = 0.5 shows "0025".
  const auto show = [text, total = count.to_number, digits = count.lenght](double t) {
    text->set_text(fmt::format("{:0{}}", static_cast<int>(t * total), digits));
  };
  // Puts the padded zero up before the tween's first step.
  show(0);
  return text->stage().scheduler().tween(text, {count.timer}, show, std::move(count.completeFunc));
} catch (...) {
  errors.report("count_numbers");
  return {};
}

Handle<Text> draw_count(Group& group, Point at, double size) {
  auto zero = group.add_text("0", size);
  zero->place(Anchor::top_left, at.x + 1.9 * zero->width(), at.y);
  return zero;
}

}  // namespace quorin::ui
