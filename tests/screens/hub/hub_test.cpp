/*
 * Covers the hub around its screens: the top bar with money and unread messages, the offer of a
 * tour, the clan slot and how the screens look on every display. Tests feed server replies by hand
 * where the moment of arrival matters, then read what the phone shows.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>

#include "app/session.h"
#include "driver/phone.h"

namespace quorin::test {
namespace {

using testing::SizeIs;

TEST(Hub, TheBarShowsNewMoneyAndKeepsItWhenRebuilt) {
  World world;
  Phone phone(world);
  phone.log_in([](server::Account& account) { account.gold = 7; });
  // Silver is shown in thousands with one decimal: 12,345,678 becomes 12345.7k, whose right edge
  // must stay on the display. The reply asks for a pop-up, which is answered before going on.
  phone.feed(protocol::reply::RefreshMoney{{.silver = 12'345'678, .need_popup = 1}});
  phone.answer();
  EXPECT_LE(phone.find("12345.7k")->screen_bounds().right(), phone.display.width);

  // As a battle leaves it: a screen opened then has no bar to raise over itself.
  phone.session().hub.remove_top_info_bar();
  phone.tap("settings.png");
  ASSERT_TRUE(phone.session().hub.settings_overlay());
  phone.press_back();
  // Both replies arrive while there is no bar to show them. The rebuilt bar must have their 0 and
  // 31, and also the gold of 7 from login, which neither reply mentions.
  phone.feed(protocol::reply::RefreshMoney{{.silver = 0}});
  phone.feed(protocol::reply::LoadPrivateMessageResponse{.result = true, .unread_count = 31});
  phone.session().hub.show_top_info_bar();
  world.run(600);
  for (const char* shown : {"7", "0", "31"}) EXPECT_TRUE(phone.sees(shown)) << shown;
}

TEST(Hub, TheTourIsOfferedUntilItIsDeclined) {
  World world;
  Phone phone(world);
  phone.log_in_as_newcomer();
  phone.tap("main/editor.png");
  // Declining in the editor settles it for the shop too, and the refusal outlives the restart
  // below.
  phone.answer(ui::Answer::no);
  EXPECT_THAT(phone.sent<protocol::request::EditorTutorialEnd>(), SizeIs(1));

  phone.restart();
  phone.log_in_as_newcomer();
  phone.tap("main/shop.png");
  EXPECT_FALSE(phone.sees(phone.text("tutorial", "start_shop_tutorial_question")));
}

TEST(Hub, TheClanSlotSaysThatClansAreNotOpenYet) {
  for (const char* language : {"en", "ru"}) {
    World world;
    Phone phone(world, {1280, 720, language});
    phone.log_in();
    phone.tap("clan_under_constr.png");
    const std::string& notice = phone.text("popup", "clan_logo");
    EXPECT_TRUE(phone.sees(phone.text("popup", "clan_logo_info")) && phone.sees(notice));
    // The settings have no place for clans, so it sends nobody there.
    std::string lower = notice;
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // the bytes of Cyrillic text become where char is signed.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    // Lowering byte by byte leaves Cyrillic letters as they are.
    for (const char* word : {"setting", "настройк", "Настройк"})
      EXPECT_EQ(lower.find(word), std::string::npos) << notice;
    phone.answer();
    EXPECT_FALSE(phone.sees(notice));
  }
}

// Runs once per display, and the display's printed form becomes part of the test's name.
class HubScreens : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, HubScreens, testing::ValuesIn(every_display()), testing::PrintToStringParamName());

TEST_P(HubScreens, Open) {
  World world;
  Phone phone(world, GetParam());
  phone.log_in([](server::Account& account) {
    account.gain_experience(2600);
    account.silver = 12'480;
    account.company_level = 8;
  });
  phone.session().hub.create_message_notification(3);
  world.run(600);
  phone.screenshot("hub");
  phone.tap("clan_under_constr.png");
  phone.screenshot("hub_clan");
  phone.answer();
  for (const std::string screen : {"settings", "registration", "play_company"}) {
    // The campaign picture lies under main/, the other two do not, so "settings" becomes
    // settings.png. The back key at the end of each round uncovers the hub for the next tap.
    phone.tap(screen == "play_company" ? "main/play_company.png" : screen + ".png");
    phone.screenshot("hub_" + screen);
    phone.press_back();
  }
}

}  // namespace
}  // namespace quorin::test
