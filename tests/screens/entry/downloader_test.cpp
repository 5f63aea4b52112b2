/*
 * Checks the list parsers and the version comparison on their own, then the download itself, with
 * the test playing the image host on a loopback socket. The fixture writes a record in which the
 * first pictures of the resource list are out of date. Tests answer the requests round by round
 * until the start screen comes. A picture's body is its own key, so a cached file can be checked
 * against its name, while the fixture's fields choose which key is refused or cut short and count
 * the requests across rounds.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "driver/phone.h"
#include "host/loopback.h"
#include "screens/entry/downloader.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;

TEST(PictureLists, NameOnlyPicturesThatStayInsideTheirFolder) {
  // A line that ends in a colon sets the folder for the names after it. Here x.png becomes
  // game/a/x.png, notes.txt is no picture, ../../y.png climbs out of its folder, and z.jpg is
  // dropped with its folder "..".
  EXPECT_THAT(
      entry::parse_pictures("./game/a:\r\nx.png\r\nnotes.txt\n../../y.png\n./..:\nz.jpg\n./b:\nw.gif"),
      ElementsAre("game/a/x.png", "b/w.gif"));
  // Neither a name that is no picture nor a line without a version gets into the map.
  EXPECT_EQ(entry::parse_versions("a/x.png 9\na 1\nno_version\n"), (entry::Versions{{"a/x.png", "9"}}));
}

TEST(PictureLists, WholeVersionsCompareAsNumbers) {
  EXPECT_TRUE(entry::is_older("9", "10"));
  EXPECT_FALSE(entry::is_older("10", "9"));
  // As numbers 7 and 007 are equal, so neither is older. With a letter in them versions compare as
  // text, where "10a" comes before "9a".
  EXPECT_FALSE(entry::is_older("7", "007"));
  EXPECT_TRUE(entry::is_older("10a", "9a"));
}

// A phone in download mode that lacks the first pictures of the game's own list, and the service it asks.
class Download : public testing::Test {
 protected:
  static constexpr std::size_t lacking = 25;

  // The phone's settings contain the service's port, so the service has to be built before the
  // phone.
  explicit Download(const std::string& resources = {})
      : phone{world,
              {},
              {"_LOAD=true", fmt::format("image_host=http://127.0.0.1:{}", service.port())},
              resources} {
    auto versions = entry::parse_versions(files.resources.read("hash_new").value());
    keys = entry::parse_pictures(files.resources.read("files").value());
    // The list must have at least this many keys: resize would pad a shorter one with empty keys,
    // and at() throws for a key without a version.
    keys.resize(lacking);
    for (const std::string& key : keys) versions.at(key) = "9";
    files.documents.write("hash", entry::format_versions(versions));
  }

  // Lets the requests pile up, and then answers them all; how many there were.
  int serve_round() {
    const std::string prefix = "GET /adm/push/images/android/";
    world.run(600);
    int served = 0;
    for (; service.accept(0); ++served) {
      const std::string request = service.receive();
      EXPECT_THAT(request, testing::StartsWith(prefix));
      // The key is what stands between the prefix and " HTTP/".
      const std::string key = request.substr(prefix.size(), request.find(" HTTP/") - prefix.size());
      // The count comes first in the condition, so it goes up for each request, whichever key it
      // is for.
      const bool cut_off = ++asked[key] == 1 && key == dropped_once;
      // Content-Length gives the full size even when three bytes follow, so the hang-up leaves the
      // body incomplete.
      service.send(fmt::format("HTTP/1.1 {}\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                               key == missing ? "404 Not Found" : "200 OK", key.size(),
                               cut_off ? key.substr(0, 3) : key));
      service.hang_up();
    }
    return served;
  }

  void serve_until_start_screen() {
    // The limit on rounds ends the test if the download never finishes.
    for (int round = 0; round < 30 && !phone.sees("menu/title.png"); ++round) EXPECT_LE(serve_round(), 10);
    EXPECT_TRUE(phone.sees("menu/title.png"));
  }

  World world;
  Loopback service;
  Phone phone;
  // Refers into the phone, so it has to be declared after it.
  const engine::Files& files = phone.host.files;
  std::vector<std::string> keys;
  std::string missing;
  std::string dropped_once;
  std::map<std::string, int> asked;
};

TEST_F(Download, FetchesTenAtATimeAndNothingAtTheNextStart) {
  dropped_once = keys[3];
  phone.wait_for("image_download/menu_bg.png");
  EXPECT_EQ(serve_round(), 10);
  const auto strip = phone.find("progress_bar_green.png");
  // The position is read out now because the strip is the same node that moves later.
  const double before = strip->x();
  serve_round();
  EXPECT_GT(strip->x(), before);
  phone.screenshot("download");

  serve_until_start_screen();
  EXPECT_FALSE(phone.sees("loader_85.png"));
  EXPECT_EQ(asked.size(), lacking);
  // Once cut short and once whole.
  EXPECT_EQ(asked[dropped_once], 2);
  for (const std::string& key : keys) EXPECT_EQ(files.caches.read("images/" + key), key);

  // Even with its record gone, a finished download asks for nothing at the next start.
  files.documents.remove("hash");
  phone.restart();
  phone.wait_for_start_screen();
  EXPECT_FALSE(service.accept(0));
}

TEST_F(Download, GivesAPictureThreeTriesAndAsksOnlyForItAtTheNextStart) {
  missing = keys[12];
  serve_until_start_screen();
  EXPECT_EQ(asked[missing], 3);
  EXPECT_FALSE(files.caches.exists("images/" + missing));
  // The marker stays away while a picture is lacking, and so the next start asks again.
  EXPECT_FALSE(files.caches.exists("images/foldersOK"));

  asked.clear();
  missing.clear();
  phone.restart();
  serve_until_start_screen();
  // Matching the whole map also shows that no other key was asked for.
  EXPECT_THAT(asked, ElementsAre(testing::Pair(keys[12], 1)));
  EXPECT_TRUE(files.caches.exists("images/foldersOK"));
}

TEST_F(Download, EndsAtTheStartScreenEvenIfItsRecordOrItsMarkerCannotBeSaved) {
  phone.wait_for("image_download/menu_bg.png");
  files.documents.remove("hash");
  // A folder in the file's place makes the write fail. The file has to go first, since a folder
  // cannot be created over it.
  std::filesystem::create_directory(files.documents.locate("hash"));
  std::filesystem::create_directory(files.caches.locate("images/foldersOK"));
  serve_until_start_screen();
  EXPECT_FALSE(phone.sees("loader_85.png"));
  EXPECT_THAT(phone.take_errors(), ElementsAre("Downloader:save_hash"));
}

TEST_F(Download, CleaningUpDeletesOnlyPicturesThatAreNotOnRecord) {
  for (const char* file : {"a/kept.png", "a/b/stray.jpg", "foldersOK"})
    files.caches.write(fmt::format("images/{}", file), "");
  entry::delete_unlisted_pictures(files.caches, {{"a/kept.png", "1"}});
  EXPECT_TRUE(files.caches.exists("images/a/kept.png") && files.caches.exists("images/foldersOK"));
  EXPECT_FALSE(files.caches.exists("images/a/b/stray.jpg"));
}

// Whichever of its own pictures is missing, the download runs to its end.
struct LostPicture : testing::WithParamInterface<const char*> {
  // Lives in the first base, which is built before Download, so its root is ready to be passed on.
  const AssetsWithout art{{GetParam()}};
};

class DownloadWithout : public LostPicture, public Download {
 protected:
  DownloadWithout() : Download(art.root()) {}
};
INSTANTIATE_TEST_SUITE_P(, DownloadWithout,
                         testing::Values("image_download/menu_bg.png", "image_download/loader_85.png",
                                         "image_download/progress_bar_front.png",
                                         "image_download/progress_bar_back.png",
                                         "image_download/progress_bar_green.png"));

TEST_P(DownloadWithout, FetchesAllTheSame) {
  serve_until_start_screen();
  EXPECT_EQ(asked.size(), lacking);
  const auto reports = phone.take_error_lines();
  EXPECT_THAT(reports, testing::Not(testing::IsEmpty()));
  // Each line names the lost picture, so nothing else failed in its wake.
  EXPECT_THAT(reports, testing::Each(testing::HasSubstr(GetParam())));
}

}  // namespace
}  // namespace quorin::test
