/*
 * Shows the collection as fields, each a sheet of tiles or deck buttons that is built once and
 * then hidden or shown. Picking a tile changes the player's working copy at once and repaints that
 * card on every built sheet. Tiles know their card by its index in the collection, so after cards
 * are added or removed the sheets must be dropped and built again through `create_editor_cards`.
 * What the player did is announced through the shared editor state, where the tour listens.
 */
#include "screens/collection/cards_tab.h"

#include "player/cards.h"
#include "screens/collection/tabbed_screen.h"

namespace quorin::collection {

using protocol::CardRecord;

CardsTab::CardsTab(Stage& stage, EditorState& editor)
    : View(stage, editor.game.kit),
      editor_(editor),
      cards_count_(add<DeckCounter>(kit_, editor.game.USER.max_cards_in_deck)) {}

void CardsTab::show_field(Field field, int id) try {
  // Set before anything is built, since `built` compares its key with `shown_` to decide whether a
  // new sheet is visible.
  shown_ = {field, id};
  upgrade_page_.remove();
  // A card that was taken out has stayed in this field, dimmed, so that the player could put it back.
  if (field == my_deck) forget(shown_);
  for (const auto& [key, sheet] : editor_sub_fields_) sheet.group->hide();

  if (field == upgrade) upgrade_page_ = add<UpgradePage>(editor_, id);
  else built(shown_).group->show();
} catch (...) {
  errors_.report(field == upgrade ? "upgrade_stage.create_update_card_stage" : "create_editor_cards");
}

void CardsTab::create_editor_cards() {
  // The page is noted before the sheets are dropped. The deck buttons have no grid and the upgrade
  // page has no sheet, so for them there is no page to return to.
  const auto shown = editor_sub_fields_.find(shown_);
  const bool paged = shown != editor_sub_fields_.end() && shown->second.grid;
  const int page = paged ? shown->second.grid->pager().slideIndex() : 0;
  while (!editor_sub_fields_.empty()) forget(editor_sub_fields_.begin()->first);

  cards_count_->set_counter(cards_array().count_in_deck);
  show_field(shown_.first, shown_.second);
  if (paged) built(shown_).grid->pager().jump_to(page);
}

// This has side effects: it builds the field if need be, even while another is shown, and turns it
// to its first page. The reference holds until that sheet is forgotten.
const std::vector<CardsTab::Tile>& CardsTab::all_cards_tiles() {
  const Sheet& sheet = built({all_cards, 0});
  sheet.grid->pager().jump_to(0);
  return sheet.tiles;
}

CardsTab::Sheet& CardsTab::built(FieldKey key) {
  Sheet& sheet = editor_sub_fields_[key];
  if (!sheet.group) {
    sheet.group = add_group();
    sheet.group->set_visible(key == shown_);
    fill(sheet, key);
  }
  return sheet;
}

// The key is taken by value because `create_editor_cards` passes the one inside the very entry
// that is extracted here. A field that was not built is passed over.
void CardsTab::forget(FieldKey key) {
  if (const auto field = editor_sub_fields_.extract(key)) field.mapped().group.remove();
}

void CardsTab::fill(Sheet& sheet, FieldKey key) {
  const auto [field, deck_id] = key;
  if (field == decks) {
    add_deck_buttons(*sheet.group, kit_, editor_.panel, editor_.game.USER.editor.decks_array,
                     [this](int id) { show_field(one_deck, id); });
    return;
  }
  sheet.grid = sheet.group->add<PagedGrid>(kit_, editor_.panel);
  for (std::size_t index = 0; index < cards_array().cards.size(); ++index) {
    const CardRecord& card = cards_array().cards[index];
    // Cards that do not belong are skipped, so a tile's position is not its card's index: if cards
    // 0 and 2 are in the deck, the second tile of `my_deck` has index 2.
    const bool belongs = field == all_cards || (field == my_deck ? card.in_deck : card.deck_id == deck_id);
    if (belongs) sheet.tiles.push_back(add_tile(*sheet.grid, index));
  }
}

CardsTab::Tile CardsTab::add_tile(PagedGrid& grid, std::size_t index) {
  const CardRecord& card = cards_array().cards[index];
  const auto face = grid.add_tile(ui::card_picture(card));
  face->card_name(card);
  face->card_info_button();
  face->card_level_image(card);
  face->card_stats(card);
  if (card.card_repeat > 0) face->update_button();
  face->fill_color_card_in_deck(!card.in_deck);

  Tile tile{index, face};
  // The listeners keep the index or the kind, not a reference to the card, as the array may change
  // while the tile stands. `info` and `plus` stay empty on a face without those buttons.
  tile.select = on_pick(kit_, *face, [this, index] { select_card(index); });
  if (face->info_btn) tile.info = on_pick(kit_, *face->info_btn, [this, index] { show_zoom_card(index); });
  if (face->upgrade_button) {
    tile.plus = on_pick(kit_, *face->upgrade_button, [this, kind = card.id] {
      show_field(upgrade, kind);
      editor_.happened.emit(Event::upgrade_page_opened);
    });
  }
  if (tile_added) tile_added(tile);
  return tile;
}

void CardsTab::select_card(std::size_t index) try {
  player::User& USER = editor_.game.USER;
  const bool going_in = !cards_array().cards.at(index).in_deck;
  const int count = cards_array().count_in_deck;
  // A full deck takes no more cards, and the last card cannot be taken out. With a maximum of 20,
  // adding is refused at 20 and removing at 1; the counter flashes, nothing changes and no event
  // goes out.
  if (going_in ? count >= USER.max_cards_in_deck : count <= 1) return cards_count_->counter_alert();

  editor_.is_changed_deck = true;
  // This changes the player's record on the client; the deck is sent when the editor asks whether
  // to save.
  player::save_card_deck_client(USER, index, going_in);
  cards_count_->set_counter(cards_array().count_in_deck);
  // The same card may have a tile on several built sheets, hidden ones included, and all must
  // agree.
  for (const auto& [key, sheet] : editor_sub_fields_) {
    for (const Tile& tile : sheet.tiles) {
      if (tile.index == index) tile.face->fill_color_card_in_deck(!going_in);
    }
  }
  editor_.happened.emit(Event::deck_changed);
} catch (...) {
  errors_.report("editor.select_card");
}

void CardsTab::show_zoom_card(std::size_t index) try {
  sounds_.play(sounds_.button_click);
  const CardRecord& card = cards_array().cards.at(index);
  // The handle is also kept in the shared state, through which the tour and the reply to a level
  // upgrade reach the view.
  const auto view = editor_.editor_zoom_in_card = collection::show_zoom_card(editor_.game, *this, card);
  if (!view) return;
  view->offer_to_sell_or_upgrade(
      card, [&upgrades = editor_.upgrades, real_id = card.real_id] { upgrades.buy_level(real_id); });
  view->on_closed = [this] { editor_.happened.emit(Event::zoom_closed); };
  editor_.happened.emit(Event::card_zoomed);
} catch (...) {
  errors_.report("editor.listners.show_zoom_card");
}

}  // namespace quorin::collection
