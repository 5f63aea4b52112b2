#include "engine/widgets/table_view.h"

#include <algorithm>

namespace quorin::engine {

TableView::TableView(Stage& stage, const Rect& frame, RowRenderer render)
    : ScrollView(stage, frame), render_(std::move(render)) {
  set_content_height(0);
  on_scroll([this] { show_rows_in_view(); });
}

void TableView::append_row(double height) {
  bottoms_.push_back(content_height() + height);
  set_content_height(bottoms_.back());
  show_rows_in_view();
}

void TableView::truncate(std::size_t count) {
  bottoms_.resize(std::min(count, row_count()));
  set_content_height(row_top(row_count()));
  scroll_to(offset());
  show_rows_in_view();
}

void TableView::reload() {
  for (const auto& [index, row] : rows_) row.remove();
  rows_.clear();
  show_rows_in_view();
}

Listener TableView::on_row_tap(std::function<void(std::size_t)> listener) {
  return row_taps_.connect(lifetime(), std::move(listener));
}

void TableView::show_rows_in_view() {
  const auto first =
      static_cast<std::size_t>(std::ranges::upper_bound(bottoms_, offset()) - bottoms_.begin());
  std::size_t end = first;
  while (end < row_count() && row_top(end) < offset() + own_bounds().height) ++end;

  std::erase_if(rows_, [&](const auto& entry) {
    const bool out_of_view = entry.first < first || entry.first >= end;
    if (out_of_view) entry.second.remove();
    return out_of_view;
  });
  for (std::size_t index = first; index < end; ++index) {
    if (!rows_.contains(index)) render_row(index);
  }
}

void TableView::render_row(std::size_t index) {
  auto row = rows_[index] = content().add_group();
  row->set_y(row_top(index));
  // The whole row can be tapped, not only what is drawn in it.
  row->add_rect({0, 0, own_bounds().width, bottoms_[index] - row_top(index)}, Color::transparent);
  row->on_tap([this, index] { row_taps_.emit(index); });
  render_(*row, index);
}

}  // namespace quorin::engine
