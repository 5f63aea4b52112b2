/*
 * Builds each tab as a group with an active and an inactive picture in the same spot, of which
 * select() shows one. A tap does not select by itself: it calls on_choose, and the owner decides.
 */
#include "screens/collection/tab_row.h"

#include "screens/collection/paged_grid.h"

namespace quorin::collection {

TabRow::TabRow(Stage& stage, ui::Kit& kit, const Look& look, const std::function<void(int)>& on_choose)
    : View(stage, kit) {
  double x = 0;
  for (const std::string_view name : look.names) {
    const auto unit = add_group();
    const auto picture = [&](const char* state) {
      const std::string path = languages_.picture(look.folder, std::string(name) + state);
      const auto image = [&]() -> Handle<Node> {
        auto made = unit->add_image(path);
        made->fit_height(look.height);
        return made;
      };
      // tabs_ grows only after both pictures are made, so its size is the index of the tab being
      // built. Fewer words than names makes at() throw.
      auto shown = ui::add_or_stand_in(kit_, *unit, image, {look.aspect * look.height, look.height},
                                       look.words.at(tabs_.size()), "TabRow");
      shown->place(Anchor::bottom_left, x, 0);
      return shown;
    };
    const auto choose = [this, on_choose, tab = static_cast<int>(tabs_.size())] {
      sounds_.play(sounds_.button_click);
      on_choose(tab);
    };
    const auto active = picture("_active.png");
    const auto not_active = picture("_not_active.png");
    // A plate looks alike in both states, so only a plate is faded here; a real picture has its
    // own inactive version.
    if (!dynamic_cast<Image*>(not_active.get())) not_active->set_alpha(0.5);
    tabs_.push_back({unit, active, not_active, on_pick(kit, *unit, choose)});
    // With an overlap of 1/6, a tab 120 wide puts the next one 100 further on.
    x += (1 - look.overlap) * unit->width();
  }
  select(0);
}

// The further a tab is from the active one, the further back it lies.
void TabRow::select(int tab) {
  active_ = tab;
  // Must run upwards: with tab 1 of four active, the order from back to front becomes 3, 2, 0, 1.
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
