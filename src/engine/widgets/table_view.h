// A scrolling list of rows, of which only those in view exist: a list of thousands costs what a screenful
// does.
#pragma once

#include <map>

#include "engine/widgets/scroll_view.h"

namespace quorin::engine {

class TableView : public ScrollView {
 public:
  // Fills a row's group, whose (0, 0) is the row's top left corner, each time the row comes into view.
  using RowRenderer = std::function<void(Group& row, std::size_t index)>;

  TableView(Stage& stage, const Rect& frame, RowRenderer render);

  std::size_t row_count() const { return bottoms_.size(); }
  double row_top(std::size_t index) const { return index == 0 ? 0 : bottoms_.at(index - 1); }

  void append_row(double height);
  // Keeps the first `count` rows.
  void truncate(std::size_t count);
  // Renders the rows in view again.
  void reload();

  Listener on_row_tap(std::function<void(std::size_t index)> listener);

 private:
  void show_rows_in_view();
  void render_row(std::size_t index);

  RowRenderer render_;
  std::vector<double> bottoms_;
  std::map<std::size_t, Handle<Group>> rows_;
  Signal<void(std::size_t)> row_taps_;
};

}  // namespace quorin::engine
