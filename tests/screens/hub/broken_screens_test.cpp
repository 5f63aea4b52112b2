#include <gmock/gmock.h>

#include "driver/phone.h"
#include "host/headless_host.h"

namespace quorin::test {
namespace {

using testing::IsEmpty;
using testing::Not;

struct Lost {
  const char* opener;   // On the hub.
  const char* picture;  // That the screen cannot show.
  const char* cross;    // Its close button, unless that is what is missing.
};

void PrintTo(const Lost& lost, std::ostream* out) {
  *out << lost.picture;
}

// The settings, the campaign map, the gold packs, the shop and the editor lie over the hub and take its
// touches. Whatever part of them could not be built, each can be closed by its cross, or by what stands in
// for it, and by the back key, and the hub answers again.
class BrokenHubScreen : public testing::TestWithParam<Lost> {};
INSTANTIATE_TEST_SUITE_P(
    , BrokenHubScreen,
    testing::Values(Lost{"settings.png", "images/game/settings/bg.png", "set_close.png"},
                    Lost{"settings.png", "images/game/settings/set_close.png", "X"},
                    Lost{"main/play_company.png", "images/game/company/Final_map.jpg", "main/close.png"},
                    Lost{"main/play_company.png", "images/game/company/current_point.png", "main/close.png"},
                    Lost{"main/play_company.png", "images/game/battle/interface/header_name_block.png",
                         "main/close.png"},
                    Lost{"main/play_company.png", "images/game/main/close.png", "X"},
                    Lost{"header/gold.png", "images/game/main/close.png", "X"},
                    Lost{"main/shop.png", "images/game/main/lining.png", "main/close.png"},
                    Lost{"main/shop.png", "images/menu/main_bg/bottom.png", "main/close.png"},
                    Lost{"main/editor.png", "images/menu/main_bg/left.png", "main/close.png"},
                    Lost{"main/editor.png", "images/menu/main_bg/right.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/all_cards_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/decks_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/en/my_deck_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/shop/en/cards_tab_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/shop/en/magic_tab_not_active.png", "main/close.png"},
                    Lost{"main/editor.png", "images/game/editor/icon-card.png", "main/close.png"}));

TEST_P(BrokenHubScreen, CanStillBeClosed) {
  const AssetsWithout resources({GetParam().picture});
  World world;
  Phone ann(world, {}, {}, resources.root());
  ann.log_in();
  ann.take_errors();
  for (const bool by_back_key : {false, true}) {
    SCOPED_TRACE(by_back_key ? "closed by the back key" : "closed by a tap");
    ann.tap(GetParam().opener);
    world.run(400);
    EXPECT_THAT(ann.take_errors(), Not(IsEmpty())) << "the hub answered";
    if (ann.sees(ann.text("popup", "company_text"))) ann.answer();
    if (by_back_key) ann.press_back();
    else ann.tap(GetParam().cross);
    EXPECT_FALSE(ann.sees(GetParam().cross) || ann.sees("Exit Game"));
    EXPECT_TRUE(ann.sees("profile_layout.png"));
  }
  ann.tap("history.png");
  ann.wait_for("blue_fon.png");
  ann.take_errors();
  ann.press_back();
  ann.press_back();
  EXPECT_TRUE(ann.sees("Exit Game")) << "the screen left no entry on the back key's stack";
  ann.answer(ui::Answer::no);
}

}  // namespace
}  // namespace quorin::test
