// A veil with the loading animation, which keeps touches from the screen below.
#pragma once

#include "core/vocabulary.h"

namespace quorin::ui {

struct Kit;

class LoadingLayer {
 public:
  explicit LoadingLayer(Kit& kit) : kit_(kit) {}

  // One layer at most: a second call keeps the first, so that one hide always frees the screen.
  void loading();
  void hide_loading() const;

 private:
  Kit& kit_;
  Handle<Group> loading_group_;
};

}  // namespace quorin::ui
