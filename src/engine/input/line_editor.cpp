/*
 * Edits one line through two byte offsets, the caret and the mark, with the selection between
 * them. Typing and deleting both end in insert, which swaps the selection for new text, while the
 * movement keys go through move_caret. That function does not check the offset, so callers must
 * pass one between whole characters.
 */
#include "engine/input/line_editor.h"

#include <algorithm>

#include "engine/host/utf8.h"

namespace quorin::engine {

void LineEditor::set_text(std::string_view text) {
  press({EditEvent::Key::select_all});
  insert(text);
}

void LineEditor::insert(std::string_view text) {
  std::string line = printable(text);
  std::ranges::replace(line, '\n', ' ');
  const std::size_t start = selection_start();
  text_.erase(start, selection_end() - start);
  // Measured after the erasure, so the replaced bytes count as room: a full 1000 bytes with 10
  // selected take 10 new ones.
  const std::string_view fitting = whole_characters(line, capacity - text_.size());
  text_.insert(start, fitting);
  move_caret(start + fitting.size(), false);
}

void LineEditor::move_caret(std::size_t offset, bool selecting) {
  caret_ = offset;
  if (!selecting) mark_ = offset;
}

void LineEditor::press(const EditEvent& event) {
  using enum EditEvent::Key;
  const bool selected = caret_ != mark_;
  const bool collapses = selected && !event.shift;
  switch (event.key) {
    case left:
      return move_caret(collapses ? selection_start() : previous_character(text_, caret_), event.shift);
    case right: return move_caret(collapses ? selection_end() : next_character(text_, caret_), event.shift);
    case home: return move_caret(0, event.shift);
    case end: return move_caret(text_.size(), event.shift);
    case select_all: mark_ = 0; return move_caret(text_.size(), true);
    case backspace:
    case erase:
      // At either end of the text this step selects nothing, so nothing is deleted.
      if (!selected) press({event.key == backspace ? left : right, true});
      return insert("");
    default: return;
  }
}

}  // namespace quorin::engine
