// The ways into a duel and out of it: whatever the server answers, or fails to, and whatever pictures this
// phone lacks, the player is told and comes back where he asked for the battle.
#include "app/session.h"
#include "host/headless_host.h"
#include "protocol/link.h"
#include "screens/battle/battles.h"
#include "screens/battle/scripted_duel.h"

namespace quorin::test {
namespace {

using battle::Battles;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

bool searching(const Phone& phone) {
  return phone.sees("tips_bg.png") || phone.sees("loader_85.png");
}

bool on_hub(const Phone& phone) {
  return phone.sees("main/play.png") && phone.session().hub.has_top_bar();
}

// The notice under that key is the only popup, and is answered.
void expect_told(Phone& phone, std::string_view key) {
  EXPECT_EQ(phone.session().kit.popups.open(), 1U);
  EXPECT_TRUE(phone.reads(phone.text("popup", key)));
  phone.answer();
}

class Ways : public ScriptedDuel {
 protected:
  using ScriptedDuel::ScriptedDuel;

  // The player is not trapped: he can ask again, and the battle comes. The server's errors then answer other
  // requests.
  void expect_a_battle_again() {
    ask_for_battle(phone);
    phone.feed(opening());
    phone.feed(reply::ServerError{});
    phone.answer();
    world.run(25'000);
    EXPECT_TRUE(phone.sees("flag.png"));
    phone.feed(reply::EndOfBattle{true});
    phone.feed(victory());
    phone.tap("continue_btn.png");
  }
};

// Only the server's keep-alives come, as they do from the real one.
TEST_F(Ways, ARefusalEndsTheWaitAtOnceAndSilenceOnceNoMatchCanStillCome) {
  for (const bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "silent");
    ask_for_battle(phone);
    world.run(refused ? 1000 : 19'500);
    ASSERT_TRUE(searching(phone));
    if (refused) phone.feed(reply::ServerError{});
    else world.run(1000);
    EXPECT_FALSE(searching(phone));
    EXPECT_TRUE(on_hub(phone));
    expect_told(phone, refused ? "server_error" : "battle_not_started");
    EXPECT_THAT(phone.take_errors(), IsEmpty());
    expect_a_battle_again();
  }
}

// Asked for nothing, the search that a login finds still under way is answered by nothing but the opponent.
TEST_F(Ways, ASearchFoundAtLoginOutlastsAnErrorButNotTheBound) {
  phone.user().in_battle_id = 77;
  phone.user().battle_status = 0;
  phone.session().battles.check_in_battle_flag();
  phone.feed(reply::ServerError{});
  phone.answer();
  world.run(19'000);
  EXPECT_TRUE(searching(phone));
  world.run(1500);
  EXPECT_TRUE(on_hub(phone));
  expect_told(phone, "battle_not_started");
}

TEST(WayIn, ACampaignLevelThatTheServerRefusesLeadsBackToTheMap) {
  World world;
  Phone phone(world);
  phone.log_in();
  ask_for_battle(phone, 2, 5);
  ASSERT_TRUE(searching(phone));
  world.run(1000);
  EXPECT_FALSE(searching(phone));
  EXPECT_TRUE(phone.sees("current_point.png") && phone.session().hub.has_top_bar());
  // Over the map's own greeting.
  EXPECT_TRUE(phone.reads(phone.text("popup", "server_error")));
  while (phone.session().kit.popups.open() > 0) phone.answer();
  phone.tap("main/close.png");
  EXPECT_TRUE(on_hub(phone));
}

// "Yes" must not quit a battle that the player never saw begin.
TEST_F(Ways, TheQuitQuestionOfTheWaitGoesWithIt) {
  for (const bool battle_comes : {true, false}) {
    SCOPED_TRACE(battle_comes ? "the opponent comes" : "the request is refused");
    ask_for_battle(phone);
    phone.press_back();
    ASSERT_TRUE(phone.reads("Do you really want to quit the game?"));
    if (battle_comes) phone.feed(opening());
    else phone.feed(reply::ServerError{});
    world.run(100);
    EXPECT_FALSE(phone.reads("Do you really want to quit the game?"));
    if (!battle_comes) {
      expect_told(phone, "server_error");
      continue;
    }
    EXPECT_EQ(phone.session().kit.popups.open(), 0U);
    phone.press_back();
    EXPECT_TRUE(phone.reads(phone.text("popup", "really_surrender")));
    phone.answer(ui::Answer::cancel);
    phone.feed(reply::EndOfBattle{true});
    phone.feed(victory());
    phone.tap("continue_btn.png");
  }
  EXPECT_FALSE(phone.host.device.has_quit);
}

// A peer server may send a map or a side that this client does not know.
TEST_F(Ways, ABattlefieldThatCannotBeBuiltIsGivenUpAtOnce) {
  auto unknown_map = opening();
  unknown_map.map.type = 7;
  const protocol::Header before = phone.user().header;
  for (const auto& message : {unknown_map, opening(3)}) {
    ask_for_battle(phone);
    phone.feed(message);
    EXPECT_THAT(phone.take_errors(), ElementsAre("set_oponent"));
    EXPECT_FALSE(searching(phone) || phone.session().battles.battle());
    EXPECT_TRUE(on_hub(phone));
    expect_told(phone, "battle_not_shown");
    EXPECT_FALSE(phone.user().in_battle());
    // The server's answer to the surrender is recorded, and shows nothing.
    phone.feed(reply::EndOfBattle{false, phone.user().header.user_id});
    auto defeat = victory();
    defeat.win = false;
    phone.feed(defeat);
    EXPECT_FALSE(phone.sees("lose.png") || phone.sees("bg_pop_up.png"));
    EXPECT_TRUE(on_hub(phone));
  }
  EXPECT_THAT(phone.sent<request::Surrender>(), SizeIs(2));
  EXPECT_EQ(phone.user().header.lost - before.lost, 2);
  expect_a_battle_again();
}

// A result given up unseen comes only after the player has asked again, and must not end his new wait.
TEST_F(Ways, TheResultOfABattleGivenUpDoesNotEndTheNextWait) {
  auto unknown_map = opening();
  unknown_map.map.type = 7;
  ask_for_battle(phone);
  phone.feed(unknown_map);
  phone.take_errors();
  phone.answer();
  ask_for_battle(phone);
  phone.feed_json(R"({"s":1,"f":"win_calculation","p":{"win":false}})");
  EXPECT_THAT(phone.take_errors(), ElementsAre("win_calculation"));
  EXPECT_TRUE(searching(phone));
  phone.feed(opening());
  EXPECT_TRUE(phone.sees("flag.png"));
}

// The server refuses the surrender of a battle given up unseen: no result is owed for it, and the next
// battle's result is that battle's own.
TEST_F(Ways, ARefusedSurrenderIsOwedNoResult) {
  auto unknown_map = opening();
  unknown_map.map.type = 7;
  ask_for_battle(phone);
  phone.feed(unknown_map);
  EXPECT_THAT(phone.take_errors(), ElementsAre("set_oponent"));
  expect_told(phone, "battle_not_shown");
  phone.feed(reply::ServerError{});
  expect_told(phone, "server_error");

  ask_for_battle(phone);
  phone.feed(opening());
  phone.feed(reply::EndOfBattle{true});
  phone.feed(victory());
  EXPECT_TRUE(phone.sees("win_page/win.png"));
  EXPECT_EQ(phone.user().header.silver, victory().silver);
  phone.tap("continue_btn.png");
  EXPECT_TRUE(on_hub(phone));
  EXPECT_EQ(phone.session().kit.popups.open(), 0U);
}

struct Lost {
  std::vector<std::string> pictures;
};

void PrintTo(const Lost& lost, std::ostream* out) {
  *out << lost.pictures.front();
}

// Against the real server and its bot: the battle is given up, and the server closes it.
class UnbuiltBattlefield : public testing::TestWithParam<Lost> {};
INSTANTIATE_TEST_SUITE_P(
    , UnbuiltBattlefield,
    testing::Values(Lost{{"images/game/battle/interface/bottom_block.png"}},
                    Lost{{"images/game/battle/interface/header_name_block.png"}},
                    Lost{{"images/game/battle/interface/timer_bg.png"}},
                    Lost{{"images/game/battle/interface/flag.png"}}, Lost{{"images/game/battle/castels"}},
                    Lost{{"images/game/battle/bg/1/4.jpg", "images/game/battle/bg/2/4.jpg",
                          "images/game/battle/bg/3/4.jpg", "images/game/battle/bg/4/4.jpg",
                          "images/game/battle/bg/5/4.jpg", "images/game/battle/bg/6/4.jpg"}},
                    Lost{{"images/game/battle/bg"}}, Lost{{"images/game/battle/turret_position.png"}}));

TEST_P(UnbuiltBattlefield, IsGivenUpAndThePlayerIsBackAtOnce) {
  const AssetsWithout resources(GetParam().pictures);
  World world;
  Phone phone(world, {}, {}, resources.root());
  phone.log_in();
  phone.take_errors();
  const int lost = phone.user().header.lost;
  phone.tap("main/play.png");
  ASSERT_TRUE(world.run_until([&] { return !phone.take_errors().empty(); }, 6000));
  EXPECT_FALSE(searching(phone) || phone.session().battles.battle());
  EXPECT_TRUE(on_hub(phone));
  expect_told(phone, "battle_not_shown");
  EXPECT_THAT(phone.sent<request::Surrender>(), SizeIs(1));

  ASSERT_TRUE(world.run_until([&] { return phone.user().header.lost == lost + 1; }, 5000));
  EXPECT_TRUE(on_hub(phone));
  EXPECT_FALSE(phone.sees("lose.png") || phone.sees("bg_pop_up.png"));
  world.run(3000);
  EXPECT_THAT(phone.take_errors(), IsEmpty());
}

// The verdict's picture, or one of the result page's.
struct LostPicture : testing::WithParamInterface<const char*> {
  const AssetsWithout art{{GetParam()}};
};

class UnbuiltEnd : public LostPicture, public Ways {
 protected:
  UnbuiltEnd() : Ways({}, art.root()) {}
};
INSTANTIATE_TEST_SUITE_P(, UnbuiltEnd,
                         testing::Values("images/game/battle/eob/en/victory.png",
                                         "images/game/win_page/win.png",
                                         "images/game/win_page/en/continue_btn.png",
                                         "images/game/win_page/back_line.png", "images/game/header/level.png",
                                         "images/game/win_page/en/tesk_btn.png",
                                         "images/game/win_page/en/add_to_friends.png",
                                         "images/game/header/progress_bar_front.png"));

TEST_P(UnbuiltEnd, LeadsToTheHubWithTheNotice) {
  const bool verdict = std::string_view(GetParam()).find("eob") != std::string_view::npos;
  phone.take_errors();
  start();
  phone.take_errors();
  phone.feed(reply::EndOfBattle{true});
  if (verdict) {
    EXPECT_THAT(phone.take_errors(), ElementsAre("end_of_battle"));
    world.run(10'100);
  } else {
    phone.feed(victory());
    EXPECT_THAT(phone.take_errors(), testing::Contains("win_calculation"));
    EXPECT_EQ(phone.user().header.silver, victory().silver);
  }
  EXPECT_FALSE(phone.session().battles.battle());
  EXPECT_TRUE(on_hub(phone));
  expect_told(phone, "server_error");
  phone.press_back();
  EXPECT_TRUE(phone.reads("Do you really want to quit the game?"));
  phone.answer(ui::Answer::no);
}

class WaysLook : public testing::WithParamInterface<Display>, public Ways {
 protected:
  WaysLook() : Ways(GetParam()) {}
};
INSTANTIATE_TEST_SUITE_P(Battle, WaysLook, testing::ValuesIn(every_display()));

TEST_P(WaysLook, TheNoticesOfAWayOut) {
  ask_for_battle(phone);
  world.run(Battles::opponent_patience);
  phone.screenshot("battle_not_started");
  phone.answer();
  auto unknown_map = opening();
  unknown_map.map.type = 7;
  ask_for_battle(phone);
  phone.feed(unknown_map);
  phone.take_errors();
  phone.screenshot("battle_not_shown");
  phone.answer();
}

}  // namespace
}  // namespace quorin::test
