/*
 * Lays out a scrolling table of equal rows, with the button for the player search above it. The
 * table asks for a row by its index and the derived panel's RowRender draws it from its own data,
 * so that data must be changed before show_rows() is called with the new size.
 */
#include "screens/community/panels/list_panel.h"

#include "ui/screens/community_screens.h"

namespace quorin::community {
namespace {

constexpr double plate_height = 2 * 0.74 / 12;  // Of the screen's.
constexpr double row_pitch = 2.1;               // In text sizes.

}  // namespace

ListPanel::ListPanel(Stage& stage, const ui::Game& game, EmptyNote empty_note, double text_size)
    : Panel(stage, game), text_size_(text_size), empty_note_(empty_note) {
  const Rect window = Rect::around(area_.centre(), {area_.width, area_.height - 2 * margin_});
  const Rect plate = Rect::around({window.width / 2, row_pitch * text_size / 2},
                                  {window.width - 3 * margin_, plate_height * H});
  list_ = add<engine::TableView>(window, [this, plate](Group& row, std::size_t index) {
    row.add_image("images/game/message/panel.png", plate);
    RowRender(row, plate, index);
  });
}

void ListPanel::show_rows(std::size_t count) {
  // Surplus rows go first, so that the reload cannot ask for an index past the shrunken data. From
  // 5 rows to 3, two are cut and three redrawn; from 3 to 5, three are redrawn and two appended.
  list_->truncate(count);
  list_->reload();
  while (list_->row_count() < count) list_->append_row(row_pitch * text_size_);
  // Null until the first opening, which makes the worded parts.
  if (empty_text_) empty_text_->set_visible(count == 0);
}

void ListPanel::add_worded_parts(Group& parent) {
  empty_text_ =
      parent.add_text(languages_("messages", empty_note_.key), empty_note_.size * text_size_, Color::black);
  empty_text_->move_to(area_.centre()).set_visible(list_->row_count() == 0);

  const Size room{0.5 * H, close_button_->height()};
  auto search = ui::add_worded_control(
      kit_, parent, languages_.picture("images/game/main", "search.png"), room,
      [this] { game_.screens.community->show_user_search_stage(); }, "ListPanel",
      languages_("settings", "user_searching"));
  search->fit_inside(room.width, room.height).move_to(W / 2, close_button_->y());
}

}  // namespace quorin::community
