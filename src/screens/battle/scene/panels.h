// The translucent panels that a battle's fixed interface is made of.
#pragma once

#include <string>

#include "core/vocabulary.h"
#include "engine/scene/group.h"

namespace quorin::battle {

inline constexpr double panel_alpha = 0.65;

inline std::string interface_picture(const std::string& name) {
  return "images/game/battle/interface/" + name + ".png";
}

inline Handle<Image> add_panel(Group& parent, const std::string& name) {
  const auto panel = parent.add_image(interface_picture(name));
  panel->set_alpha(panel_alpha);
  return panel;
}

}  // namespace quorin::battle
