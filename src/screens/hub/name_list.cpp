/*
 * Builds a table whose rows show the names and whose taps are turned from a row's index into that
 * name's id.
 */
#include "screens/hub/name_list.h"

#include "engine/widgets/table_view.h"

namespace quorin::hub {

Handle<Group> add_name_list(Group& parent, const Rect& frame, double text_size, std::vector<ListedName> names,
                            std::function<void(int id)> choose) {
  const double row_height = 1.5 * text_size;
  const double margin = text_size / 2;
  // The row builder keeps its own copy of the names, independent of the one moved away below.
  auto table = parent.add<engine::TableView>(frame, [=](Group& row, std::size_t index) {
    row.add_text(names[index].text, text_size)
        ->limit(frame.width - 2 * margin)
        .place(Anchor::left, margin, row_height / 2);
  });
  for (std::size_t row = 0; row < names.size(); ++row) table->append_row(row_height);
  // Moving empties `names`, so this must follow the loop that counts its rows.
  table->on_row_tap(
      [names = std::move(names), choose = std::move(choose)](std::size_t index) { choose(names[index].id); });
  return table;
}

}  // namespace quorin::hub
