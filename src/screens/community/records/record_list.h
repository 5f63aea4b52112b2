// The list of the record windows: panels of one height, of which only those in view exist.
#pragma once

#include "engine/widgets/table_view.h"
#include "ui/view.h"

namespace quorin::community {

class RecordList : public ui::View {
 public:
  static constexpr Color highlight{0, 255, 0};

  struct Row {
    std::string panel = "empty";  // A picture of the rating's folder.
    std::string icon;
    Color icon_tint;
    std::string left, centre, right;
    Color color;
    Action on_tap;
  };

  // `frame` is as wide as the window that it lies in. A row that cannot be drawn is reported under `label`.
  RecordList(Stage& stage, ui::Kit& kit, const Rect& frame, std::string label);

  // Without the "more" row.
  int row_count() const { return static_cast<int>(rows_.size()); }

  void append(Row row);
  // Closes a page. Unless the list has ended, a row labelled `more` follows, which asks for the next page.
  void end_page(bool row_ends, const std::string& more, Action ask);
  // Says so in place of the first row, if there is none.
  void note_if_empty(const std::string& text);
  void remove_rows();

 private:
  void tap(std::size_t place);
  void drop_more_row();
  const Row& row_at(std::size_t place) const;
  void draw_row(Group& group, const Row& row) const;

  const std::string label_;
  const double width_;
  const double row_height_;
  const double text_size_;
  std::vector<Row> rows_;
  std::optional<Row> more_;
  Handle<engine::TableView> table_;
  Handle<Text> note_;
};

}  // namespace quorin::community
