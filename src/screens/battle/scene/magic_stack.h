// The player's magic cards on the bottom panel. One for a single unit is dragged onto it; one for all is let
// go anywhere above the bottom quarter of the screen.
#pragma once

#include "screens/battle/scene/bottom_menu.h"
#include "screens/battle/scene/dragged_card.h"

namespace quorin::battle {

class MagicStack;

class MagicCard : public DraggedCard {
 public:
  MagicCard(Stage& stage, ui::Kit& kit, Battlefield& field, MagicStack& stack,
            const protocol::BattleMagic& record, Image& place);

  bool is_mass() const { return record.damage_type == protocol::BattleMagic::Reach::mass; }
  double face_width() const { return face_->width(); }
  // Its picture's bottom left corner goes to that x on the screen's bottom edge.
  void lay_at(double left);

  const protocol::BattleMagic record;

 private:
  void level_image(const Image& face);
  void picked_up(const Touch& touch) override;
  bool dropped_at(Point finger) override;
  void let_go() override;

  MagicStack& stack_;
  Image& place_;
  Handle<Image> face_;
};

class MagicStack : public ui::View {
 public:
  // The records are by place, 1 to 4. Loads the sheet of every card's effect. With the style's gap the cards
  // keep their own pitch, from the first place on; without it each lies on its place.
  MagicStack(Stage& stage, ui::Kit& kit, Battlefield& field, const BottomMenu& menu,
             const std::map<int, protocol::BattleMagic>& records);

  const std::map<int, Handle<MagicCard>>& places() const { return places_; }

  // A card was let go where it can be cast: on that unit, or on all. On true it is retired, else it returns.
  std::function<bool(const MagicCard& card, std::optional<int> target_id)> on_cast;
  // The two ends of every drag.
  Signal<void(const MagicCard&)> card_picked_up, card_let_go;

 private:
  std::map<int, Handle<MagicCard>> places_;
};

}  // namespace quorin::battle
