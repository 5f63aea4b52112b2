// The deck editor's screen: its two tabs, and the question whether to save that guards every way out of them.
#pragma once

#include "screens/collection/cards_tab.h"
#include "screens/collection/magic_tab.h"
#include "screens/collection/tabbed_screen.h"

namespace quorin::collection {

class EditorTour;

class Editor : public TabbedScreen {
 public:
  enum MainTab { cards_tab, magic_tab };

  Editor(Stage& stage, const ui::Game& game, Upgrades& upgrades);

  void start_tour();
  // After any change to the collection that the editor did not make itself.
  void redraw_collection();

  EditorState state;
  Handle<CardsTab> cards;
  Handle<MagicTab> magic;
  Handle<TabRow> editor_buttons;
  Handle<TabRow> edito_cards_buttons;
  // What the tour leaves pointing at the close button.
  Handle<Node> last_arrow;

 private:
  void main_buttons_switch(int tab);
  void show_tab(int tab);
  void editor_cards_buttons_listner(int tab);
  void editor_return_button_listner();
  void save_deck_to_server(const Action& then);
  void hide_editor();

  Handle<EditorTour> tutorial_;
};

}  // namespace quorin::collection
