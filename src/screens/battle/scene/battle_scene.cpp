/*
 * Puts together the field and, in a group of its own, the headers, clock, menu and cards, then
 * covers them all when the battle is decided. The order of construction matters: the deck and the
 * stacks are given the field and the bottom menu, and the clock and the deck are fitted to the
 * header's height.
 */
#include "screens/battle/scene/battle_scene.h"

#include "screens/battle/scene/panels.h"

namespace quorin::battle {
namespace {

constexpr Millis landing_time = 300;
constexpr Millis swing_time = 44;

// The swings wait for the picture to land and follow one another, starting at 300, 344 and 388 ms
// and ending at 432.
void rock(Node& picture) {
  Millis delay = landing_time;
  for (const double angle : {5, -5, 3}) {
    picture.animate({.time = swing_time, .delay = delay, .rotation = angle});
    delay += swing_time;
  }
}

}  // namespace

BattleScene::BattleScene(Stage& stage, ui::Kit& kit, const SceneSetup& setup)
    : View(stage, kit),
      field(add<Battlefield>(kit, setup.map, setup.player_id, setup.style)),
      game_battle_interface(add_group()) {
  Group& overlay = *game_battle_interface;
  own_header_ = overlay.add<NameBlock>(kit, setup.player, true);
  oponent_header_ = overlay.add<NameBlock>(kit, setup.oponent, false);
  const double header_height = own_header_->area().bottom();
  clock = overlay.add<BattleClock>(kit, header_height / 2, setup.reconnect_time);

  bottom_menu = overlay.add<BottomMenu>(kit);
  user_deck = overlay.add<UserDeck>(kit, *field, setup.cards, header_height, bottom_menu->top());
  cards_stack = overlay.add<CardsStack>(kit, *bottom_menu, setup.style);
  magic_stack = overlay.add<MagicStack>(kit, *field, *bottom_menu, setup.magic);
}

Handle<Group> BattleScene::add_corner() {
  const auto corner = game_battle_interface->add_group();
  const Size size{0.12 * W, 0.157 * H};
  // The negative sizes flip the header's panel both ways for the opposite corner. The position
  // uses the positive halves, so the panel ends flush with the screen's edges.
  add_panel(*corner, "header_name_block")
      ->stretch(-size.width, -size.height)
      .move_to(W - size.width / 2, H - size.height / 2);
  return corner;
}

void BattleScene::cancel_touch() const {
  // The holder hears of the cancellation while it still has the focus. With nothing held, only the
  // focus is reset.
  if (const Handle<Node> held = stage().focus)
    held->deliver({.phase = engine::Phase::cancelled, .time = stage().scheduler().now()});
  stage().focus = {};
}

void BattleScene::show_verdict(bool win) {
  // Comes before the veil, so a card still under the finger is released and not left hanging.
  cancel_touch();
  clock->stop();

  // It blocks from the first frame, so it must not start at alpha 0.
  const auto veil = add_rect(kit_.metrics.screen, Color::white);
  veil->set_alpha(0.001).swallow_touches();
  veil->animate({.time = landing_time, .alpha = 0.3});

  const auto win_pic =
      add_image(languages_.picture("images/game/battle/eob", win ? "victory.png" : "defeat.png"));
  // Taken from the picture's own width, so it must be worked out before the stretch below changes
  // that. The picture lands at 0.95 * 0.8 = 0.76 of the screen's width.
  const double scale = 0.95 * 0.8 * W / win_pic->width();
  win_pic->stretch(1.3 * W, 0.6 * H).move_to(W / 2, H / 3);
  win_pic->animate({.time = landing_time, .y = H / 2, .x_scale = scale, .y_scale = scale});
  rock(*win_pic);
}

}  // namespace quorin::battle
