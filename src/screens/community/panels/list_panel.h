// A panel that lists players, under a button that opens the search: the friends, and the partners of
// messages.
#pragma once

#include "screens/community/panels/panel.h"

namespace quorin::community {

class ListPanel : public Panel {
 public:
  // What stands in an empty list.
  struct EmptyNote {
    const char* key;  // In the section "messages".
    double size;      // Of the rows' text size.
  };

  ListPanel(Stage& stage, const ui::Game& game, EmptyNote empty_note, double text_size);

 protected:
  // `plate` is the row's picture, in the coordinates of `row`.
  virtual void RowRender(Group& row, const Rect& plate, std::size_t index) = 0;

  // Draws the list anew with this many rows, where it was scrolled to.
  void show_rows(std::size_t count);

  const double text_size_;

 private:
  void add_worded_parts(Group& parent) override;

  const EmptyNote empty_note_;
  Handle<engine::TableView> list_;
  Handle<Text> empty_text_;
};

}  // namespace quorin::community
