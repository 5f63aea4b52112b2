// A viewer of every combination of layers that a battle's background can be: a list of numbers, and the
// picture of each.
#pragma once

#include "protocol/battle_records.h"
#include "ui/view.h"

namespace quorin::battle {

class MapViewer : public ui::View {
 public:
  static constexpr int picture_count = 48;

  // Opens on the list. `on_back` is called once the viewer has closed.
  MapViewer(Stage& stage, ui::Kit& kit, Action on_back);

  void show_map_list();
  // From 1.
  void show_maps(int picture);

 private:
  Handle<Text> add_label(const std::string& text);
  void add_arrow(Anchor anchor, double x, int picture);

  Action on_back_;
};

}  // namespace quorin::battle
