// The page on which two copies of a kind are combined: two places and the result, over a row of the copies.
#pragma once

#include "screens/collection/editor_state.h"
#include "screens/collection/paged_grid.h"

namespace quorin::collection {

// It shows the collection as it was when the page opened, so it is opened anew after every change.
class UpgradePage : public ui::View {
 public:
  UpgradePage(Stage& stage, EditorState& editor, int kind);

  void preload_upgrade_card(const protocol::CardUpdate& result);

  // One for each copy; that of a copy in a place is dimmed.
  const std::vector<Handle<ui::CardFace>>& update_cards() const { return list_->tiles(); }
  Node& upgrade_button() const { return *upgrade_button_; }

 private:
  struct Place {
    Handle<Image> frame;
    Handle<ui::CardFace> face;  // False while the place is free.
    protocol::CardRecord card;
  };

  void create_place_for_upgrade_cards(double top);
  void create_upgrade_cards(int kind, double top);
  void input_card_in_upgrade_place(const Handle<ui::CardFace>& tile, const protocol::CardRecord& card);
  void load_preresult_of_upgrading();
  void output_card_from_upgrade_place(Place& place, ui::CardFace& tile);
  // The preview has no level badge.
  void fill_card_place(Place& place, const protocol::CardRecord& card, bool with_level);
  void upgrade_button_listner();
  int combined_level() const;
  bool both_placed() const { return first_.face && second_.face; }
  bool do_upgrade() const;

  EditorState& editor_;
  Handle<Group> update_place_group_;
  Place first_, second_, preview_;
  protocol::CardUpdate result_;  // What the preview shows.
  Handle<Image> upgrade_button_;
  Handle<PagedGrid> list_;
};

}  // namespace quorin::collection
