/*
 * Opens the deck editor and applies the server's replies to the player's collection. A reply first
 * changes the player's record, and then an open editor is drawn anew from it; with the editor
 * closed, the record alone changes. Replies to a purchase or a sale refresh the money first and
 * touch the collection only if `answered` accepts them.
 */
#include "screens/collection/collection.h"

#include "player/cards.h"
#include "player/magic.h"
#include "screens/collection/editor.h"
#include "ui/screens/hub_screens.h"

namespace quorin::collection {

namespace reply = protocol::reply;

void Collection::show_editor() try {
  // An editor that is still open is removed first, so that two never stand on the scene together.
  editor_main_group_.remove();
  editor_main_group_ = kit_.scene().add<Editor>(game_, upgrades_);
  kit_.activity.progress_bar(false);
  screens_.hub->headerToFront();
  if (get_begin_editor_tutorial) editor_main_group_->start_tour();
} catch (...) {
  errors_.report("show_editor");
}

bool Collection::update_user_cards_array(const reply::BuyCard& purchase) try {
  using enum reply::BuyCard::Operation;
  screens_.hub->refresh_money(purchase.refresh_money);
  // The money has been refreshed by now, even if the purchase turns out not to be awaited.
  if (!purchases.answered(purchase.operation_type)) return false;
  if (purchase.operation_type == card) player::added_new_card_to_editor_cards_array(USER_, purchase.card);
  if (purchase.operation_type == magic)
    player::magic::added_new_card_to_editor_cards_array(USER_, purchase.magic);
  redraw_editor();
  return true;
} catch (...) {
  errors_.report("shop.update_user_cards_array");
  return false;
}

void Collection::sale_card(const reply::SaleCard& sale) {
  screens_.hub->refresh_money(sale.refresh_money);
  if (!sale_of(sale.real_id).answered()) return;
  // The index is looked up by `real_id` when the reply arrives, as positions may have shifted
  // since the sale was asked for.
  const auto index = player::index_of_card(USER_, sale.real_id);
  if (!index) return;
  player::delete_one_card_from_array(USER_, *index);
  redraw_editor();
}

// The editor draws what the player's record holds and nothing else, so the server's word goes there first.
void Collection::editor_take_all(const reply::EditorTakeAll& collection) {
  player::take_collection(USER_, collection);
  redraw_editor();
}

void Collection::editor_upgrade_btn_response(const reply::EditorUpgradeBtnResponse& response) try {
  // `upgrades_` stands first in the condition so that it takes in the reply even when the editor
  // is closed.
  if (!upgrades_.editor_upgrade_btn_response(response) || !editor()) return;
  editor()->state.editor_zoom_in_card.remove();
  redraw_editor();
} catch (...) {
  errors_.report("editor.editor_upgrade_btn_response");
}

void Collection::preload_upgrade_card(const reply::PreloadUpgradeCard& result) {
  if (!editor()) return;
  if (const auto& page = editor()->cards->upgrade_page()) page->preload_upgrade_card(result);
}

void Collection::upgrade_card_response(const reply::UpgradeCardResponse& response) try {
  upgrades_.upgrade_card_response(response);
  // The redraw must come before the event, because the tour's next step works on the new tiles.
  redraw_editor();
  if (editor()) editor()->state.happened.emit(Event::cards_combined);
} catch (...) {
  errors_.report("upgrade_stage.upgrade_card_response");
}

void Collection::redraw_editor() {
  if (editor()) editor()->redraw_collection();
}

}  // namespace quorin::collection
