// A map's scenery: three backdrops, and in front of them the ground, which scrolls and takes two of them
// along.
#pragma once

#include "protocol/battle_records.h"
#include "screens/battle/scene/scroll_view_x.h"

namespace quorin::battle {

class Landscape : public ui::View {
 public:
  enum class Backdrops { fitted, natural };

  Landscape(Stage& stage, ui::Kit& kit, const protocol::BattleMap& map, Backdrops sizes = Backdrops::fitted);

  // As the second player sees it.
  void mirror_pictures();

  // Lays a picture of the map's folder over the ground.
  Handle<Image> add_ground_picture(Group& parent, const std::string& file) const;

  Handle<ScrollViewX> scroll;

 private:
  Handle<Group> add_backdrop(const std::string& file, std::optional<double> width);

  std::string folder_;
  std::vector<Handle<Image>> pictures_;
};

}  // namespace quorin::battle
