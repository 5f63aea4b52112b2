// What is written on the back of a zoomed card: its price, its figures and its description, scrolling.
#pragma once

#include "protocol/collection.h"
#include "ui/game_design.h"

namespace quorin::collection {

// On a window of its own, whose scrolling list the card's shape masks.
class CardBack : public ui::GameDesignClass {
 public:
  // `picture` is where the back's picture lies in the parent.
  CardBack(Stage& stage, ui::Kit& kit, const Rect& picture);

  void show_card_info(const protocol::CardRecord& card);
  void show_card_info(const protocol::MagicRecord& magic);
  void show_card_info(const protocol::BusterRecord& buster);

 private:
  void add_price(int gold, int silver);
  void add_figures(const protocol::CardRecord& card);
  void add_figure(std::string_view label, const std::string& value);
  void add_description(const std::string& text);
  const std::string& in_language(const protocol::Description& desc) const;
  double next_line();

  const double w_;
  const double h_;
  Handle<Group> sheet_;
  int lines_ = 0;
};

}  // namespace quorin::collection
