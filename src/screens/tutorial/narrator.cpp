/*
 * Opens the tutorial's popups and keeps their handles, so that they can be closed together.
 */
#include "screens/tutorial/narrator.h"

namespace quorin::tutorial {

void Narrator::say(std::string_view title, std::string_view text, Action on_ok) {
  ask({kit_.languages("popup", title),
       kit_.languages("popup", text),
       {{ui::Answer::ok, std::move(on_ok)}},
       ui::undimmed});
}

void Narrator::ask(const ui::Popup& popup) {
  // Handles of popups already gone are dropped here, which keeps the list short.
  std::erase_if(open_, [](const auto& other) { return !other; });
  open_.push_back(kit_.popups.pop_up_menu(popup));
}

void Narrator::fall_silent() {
  for (const auto& popup : open_) kit_.popups.close(popup);
}

}  // namespace quorin::tutorial
