/*
 * Keeps the enrolled fields in one list that the two passes hide or show. An entry whose handle
 * has gone empty is skipped by both.
 */
#include "ui/text_fields.h"

#include "engine/scene/node.h"

namespace quorin::ui {

void TextFields::enrol(const Handle<Node>& field, Condition wanted) {
  // The passes are const and cannot drop dead entries, so they are swept out here.
  std::erase_if(array_of_textFields_, [](const Entry& entry) { return !entry.field; });
  array_of_textFields_.push_back({field, std::move(wanted)});
}

void TextFields::make_textField_not_visible() const {
  for (const auto& [field, wanted] : array_of_textFields_) {
    if (field) field->hide();
  }
}

void TextFields::make_textField_visible() const {
  for (const auto& [field, wanted] : array_of_textFields_) {
    if (field && (!wanted || wanted())) field->show();
  }
}

}  // namespace quorin::ui
