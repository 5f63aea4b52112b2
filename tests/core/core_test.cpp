/*
 * Covers the client's core helpers, first as plain functions and then inside a running Phone. The
 * tests with a Phone move time only through World, so delays are checked to the tenth of a second
 * without real waiting. A Phone reports console errors that nobody took as test failures, so a
 * test that provokes one must also take it.
 */
#include <gmock/gmock.h>

#include "app/services.h"
#include "core/identity.h"
#include "core/lib.h"
#include "core/nick.h"
#include "driver/phone.h"
#include "engine/desktop/desktop_device.h"
#include "engine/host/device.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;

TEST(Lib, FormatsAmountsAndTimes) {
  // Amounts below a thousand stay as they are, and a zero after the point is dropped: 1999 gives
  // 2k, not 2.0k.
  const std::pair<double, const char*> amounts[] = {{999, "999"},   {-5, "-5"},     {1000, "1k"},
                                                    {1248, "1.2k"}, {1250, "1.3k"}, {1049, "1.1k"},
                                                    {1649, "1.6k"}, {1999, "2k"},   {12345, "12.3k"}};
  for (const auto& [amount, text] : amounts) EXPECT_EQ(core::cut_money(amount), text);
  EXPECT_EQ(core::SecondsToClock(62.9), "00:01:02");
  // Hours neither wrap at a day nor stop at two digits: 360000 / 3600 = 100.
  EXPECT_EQ(core::SecondsToClock(360'000), "100:00:00");
  EXPECT_EQ(core::roundTo(1.2351), 1.24);
}

TEST(Lib, SplitsJoinsAndSearches) {
  const auto parts = core::explode(", ", "a, , b, ");
  // Empty pieces are kept, even after the last separator, so that implode can restore every
  // position.
  EXPECT_THAT(parts, ElementsAre("a", "", "b", ""));
  EXPECT_EQ(core::implode("-", parts), "a--b-");
  EXPECT_THAT(core::array_indexes(std::map<int, char>{{4, 'a'}, {7, 'b'}}), ElementsAre(4, 7));
  // True when the first list holds something that the second lacks, here the 1.
  EXPECT_TRUE(core::exist_free_element(std::vector{1, 2}, std::vector{2, 3}));
  EXPECT_FALSE(core::exist_free_element(std::vector{2}, std::vector{2, 3}));
}

TEST(Nick, IsCutBetweenCharactersAndEscapes) {
  // In these cases a character or %XX escape that starts before byte 14 is kept whole, and one
  // that starts later is dropped. The last letter kept here covers bytes 13 and 14, so the result
  // is 15 bytes long.
  EXPECT_EQ(core::cut_nick("aВладимирович"), "aВладими");
  EXPECT_EQ(core::cut_nick("fourteen_bytes%2B"), "fourteen_bytes");
  EXPECT_EQ(core::cut_nick("thirteen_byte%2Bx"), "thirteen_byte%2B");
  EXPECT_EQ(core::cut_nick("100%"), "100%");
  EXPECT_EQ(core::nick_from_email("no at sign"), "");
}

TEST(Identity, TellsThePlatformsApartByTheNamesTheyGive) {
  using engine::desktop::platform_name;
  const std::pair<std::string, const char*> platforms[] = {
      {"iPhone OS", "apple"},           {"Android", "android"},          {"Mac OS X", "mac"},
      {platform_name("Darwin"), "mac"}, {platform_name("Linux"), "win"}, {"", "win"}};
  for (const auto& [name, code] : platforms)
    EXPECT_EQ(core::Identity(engine::DeviceInfo{.platform_name = name}).DEVICE, code) << name;
}

TEST(Config, RefusesWhatItDoesNotKnow) {
  core::Config config;
  // Only the first equals sign parts name from value, so a value may contain more of them.
  config.set("probe_url=http://a/?b=c");
  EXPECT_EQ(config.probe_url, "http://a/?b=c");
  for (const char* bad : {"_DEBUG", "_DEBUG=maybe", "port_listten=70000", "colour=red"}) {
    EXPECT_THROW(config.set(bad), std::invalid_argument) << bad;
  }
}

TEST(Settings, AreCreatedAtTheFirstStartAndReadLeniently) {
  World world;
  Phone phone(world, {.language = "ru"});
  const engine::Folder& documents = phone.host.data;
  EXPECT_EQ(documents.read("tower_defense_vol_settings.txt"), "50");
  EXPECT_EQ(documents.read("defence_lang_settings.txt"), "ru");

  // Volumes are held within 0 to 100, and text that is no number falls back to 50. The language is
  // matched more strictly: a line end or "RU" gives en, even on this phone, whose own language is
  // ru.
  const std::tuple<const char*, int, const char*, const char*> cases[] = {
      {"30\n", 30, "Ru", "ru"},
      {"loud", 50, "1049", "ru"},
      {"250", 100, "\xD0\xF3\xF1\xF1\xEA\xE8\xE9", "ru"},
      {"-1", 0, "ru\n", "en"},
      {"nan", 50, "RU", "en"},
      {"", 50, "2057", "en"}};
  for (const auto& [volume_file, volume, language_file, language] : cases) {
    documents.write("tower_defense_vol_settings.txt", volume_file);
    documents.write("defence_lang_settings.txt", language_file);
    // A fresh object is needed to read the rewritten files; the phone's own settings were loaded
    // when it started.
    const core::Settings settings(phone.host.host());
    EXPECT_EQ(settings.VOLUME(), volume) << volume_file;
    EXPECT_EQ(settings.LANG(), language) << language_file;
  }
}

TEST(Languages, HaveTheSameKeysAndNoEmptyText) {
  World world;
  const Phone phone(world);
  const core::Languages& languages = phone.services().languages;
  // Phone::screenshot relies on this too: it looks up each English key in the Russian table with
  // at(), which throws when one is absent.
  EXPECT_THAT(core::array_indexes(languages.table("ru")),
              testing::ContainerEq(core::array_indexes(languages.table("en"))));
  for (const char* language : {"en", "ru"}) {
    for (const auto& [key, text] : languages.table(language)) EXPECT_NE(text, "") << language << " " << key;
  }
  EXPECT_GT(languages.tips().size(), 1U);
  EXPECT_THROW(languages("popup", "no_such_key"), std::out_of_range);
}

TEST(Sounds, FollowTheMasterVolumeAndTheAudioFlag) {
  World world;
  Phone phone(world), mute(world, {}, {"_AUDIO=false"});
  phone.wait_for_start_screen();
  world.run(1100);
  EXPECT_THAT(mute.host.audio.played, testing::IsEmpty());
  ASSERT_EQ(phone.host.audio.played.size(), 2U);
  EXPECT_EQ(phone.host.audio.played[1].loops, core::endlessly) << "the second tune follows the first";

  core::Sounds& sounds = phone.services().sounds;
  const int channel = sounds.play_sound_new({.file = sounds.user_won, .volume = 0.4});
  // The master volume is 50 on a first start, so 0.4 * 50 / 100 = 0.2.
  EXPECT_DOUBLE_EQ(phone.host.audio.volumes.at(channel), 0.2);
  EXPECT_EQ(sounds.play_sound_new({}), 0);
  // Taking the report also keeps the phone's destructor from failing the test over it.
  EXPECT_THAT(phone.take_errors(), ElementsAre("play_sound_new"));
}

TEST(Activity, TheIndicatorIsNeverLeftOn) {
  World world;
  Phone phone(world);
  core::Activity& activity = phone.services().activity;
  activity.progress_bar(true);
  // 4900 and 100 ms bracket the limit: the indicator goes out by itself five seconds after it was
  // switched on.
  world.run(4900);
  EXPECT_TRUE(phone.runtime().activity_indicator());
  world.run(100);
  EXPECT_FALSE(phone.runtime().activity_indicator());

  // The repeat of the switch-off is not cancelled by switching on again, so it puts out the newer
  // indicator as well.
  activity.progress_bar(false);
  activity.progress_bar(true);
  world.run(2000);
  EXPECT_FALSE(phone.runtime().activity_indicator()) << "switching off is repeated two seconds later";
}

}  // namespace
}  // namespace quorin::test
