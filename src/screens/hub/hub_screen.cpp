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

// Width to height, of the pictures of the bottom bar's buttons, of the large buttons and of their captions.
constexpr double bottom_button_aspect = 172.0 / 130;
constexpr double large_button_aspect = 380.0 / 304;
constexpr double caption_aspect = 360.0 / 64;

const std::string label = "show_profile";

}  // namespace

// Laid out by the screen's measures and the pictures' proportions, each part on its own: whatever picture is
// missing, every way on is there, by its picture or its word.
void HubScreen::create() {
  const Rect bar{0, 0.85 * H, W, 0.15 * H};
  ui::build_each(kit_, label, {[&] { add_bottom_bar(bar); }, [&] { add_large_buttons(bar.top()); }});
}

void HubScreen::add_bottom_bar(const Rect& bar) {
  ui::add_backdrop(kit_, *this, "images/menu/dawn.png", bar, label);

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
}

Handle<Node> HubScreen::add_bottom_button(const Rect& bar, int place, const char* name, Action action) {
  const double height = 0.8 * bar.height;
  auto button = ui::add_button_or_stand_in(
      kit_, *this, languages_.picture(folder, name), height * bottom_button_aspect, bottom_button_aspect,
      languages_("hub", name),
      [this, action = std::move(action)] {
        sounds_.play(sounds_.button_click);
        // A hasty second tap must not open a second window.
        opening_.replace(after(action_delay, action));
      },
      label);
  button->place(Anchor::left, place * 1.5 * button->width(), bar.centre().y);
  return button;
}

void HubScreen::add_large_buttons(double bottom) {
  const Rect backing =
      Rect::around({W / 2, (kit_.metrics.header_bg_height + bottom) / 2}, {0.95 * W, 0.5 * H});
  ui::add_backdrop(kit_, *this, folder + "/profile_layout.png", backing, label);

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

  // As high as a fifth of the backing's width, side by side from its left edge.
  const double height = backing.width / 5;
  const Size face{height * large_button_aspect, height};
  const Size caption{face.height / 5 * caption_aspect, face.height / 5};
  for (std::size_t index = 0; index < std::size(buttons); ++index) {
    const auto& [name, action] = buttons[index];
    const std::string& word = languages_("hub", name);
    const Point centre{backing.left() + (static_cast<double>(index) + 0.5) * face.width, backing.centre().y};
    ui::add_button_or_stand_in(
        kit_, *this, fmt::format("{}/{}", folder, name), face.width, large_button_aspect, word,
        [this, action = action] {
          sounds_.play(sounds_.button_click);
          action();
        },
        label)
        ->move_to(centre);
    ui::add_or_stand_in(
        kit_, *this, [&] { return add_image(languages_.picture(folder, name + ".png")); }, caption, word,
        label)
        ->fit_height(caption.height)
        .place(Anchor::top, centre.x, centre.y + face.height / 2);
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
