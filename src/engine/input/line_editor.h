// One line of text being edited: its caret and its selection. Offsets are bytes, between whole characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/host/events.h"

namespace quorin::engine {

class LineEditor {
 public:
  static constexpr std::size_t capacity = 1000;

  const std::string& text() const { return text_; }
  std::size_t caret() const { return caret_; }
  std::size_t selection_start() const { return caret_ < mark_ ? caret_ : mark_; }
  std::size_t selection_end() const { return caret_ < mark_ ? mark_ : caret_; }
  std::string selection() const {
    return text_.substr(selection_start(), selection_end() - selection_start());
  }

  // Leaves the caret at the end.
  void set_text(std::string_view text);
  // Replaces the selection with as much of `text` as there is room for, on one line.
  void insert(std::string_view text);
  void move_caret(std::size_t offset, bool selecting);
  // The keys that need no clipboard.
  void press(const EditEvent& event);

 private:
  std::string text_;
  std::size_t caret_ = 0;
  std::size_t mark_ = 0;  // The other end of the selection.
};

}  // namespace quorin::engine
