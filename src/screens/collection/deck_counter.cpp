#include "screens/collection/deck_counter.h"

namespace quorin::collection {

// The count is centred in a slot that fits any two digits, so that nothing shifts when it changes.
DeckCounter::DeckCounter(Stage& stage, ui::Kit& kit, int max_cards_in_deck) : View(stage, kit) {
  const double size = kit.metrics.header_text_size;
  const double font_size = W >= 1024 ? 0.85 * size : size;
  txt_selected_ = add_text("66", font_size);
  const Rect slot = txt_selected_->bounds();
  add_text("/" + std::to_string(max_cards_in_deck), font_size)->place(Anchor::left, slot.right(), 0);
  // The count goes on without its icon.
  try {
    const auto picto = add_image("images/game/editor/icon-card.png");
    picto->fit_height(0.7 * size);
    // On a wide screen the icon reaches half its width into the slot.
    const double reach = W >= 1024 ? picto->width() / 2 : 0;
    picto->place(Anchor::right, slot.left() + reach, 0);
  } catch (...) {
    errors_.report("DeckCounter");
  }
}

}  // namespace quorin::collection
