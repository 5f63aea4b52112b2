// The editor's second tab: the deck's four magic places, over a row of the magic that the player owns.
#pragma once

#include "screens/collection/editor_state.h"
#include "screens/collection/paged_grid.h"
#include "screens/collection/red_flash.h"

namespace quorin::collection {

class MagicTab : public ui::View {
 public:
  MagicTab(Stage& stage, EditorState& editor) : View(stage, editor.game.kit), editor_(editor) {}

  // Draws it anew from the working copy. During the tour it can only be looked at.
  void create_magic_layer();

  // The picture of the empty place `pos`, 1 to 4, which a card put there covers exactly.
  const Node& place(int pos) const { return *magic_card_indeck_.at(pos).empty; }
  const std::vector<Handle<ui::CardFace>>& editor_magic() const { return list_->tiles(); }

 private:
  struct Place {
    Handle<Group> unit;
    Handle<Image> empty;
    Handle<ui::CardFace> face;
    RedFlash flash;
  };
  struct CountBadge {
    Handle<Shape> card_count_bg;
    Handle<Text> card_count;
    RedFlash flash;
  };

  void cards_place();
  void magic_cards();
  void add_count_badge(ui::CardFace& tile);
  void show_places_and_counts();
  void select_to_deck(std::size_t index);
  void remove_from_deck(int pos);
  void show_zoom_card(std::size_t index);
  bool editable() const;
  const protocol::MagicArray& magic_array() const { return editor_.game.USER.editor.magic_array; }

  EditorState& editor_;
  Handle<Group> places_;
  Handle<PagedGrid> list_;
  std::map<int, Place> magic_card_indeck_;
  std::vector<CountBadge> badges_;  // One for each owned record.
};

}  // namespace quorin::collection
