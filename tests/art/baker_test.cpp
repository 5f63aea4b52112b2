/*
 * Exercises template expansion and the baking of asset families against real files in a temporary
 * directory. The fixture writes a palette and a kit of parts before each test and removes the
 * directory afterwards. Bakes run sweep first and bake second, and what lies on the disk between
 * two bakes is the state most tests here turn on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "baker/files.h"
#include "baker/oven.h"

namespace quorin::art {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class Baker : public testing::Test {
 protected:
  Baker() {
    write_file(root + "/palette.txt", "// Two colours\nink #000000  paper #ffffff\n");
    write_file(root + "/kit.svg", R"(<part id="dot" r="2">[$r $w]</part><part id="box">($content)</part>
                                     <part id="loop"><include href="kit#loop"/></part>)");
  }
  ~Baker() override { std::filesystem::remove_all(root); }

  std::string expand(std::string_view markup) { return Templates(root).document({40, 20}, markup); }

  // Templates and Family are built anew on each call, so one bake can know of an earlier one only
  // through the folders on disk.
  Batch bake_files(const std::map<std::string, std::string>& files) {
    Templates templates(root);
    Family family("test", templates);
    for (const auto& [path, bytes] : files) family.file(path, bytes);
    sweep(family, folders);
    return bake(family, folders);
  }

  // The process id keeps test processes that run side by side out of each other's files. Must stay
  // above folders, which is initialised from it.
  const std::string root = testing::TempDir() + "baker-" + std::to_string(getpid());
  const Folders folders{root + "/assets", root + "/work"};
};

TEST_F(Baker, ExpandsTemplates) {
  // The document is 40 by 20, so the first sum is 40 - 2 * 5 + 1 = 31. In the box case $w still
  // reads 40, because w="1" does not reach the content handed in.
  const std::pair<const char*, const char*> cases[] = {
      {"${w - 2 * (h - 15) - -1}", ">31<"},
      {"${mix(ink, paper, .2)}", ">#333333<"},
      {R"(<include href="kit#dot"/><include href="kit#dot" r="$h" w="${w / 8}"/>)", ">[2 40][20 5]<"},
      {R"(<include href="kit#box" w="1">$w<include href="kit#dot"/></include>)", ">(40[2 40])<"},
      {R"(<repeat count="3">$i,</repeat><!-- $nothing -->)", ">0,1,2,<"},
  };
  for (const auto& [markup, expected] : cases) EXPECT_THAT(expand(markup), HasSubstr(expected));
}

TEST_F(Baker, NamesTheMistakeInATemplate) {
  const std::pair<const char*, const char*> cases[] = {
      {"$inc", "\"inc\""},
      {"${ink + 1}", "not a number"},
      {R"(<include href="kit#dash"/>)", "kit#dash"},
      {R"(<include href="kit#loop"/>)", "includes itself"},
  };
  for (const auto& [markup, expected] : cases) {
    EXPECT_THAT([&] { expand(markup); }, ThrowsMessage<std::runtime_error>(HasSubstr(expected)));
  }
}

TEST_F(Baker, BakesOnlyWhatChangedOrVanishedAndRemovesWhatIsNoLongerListed) {
  EXPECT_EQ(bake_files({{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}).baked, 4);
  std::filesystem::remove(folders.assets + "/c");

  // b has new content and c has lost its file, which makes two; a is left alone.
  EXPECT_EQ(bake_files({{"a", "1"}, {"b", "new"}, {"c", "3"}}).baked, 2);
  EXPECT_EQ(read_file(folders.assets + "/b"), "new");
  EXPECT_EQ(read_file(folders.assets + "/c"), "3");
  EXPECT_FALSE(std::filesystem::exists(folders.assets + "/d"));
}

TEST_F(Baker, RefusesOneFileFromTwoFamilies) {
  Templates templates(root);
  std::vector<Family> families{{"lands", templates}, {"cards", templates}};
  families[0].file("shadow", "");
  families[1].file("aura", "");
  check_paths(families);

  families[1].file("shadow", "");
  EXPECT_THAT([&] { check_paths(families); }, ThrowsMessage<std::runtime_error>(HasSubstr("shadow")));
}

TEST_F(Baker, AFailedJobIsTriedAgainThoughAnOlderFileIsThere) {
  bake_files({{"tune.mp3", "old"}});
  Templates templates(root);
  Family family("test", templates);
  family.sound("tune.mp3", "new", []() -> Pcm { throw std::runtime_error("out of tune"); });
  family.sound("beep.mp3", "beep", [] { return Pcm{std::vector(4410, 0.1F)}; });

  // Only the beep succeeds here. The second bake must report the tune again, which shows that a
  // failure is not recorded as done.
  EXPECT_EQ(bake(family, folders).baked, 1);
  EXPECT_THAT(bake(family, folders).failures, testing::ElementsAre(HasSubstr("out of tune")));
}

}  // namespace
}  // namespace quorin::art
