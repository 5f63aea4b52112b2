// The queue: the cards of the player's warriors that wait to be born, each under a cover that draws back.
#pragma once

#include "screens/battle/scene/bottom_menu.h"
#include "screens/battle/scene/user_deck.h"

namespace quorin::battle {

class CardsStack : public ui::View {
 public:
  CardsStack(Stage& stage, ui::Kit& kit, const BottomMenu& menu) : View(stage, kit), menu_(menu) {}

  int waiting() const { return static_cast<int>(waiting_.size()); }
  bool has_room() const { return waiting_.size() < menu_.queue_places.size(); }

  // Into the first empty place, which there must be. The cover takes `time` to draw back.
  void add_card(const Card& card, Millis time);
  // Empties the first place that holds this card, if any does, and closes the queue up.
  void remove_card(int card_id);
  // Flashes the covers red.
  void isfull();

 private:
  struct Place {
    int card_id;
    Handle<Group> unit;
    Handle<Shape> zalivka;
    Task red_timer;
  };

  void move_cards();

  const BottomMenu& menu_;
  std::vector<Place> waiting_;
};

}  // namespace quorin::battle
