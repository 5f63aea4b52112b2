// The game's one modal dialog: a title, a message and a row of buttons. Popups stack.
#pragma once

#include <string>
#include <vector>

#include "core/vocabulary.h"

namespace quorin::ui {

struct Kit;

// The word on a button; the value names its picture.
enum class Answer { yes = 1, no = 2, cancel = 3, ok = 5 };

struct PopupButton {
  Answer file;
  Action func;  // Runs after the popup has closed.
};

// The `bg_alpha` of the tours, which blocks the screen without dimming it.
inline constexpr double undimmed = 0.01;

struct Popup {
  std::string info;
  std::string question;
  std::vector<PopupButton> buttons{{Answer::ok}};
  double bg_alpha = 0.5;
  // A question about a screen closes unanswered when that screen goes, so that no dead button is left.
  Handle<Node> owner;
};

class Popups {
 public:
  explicit Popups(Kit& kit);

  // Opens it above everything. An action that uses a screen must make sure that the screen is still there.
  // A notice without actions that is already open is not opened again: that one is returned.
  Handle<Group> pop_up_menu(const Popup& popup);
  // With one OK button, and the texts under these keys of the section "popup".
  Handle<Group> notice(std::string_view title, std::string_view message, Action on_ok = {});

  // Takes a popup away unanswered, if it is still open.
  void close(const Handle<Group>& popup);

  // The back key and the text fields come back only when the last one has closed.
  std::size_t open() const;
  // Above a screen that was brought on after them, in the order in which they were opened.
  void to_front() const;

  // The popup opened last; false once it has closed.
  Handle<Group> pop_up_box;

 private:
  struct Shown {
    Handle<Group> layer;
    std::string info;
    std::string question;
    std::vector<Answer> answers;
    // No popup, but the place of an answer, which holds the clicks that follow it there.
    bool answered = false;
  };

  void answered(const Handle<Group>& layer, const Rect& place);
  void keep_in_front() const;
  Handle<Group> already_open(const Popup& popup) const;
  void add_texts(Group& box, Size size, const Popup& popup) const;
  void add_buttons(const Handle<Group>& layer, Group& box, Size size, const Popup& popup);
  Handle<Node> add_stand_in(Group& box, Answer answer, double width) const;

  Kit& kit_;
  std::vector<Shown> shown_;
  Scope scope_;
};

}  // namespace quorin::ui
