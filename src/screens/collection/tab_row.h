// A row of tabs, of which one is active.
#pragma once

#include "ui/listeners.h"
#include "ui/view.h"

namespace quorin::collection {

// Its (0, 0) is the first tab's bottom left corner. Tabs count from 0.
class TabRow : public ui::View {
 public:
  struct Look {
    std::string_view folder;              // Holds a folder for each language,
    std::vector<std::string_view> names;  // with <name>_active.png and <name>_not_active.png.
    std::vector<std::string> words;       // What a tab's pictures say, for a plate that stands in for one.
    double height;
    double aspect;       // Of a tab's pictures, width to height.
    double overlap = 0;  // The share of a tab's width that lies over its neighbour.
  };

  // A missing picture is reported, and a plate bearing the tab's word stands in for it, fainter where the tab
  // is not active. `on_choose` follows the click of any tab, also the active one, and decides whether to
  // `select` it.
  TabRow(Stage& stage, ui::Kit& kit, const Look& look, const std::function<void(int)>& on_choose);

  void select(int tab);
  int active() const { return active_; }

  Node& tab(int tab) const { return *at(tab).unit; }
  // A tab that is switched on answers from the next frame.
  void set_enabled(int tab, bool enabled) const { ui::set_listening(*this, at(tab).listener, enabled); }
  void set_enabled(bool enabled) const;

 private:
  struct Tab {
    Handle<Group> unit;
    Handle<Node> image;
    Handle<Node> image_not;
    Listener listener;
  };

  const Tab& at(int tab) const { return tabs_.at(static_cast<std::size_t>(tab)); }

  std::vector<Tab> tabs_;
  int active_ = 0;
};

}  // namespace quorin::collection
