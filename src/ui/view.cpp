#include "ui/view.h"

namespace quorin::ui {

Handle<Button> add_button(Group& parent, const std::string& name) {
  return parent.add<Button>(name + ".png", name + "_pressed.png");
}

Handle<Node> add_close_control(Kit& kit, Group& parent, const std::string& name, double width,
                               const Action& on_close, const std::string& label) {
  try {
    auto button = add_button(parent, name);
    button->fit_width(width);
    button->on_click(on_close);
    return button;
  } catch (...) {
    kit.errors.report(label);
  }
  // On a plate, so that it shows on any background.
  auto stand_in = parent.add_group();
  stand_in->add_rect(Rect::around({}, {width, width}), stand_in_color.faded(0.8), 0.2 * width);
  stand_in->add_text("X", 0.8 * width)->emboss();
  stand_in->on_release(on_close);
  return stand_in;
}

}  // namespace quorin::ui
