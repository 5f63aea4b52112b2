// What all paged lists share.
#pragma once

#include "core/vocabulary.h"

namespace quorin::ui {

struct Paging {
  // While a list is dragged or still sliding, the tiles on its pages ignore touches.
  bool inmoving_group() const { return static_cast<bool>(moving); }

  Handle<Node> moving;
  // A touch on a paged list has ended, whether or not it turned a page.
  Signal<void()> released;
};

}  // namespace quorin::ui
