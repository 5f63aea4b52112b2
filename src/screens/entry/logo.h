// The logo that start-up shows.
#pragma once

#include "ui/view.h"

namespace quorin::entry {

class Logo : public ui::View {
 public:
  // Stays three seconds, fades, calls `on_end` and removes itself.
  Logo(Stage& stage, ui::Kit& kit, Action on_end);

 private:
  void hide_logo();

  Action on_end_;
  Handle<Image> statr_screen_;
};

}  // namespace quorin::entry
