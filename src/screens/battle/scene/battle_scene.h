// Everything that a battle puts on the screen. It knows nothing of the server or of any rule: the duel and
// the tutorial each listen to its cards, and add and drive its figures.
#pragma once

#include "screens/battle/scene/battle_clock.h"
#include "screens/battle/scene/cards_stack.h"
#include "screens/battle/scene/magic_stack.h"
#include "screens/battle/scene/name_block.h"

namespace quorin::battle {

struct SceneSetup {
  protocol::BattleMap map;
  int player_id = 1;
  Contender player;
  Contender oponent;
  int reconnect_time = 0;  // Seconds gone by.
  std::vector<protocol::HandCard> cards;
  std::map<int, protocol::BattleMagic> magic;
  Style style;
};

class BattleScene : public ui::View {
 public:
  // Throws for a map or a side that does not exist.
  BattleScene(Stage& stage, ui::Kit& kit, const SceneSetup& setup);

  // The block of the player who has that side.
  NameBlock& header_of(int side) const { return side == field->player_id ? *own_header_ : *oponent_header_; }

  // Adds a group with the backdrop of the bottom right corner, for the button that leaves the battle.
  Handle<Group> add_corner();

  // Takes a held card out of the player's hand.
  void cancel_touch() const;
  // Stops the clock, blocks every touch and throws the word of victory or defeat onto the screen.
  void show_verdict(bool win);

  Handle<Battlefield> field;
  Handle<Group> game_battle_interface;
  Handle<BattleClock> clock;
  Handle<BottomMenu> bottom_menu;
  Handle<UserDeck> user_deck;
  Handle<CardsStack> cards_stack;
  Handle<MagicStack> magic_stack;

 private:
  Handle<NameBlock> own_header_;
  Handle<NameBlock> oponent_header_;
};

}  // namespace quorin::battle
