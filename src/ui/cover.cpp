/*
 * Finds out which node is frontmost at a point and hides an input whose place is covered.
 */
#include "ui/cover.h"

#include "engine/scene/stage.h"

namespace quorin::ui {

bool is_in_front(const Node& screen, Point point) {
  std::vector<Handle<Node>> front_first;
  screen.stage().scene().pick(point, front_first);
  const Node* node = front_first.empty() ? nullptr : front_first.front().get();
  while (node && node != &screen) node = node->parent();
  return node != nullptr;
}

void hide_while_covered(const Input& input, const Node& screen) {
  Node& field = *input.node;
  field.each_frame([&field, &screen, place = field.position(), was_covered = false]() mutable {
    const bool covered = !is_in_front(screen, place);
    // Visibility is set while covered and once on uncovering; otherwise the field is left as other
    // code set it.
    if (covered || was_covered) field.set_visible(!covered);
    was_covered = covered;
  });
}

}  // namespace quorin::ui
