// Text fields lie above everything, so whatever is drawn over a screen must hide that screen's fields.
#pragma once

#include <vector>

#include "core/vocabulary.h"

namespace quorin::ui {

class TextFields {
 public:
  using Condition = std::function<bool()>;

  // Until it is removed from the scene.
  void enrol(const Handle<Node>& field) { enrol(field, {}); }
  // A field that the show pass brings back only while `wanted` says so.
  void enrol(const Handle<Node>& field, Condition wanted);

  // The two passes do not count: one show undoes any number of hides.
  void make_textField_not_visible() const;
  void make_textField_visible() const;

 private:
  struct Entry {
    Handle<Node> field;
    Condition wanted;
  };

  std::vector<Entry> array_of_textFields_;
};

}  // namespace quorin::ui
