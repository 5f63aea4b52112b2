// The hand: the first four unplayed cards of the player's deck, in a column at the screen's left edge.
#pragma once

#include "screens/battle/scene/dragged_card.h"

namespace quorin::battle {

class UserDeck;

class Card : public DraggedCard {
 public:
  // `room` is the height that the hand may fill.
  Card(Stage& stage, ui::Kit& kit, Battlefield& field, UserDeck& deck, const protocol::HandCard& record,
       int number, double room);

  bool is_turret() const { return record.c_type == protocol::UnitType::turret; }
  std::string picture() const;

  const protocol::HandCard record;
  const int number;  // In the deck, from 1.

 private:
  void fill_hand(double room);
  void picked_up(const Touch& touch) override;
  void carried_to(Point finger) override;
  bool dropped_at(Point finger) override;
  void let_go() override;
  int road_at(Point finger) const;
  // The line on the screen's width right of which a warrior card is over a road.
  double roads_begin() const { return W / field_.style.roads_begin_divisor; }

  UserDeck& deck_;
};

class UserDeck : public ui::View {
 public:
  static constexpr std::size_t slots = 4;

  // The hand lies between the heights `top` and `bottom`. Loads the sheet of every card's unit. A card that
  // cannot be shown is reported and left out.
  UserDeck(Stage& stage, ui::Kit& kit, Battlefield& field, const std::vector<protocol::HandCard>& records,
           double top, double bottom);

  // Throws for a number that the deck does not have.
  Card& card(int number) const;
  const std::vector<Handle<Card>>& cards() const { return cards_; }
  // Those that hold a slot, from the top.
  std::vector<Handle<Card>> hand() const;

  // Retires that card, closes the hand up behind it and shows the next of the deck.
  void move_cards(int number);

  // A card was let go over a road, or a turret card over a build spot. On true it waits there, else it
  // returns.
  std::function<bool(Card& card, int road_or_spot)> on_play;

 private:
  void lay_out();

  double top_;
  std::vector<Handle<Card>> cards_;
};

}  // namespace quorin::battle
