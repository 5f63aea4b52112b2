/*
 * Puts a question before an action while tutorial_shop_flag is 1, and otherwise runs the action
 * directly.
 */
#include "screens/hub/tour_offer.h"

#include "ui/screens/shop_screens.h"

namespace quorin::hub {

void offer_tour_or(const ui::Game& game, const Action& open) {
  if (game.USER.tutorial_shop_flag != 1) return open();

  ui::Kit& kit = game.kit;
  ui::ShopScreens& shop = *game.screens.shop;
  // Wraps an answer so that the progress indicator comes on first and the action follows 100 ms
  // later.
  const auto soon = [&kit](const Action& action) {
    return [&kit, action] {
      kit.activity.progress_bar(true);
      kit.after(100, action);
    };
  };
  const auto accept = [&shop] {
    shop.get_begin_shop_tutorial = true;
    shop.show_shop();
  };
  // Holds copies of game and open, as the answer comes after this function has returned. The flag
  // is cleared before open(), so the next call asks nothing.
  const auto decline = [game, &shop, open] {
    game.link.send_request_to_server(protocol::request::EditorTutorialEnd{});
    game.USER.tutorial_shop_flag = 0;
    shop.get_begin_shop_tutorial = false;
    open();
  };
  kit.activity.progress_bar(false);
  kit.popups.pop_up_menu({kit.languages("tutorial", "start_shop_tutorial_info"),
                          kit.languages("tutorial", "start_shop_tutorial_question"),
                          {{ui::Answer::yes, soon(accept)}, {ui::Answer::no, soon(decline)}},
                          ui::undimmed});
}

}  // namespace quorin::hub
