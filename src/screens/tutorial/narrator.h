// The tutorial's popups. The battle goes on behind them, so several may be open at once.
#pragma once

#include "ui/kit.h"

namespace quorin::tutorial {

class Narrator {
 public:
  explicit Narrator(ui::Kit& kit) : kit_(kit) {}

  // The texts under these keys of the section "popup", over an undimmed battle.
  void say(std::string_view title, std::string_view text, Action on_ok = {});
  void ask(const ui::Popup& popup);
  // Closes whatever is still open, so that no answer reaches a battle that is gone.
  void fall_silent();

 private:
  ui::Kit& kit_;
  std::vector<Handle<Group>> open_;
};

}  // namespace quorin::tutorial
