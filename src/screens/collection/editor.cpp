/*
 * Builds the editor's screen and steers its tabs. Edits go straight into the player's record and
 * raise a flag in `state`; switching the main tab or closing then asks whether to save. What the
 * player wanted to do is handed on as an action, which runs at once if nothing has changed and
 * otherwise after the answer. Sub-tabs switch without a question, and while the tour runs, closing
 * goes through the tour's own question instead.
 */
#include "screens/collection/editor.h"

#include <utility>

#include "player/cards.h"
#include "screens/collection/editor_tour.h"
#include "ui/screens/collection_screens.h"
#include "ui/screens/entry_screens.h"

namespace quorin::collection {

using ui::Answer;

namespace {

// The error ends here, so the player still leaves the tab or the editor when sending fails.
void save_cards(const ui::Game& game) try {
  game.link.send_request_to_server(player::save_cards(game.USER));
} catch (...) {
  game.kit.errors.report("save_cards");
}

void save_magic(const ui::Game& game) try {
  game.link.send_request_to_server(player::save_magic(game.USER));
} catch (...) {
  game.kit.errors.report("save_magic");
}

}  // namespace

Editor::Editor(Stage& stage, const ui::Game& game, Upgrades& upgrades)
    : TabbedScreen(stage, game.kit),
      state{game, upgrades, panel()},
      cards(content().add<CardsTab>(state)),
      magic(content().add<MagicTab>(state)) {
  editor_buttons = add_main_tabs({"cards_tab", "magic_tab"}, [this](int tab) { main_buttons_switch(tab); });
  add_close_button([this] { editor_return_button_listner(); }, "editor.close_button");

  const Rect tabs = editor_buttons->bounds();
  // The counter is placed before the sub-tabs are made, as its left edge limits their room. On a
  // screen 1000 wide with a close button of 60, its right edge is at 1000 - 60 - 10 = 930.
  Node& counter = cards->cards_count();
  counter.place(Anchor::top_right, W - close_button().width() - 0.01 * W,
                1.2 * kit_.metrics.header_bg_height);
  // Between the tabs and the counter, as the counter would cover them where the screen is narrow.
  edito_cards_buttons = add_sub_tabs(*cards, "images/game/editor", {"my_deck", "all_cards", "decks"},
                                     tabs.right(), counter.bounds().left() - 0.01 * W, Level::line,
                                     [this](int tab) { editor_cards_buttons_listner(tab); });
  // This marks the sub-tab that matches the field `CardsTab` starts with; `show_tab` then draws
  // it.
  edito_cards_buttons->select(CardsTab::all_cards);
  show_tab(cards_tab);
}

void Editor::start_tour() {
  tutorial_ = kit_.scene().add<EditorTour>(*this);
  tie(tutorial_);
  tutorial_->editor_tutorial_start();
}

void Editor::redraw_collection() {
  // Just the visible tab is drawn. The hidden one may be out of date, but `show_tab` ends with a
  // redraw and so brings it up to date.
  if (cards->visible()) cards->create_editor_cards();
  else magic->create_magic_layer();
}

void Editor::main_buttons_switch(int tab) {
  if (tab == editor_buttons->active()) return;
  // Marked at once, so that the question whether to save is seen to come from this tab.
  editor_buttons->select(tab);
  save_deck_to_server([this, tab] {
    show_tab(tab);
    state.happened.emit(tab == magic_tab ? Event::magic_tab_chosen : Event::cards_tab_chosen);
  });
}

void Editor::show_tab(int tab) {
  editor_buttons->select(tab);
  cards->set_visible(tab == cards_tab);
  magic->set_visible(tab == magic_tab);
  // The upgrade page has no sub-tab of its own, so a switch of main tabs drops it and goes back to
  // the marked one. The cast relies on the first three values of `Field` being in the order of the
  // sub-tabs.
  if (cards->field() == CardsTab::upgrade) {
    cards->show_field(static_cast<CardsTab::Field>(edito_cards_buttons->active()));
  }
  redraw_collection();
}

void Editor::editor_cards_buttons_listner(int tab) {
  edito_cards_buttons->select(tab);
  cards->show_field(static_cast<CardsTab::Field>(tab));
  state.happened.emit(Event::sub_tab_chosen);
}

void Editor::editor_return_button_listner() {
  sounds_.play(sounds_.popup_close);
  if (tutorial_) {
    return tutorial_->ask_to_leave([this] {
      // Cleared so that the next opening does not start the tour again.
      state.game.screens.collection->get_begin_editor_tutorial = false;
      hide_editor();
    });
  }
  last_arrow.remove();
  save_deck_to_server([this] { hide_editor(); });
}

// One way out asks one question, and the deck's comes first.
void Editor::save_deck_to_server(const Action& then) try {
  // Reading a flag also clears it, so the same changes are not asked about twice. If the deck has
  // changed, the magic's flag is not even read and stays as it was.
  const bool about_deck = std::exchange(state.is_changed_deck, false);
  if (!about_deck && !std::exchange(state.is_changed_magic, false)) return then();

  // Makes the action behind each button. The answer may come when the editor is gone, so the
  // action keeps a copy of `game` and only a handle to the editor: the choice is still carried
  // out, but `then`, which uses the editor, is skipped.
  const auto answer = [editor = Handle(*this), game = state.game, about_deck, then](bool save) {
    return [=] {
      if (!save) player::no_save(game.USER);
      else if (about_deck) save_cards(game);
      else save_magic(game);
      if (editor) then();
    };
  };
  kit_.popups.pop_up_menu({languages_("popup", "notice"),
                           languages_("popup", "deck_saved"),
                           {{Answer::yes, answer(true)}, {Answer::no, answer(false)}}});
} catch (...) {
  errors_.report("editor.save_deck_to_server");
}

// The hub has stayed below, and its music has played on.
void Editor::hide_editor() {
  state.game.screens.entry->PLAY_BG = false;
  remove();
}

}  // namespace quorin::collection
