// Lifts a field that the on-screen keyboard would cover to just above the middle, and its panel with it.
#pragma once

#include <vector>

#include "ui/input.h"

namespace quorin::core {
class ErrorReport;
}

namespace quorin::ui {

class KeyboardShift {
 public:
  explicit KeyboardShift(core::ErrorReport& errors) : errors_(errors) {}

  // Lowers a raised shift first. Those of the `others` that would leave the screen are hidden instead.
  void create_bg_for_input(const Handle<Node>& panel, const Input& edited, std::vector<Input> others);
  void delete_bg_for_input();

  // Whether a shift is raised. It ends with its panel.
  bool bg_for_input_flag() const { return static_cast<bool>(panel_); }

 private:
  core::ErrorReport& errors_;
  Handle<Node> panel_;
  Input edited_;
  std::vector<Input> others_;
};

}  // namespace quorin::ui
