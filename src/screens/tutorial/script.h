// The tutorial battle, step by step. The steps stand in the order in which the player meets them.
// Removing it ends everything that it has started.
#pragma once

#include "screens/tutorial/narrator.h"
#include "screens/tutorial/tutorial_scene.h"
#include "screens/tutorial/units.h"
#include "ui/screens/feature.h"
#include "ui/tour_overlay.h"

namespace quorin::tutorial {

class Script : public ui::View {
 public:
  // The player's choices that concern more than the battle. All but the first end it.
  struct Choices {
    Action accepted;
    Action declined;
    Action closed;
    Action victory_taken;
  };

  // Throws for a set-up that cannot be built.
  Script(Stage& stage, const ui::Game& game, const protocol::reply::TutorialSetOponent& set_up,
         Choices choices);

  void tutorial_begin();
  void tutorial_do_touch_create_turret(const protocol::reply::TutorialDoTouchCreateTurret& message);
  void tutorial_do_touch_create_warrior(const protocol::reply::TutorialDoTouchCreateWarrior& message);
  void tutorial_hide_battle();

  const TutorialScene& scene() const { return *scene_; }
  const Units& units() const { return units_; }
  const ui::TourArrow& arrow() const { return overlay_->arrow(); }

 private:
  void tutorial_castle_health();
  void tutorial_oponent_health();
  void tutorial_cards();

  void tutorial_cards_turret();
  void tutorial_create_turret_request(const battle::Card& card, int spot);
  void tutorial_touch_create_turret(const battle::Card& card, int spot) const;

  void tutorial_cards_unit();
  void tutorial_tuuret_search_enemy();
  void tutorial_create_unit_request(const battle::Card& card, int road);
  void tutorial_create_warrior_request(const battle::Card& card, int road) const;
  void tutorial_unit_done(bool bot_warrior);

  void tutorial_unit_mortal_kombat();
  void tutorial_use_magic();
  void tutorial_make_magic();
  void tutorial_magic_done();

  void tutorial_search_castle();
  void tutorial_oponent_castle();
  void tutorial_oponent_castle_done();
  void tutorial_castle_crush();

  void tutorial_surrender_listener();
  void offer_card(protocol::UnitType type, void (Script::*on_play)(const battle::Card&, int));

  const ui::Game game_;
  const Choices choices_;
  Handle<TutorialScene> scene_;
  Handle<ui::TourOverlay> overlay_;
  Units units_;
  Narrator narrator_;

  Task turret_fire_;
  int unit_go_ = 0;             // Warriors that the player has been told of.
  bool magic_use_flag_ = true;  // Until the magic has been cast.
  Listener slide_to_castle_;
};

}  // namespace quorin::tutorial
