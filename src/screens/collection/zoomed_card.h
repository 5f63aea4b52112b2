// One card, large, with its front and its back side by side over the darkened screen.
//
// The shop and the editor open it with `show_zoom_card`, and then add what they offer: Buy, or Sell and
// Upgrade.
#pragma once

#include "screens/collection/card_back.h"
#include "ui/card_face.h"
#include "ui/screens/feature.h"

namespace quorin::collection {

class ZoomedCard : public ui::View {
 public:
  ZoomedCard(Stage& stage, const ui::Game& game);

  void show_sides(const protocol::CardRecord& card);
  void show_sides(const protocol::MagicRecord& magic);
  void show_sides(const protocol::BusterRecord& buster);

  // A card above the player's level gets no button.
  void offer_to_buy(const protocol::CardRecord& card);
  void offer_to_buy(const protocol::MagicRecord& magic);
  // `upgrade` runs when the player has agreed to pay; the view stays open.
  void offer_to_sell_or_upgrade(const protocol::CardRecord& card, const Action& upgrade);

  // For the tours. Without its close button the view has no entry on the back key's stack either.
  Handle<ui::CardFace> front;
  Handle<Image> back;
  Handle<Button> buy_button;  // Buy or Sell.
  Handle<Button> upgrade_button;
  Handle<Node> close_button;
  Action on_closed;  // By its close button or the back key.

 private:
  Handle<CardBack> draw_sides(const std::string& front_picture, const std::string& back_picture);
  Handle<Button> add_offer(const std::string& name, Anchor anchor);
  template <class Request>
  void add_deal(const std::string& name, Anchor anchor, std::string_view question, Request request);
  // Whether the copy may not be sold; the player is told so.
  bool tell_why_kept(int real_id) const;
  std::string upgrade_question(const protocol::CardRecord& card) const;
  void editor_hide_card();

  const ui::Game game_;
};

// Opens it above everything, to last no longer than `screen`. A card that cannot be drawn is reported, and
// gives a handle that is false.
template <class Record>
Handle<ZoomedCard> show_zoom_card(const ui::Game& game, Node& screen, const Record& record) {
  auto view = game.kit.scene().add<ZoomedCard>(game);
  screen.tie(view);
  try {
    view->show_sides(record);
  } catch (...) {
    game.kit.errors.report("editor.show_zoom_card");
    view.remove();
  }
  return view;
}

}  // namespace quorin::collection
