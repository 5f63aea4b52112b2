/*
 * Exercises the settings overlay: language, volume, the rating switch and the search for users.
 * Effects are checked where they land, in the stored settings, the mixer's channels, the user's
 * data and the requests sent, as well as on the screen. What has to last is checked again after a
 * restart.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "app/services.h"
#include "app/session.h"
#include "driver/phone.h"
#include "screens/hub/settings_overlay.h"
#include "screens/hub/user_searching_menu.h"

namespace quorin::test {
namespace {

using protocol::request::HideShowProfileRequest;
using testing::ElementsAre;
using testing::SizeIs;
using ui::Answer;

class Settings : public testing::Test {
 protected:
  void open(int gold = 0) {
    phone.log_in([gold](server::Account& account) { account.gold = gold; });
    phone.tap("settings.png");
  }
  // Places the tap as a fraction of the picture's width, at half its height, so one picture can
  // answer differently on its left and right.
  void tap_at(std::string_view picture, double share_of_width) {
    phone.tap(phone.find(picture)->screen_bounds().at({share_of_width, 0.5}));
  }
  void slide_to(double share_of_width) { tap_at("maska_.png", share_of_width); }

  World world;
  Phone phone{world};
};

TEST_F(Settings, LanguageAndVolumeAreKeptAcrossARestart) {
  open();
  EXPECT_TRUE(phone.in_front("header/bg.png", "settings/bg.png"));
  // The handle turns false once the button is gone, which would betray a rebuilt overlay.
  const auto close_button = phone.find("set_close.png");
  phone.tap("Eng");
  EXPECT_TRUE(close_button) << "the language in use rebuilds nothing";

  phone.tap("Рус");
  // Exactly one of each: the overlay rebuilt in the new language must not leave a second copy
  // behind.
  for (const char* shown : {"Громкость", "ru/chat_default.png", "ru/settings.png"})
    EXPECT_THAT(phone.find_all(shown), SizeIs(1)) << shown;
  EXPECT_TRUE(phone.in_front("header/bg.png", "settings/bg.png"));
  // The slider's end need not be hit exactly: 0.99 counts as 100% and, further down, 0.01 as 0%.
  slide_to(0.99);
  phone.press_back();
  EXPECT_FALSE(phone.sees("Громкость"));
  EXPECT_EQ(phone.session().kit.back_key.size(), 0U);

  phone.restart();
  open();
  EXPECT_TRUE(phone.sees("Громкость"));
  EXPECT_TRUE(phone.sees("100%"));
}

TEST_F(Settings, ALanguageThatCannotBeSavedIsNotTakenUp) {
  open();
  const std::string file = phone.runtime().host.files.documents.locate("defence_lang_settings.txt");
  std::filesystem::remove(file);
  // A directory under the file's own name makes writing the setting fail.
  std::filesystem::create_directory(file);
  phone.tap("Рус");
  EXPECT_THAT(phone.take_errors(), ElementsAre("change_language_function"));
  EXPECT_EQ(phone.services().settings.LANG(), "en");
}

TEST_F(Settings, TheChannelsKeepTheirLevelsUntilTheyAreSilenced) {
  open();
  auto& volumes = phone.host.audio.volumes;
  phone.runtime().mixer.set_volume(7, 0.25);
  slide_to(0.99);
  // The channel doubles from 0.25 to 0.5 and does not jump to the music channel's 1, so levels are
  // scaled and not overwritten.
  EXPECT_DOUBLE_EQ(volumes[7], 0.5);
  EXPECT_DOUBLE_EQ(volumes[core::music_channel], 1);
  slide_to(0.01);
  EXPECT_TRUE(phone.sees("0%"));
  EXPECT_DOUBLE_EQ(volumes[core::music_channel], 0);
  // Silence has wiped out the proportions, so all channels come back at the slider's own value;
  // with its old half share, channel 7 would be at 0.25.
  slide_to(0.5);
  for (const int channel : {1, 7, 32}) EXPECT_DOUBLE_EQ(volumes[channel], 0.5);
}

TEST_F(Settings, LeavingTheRatingCostsGold) {
  open(/*gold=*/7);
  // Taps the switch and agrees to the question; the notice of the result is left to the caller.
  const auto flip = [this](std::string_view picture, double half) {
    tap_at(picture, half);
    phone.answer(Answer::yes);
  };
  tap_at("on.png", 0.25);
  EXPECT_FALSE(phone.sees(phone.text("rating", "turn_off_rating"))) << "only the knob's half answers";

  flip("on.png", 0.75);
  phone.answer();
  // Leaving took 5 of the 7 gold. The 2 that remain do not pay for leaving again, hence the offer
  // to refill below.
  EXPECT_TRUE(phone.sees("2"));
  flip("off.png", 0.25);
  phone.answer();
  flip("on.png", 0.75);
  phone.wait_for(phone.text("popup", "refill_account"));
  phone.answer(Answer::yes);
  EXPECT_TRUE(phone.sees("main/close.png")) << "the gold packs";
  phone.screenshot("settings_refill");
  phone.press_back();
  EXPECT_TRUE(phone.sees("on.png"));

  phone.press_back();
  // The settings are closed by now. This raw message leaves the rating on, while the typed reply
  // after it switches it off, so a reply takes effect without the screen.
  phone.feed_json(R"({"f":"hide_show_profile_response","p":{"result":"true","id":0,"gold":1}})");
  EXPECT_TRUE(phone.user().rating_on);
  phone.feed(protocol::reply::HideShowProfileResponse{true, 0, 1});
  phone.answer();
  EXPECT_FALSE(phone.user().rating_on);
}

TEST_F(Settings, TheirOwnSearchAsksAtEveryEditAndOpensWhatItFinds) {
  open();
  // Requests now stay unanswered until the test supplies the reply itself.
  phone.wire.scripted = true;
  const auto search = phone.session().hub.settings_overlay()->show_user_searching_menu();
  phone.type(0, "an");
  EXPECT_EQ(phone.sent<protocol::request::UserSearching>().at(0).user_name, "an");
  // A plus in a name from the server stands for a space, so this row is tapped as "Anna K".
  search->user_searching_response({true, 2, {{8, "Anna+K"}, {9, "Anton"}}});
  phone.screenshot("settings_search");
  phone.tap("Anna K");
  EXPECT_EQ(phone.sent<protocol::request::UserInfo>().at(0).id, 8);
  // The back key closes the search alone, and its handle turns false while the settings stay.
  phone.press_back();
  EXPECT_FALSE(search);
  EXPECT_TRUE(phone.session().hub.settings_overlay());
}

}  // namespace
}  // namespace quorin::test
