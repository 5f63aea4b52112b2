// What the deck editor offers the other features.
#pragma once

namespace quorin::ui {

class CollectionScreens {
 public:
  virtual ~CollectionScreens() = default;

  virtual void show_editor() = 0;
};

}  // namespace quorin::ui
