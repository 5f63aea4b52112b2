/*
 * Opens the campaign map at a chosen company level and checks how it is dragged, which points
 * start something and how it closes. The fixture sets the level on the account during login, and
 * the position of the map is read from the group that holds the point pictures, so a drag shows up
 * as a change of that position.
 */
#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/phone.h"
#include "protocol/battle.h"

namespace quorin::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr std::string_view hub = "profile_layout.png";

class CompanyMap : public testing::Test {
 protected:
  void open_at_level(int level) {
    phone.log_in([level](server::Account& account) { account.company_level = level; });
    phone.tap("main/play_company.png");
  }
  // Needs a current point on the map, since the group is found through that picture; the test of a
  // finished campaign goes through a passed point instead.
  Point corner() const {
    const Group& map = *phone.find("current_point.png")->parent();
    return map.position();
  }
  bool introduced() const { return phone.sees(phone.text("popup", "company_text")); }

  World world;
  Phone phone{world};
};

TEST_F(CompanyMap, IsDraggedWithinItsEdgesAndStartsAnOpenLevel) {
  open_at_level(13);
  EXPECT_FALSE(introduced());
  EXPECT_FALSE(phone.sees(hub));
  // The map opens already moved, with the point of level 13 at x 640.
  EXPECT_NEAR(phone.find("current_point.png")->screen_bounds().centre().x, 640, 1);

  const Point start = corner();
  phone.drag({100, 600}, {200, 550});
  EXPECT_NEAR(corner().x, start.x + 100, 0.01);
  EXPECT_NEAR(corner().y, start.y - 50, 0.01);

  // A leap past the right edge is not followed sideways, and the way back is measured from before it.
  phone.finger(engine::Phase::began, {1200, 600});
  // Sideways this asks for 10 - 1200 = -1190, which is refused, while the 10 downwards is taken:
  // -50 + 10 = -40.
  phone.finger(engine::Phase::moved, {10, 610});
  EXPECT_NEAR(corner().x, start.x + 100, 0.01);
  EXPECT_NEAR(corner().y, start.y - 40, 0.01);
  // Counted from 1200, the finger is now 100 to the left, which cancels the first drag's 100.
  // Counted from 10, it would have moved the map 1090 to the right.
  phone.finger(engine::Phase::moved, {1100, 610});
  phone.finger(engine::Phase::ended, {1100, 610});
  EXPECT_NEAR(corner().x, start.x, 0.01);

  // A point not yet reached sends nothing, so the single request found below comes from the
  // current point.
  phone.tap("unclimbed_point.png");
  EXPECT_THAT(phone.sent<protocol::request::MakeRequest>(), IsEmpty());
  phone.tap("current_point.png");
  world.run(1000);
  const auto battles = phone.sent<protocol::request::MakeRequest>();
  ASSERT_THAT(battles, SizeIs(1));
  EXPECT_EQ(battles[0].battle_type, protocol::BattleType::campaign);
  EXPECT_EQ(battles[0].company_level, 13);
  EXPECT_FALSE(phone.sees("current_point.png"));
  EXPECT_FALSE(phone.session().hub.has_top_bar());
}

TEST_F(CompanyMap, IsIntroducedOnceAndClosedByTheBackKey) {
  open_at_level(0);
  EXPECT_TRUE(introduced());
  phone.answer();
  EXPECT_EQ(corner().x, 0) << "a level below the first is shown as the first, against the left edge";
  EXPECT_FALSE(phone.sees("passed_point.png"));

  phone.press_back();
  EXPECT_EQ(phone.session().kit.back_key.size(), 0U);
  EXPECT_EQ(phone.host.audio.count("menu-music_1.mp3"), 1);
  phone.tap("main/play_company.png");
  EXPECT_FALSE(introduced());

  phone.tap("current_point.png");
  EXPECT_FALSE(phone.sees("current_point.png"));
  EXPECT_THAT(phone.sent<protocol::request::MakeRequest>(), IsEmpty()) << "the first point is the tutorial";
}

TEST_F(CompanyMap, OpensAtItsCornerOnceFinished) {
  // At this level the passed points are looked for, and the map rests at the origin instead of
  // being moved to a point.
  open_at_level(19);
  EXPECT_EQ(phone.find("passed_point.png")->parent()->position(), Point{});
  phone.tap("main/close.png");
  EXPECT_TRUE(phone.sees(hub));
}

}  // namespace
}  // namespace quorin::test
