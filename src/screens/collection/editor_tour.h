// The new player's walk through the editor: its tabs, a card's back, an upgrade and a change to the deck.
#pragma once

#include "screens/collection/editor.h"
#include "ui/tour_overlay.h"

namespace quorin::collection {

// It ends with the editor, if not before. A step whose card the player lacks is left out.
class EditorTour : public ui::TourOverlay {
 public:
  EditorTour(Stage& stage, Editor& editor);

  void editor_tutorial_start();

 private:
  using Step = void (EditorTour::*)();
  using Touch = Listener CardsTab::Tile::*;

  // The script, in order.
  void editor_tutorial_all_cards_tab();
  void editor_tutorial_my_deck_tab();
  void editor_tutorial_decks_tab();
  void editor_tutorial_magic_tab();
  void editor_tutorial_magic_tab_click();
  void editor_tutorial_in_magic();
  void editor_tutorial_in_magic_deck();
  void editor_tutorial_after_magic();
  void editor_tutorial_new_card();
  void open_the_card();
  void show_the_card();
  void introduce_upgrade();
  void press_plus();
  void introduce_upgrade_page();
  void place_both_copies();
  void copy_placed();
  void await_the_result();
  void introduce_result();
  void press_upgrade();
  void praise_upgrade();
  void return_to_all_cards();
  void introduce_deck_editing();
  void change_the_deck();
  void introduce_saving();
  void editor_tutorial_end();
  void finish();

  void explain(std::string_view title, std::string_view text, Step next);
  void await(std::map<Event, Step> steps) { awaited_ = std::move(steps); }
  void notice(Event event);
  void run(Step step);
  void light_control(const Node& control);
  void light_band(const Node& row, double heights);
  // The arrow points up at it from below, and swings as `TourArrow::point_at` says.
  void invite_to_tab(const TabRow& row, int tab, double swing);
  void set_controls_enabled(bool enabled);
  // From the next frame, until the controls are all switched off again.
  void open(const CardsTab::Tile& tile, Touch touch);
  void open_every_card();
  // A card drawn anew answers as the one it replaces did.
  void keep_locked(const CardsTab::Tile& tile) const;
  const std::vector<CardsTab::Tile>& tiles() const { return editor_.cards->all_cards_tiles(); }

  Editor& editor_;
  std::map<Event, Step> awaited_;
  // What the cards answer: all of them, or these, by their index in the collection.
  bool cards_open_ = true;
  std::vector<std::pair<std::size_t, Touch>> open_;
  Handle<ui::TourArrow> arrow2_;
};

}  // namespace quorin::collection
