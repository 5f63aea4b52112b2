// Casting the player's magic cards, and showing what either side's magic does.
#pragma once

#include "screens/battle/scene/magic_stack.h"
#include "screens/battle/troops.h"
#include "ui/screens/feature.h"

namespace quorin::battle {

class MagicPlay {
 public:
  MagicPlay(const ui::Game& game, MagicStack& cards, const Troops& troops);

  void make_magic_request(const protocol::reply::MakeMagicRequest& answer);

 private:
  void light_targets(const MagicCard& card);
  bool make_magic(const MagicCard& card, std::optional<int> target_id) const;
  void change_parameter(const std::string& parameter, int object_id, int damage) const;

  const ui::Game game_;
  const Troops& troops_;
  std::vector<Handle<Figure>> lit_;  // By the mass card being dragged.
};

}  // namespace quorin::battle
