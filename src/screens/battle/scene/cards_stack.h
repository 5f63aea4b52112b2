// The queue: the cards of the player's warriors that wait to be born, each under a cover that draws back.
#pragma once

#include "screens/battle/scene/bottom_menu.h"
#include "screens/battle/scene/style.h"
#include "screens/battle/scene/user_deck.h"

namespace quorin::battle {

class CardsStack : public ui::View {
 public:
  // The places are the bottom panel's first three; the queue moves them about as it closes up.
  CardsStack(Stage& stage, ui::Kit& kit, const BottomMenu& menu, const Style& style);

  int waiting() const;
  bool has_room() const { return waiting() < static_cast<int>(places_.size()); }

  // Into the first empty place, which there must be. The cover takes `time` to draw back.
  void add_card(const Card& card, Millis time);
  // Empties the first place that holds this card, if any does, and closes the queue up behind it.
  void remove_card(int card_id);
  // Flashes the covers red.
  void isfull();

 private:
  struct Place {
    Handle<Image> image;  // Shown while the place is empty.
    int card_id = 0;
    Handle<Group> unit;  // The waiting card and its cover, at the place's top left corner.
    Handle<Shape> zalivka;
    Task red_timer;

    bool holds_card() const { return static_cast<bool>(unit); }
  };

  void move_cards(std::size_t emptied);
  void move_to_slot(Place& place, std::size_t slot) const;

  std::array<Place, 3> places_;
  std::array<double, 3> slot_x_{};  // The left edge of each slot once the queue closes up.
};

}  // namespace quorin::battle
