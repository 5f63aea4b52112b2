// A row of labelled tabs, one of which is selected.
#pragma once

#include "engine/scene/group.h"

namespace quorin::engine {

struct TabBarLook {
  double width;
  Size tab_size;
  std::string selected;
  std::string unselected;
};

class TabBar : public Group {
 public:
  // With its centre at (0, 0), the tabs spread evenly over its width, and the first selected.
  TabBar(Stage& stage, TabBarLook look, const std::vector<std::string>& labels);

  std::size_t selected() const { return selected_; }
  void select(std::size_t index);

  // When the player picks another tab.
  Listener on_select(std::function<void(std::size_t index)> listener);

 private:
  TabBarLook look_;
  std::vector<Handle<Image>> tabs_;
  std::size_t selected_ = 0;
  Signal<void(std::size_t)> selections_;
};

}  // namespace quorin::engine
