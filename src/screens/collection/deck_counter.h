// How many cards are in the deck, and how many may be.
#pragma once

#include "screens/collection/red_flash.h"
#include "ui/view.h"

namespace quorin::collection {

class DeckCounter : public ui::View {
 public:
  DeckCounter(Stage& stage, ui::Kit& kit, int max_cards_in_deck);

  void set_counter(int selected_card) { txt_selected_->set_text(std::to_string(selected_card)); }
  void counter_alert() { flash_.start(*this); }

 private:
  Handle<Text> txt_selected_;
  RedFlash flash_;
};

}  // namespace quorin::collection
