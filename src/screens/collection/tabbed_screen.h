// What the editor and the shop are both made of: a panel under the top bar, with tabs and a close button on
// its upper edge.
#pragma once

#include "protocol/collection.h"
#include "screens/collection/tab_row.h"

namespace quorin::collection {

// Its coordinates are the screen's.
class TabbedScreen : public ui::View {
 public:
  // Draws the backdrop, the panel and the frames.
  TabbedScreen(Stage& stage, ui::Kit& kit);

  const Rect& panel() const { return panel_; }
  Node& close_button() const { return *close_button_; }

 protected:
  // For what the tabs show. It lies over the panel and under the frames.
  Group& content() const { return *content_; }

  // From the left; their pictures are in images/game/shop.
  Handle<TabRow> add_main_tabs(std::vector<std::string_view> names,
                               const std::function<void(int)>& on_choose);
  // A smaller row in `parent`, in the middle between two x: standing on the tabs' line, or with its top level
  // with theirs.
  enum class Level { line, top };
  Handle<TabRow> add_sub_tabs(Group& parent, std::string_view folder, std::vector<std::string_view> names,
                              double from, double to, Level level, const std::function<void(int)>& on_choose);
  // The back key presses it too. It plays no sound.
  // A missing picture is reported under `label`, and an "X" stands in for it.
  void add_close_button(const Action& on_close, const std::string& label);

 private:
  double tab_line() const { return panel_.top() + 0.0025 * panel_.height; }

  const double tab_strip_;
  const Rect panel_;
  Handle<Group> content_;
  Handle<Node> close_button_;
};

// One button for each deck, four in the first row. `on_choose` is given the deck's id.
Handle<Group> add_deck_buttons(Group& parent, ui::Kit& kit, const Rect& panel,
                               const std::vector<protocol::DeckRecord>& decks,
                               const std::function<void(int)>& on_choose);

}  // namespace quorin::collection
