/*
 * Raises a panel and its fields by one common distance, and lowers them again to each field's
 * `input_y`. Lowering empties `panel_` first, so a second call does nothing.
 */
#include "ui/keyboard_shift.h"

#include <algorithm>
#include <utility>

#include "core/error_report.h"
#include "engine/scene/stage.h"

namespace quorin::ui {

void KeyboardShift::create_bg_for_input(const Handle<Node>& panel, const Input& edited,
                                        std::vector<Input> others) try {
  delete_bg_for_input();
  const double lifted_y = panel->stage().area().height / 2 - 1.1 * edited.node->height();
  // On a stage 600 high, a field 50 high is lifted to 245: from 400 it rises 155, from 200 not at
  // all.
  const double distance = std::max(edited.input_y - lifted_y, 0.0);

  edited.node->move_by(0, -distance);
  panel->move_by(0, -distance);
  for (const Input& other : others) {
    if (other.node->y() < distance) other.node->hide();
    else other.node->move_by(0, -distance);
  }
  panel_ = panel;
  edited_ = edited;
  others_ = std::move(others);
} catch (...) {
  errors_.report("create_bg_for_input");
}

void KeyboardShift::delete_bg_for_input() try {
  const Handle<Node> panel = std::exchange(panel_, {});
  if (!panel) return;
  // The panel goes down by as much as the field still stands above its rest, so this must precede
  // the field's own reset.
  panel->move_by(0, edited_.input_y - edited_.node->y());
  edited_.node->set_y(edited_.input_y);
  // When it is a popup that ended the typing, the fields must stay hidden under it.
  for (const Input& other : others_) other.node->set_y(other.input_y).set_visible(edited_.node->visible());
} catch (...) {
  errors_.report("delete_bg_for_input");
}

}  // namespace quorin::ui
