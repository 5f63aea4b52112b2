// One step of the password recovery: a field or two, and a button that sends what they hold.
#pragma once

#include "screens/entry/panel.h"

namespace quorin::entry {

class RecoveryPanel : public Panel {
 public:
  using Panel::Field;
  using Send = std::function<void(const RecoveryPanel&)>;

  // Only the first step has a real button, with a word on it.
  enum class Control { button, picture };

  // What goes wrong in building it is reported under `label`.
  RecoveryPanel(Stage& stage, ui::Kit& kit, const Handle<Group>& below, const std::vector<Field>& fields,
                Control control, Send send, std::string label);

  std::string text(std::size_t field) const { return input(field).text(); }
};

}  // namespace quorin::entry
