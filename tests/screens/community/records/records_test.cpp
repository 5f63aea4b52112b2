/*
 * Plays the community windows of the client (player search, player cards, history, ratings,
 * achievements, reward banners) on a headless phone joined to a small server world. A test taps,
 * types or presses back, runs the world on so that replies and animations can happen, then checks
 * what is drawn, which requests were sent and what the realm holds. Replies come from the realm,
 * or are fed by hand while the wire is scripted. Most tests share the world and logged-in phone of
 * one fixture; those that need missing pictures, changed texts or a debug setting build their own,
 * since these are handed to the phone's constructor.
 */
#include <gmock/gmock.h>

#include <map>
#include <sstream>

#include "app/session.h"
#include "driver/phone.h"
#include "engine/desktop/folders.h"
#include "engine/host/utf8.h"
#include "host/headless_host.h"
#include "protocol/link.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::SizeIs;

const std::string cross = "settings/set_close.png";
const std::string banner = "main/bonus_bg.png";

// Fills the profile by position, so the order must follow the struct. The 1 and 7 after the flag
// are wins and losses, and 90'125 seconds is drawn as 25:02:05. With the flag at 0 the card is
// shown as hidden.
reply::ShowUserInfoResponse card_of(int id, std::string login, std::optional<int> flag = 1) {
  return {true, {id, std::move(login), 7, 340, 900, flag, 1, 7, "2.3.2026", 215, 4, 31, 90'125}};
}

// Gives each test a fresh world with Ann already logged in. The constructor takes a display so
// that a derived fixture can repeat the same steps on other screens.
class Records : public testing::Test {
 protected:
  explicit Records(Display display = {}) : ann(world, std::move(display)) { ann.log_in(); }

  // Makes a new guest for each battle, so the ratings gain as many different players as the
  // history gains rows. The winner stands first in the record, hence Ann loses every one. Rival0
  // is the oldest battle and ends up last in her history.
  void lose_to_strangers(int count) {
    server::Realm& realm = world.server.realm();
    for (int i = 0; i < count; ++i) {
      const int winner = realm.accounts.create_guest(realm.roster.now()).first;
      realm.community.record_battle(
          {{winner, "Rival" + std::to_string(i)}, {ann.user().user_id, "Ann"}, 200});
    }
    world.run(8000);  // For the banner that a fifth battle brings.
  }

  // Drags 400 units upwards, then runs on so that the list has come to rest before the next tap
  // looks for its target.
  void scroll_to_end() {
    ann.drag({640, 650}, {640, 250}, 100);
    world.run(1500);
  }

  void tap_and_wait(std::string_view what) {
    ann.tap(what);
    world.run(400);
  }

  ui::CommunityScreens& screens() { return ann.session().community; }

  // Asks for a card, and plays the server's answer.
  void show_card(const reply::ShowUserInfoResponse& card) {
    // The wire is scripted before the request goes out, so that the card fed here is the answer to
    // it. The request itself cannot be left out, as a card that nobody asked for is not shown. The
    // realm answers again once the flag is cleared.
    ann.wire.scripted = true;
    screens().ShowUserProfile(card.profile.user_id, "");
    ann.feed(card);
    ann.wire.scripted = false;
  }

  // The world is declared before the phone because the phone is built on it: members are
  // constructed in this order and destroyed in reverse.
  World world;
  Phone ann;
};

TEST_F(Records, APlayerIsFoundBefriendedAndDropped) {
  Phone bob(world);
  bob.log_in();
  // The space and the ampersand make the name one that has to be escaped when it is sent: "Bob &
  // Co" travels as "Bob+%26+Co", while the list shows it plainly.
  world.server.realm().db.run("UPDATE accounts SET name = 'Bob & Co' WHERE id = ?", bob.user().user_id);
  screens().show_user_search_stage();
  ann.type(0, "nobody", false);
  ann.wait_for(ann.text("user_search", "not_found"));
  ann.type(0, "Bob");
  ann.wait_for("Bob & Co");
  EXPECT_FALSE(ann.sees(ann.text("user_search", "not_found")));

  tap_and_wait("Bob & Co");
  // The search is still open beneath the card, but its input field must not show through.
  EXPECT_THAT(ann.fields(), SizeIs(0));
  tap_and_wait("add_to_friends.png");
  EXPECT_EQ(ann.sent<request::AddToFriends>().at(0).name, "Bob+%26+Co");
  EXPECT_THAT(ann.fields(), SizeIs(0)) << "the friends panel has opened";

  world.run(8000);  // For the banner that a first friend brings.
  ann.tap("Bob & Co");
  ann.wait_for("delete_from_friends.png");
  tap_and_wait("delete_from_friends.png");
  // Checked before the dialog is answered: the friendship has already ended on the server, so the
  // answer merely dismisses a message.
  EXPECT_FALSE(world.server.realm().community.is_friend(ann.user().user_id, bob.user().user_id));
  ann.answer();
  ann.press_back();
  EXPECT_THAT(ann.fields(), SizeIs(1));

  ann.press_back();
  EXPECT_THAT(ann.fields(), SizeIs(0));
  // The search is closed by now, so a result that comes late must neither be drawn nor bring the
  // window back.
  ann.feed(reply::UserSearchingResponse{true, 1, {{9, "Late"}}});
  EXPECT_FALSE(ann.sees("Late"));
}

TEST_F(Records, APlayerFoundFromTheSettingsIsWrittenTo) {
  Phone bob(world);
  bob.log_in();
  world.server.realm().db.run("UPDATE accounts SET name = 'Bob & Co' WHERE id = ?", bob.user().user_id);
  ann.tap("settings.png");
  ann.tap(ann.text("settings", "user_searching"));
  ann.type(0, "Bob");
  ann.wait_for("Bob & Co");
  tap_and_wait("Bob & Co");
  tap_and_wait("send_message.png");
  EXPECT_FALSE(ann.sees("send_message.png"));
  ASSERT_THAT(ann.fields(), SizeIs(1));
  ann.type(0, "Hello", false);
  tap_and_wait("btn_send1.png");
  EXPECT_EQ(ann.sent<request::SendPrivateMessage>().at(0).receiver_id, bob.user().user_id);
  ann.screenshot("conversation_from_card");

  // Four presses unwind the whole path. The first leaves a view without a field, the second brings
  // back the search with "Bob" still typed in it, and the other two must leave nothing registered
  // for the back key.
  ann.press_back();
  EXPECT_TRUE(ann.sees("online.png"));
  EXPECT_THAT(ann.fields(), SizeIs(0));
  ann.press_back();
  EXPECT_EQ(ann.fields().at(0)->text(), "Bob");
  ann.press_back();
  ann.press_back();
  EXPECT_EQ(ann.session().kit.back_key.size(), 0U);
}

// Reaches the bot's card by tapping its history row, since the battle is the link to it here.
// After the conversation two back presses return to the history, whose row is then tapped a second
// time to befriend the bot.
TEST_F(Records, TheBotIsWrittenToAndBefriendedFromTheHistory) {
  world.server.realm().community.record_battle(
      {{bot_opponent_id, "Old Oak"}, {ann.user().user_id, "Ann"}, 200});
  tap_and_wait("history.png");
  tap_and_wait("rating/empty.png");
  tap_and_wait("send_message.png");
  EXPECT_FALSE(ann.sees("send_message.png"));
  ann.type(0, "Hello", false);
  tap_and_wait("btn_send1.png");
  EXPECT_TRUE(ann.reads("Old Oak: "));
  ann.press_back();
  ann.press_back();

  tap_and_wait("rating/empty.png");
  tap_and_wait("add_to_friends.png");
  tap_and_wait("Old Oak");
  tap_and_wait("delete_from_friends.png");
  ann.answer();
  EXPECT_TRUE(ann.sees(ann.text("messages", "have_no_friend")));
}

TEST_F(Records, NoFieldShowsThroughWhatTheTopBarOpens) {
  // Pairs each way of opening a window that has input fields with the number of fields it must
  // show again at the end: one for the search, three for the registration.
  const std::pair<Action, std::size_t> screens_with_fields[] = {
      {[this] { screens().show_user_search_stage(); }, 1}, {[this] { ann.tap("registration.png"); }, 3}};
  for (const auto& [open, fields] : screens_with_fields) {
    open();
    for (const char* button : {"header/gold.png", "header/silver.png", "friends_default.png"}) {
      SCOPED_TRACE(button);
      tap_and_wait(button);
      EXPECT_THAT(ann.fields(), SizeIs(0));
      // A card goes on top of the window that the top bar opened. Closing the card must not
      // restore the fields, as that window still covers them; they come back when it closes too.
      show_card(card_of(77, "Yana"));
      ann.press_back();
      EXPECT_THAT(ann.fields(), SizeIs(0));
      ann.press_back();
      EXPECT_THAT(ann.fields(), SizeIs(fields));
    }
    ann.press_back();
  }
}

// Whole per cent that add up to a hundred: the point left over goes to the larger remainder, and between two
// halves to the larger share.
TEST_F(Records, TheSharesOfWinsAndLossesAddUpToAHundred) {
  // 3 of 8 is 37.5 and 5 of 8 is 62.5: whole parts 37 and 62 make 99, the remainders are equal, so
  // the larger share becomes 63. For 5 and 1 the parts are 83 and 16, and the larger remainder
  // lifts 16 to 17. Without battles both shares are 0 and there is nothing to add up.
  const struct {
    int win, lost;
    const char* wins;
    const char* losses;
  } cases[] = {
      {3, 5, " 3 (37%)", " 5 (63%)"}, {5, 3, " 5 (63%)", " 3 (37%)"}, {1, 2, " 1 (33%)", " 2 (67%)"},
      {5, 1, " 5 (83%)", " 1 (17%)"}, {1, 1, " 1 (50%)", " 1 (50%)"}, {0, 0, " 0 (0%)", " 0 (0%)"},
  };
  for (const auto& [win, lost, wins, losses] : cases) {
    auto card = card_of(77, "Yana");
    card.profile.win = win;
    card.profile.lost = lost;
    show_card(card);
    EXPECT_TRUE(ann.reads(wins) && ann.reads(losses)) << win << ":" << lost;
    ann.press_back();
  }
}

TEST_F(Records, AHiddenProfileShowsOnlyItsButtons) {
  Phone bob(world);
  bob.log_in([](server::Account& account) { account.gold = 50; });
  // The request is handed straight to the realm in Bob's name, so his own phone takes no part in
  // hiding the profile.
  world.server.realm().community.handle(bob.user().user_id, Message::of(request::HideShowProfileRequest{1}));
  screens().showUserInfo_request(bob.user().user_id);
  ann.wait_for(ann.text("profile", "hide_profile_info"));
  EXPECT_FALSE(ann.sees(ann.text("profile", "statistic")));

  // Each button is four fifths of the hub's bottom bar wide, and they stand in a column under the cross.
  const Rect cross_place = ann.find(cross)->screen_bounds();
  const Rect window = ann.find("menu/blue_fon.png")->screen_bounds();
  double above = cross_place.bottom();
  for (const char* button : {"send_message.png", "add_to_friends.png"}) {
    const Rect place = ann.find(button)->screen_bounds();
    // The width of the button is measured against the height of the bar's picture, not against its
    // width.
    EXPECT_NEAR(place.width, 0.8 * ann.find("menu/dawn.png")->screen_bounds().height, 1e-6) << button;
    EXPECT_TRUE(place.top() >= above && place.right() <= window.right()) << button;
    // Each button has to begin at or below the end of the one before it, which is what makes them
    // a column.
    above = place.bottom();
  }
}

TEST_F(Records, EachPlayerHasOneCardAndTheBackKeyClosesTheOneInFront) {
  ann.feed(card_of(78, "Unasked"));
  EXPECT_FALSE(ann.sees("Unasked")) << "a card that nobody asked for";
  ann.tap("header/level.png");
  show_card(card_of(77, "Yana"));
  // One win in eight battles is 12.5 per cent and seven losses are 87.5; the spare point goes to
  // the larger share, giving 12 and 88.
  EXPECT_TRUE(ann.reads(" 1 (12%)") && ann.reads(" 7 (88%)") && ann.reads("25:02:05"));
  const std::size_t asked = ann.sent<request::UserInfo>().size();
  // Ann's own card is already open behind Yana's. Tapping her level again must bring that card to
  // the front: there are still two crosses and no new request, and the next back press closes hers
  // and leaves Yana's.
  ann.tap(ann.find_all("header/level.png").back()->screen_bounds().centre());
  EXPECT_THAT(ann.find_all(cross), SizeIs(2));
  EXPECT_THAT(ann.sent<request::UserInfo>(), SizeIs(asked)) << "the player's own card is known";

  ann.press_back();
  EXPECT_FALSE(ann.sees(ann.text("profile", "my_profile")));
  EXPECT_TRUE(ann.sees("Yana"));
  ann.press_back();

  // The bot's card reads as hidden although card_of passes 1 for the flag, and the friend request
  // sent from it carries the id 0.
  show_card(card_of(bot_user_id, "Old+Oak"));
  EXPECT_TRUE(ann.sees(ann.text("profile", "hide_profile_info")));
  ann.tap("add_to_friends.png");
  EXPECT_EQ(ann.sent<request::AddToFriends>().at(0).friend_id, 0);

  // A reply of failure brings a message to dismiss, and no window with a cross may be left behind
  // it.
  show_card(reply::ShowUserInfoResponse{false});
  ann.answer();
  EXPECT_FALSE(ann.sees(cross));
}

TEST_F(Records, TheHistoryIsPagedToItsEnd) {
  lose_to_strangers(12);
  tap_and_wait("history.png");
  scroll_to_end();
  // Scrolling starts with a press on the list, and that press must not count as a tap on a row,
  // which would ask for a player's card.
  EXPECT_THAT(ann.sent<request::UserInfo>(), SizeIs(0));
  tap_and_wait(ann.text("history", "more"));
  // The second request names the 10 rows already held, so the server continues from there and the
  // remaining 2 of the 12 arrive.
  EXPECT_EQ(ann.sent<request::HistoryRequest>().at(1).row_count, 10);
  scroll_to_end();
  EXPECT_TRUE(ann.reads("12. Rival0 / "));
  EXPECT_TRUE(ann.reads(ann.text("history", "result_loose")));
  EXPECT_FALSE(ann.sees(ann.text("history", "more")));

  // An empty page that was not asked for must not put the text for an empty history over rows that
  // are already there.
  ann.feed(reply::HistoryResponse{});
  EXPECT_FALSE(ann.sees(ann.text("history", "no_played_battles")));
  ann.tap("rating/empty.png");
  ann.wait_for("send_message.png");
  // A card opened from the history is asked for by the name in the row.
  EXPECT_THAT(ann.sent<request::UserInfo>().at(0).name.value(), testing::StartsWith("Rival"));
}

TEST_F(Records, EachRatingIsAskedForOnceAndPagedToItsEnd) {
  lose_to_strangers(12);
  tap_and_wait("top.png");
  // The window opens on the first period, and each round ends by tapping the next tab. The last
  // tap goes back to the first period, whose rows are already held.
  for (const char* next_tab : {"month_bttn_off.png", "year_bttn_off.png", "day_bttn_off.png"}) {
    EXPECT_TRUE(ann.sees("rating/gold.png") && ann.sees("rating/bronze.png"));
    scroll_to_end();
    tap_and_wait(ann.text("rating", "more"));
    scroll_to_end();
    EXPECT_TRUE(ann.reads("12. "));
    EXPECT_FALSE(ann.sees(ann.text("rating", "more")));
    tap_and_wait(next_tab);
  }
  // Three periods with two pages each make six requests. The return to the first tab must not add
  // a seventh, and the offsets 0 and 10 show that each period counts its own rows.
  std::vector<std::pair<int, int>> asked;
  for (const auto& page : ann.sent<request::RatingRequest>())
    asked.emplace_back(static_cast<int>(page.case_type), page.row_count);
  EXPECT_EQ(asked, (decltype(asked){{1, 0}, {1, 10}, {2, 0}, {2, 10}, {3, 0}, {3, 10}}));
}

// A window closed before its page came, and opened again, shows each row once: the late page answered the
// window that is gone.
TEST_F(Records, APageAskedForByAClosedWindowIsNotShownTwice) {
  lose_to_strangers(3);
  // Counts the row numbers that follow one another from 1. A page added twice would be numbered
  // onwards, so 3 rows would be counted as 6.
  const auto rows = [this] {
    int count = 0;
    while (ann.reads(std::to_string(count + 1) + ". ")) ++count;
    return count;
  };
  for (const char* opener : {"history.png", "top.png"}) {
    SCOPED_TRACE(opener);
    tap_and_wait(opener);
    const int page = rows();
    // Makes sure there is something to compare: with no rows at all, the later equality would hold
    // without proving anything.
    EXPECT_GE(page, 3);
    ann.press_back();
    // With replies held back, the closed window and the reopened one each have a request under
    // way. Both pages arrive after the delay is lifted, and just one of them belongs to the window
    // on the screen.
    ann.wire.delaying = true;
    tap_and_wait(opener);
    ann.press_back();
    tap_and_wait(opener);
    ann.wire.delaying = false;
    world.run(400);
    EXPECT_EQ(rows(), page) << "a page came twice";
    ann.press_back();
  }
}

// A refusal does not say what it refuses; the next window still gets its own page.
TEST_F(Records, AWindowOpenedAfterARefusedPageGetsItsOwn) {
  ann.wire.scripted = true;
  tap_and_wait("history.png");
  ann.press_back();
  // The refusal has to settle the request of the closed window. If that request still counted as
  // open, the page fed below would be taken for its late answer and dropped.
  ann.feed(reply::ServerError{});
  ann.answer();
  tap_and_wait("history.png");
  ann.feed(reply::HistoryResponse{{{5, "Oak", "today", 5}}, true});
  EXPECT_TRUE(ann.reads("1. Oak / today"));
}

// The server cannot read its records for a moment and refuses a page, while its window stays open: the
// windows opened afterwards still get their own pages.
TEST_F(Records, APageRefusedToAnOpenWindowLeavesTheNextPagesToTheirOwn) {
  lose_to_strangers(3);
  server::Database& db = world.server.realm().db;
  for (const char* opener : {"history.png", "top.png"}) {
    SCOPED_TRACE(opener);
    // With its table renamed the server's query fails, which yields a real refusal. The name is
    // put back before the next windows open, so these get ordinary pages.
    db.run("ALTER TABLE battle_records RENAME TO records_away");
    tap_and_wait(opener);
    ann.answer();
    db.run("ALTER TABLE records_away RENAME TO battle_records");
    EXPECT_FALSE(ann.reads("1. "));
    ann.press_back();
    // Opened twice, because a miscount of outstanding pages could spare the first window and still
    // cost the second one its rows.
    for (const char* time : {"again", "once more"}) {
      tap_and_wait(opener);
      EXPECT_TRUE(ann.reads("1. ")) << "opened " << time;
      ann.press_back();
    }
  }
}

TEST_F(Records, AFirstVictoryBringsABannerAndMarksItsAchievement) {
  world.server.realm().community.record_battle({{ann.user().user_id, "Ann"}, {bot_opponent_id, "Oak"}, 200});
  ann.wait_for(banner);
  // The two runs bracket the banner's stay: it is still there after 5500 and gone after 1200 more.
  world.run(5500);
  EXPECT_TRUE(ann.sees(banner) && ann.reads(" 100 "));
  world.run(1200);
  EXPECT_FALSE(ann.sees(banner));
  ann.tap("achive.png");
  EXPECT_TRUE(ann.sees("achieves/1.png") && ann.sees("unactive/2.png"));

  // The icons lie on their rows' panels, with nothing drawn behind them.
  for (const char* picture : {"achieves/1.png", "unactive/2.png"}) {
    const Rect icon = ann.find(picture)->screen_bounds();
    for (const auto& node : ann.showing()) {
      if (!dynamic_cast<const Shape*>(node.get())) continue;
      const Rect shape = node->screen_bounds();
      // A shape equals its intersection with the icon when it lies wholly inside the icon's
      // bounds. The row's panel reaches beyond the icon and so passes, while a backing of the
      // icon's own size would fail.
      EXPECT_FALSE(shape.intersected(icon) == shape) << picture;
    }
  }
}

TEST_F(Records, BannersTakeTurnsLeaveAtATapAndEndAtTheLogout) {
  // Bonus 2 is of the card kind but lists no item. These two rewards leave exactly one error
  // between them and must not hold up those that follow.
  ann.feed(reply::SendBonus{1, BonusType::none});
  ann.feed(reply::SendBonus{2, BonusType::card, 1, {}, "today"});
  EXPECT_THAT(ann.take_errors(), ElementsAre("AchiveNotificationClass:create_bonus_stage"));
  // The amounts are 1003 and 1004, so the text tells which of the two banners is on the screen.
  for (const int id : {3, 4}) ann.feed(reply::SendBonus{id, BonusType::gold, 1000 + id, {}, "today"});
  world.run(1000);
  ann.tap(banner);
  // A second tap right after the first must not cost the next banner its turn: 1003 is still read
  // afterwards.
  ann.tap(Point{640, 5});
  world.run(1800);
  EXPECT_TRUE(ann.reads("1003"));

  ann.session().entry.log_out();
  world.run(15'000);
  // Bonus 3 came with a date, yet after the logout the user holds none for it, even when the world
  // runs on for long.
  EXPECT_FALSE(ann.user().achive.at(3).date);
}

// Without its backdrop a banner still tells of the reward, and still leaves at a tap.
TEST(BannerWithoutItsBackdrop, StillTellsAndLeavesAtATap) {
  const AssetsWithout resources({"images/game/main/bonus_bg.png"});
  World world;
  Phone ann(world, {}, {}, resources.root());
  ann.log_in();
  ann.feed(reply::SendBonus{3, BonusType::gold, 1003, {}, "today"});
  world.run(1200);
  EXPECT_THAT(ann.take_errors(), ElementsAre("AchiveNotificationClass:create_bonus_stage"));
  EXPECT_TRUE(ann.reads("1003"));
  // There is no backdrop picture to find and tap here, so the tap goes to a bare point at the top
  // of the screen.
  ann.tap(Point{640, 5});
  world.run(1200);
  EXPECT_FALSE(ann.reads("1003"));
}

TEST_F(Records, HostileNamesStayInsideTheirRows) {
  // Far too wide for a row, with line breaks, a control character and a character outside the
  // Latin script, each of which could upset the layout in its own way.
  const std::string name = std::string(400, 'W') + "\n\n\x01漢";
  ann.wire.scripted = true;
  screens().show_rating();
  ann.feed(reply::RatingResponse{RatingPeriod::day, {{{5, name, 120}}}, true});
  const Rect row = ann.find("rating/gold.png")->screen_bounds();
  // The label is looked up in the form that printable gives it, since the raw name holds
  // characters that are not drawn as they stand.
  const Rect text = ann.find(engine::printable("1. " + name))->screen_bounds();
  EXPECT_LE(text.right(), ann.find("120")->screen_bounds().left());
  EXPECT_LE(text.height, row.height);
  // Names on cards arrive percent-encoded. These two escapes decode to bytes that are not valid
  // UTF-8: FF never occurs in it, and C3 needs another byte after it.
  show_card(card_of(5, name + "%FF%C3"));
  ann.screenshot("profile_hostile");
}

// A blue window is closed by its cross, or by what stands in for it, and by the back key, whatever part of it
// could not be built.
class BrokenWindow : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, BrokenWindow,
                         testing::Values("images/menu/blue_fon.png", "images/game/settings/set_close.png"));

TEST_P(BrokenWindow, CanStillBeClosed) {
  const AssetsWithout resources({GetParam()});
  World world;
  Phone ann(world, {}, {}, resources.root());
  ann.log_in();
  // When the picture of the cross is the missing one, a plain "X" takes its place and has to be
  // tapped instead; with the other parameter the cross itself is there.
  const std::string close = GetParam().ends_with(cross) ? "X" : cross;
  for (const char* opener : {"history.png", "registration.png"}) {
    for (const bool by_back_key : {true, false}) {
      SCOPED_TRACE(std::string(opener) + (by_back_key ? " closed by the back key" : " closed by a tap"));
      ann.tap(opener);
      world.run(400);
      // Which also tells that the window before left nothing over the hub.
      EXPECT_THAT(ann.take_errors(), testing::Contains(testing::StartsWith("GameDesignClass:create_")));
      if (by_back_key) ann.press_back();
      else ann.tap(close);
      EXPECT_FALSE(ann.sees(close));
    }
  }
  // With no window open the back key offers to leave the game, so this shows that none of the four
  // rounds left a handler behind.
  ann.press_back();
  EXPECT_TRUE(ann.sees("Exit Game"));
  ann.answer(ui::Answer::no);
}

// A blue window is laid out by the screen's measures: whichever of its pictures is missing, the history, the
// rating and the achievements still list their rows, and the search still has its field.
TEST_P(BrokenWindow, StillShowsWhatItHolds) {
  const AssetsWithout resources({GetParam(), "images/game/settings/line.png"});
  World world;
  Phone ann(world, {}, {}, resources.root());
  ann.log_in();
  world.server.realm().community.record_battle({{ann.user().user_id, "Ann"}, {bot_opponent_id, "Oak"}, 200});
  world.run(15'000);  // For the banner to come and go.
  ann.take_errors();
  const auto shows_rows = [&ann](const std::string& opener) {
    // The achievements have no numbered rows. A first victory earns the first one and leaves the
    // second unearned, so the picture of the latter stands for the list.
    return opener == "achive.png" ? ann.sees("achieves/unactive/2.png") : ann.reads("1. ");
  };
  for (const char* opener : {"history.png", "top.png", "achive.png"}) {
    SCOPED_TRACE(opener);
    ann.tap(opener);
    world.run(600);
    ann.take_errors();
    EXPECT_TRUE(shows_rows(opener));
    ann.press_back();
  }
  ann.session().community.show_user_search_stage();
  world.run(100);
  ann.take_errors();
  EXPECT_THAT(ann.fields(), SizeIs(1));
  ann.press_back();

  // The same steps as show_card, spelled out because this test does not use that fixture. The
  // card's text and its button must both work without the missing pictures.
  ann.wire.scripted = true;
  ann.session().community.ShowUserProfile(77, "");
  ann.feed(card_of(77, "Yana"));
  ann.take_errors();
  EXPECT_TRUE(ann.reads(ann.text("profile", "win_count")));
  ann.tap("add_to_friends.png");
  EXPECT_THAT(ann.sent<request::AddToFriends>(), SizeIs(1));
}

// The game's pictures, sounds and texts, with some texts of both tables put otherwise.
class RewrittenTexts : public AssetsWithout {
 public:
  // Leaves both language tables out of the copied resources, then writes them back line by line
  // with the given texts replaced.
  explicit RewrittenTexts(const std::map<std::string, std::string>& texts) : AssetsWithout(tables) {
    const engine::Folder game(engine::desktop::resource_folder());
    for (const std::string& table : tables) {
      std::istringstream lines(game.read(table).value());
      std::string rewritten;
      for (std::string line; std::getline(lines, line);) {
        // The key is what stands before " = ". In a line without it, find returns npos and substr
        // yields the whole line, which matches no key and is kept as it is.
        const auto text = texts.find(line.substr(0, line.find(" = ")));
        rewritten += (text == texts.end() ? line : text->first + " = " + text->second) + "\n";
      }
      write(table, rewritten);
    }
  }

 private:
  // Static because it is passed to the base class's constructor, which runs before any ordinary
  // member of this class exists.
  inline static const std::vector<std::string> tables{"languages/en.txt", "languages/ru.txt"};
};

TEST(Banners, EachRewardLabelShrinksOnlyAsFarAsItsKindAllows) {
  const std::string label = "For your long, brave and truly glorious march across every land of the realm:";
  const RewrittenTexts texts(
      {{"take_bonus_silver", label}, {"take_bonus_card", label}, {"take_bonus_magick", label}});
  World world;
  Phone ann(world, {}, {}, texts.root());
  ann.log_in();
  const double W = ann.display.width;
  const struct {
    BonusType kind;
    // Empty means that the kind has no limit: its label must keep its full font size, even if it
    // runs wider than the screen.
    std::optional<double> widest;  // Share of the screen's width.
  } cases[] = {{BonusType::silver, 0.75}, {BonusType::card, 0.9}, {BonusType::magic, {}}};

  for (const auto& [kind, widest] : cases) {
    SCOPED_TRACE(static_cast<int>(kind));
    ann.feed(
        reply::SendBonus{5, kind, 2500, {{1, kind == BonusType::card ? "paladin" : "fireball"}}, "today"});
    world.run(1100);
    const auto& text = dynamic_cast<const Text&>(*ann.find(label));
    // A text shrinks in steps of a few hundredths.
    const double width = text.screen_bounds().width;
    // The lower bound catches a label that shrinks too far. For silver the width must lie between
    // 69.75 and 75 per cent of the screen, for a card between 83.7 and 90.
    if (widest) EXPECT_TRUE(0.93 * *widest * W < width && width <= *widest * W) << width;
    else EXPECT_DOUBLE_EQ(text.font_size(), 0.06 * ann.display.height);
    // All three kinds use the same label, so this banner must be gone before the next one is
    // looked up by its text.
    ann.tap(banner);
    world.run(1100);
  }
}

TEST(RecordsDebugBuild, TheSearchHasARectangleThatSendsATestName) {
  World world;
  Phone phone(world, {}, {"_DEBUG=true"});
  phone.log_in();
  phone.session().community.show_user_search_stage();
  // In place of the input field there is an area to tap, and a single tap on it sends the search
  // without any typing.
  EXPECT_THAT(phone.fields(), SizeIs(0));
  phone.tap(Point{640, 240});
  EXPECT_THAT(phone.sent<request::UserSearching>(), SizeIs(1));
}

class RecordScreens : public Records, public testing::WithParamInterface<Display> {
 protected:
  // GetParam is a static function of the parameter interface, so it can be called here before that
  // base has been constructed.
  RecordScreens() : Records(GetParam()) {}

  // One back press must leave no cross on the screen, so the caller has to have exactly one window
  // open.
  void look_and_close(const std::string& name) {
    ann.screenshot(name);
    ann.press_back();
    EXPECT_FALSE(ann.sees(cross));
  }
};
INSTANTIATE_TEST_SUITE_P(, RecordScreens, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

TEST_P(RecordScreens, Open) {
  // The empty rating has to be captured first, as the battles added below fill it for the rest of
  // the test.
  tap_and_wait("top.png");
  EXPECT_TRUE(ann.sees(ann.text("rating", "no_players")));
  look_and_close("rating_empty");
  lose_to_strangers(4);
  screens().showUserInfo_request(ann.user().user_id);
  look_and_close("profile_own");
  show_card(card_of(77, "Yana+the+Bold"));
  look_and_close("profile");
  show_card(card_of(77, "Yana", 0));
  look_and_close("profile_hidden");
  tap_and_wait("history.png");
  look_and_close("history");
  tap_and_wait("top.png");
  look_and_close("rating");
  screens().show_user_search_stage();
  ann.type(0, "u");
  ann.feed(reply::UserSearchingResponse{true, 2, {{8, "Ulf"}, {9, "Ульяна"}}});
  look_and_close("user_search");

  // The banner is fed before the achievements open, and it is still up when the loop below begins
  // by tapping it.
  ann.feed(reply::SendBonus{3, BonusType::card, 1, {{1, "paladin"}}, "today"});
  ann.tap("achive.png");
  world.run(1000);
  look_and_close("achievements");
  for (const auto& [name, kind] : {std::pair{"silver", BonusType::silver}, {"magic", BonusType::magic}}) {
    // Each round first dismisses the banner of the step before, the card's and then the silver
    // one, and the run that follows leaves time for it to go and for the new one to settle.
    ann.tap(banner);
    ann.feed(reply::SendBonus{5, kind, 2500, {{0, "fireball"}}, "today"});
    world.run(2100);
    ann.screenshot(std::string("banner_") + name);
  }
  screens().show_statistic();
  ann.tap(ann.text("rating", "your_history"));
  EXPECT_TRUE(ann.sees(ann.text("rating", "sample_player") + "15"));
  ann.screenshot("statistic");
}

}  // namespace
}  // namespace quorin::test
