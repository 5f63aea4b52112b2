// The deck editor, and the replies that change the player's collection.
#pragma once

#include "protocol/shop.h"
#include "screens/collection/upgrades.h"
#include "ui/screens/collection_screens.h"

namespace quorin::collection {

// A declaration is enough for the handle below and keeps the editor's headers out of this one.
class Editor;

class Collection : public ui::CollectionScreens, ui::Feature {
 public:
  explicit Collection(const ui::Game& game)
      : CollectionScreens(game.link.awaited), Feature(game), upgrades_(game) {}

  void show_editor() override;
  // True when the purchase was awaited and applied; false when it was not, or when applying it
  // failed.
  bool update_user_cards_array(const protocol::reply::BuyCard& purchase) override;

  void sale_card(const protocol::reply::SaleCard& sale);
  void editor_take_all(const protocol::reply::EditorTakeAll& collection);
  void editor_upgrade_btn_response(const protocol::reply::EditorUpgradeBtnResponse& response);
  void preload_upgrade_card(const protocol::reply::PreloadUpgradeCard& result);
  void upgrade_card_response(const protocol::reply::UpgradeCardResponse& response);

  const Upgrades& upgrades() const { return upgrades_; }
  // False while the editor is closed.
  const Handle<Editor>& editor() const { return editor_main_group_; }

 private:
  void redraw_editor();

  // Each editor holds a reference to this, so it lives here and outlasts their opening and
  // closing.
  Upgrades upgrades_;
  // The editor removes itself on closing, and the handle then tests false without being reset
  // here.
  Handle<Editor> editor_main_group_;
};

}  // namespace quorin::collection
