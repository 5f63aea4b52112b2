// The editor's first tab: the collection as the deck, all cards or one family, and the upgrade page.
#pragma once

#include <map>

#include "screens/collection/deck_counter.h"
#include "screens/collection/upgrade_page.h"

namespace quorin::collection {

// It shows one field at a time. A field is built when it is first shown, and then keeps its page.
class CardsTab : public ui::View {
 public:
  // The first three are the sub-tabs.
  enum Field { my_deck, all_cards, decks, upgrade, one_deck };

  struct Tile {
    std::size_t index;  // In the collection.
    Handle<ui::CardFace> face;
    Listener select, info, plus;
  };

  CardsTab(Stage& stage, EditorState& editor);

  // `id` is the deck of `one_deck`, or the kind of card of `upgrade`.
  void show_field(Field field, int id = 0);
  // Draws the field that is shown anew from the working copy, and forgets the others.
  void create_editor_cards();

  Field field() const { return shown_.first; }
  DeckCounter& cards_count() const { return *cards_count_; }
  // False unless it is shown.
  const Handle<UpgradePage>& upgrade_page() const { return upgrade_page_; }
  // Those of the field of all cards, turned to its first page.
  const std::vector<Tile>& all_cards_tiles();

  // While set, every tile passes through it as it is made, in any field: so a tour's locks on the cards
  // outlast their drawing anew.
  std::function<void(const Tile&)> tile_added;

 private:
  using FieldKey = std::pair<Field, int>;
  struct Sheet {
    Handle<Group> group;
    Handle<PagedGrid> grid;
    std::vector<Tile> tiles;
  };

  Sheet& built(FieldKey key);
  void forget(FieldKey key);
  void fill(Sheet& sheet, FieldKey key);
  Tile add_tile(PagedGrid& grid, std::size_t index);
  void select_card(std::size_t index);
  void show_zoom_card(std::size_t index);
  const protocol::CardsArray& cards_array() const { return editor_.game.USER.editor.cards_array; }

  EditorState& editor_;
  Handle<DeckCounter> cards_count_;
  std::map<FieldKey, Sheet> editor_sub_fields_;
  FieldKey shown_{all_cards, 0};
  Handle<UpgradePage> upgrade_page_;
};

}  // namespace quorin::collection
