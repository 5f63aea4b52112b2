// A single-line text field. Like a phone's native one it lies above the whole scene, in screen coordinates.
#pragma once

#include "engine/host/device.h"
#include "engine/input/line_editor.h"
#include "engine/scene/group.h"

namespace quorin::engine {

enum class EditPhase { began, editing, submitted, ended };

class TextField : public Group {
 public:
  TextField(Stage& stage, Size size);

  const std::string& text() const { return editor_.text(); }
  TextField& set_text(std::string_view text);
  TextField& set_font_size(double size);
  // Shows dots, and keeps the text from the clipboard.
  TextField& set_secure(bool secure);
  TextField& set_keyboard(KeyboardType keyboard);
  KeyboardType keyboard() const { return keyboard_; }

  // Enter gives `submitted` and then, as any loss of the keyboard does, `ended`.
  Listener on_edit(std::function<void(EditPhase)> listener);

  bool editing() const;
  void begin_editing();
  void end_editing();

  void handle(const EditEvent& event);
  void handle(const TextEvent& event);

  Rect own_bounds() const override { return frame_; }

 private:
  void follow_finger(const Touch& touch);
  void refresh();
  void restart_blinking();
  std::string shown(std::string_view text) const;
  double width_of(std::string_view text) const;
  double x_of(std::size_t offset) const;

  Rect frame_;
  Rect inside_;
  LineEditor editor_;
  std::string draft_;  // What an input method is composing at the caret.
  bool secure_ = false;
  KeyboardType keyboard_ = KeyboardType::text;
  Task blinking_;
  Signal<void(EditPhase)> edits_;

  Handle<Shape> box_;
  Handle<Group> line_;
  Handle<Shape> selection_;
  Handle<Text> label_;
  Handle<Shape> caret_;
};

// A field with its centre at (0, 0) of the screen, which is removed together with `owner`.
Handle<TextField> add_text_field(Node& owner, Size size);

// The field that has the keyboard, or null.
TextField* edited_field(const Stage& stage);
// Takes the keyboard from whichever field has it.
void dismiss_keyboard(const Stage& stage);

}  // namespace quorin::engine
