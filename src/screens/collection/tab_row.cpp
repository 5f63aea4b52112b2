#include "screens/collection/tab_row.h"

#include "screens/collection/paged_grid.h"

namespace quorin::collection {

TabRow::TabRow(Stage& stage, ui::Kit& kit, const Look& look, const std::function<void(int)>& on_choose)
    : View(stage, kit) {
  double x = 0;
  for (const std::string_view name : look.names) {
    const auto unit = add_group();
    const auto picture = [&](const char* state) {
      auto image = unit->add_image(languages_.picture(look.folder, std::string(name) + state));
      image->fit_height(look.height).place(Anchor::bottom_left, x, 0);
      return image;
    };
    const auto choose = [this, on_choose, tab = static_cast<int>(tabs_.size())] {
      sounds_.play(sounds_.button_click);
      on_choose(tab);
    };
    tabs_.push_back({unit, picture("_active.png"), picture("_not_active.png"), on_pick(kit, *unit, choose)});
    x += (1 - look.overlap) * unit->width();
  }
  select(0);
}

// The further a tab is from the active one, the further back it lies.
void TabRow::select(int tab) {
  active_ = tab;
  for (int index = 0; index < std::ssize(tabs_); ++index) {
    const Tab& each = at(index);
    each.image->set_visible(index == tab);
    each.image_not->set_visible(index != tab);
    if (index <= tab) each.unit->to_front();
    else each.unit->to_back();
  }
}

void TabRow::set_enabled(bool enabled) const {
  for (int tab = 0; tab < std::ssize(tabs_); ++tab) set_enabled(tab, enabled);
}

}  // namespace quorin::collection
