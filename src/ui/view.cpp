#include "ui/view.h"

namespace quorin::ui {

Handle<Button> add_button(Group& parent, const std::string& name) {
  return parent.add<Button>(name + ".png", name + "_pressed.png");
}

}  // namespace quorin::ui
