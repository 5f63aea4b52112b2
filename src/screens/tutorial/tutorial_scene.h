// The battle's scene as the tutorial sets it: its own figures, a close button, and every card locked.
#pragma once

#include "protocol/tutorial.h"
#include "screens/battle/scene/battle_scene.h"

namespace quorin::tutorial {

class TutorialScene : public battle::BattleScene {
 public:
  // Throws for a set-up that cannot be built. `on_close` is for the close button and the back key.
  TutorialScene(Stage& stage, ui::Kit& kit, const protocol::reply::TutorialSetOponent& set_up,
                const std::string& login, const Action& on_close);

  // Each lets the player drag the first such card, and returns it. The handle is empty if there is none.
  Handle<battle::Card> unlock_card(protocol::UnitType type) const;
  Handle<battle::MagicCard> unlock_magic(int id) const;

  // The column of the hand, on the screen.
  Rect hand_area() const;

  // An arrow bobs over each build spot.
  void point_at_spots();
  void stop_pointing_at_spots() const { turrets_arrow_.remove(); }

 private:
  void add_close_button(const Action& on_close);

  Handle<Group> turrets_arrow_;
};

}  // namespace quorin::tutorial
