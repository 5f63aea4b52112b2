/*
 * Leads the player through the editor as a chain of steps, each of which names its successor.
 * `explain` shows a text and goes on from its callback, while `await` lists events of the editor
 * and the step that follows each. An event arrives in `notice`, which takes its step and hands it
 * to `run`, where errors are caught. The controls are locked at the start, and each step opens
 * just what the player needs next. `cards_open_` and `open_` remember what is open, so that tiles
 * drawn anew get the same locks.
 */
#include "screens/collection/editor_tour.h"

#include <algorithm>
#include <array>
#include <ranges>

#include "ui/listeners.h"
#include "ui/screens/collection_screens.h"

namespace quorin::collection {

using enum ui::TourArrow::Pointing;

namespace {

// Each of a card's touches.
constexpr std::array<Listener CardsTab::Tile::*, 3> touches{&CardsTab::Tile::select, &CardsTab::Tile::info,
                                                            &CardsTab::Tile::plus};

}  // namespace

EditorTour::EditorTour(Stage& stage, Editor& editor)
    : TourOverlay(stage, editor.state.game.kit), editor_(editor), arrow2_(add<ui::TourArrow>(kit_)) {
  // The connection is bound to the tour's lifetime, and the tile callback below holds a handle, so
  // neither acts on a tour that has been removed.
  editor.state.happened.connect(lifetime(), [this](Event event) { notice(event); });
  editor.cards->tile_added = [tour = Handle(*this)](const CardsTab::Tile& tile) {
    if (tour) tour->keep_locked(tile);
  };
}

// --- The tabs

void EditorTour::editor_tutorial_start() {
  // Tiles that exist by now were made without the callback's locks, so they are locked here.
  set_controls_enabled(false);
  darken();
  explain("this_is_editor", "there_are_you_can_create_your_deck_and_magic",
          &EditorTour::editor_tutorial_all_cards_tab);
}

void EditorTour::editor_tutorial_all_cards_tab() try {
  light_control(editor_.edito_cards_buttons->tab(CardsTab::all_cards));
  explain("this_tab_width_all_cards", "here_your_can_add_remove_card_from_deck",
          &EditorTour::editor_tutorial_my_deck_tab);
} catch (...) {
  fail("editor_tutorial_all_cards");
}

void EditorTour::editor_tutorial_my_deck_tab() try {
  light_control(editor_.edito_cards_buttons->tab(CardsTab::my_deck));
  explain("cards_in_deck", "this_tab_width_your_card_that_in_deck", &EditorTour::editor_tutorial_decks_tab);
} catch (...) {
  fail("editor_tutorial_my_deck_tab");
}

void EditorTour::editor_tutorial_decks_tab() try {
  light_control(editor_.edito_cards_buttons->tab(CardsTab::decks));
  explain("cards_sorted_by_deck", "this_tab_cards_decks", &EditorTour::editor_tutorial_magic_tab);
} catch (...) {
  fail("editor_tutorial_decks_tab");
}

void EditorTour::editor_tutorial_magic_tab() try {
  light_control(editor_.editor_buttons->tab(Editor::magic_tab));
  explain("magic_tab", "choose_magic_cards_for_battle", &EditorTour::editor_tutorial_magic_tab_click);
} catch (...) {
  fail("editor_tutorial_magic_tab");
}

// --- The magic

void EditorTour::editor_tutorial_magic_tab_click() {
  invite_to_tab(*editor_.editor_buttons, Editor::magic_tab, arrow().length() / 2);
  await({{Event::magic_tab_chosen, &EditorTour::editor_tutorial_in_magic}});
}

void EditorTour::editor_tutorial_in_magic() try {
  const auto& owned = editor_.magic->editor_magic();
  // Without any magic there is no row to light, so the tour goes straight on to the places for it.
  if (owned.empty()) return editor_tutorial_in_magic_deck();
  light_band(*owned.front()->image, 2);
  explain("in_magic_your_magic", "in_magic_your_magic_text", &EditorTour::editor_tutorial_in_magic_deck);
} catch (...) {
  fail("editor_tutorial_in_magic");
}

void EditorTour::editor_tutorial_in_magic_deck() try {
  light_band(editor_.magic->place(1), 1);
  explain("in_magic_your_deck", "in_magic_your_deck_text", &EditorTour::editor_tutorial_after_magic);
} catch (...) {
  fail("editor_tutorial_in_magic_deck");
}

void EditorTour::editor_tutorial_after_magic() {
  invite_to_tab(*editor_.editor_buttons, Editor::cards_tab, arrow().length() / 2);
  await({{Event::cards_tab_chosen, &EditorTour::editor_tutorial_new_card}});
}

// --- The card that was just bought

void EditorTour::editor_tutorial_new_card() try {
  // Locks everything again, as the steps before have enabled two of the main tabs.
  set_controls_enabled(false);
  if (tiles().empty()) return editor_tutorial_end();
  const Handle<Image> info = tiles().at(0).face->info_btn;
  arrow().point_at(info->screen_bounds(), left, arrow().length() / 2, info);
  explain("new_card", "card_you_bought_in_store", &EditorTour::open_the_card);
} catch (...) {
  fail("editor_tutorial_new_card");
}

void EditorTour::open_the_card() {
  open(tiles().at(0), &CardsTab::Tile::info);
  await({{Event::card_zoomed, &EditorTour::show_the_card}});
}

void EditorTour::show_the_card() {
  // `card_zoomed` is emitted after the view has been stored in the state, so the handle is set by
  // the time this step runs.
  ZoomedCard& view = *editor_.state.editor_zoom_in_card;
  // With these two hidden, the player is left with closing the view, which is what the tour
  // awaits.
  view.buy_button->hide();
  view.upgrade_button->hide();
  // Where the screen leaves no room beside the close button, the arrow stands below it.
  const Rect close = view.close_button->screen_bounds();
  // The arrow belongs to the view and goes away with it.
  const auto pointer = view.add<ui::TourArrow>(kit_);
  // Beside the button it needs one and a half times its width: with the button's edge at 900 and
  // an arrow of 80, that is 1020, which fits a screen of 1024 but not one of 1000.
  pointer->point_at(close, close.right() + 1.5 * pointer->width() <= W ? left : up, pointer->length() / 2);
  say("card_info", "see_info_card");
  await({{Event::zoom_closed, &EditorTour::introduce_upgrade}});
}

// --- Its upgrade

void EditorTour::introduce_upgrade() {
  // A card without the plus button cannot lead to the upgrade page, so that part of the tour is
  // left out.
  if (!tiles().at(0).face->upgrade_button) return introduce_deck_editing();
  explain("upgrade_card", "tap_on_button_plus", &EditorTour::press_plus);
}

void EditorTour::press_plus() {
  const CardsTab::Tile& tile = tiles().at(0);
  arrow().point_at(tile.face->upgrade_button->screen_bounds(), left, arrow().length() / 2,
                   tile.face->upgrade_button);
  open(tile, &CardsTab::Tile::plus);
  await({{Event::upgrade_page_opened, &EditorTour::introduce_upgrade_page}});
}

void EditorTour::introduce_upgrade_page() {
  set_controls_enabled(false);
  explain("upgrade_card", "tap_on_both_cards", &EditorTour::place_both_copies);
}

void EditorTour::place_both_copies() {
  // The first arrow takes copy 0 and the second copy 1. With fewer than two copies `at` throws,
  // and `run` turns that into a failure of the tour.
  const auto& copies = editor_.cards->upgrade_page()->update_cards();
  std::size_t index = 0;
  for (ui::TourArrow* pointer : {&arrow(), arrow2_.get()}) {
    const ui::CardFace& copy = *copies.at(index++);
    pointer->point_at(copy.screen_bounds(), down, -pointer->length() / 2, copy.image);
  }
  await_the_result();
}

// An arrow goes with the copy it points at, or for the second one with any other, and does not come back
// when the copy is taken out again.
void EditorTour::copy_placed() {
  // A dimmed copy is one that has been placed.
  const auto& copies = editor_.cards->upgrade_page()->update_cards();
  if (copies.at(0)->dimmed()) arrow().put_away();
  if (std::ranges::any_of(copies | std::views::drop(1), &ui::CardFace::dimmed)) arrow2_->put_away();
  // `notice` has emptied the list of awaited events, so it must be filled again for the next copy
  // or the result.
  await_the_result();
}

// Whichever comes first decides: another copy keeps the tour here, an armed preview leads on to
// the upgrade, and a refused one skips it and returns to the cards.
void EditorTour::await_the_result() {
  await({{Event::copy_placed, &EditorTour::copy_placed},
         {Event::preview_armed, &EditorTour::introduce_result},
         {Event::preview_refused, &EditorTour::return_to_all_cards}});
}

void EditorTour::introduce_result() {
  explain("upgrade_card", "new_card_text", &EditorTour::press_upgrade);
}

void EditorTour::press_upgrade() {
  arrow().point_at(editor_.cards->upgrade_page()->upgrade_button().screen_bounds(), up,
                   -2 * arrow().length());
  await({{Event::cards_combined, &EditorTour::praise_upgrade}});
}

// The cards have been drawn anew, and all of them answer from now on.
void EditorTour::praise_upgrade() {
  // Unlike `set_controls_enabled`, this leaves the tabs as they were, still locked; the next step
  // enables the one it needs.
  open_every_card();
  explain("card_upgrade_completed", "you_got_new_card_width_high_level", &EditorTour::return_to_all_cards);
}

// --- The deck

void EditorTour::return_to_all_cards() {
  invite_to_tab(*editor_.edito_cards_buttons, CardsTab::all_cards, -arrow().length());
  await({{Event::sub_tab_chosen, &EditorTour::introduce_deck_editing}});
}

void EditorTour::introduce_deck_editing() {
  // The next step points at the second tile, so a collection of one card ends the tour here.
  if (tiles().size() < 2) return editor_tutorial_end();
  explain("edit_deck", "editing_deck_text", &EditorTour::change_the_deck);
}

void EditorTour::change_the_deck() {
  for (const CardsTab::Tile& tile : tiles()) open(tile, &CardsTab::Tile::select);
  const ui::CardFace& second = *tiles()[1].face;
  arrow().point_at(second.screen_bounds(), down, -arrow().length() / 2, second.image);
  // A pick that the deck's limits refuse emits no event, so the tour waits until a card really
  // goes in or out.
  await({{Event::deck_changed, &EditorTour::introduce_saving}});
}

void EditorTour::introduce_saving() {
  explain("edit_deck", "when_you_exit_editor_will_save_changes", &EditorTour::editor_tutorial_end);
}

void EditorTour::editor_tutorial_end() {
  explain("tutorial_completed", "congratulations_you_completed_tutorial", &EditorTour::finish);
}

void EditorTour::finish() {
  const ui::Game& game = editor_.state.game;
  set_controls_enabled(true);
  // Cleared on the client as well as reported to the server, so that the editor can be opened
  // again at once without the tour.
  game.screens.collection->get_begin_editor_tutorial = false;
  game.USER.tutorial_shop_flag = 0;
  game.link.send_request_to_server(protocol::request::EditorTutorialEnd{});

  // This arrow is added to the editor because it must outlast the tour, which is removed below.
  // The editor takes it away when the close button is pressed.
  const auto last_arrow = editor_.add<ui::TourArrow>(kit_);
  last_arrow->point_at(editor_.close_button().screen_bounds(), up, last_arrow->length() / 2);
  editor_.last_arrow = last_arrow;
  remove();
}

// --- What the steps are made of

void EditorTour::explain(std::string_view title, std::string_view text, Step next) {
  say(title, text, [this, next] { run(next); });
}

// What the arrows pointed at has been done.
void EditorTour::notice(Event event) {
  // An event that no step waits for is ignored. Otherwise its step leaves the map with the node,
  // so clearing the rest does not touch it, and the step can fill the list anew.
  const auto step = awaited_.extract(event);
  if (!step) return;
  awaited_.clear();
  // After one copy is placed the other arrow may still be needed, so `copy_placed` decides for
  // itself which to put away.
  if (event != Event::copy_placed) {
    arrow().put_away();
    arrow2_->put_away();
  }
  run(step.mapped());
}

void EditorTour::run(Step step) try { (this->*step)(); } catch (...) {
  fail("editor_tutorial");
}

void EditorTour::light_control(const Node& control) {
  const Rect area = control.screen_bounds();
  // The light keeps the control's centre and doubles its sides: a tab of 100 by 40 gets 200 by 80.
  light(Rect::around(area.centre(), {2 * area.width, 2 * area.height}));
}

void EditorTour::light_band(const Node& row, double heights) {
  const Rect area = row.screen_bounds();
  // The band spans the whole screen, whatever the node's width. A node 90 high with `heights` 2
  // gives a band of 180.
  light(Rect::around({W / 2, area.centre().y}, {W, heights * area.height}));
}

void EditorTour::invite_to_tab(const TabRow& row, int tab, double swing) {
  uncover();
  arrow().point_at(row.tab(tab).screen_bounds(), up, swing);
  row.set_enabled(tab, true);
}

void EditorTour::set_controls_enabled(bool enabled) {
  editor_.editor_buttons->set_enabled(enabled);
  editor_.edito_cards_buttons->set_enabled(enabled);
  cards_open_ = enabled;
  // Single permissions end with every call: locking must drop them, and unlocking makes them
  // needless.
  open_.clear();
  for (const CardsTab::Tile& tile : tiles()) {
    for (const Touch touch : touches) ui::set_listening(*editor_.cards, tile.*touch, enabled);
  }
}

void EditorTour::open_every_card() {
  // Set for tiles that are made later; the loop sees to those that exist.
  cards_open_ = true;
  for (const CardsTab::Tile& tile : tiles()) {
    for (const Touch touch : touches) ui::add_listeners(*editor_.cards, tile.*touch);
  }
}

void EditorTour::open(const CardsTab::Tile& tile, Touch touch) {
  // Noted by index, not by tile, so that the permission holds for the tile that replaces this one
  // in a redraw.
  open_.emplace_back(tile.index, touch);
  ui::add_listeners(*editor_.cards, tile.*touch);
}

// Runs for each tile as it is made. After `open` for `info` on card 0, a redraw gives a tile whose
// `info` answers while its `select` and `plus` do not, and card 1 stays locked altogether.
void EditorTour::keep_locked(const CardsTab::Tile& tile) const {
  for (const Touch touch : touches) {
    (tile.*touch)
        .set_enabled(cards_open_ || std::ranges::find(open_, std::pair(tile.index, touch)) != open_.end());
  }
}

}  // namespace quorin::collection
