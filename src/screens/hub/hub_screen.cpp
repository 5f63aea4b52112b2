#include "screens/hub/hub_screen.h"

#include <fmt/core.h>

#include "screens/hub/hub.h"
#include "screens/hub/tour_offer.h"
#include "ui/screens/battle_screens.h"
#include "ui/screens/collection_screens.h"
#include "ui/screens/community_screens.h"
#include "ui/screens/shop_screens.h"
#include "ui/screens/tutorial_screens.h"

namespace quorin::hub {
namespace {

const std::string folder = "images/game/main";

// A button has time to come up before its screen is built.
constexpr Millis action_delay = 100;
constexpr int ordinary_battle = 1;

}  // namespace

void HubScreen::create() {
  add_large_buttons(add_bottom_bar().top());
}

Rect HubScreen::add_bottom_bar() {
  const Rect bar{0, 0.85 * H, W, 0.15 * H};
  add_image("images/menu/dawn.png", bar);

  ui::CommunityScreens& community = *game_.screens.community;
  add_bottom_button(bar, 0, "settings", [this] { hub_.show_settings(); });
  add_bottom_button(bar, 1, "history", [this, &community] { community.show_history(game_.USER.user_id); });
  add_bottom_button(bar, 2, "top", [&community] { community.show_rating(); });
  add_bottom_button(bar, 3, "achive", [&community] { community.show_achive(); });
  if (game_.USER.guest) {
    registration_button_ =
        add_bottom_button(bar, 4, "registration", [this] { hub_.show_user_account_stage(); });
  }
  add_bottom_button(bar, 5, "exit", [this] {
    kit_.runtime.host.device.quit();
  })->place(Anchor::right, W, bar.centre().y);
  return bar;
}

Handle<Button> HubScreen::add_bottom_button(const Rect& bar, int place, const char* name, Action action) {
  auto button = ui::add_button(*this, languages_.picture(folder, name));
  button->fit_height(0.8 * bar.height);
  button->place(Anchor::left, place * 1.5 * button->width(), bar.centre().y);
  button->on_click([this, action = std::move(action)] {
    sounds_.play(sounds_.button_click);
    // A hasty second tap must not open a second window.
    opening_.replace(after(action_delay, action));
  });
  return button;
}

void HubScreen::add_large_buttons(double bottom) {
  const Rect backing =
      Rect::around({W / 2, (kit_.metrics.header_bg_height + bottom) / 2}, {0.95 * W, 0.5 * H});
  add_image(folder + "/profile_layout.png", backing);

  const ui::Screens& screens = game_.screens;
  const auto unless_tour = [this](const Action& open) {
    return [this, open] { open_soon([this, open] { offer_tour_or(game_, open); }); };
  };
  const std::pair<std::string, Action> buttons[] = {
      {"play", [this] { play(); }},
      {"play_company", [this] { open_soon([this] { hub_.show_company(); }); }},
      {"shop", unless_tour([&screens] { screens.shop->show_shop(); })},
      {"editor", unless_tour([&screens] { screens.collection->show_editor(); })},
  };

  double x = backing.left();
  for (const auto& [name, action] : buttons) {
    auto button = ui::add_button(*this, fmt::format("{}/{}", folder, name));
    const Rect face =
        button->fit_height(backing.width / 5).place(Anchor::left, x, backing.centre().y).bounds();
    button->on_click([this] { sounds_.play(sounds_.button_click); });
    button->on_click(action);
    add_image(languages_.picture(folder, name + ".png"))
        ->fit_height(face.height / 5)
        .place(Anchor::top, face.at(Anchor::bottom));
    x = face.right();
  }
}

void HubScreen::play() {
  remove();
  kit_.after(action_delay, [game = game_] {
    if (game.USER.tutorial_battle_flag == 1)
      return game.screens.tutorial->tutorial_start(ui::TutorialScreens::Case::play);
    game.screens.battle->show_battle(ordinary_battle, 0);
    game.screens.hub->remove_top_info_bar();
  });
}

// The screen that opens switches the indicator off.
void HubScreen::open_soon(Action open) {
  kit_.activity.progress_bar(true);
  opening_.replace(after(action_delay, std::move(open)));
}

}  // namespace quorin::hub
