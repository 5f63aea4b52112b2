/*
 * Tests the panels behind the top bar: the chat, private messages and friends, with the
 * conversations and searches they lead to. The main fixture puts two phones into one world, so
 * that what one player sends reaches the other through the simulated server. Other tests script
 * the wire and feed replies by hand, to hold back the list of conversations, repeat an answer or
 * show chosen contents. Two helpers carry many of the checks: `open_screens` counts the entries
 * for the back key, and `badge` reads the number on the envelope.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "app/session.h"
#include "driver/phone.h"
#include "host/headless_host.h"

namespace quorin::test {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// One text for several risks: a line far too wide for any panel, percent signs that could be
// mistaken for escapes, and characters beyond the Latin alphabet.
const std::string hostile = std::string(400, 'W') + " %00%07%FF%C3 \xf0\x9f\x99\x82 中文%0A%0Aend";

void write(Phone& phone, const std::string& text) {
  // Not submitted from the keyboard, so it is the button that sends the text. Half a second of the
  // world's time then lets it travel.
  phone.type(0, text, /*submit=*/false);
  phone.tap("btn_send1.png");
  phone.world.run(500);
}

std::size_t open_screens(const Phone& phone) {
  // Every open screen is taken to have one entry here, so 0 means that the player is back at the
  // hub.
  return phone.session().kit.back_key.size();
}

// The count on the top bar's envelope.
std::string badge(const Phone& phone) {
  const auto place = phone.find_all("message_notification.png");
  for (const auto& node : phone.showing()) {
    const auto* text = dynamic_cast<const Text*>(node.get());
    if (text && !place.empty() && place[0]->screen_bounds().contains(text->to_screen())) return text->text();
  }
  return "";
}

// Two players who share a world, on displays of different size and language.
class Panels : public testing::Test {
 protected:
  Panels() {
    ann.log_in();
    bob.log_in();
  }

  static std::string name(const Phone& phone) { return phone.user().header.login; }

  // As the button of a profile card does.
  void start_conversation(Phone& from, const Phone& to) {
    from.session().community.create_private_message(to.user().user_id, name(to));
    // The button shows that the conversation has opened, and one more frame passes before anything
    // is typed.
    from.wait_for("btn_send1.png");
    world.frame();
  }

  // Declared before the phones, which refer to it: it is built first and destroyed last.
  World world;
  Phone ann{world};
  Phone bob{world, {1024, 768, "ru"}};
};

TEST_F(Panels, ChatLinesReachEveryoneAndLeaveWhatIsBeingTyped) {
  ann.tap("chat_default.png");
  bob.tap("chat_default.png");
  bob.type(0, "Привет, 100% a+b", /*submit=*/false);
  // 384 is half of the screen's height of 768, so the button has to lie wholly in the upper half.
  EXPECT_LT(bob.find("btn_send1.png")->screen_bounds().bottom(), 384) << "above the keyboard, with the field";
  write(ann, "Hello & welcome");
  // Sends what was typed before the other player's line arrived, which shows that the line left
  // the field alone.
  bob.tap("btn_send1.png");
  world.run(500);
  for (const Phone* phone : {&ann, &bob})
    EXPECT_TRUE(phone->sees("Hello & welcome") && phone->sees("Привет, 100% a+b"));

  write(ann, "Hello & welcome");
  EXPECT_THAT(ann.sent<request::SendMessage>(), SizeIs(1)) << "the same text is not sent twice";
  // The refused text stays in the field, and the count of chat messages stays at 1.
  EXPECT_EQ(ann.fields().at(0)->text(), "Hello & welcome");
  EXPECT_EQ(ann.user().header.chat_mess_count, 1);

  // A tap on the sender's name in a chat line opens that player's profile card.
  ann.tap(" [" + name(bob) + "]: ");
  ann.wait_for("add_to_friends.png");
  world.frame();
  EXPECT_THAT(ann.fields(), IsEmpty()) << "the field does not show through the card";
  ann.press_back();
  EXPECT_THAT(ann.fields(), SizeIs(1));
  ann.press_back();
  EXPECT_THAT(ann.fields(), IsEmpty());

  ann.restart();
  ann.log_in();
  ann.tap("chat_default.png");
  EXPECT_TRUE(ann.sees("Привет, 100% a+b")) << "the last lines come with the login";
}

TEST_F(Panels, TheChatKeepsOnlyTheLinesInViewAndReportsOneForNoRoom) {
  ann.tap("chat_default.png");
  // The number of nodes before any line is the measure: 60 lines must add fewer than 60, so old
  // ones have to be removed.
  const std::size_t objects = ann.runtime().stage.node_count();
  for (int i = 0; i < 60; ++i)
    ann.feed(reply::SendMessage{true, "line " + std::to_string(i), "Cy", "12:00", 1, 9});
  world.run(500);
  EXPECT_TRUE(ann.sees("line 59") && !ann.sees("line 0"));
  EXPECT_LT(ann.runtime().stage.node_count(), objects + 60);

  // Room 77 does not exist, so the line is reported as an error and not shown.
  ann.feed(reply::SendMessage{true, "lost", "Cy", "12:00", 77, 9});
  EXPECT_THAT(ann.take_errors(), ElementsAre("send_message"));
  // A reply left at its defaults counts as a failed sending, and the player is told so.
  ann.feed(reply::SendMessage{});
  EXPECT_TRUE(ann.sees(ann.text("popup", "message_not_send")));
}

TEST_F(Panels, PrivateMessagesAreCountedOnceAndMarkedRead) {
  start_conversation(ann, bob);
  // Two in one frame, so that both start a load of the conversation.
  for (const char* text : {"one", "two"}) {
    // Sent past the panel, because `write` lets time pass and the two would then not share a
    // frame.
    ann.session().game.link.send_request_to_server(
        request::SendPrivateMessage{text, ann.user().user_id, bob.user().user_id});
  }
  write(ann, "три");
  world.run(1500);
  EXPECT_TRUE(ann.sees(name(ann) + ": три"));
  // "one", "two" and "три" make three, though the conversation was loaded more than once.
  EXPECT_EQ(badge(bob), "3");
  EXPECT_EQ(open_screens(bob), 0U);

  bob.tap("not_active_message.png");
  EXPECT_TRUE(bob.sees("+3") && bob.sees("online.png"));
  EXPECT_TRUE(bob.in_front("header/bg.png", "main/lining.png"));
  // The second visit must neither repeat a line nor take the three messages off the count again.
  for (int visit = 0; visit < 2; ++visit) {
    bob.tap(name(ann));
    for (const char* text : {": one", ": two", ": три"})
      EXPECT_THAT(bob.find_all(name(ann) + text), SizeIs(1)) << text;
    bob.press_back();
  }
  write(ann, "four");
  world.run(8000);
  EXPECT_EQ(badge(bob), "1") << "opening twice subtracts once";

  bob.tap(name(ann));
  write(ann, "five");
  // Bob has the conversation open when "five" arrives, so it counts as read at once.
  world.run(8000);
  EXPECT_EQ(badge(bob), "");
  bob.press_back();
  bob.press_back();
  EXPECT_EQ(open_screens(bob), 0U);

  // Of six messages just this one is unread, and after the restart the number has to come from the
  // server.
  write(ann, "six");
  bob.restart();
  bob.log_in();
  EXPECT_EQ(badge(bob), "1") << "the server has marked the others read";
}

TEST_F(Panels, ABarBuiltAfreshCountsOnlyWhatIsStillUnread) {
  start_conversation(ann, bob);
  write(ann, "one");
  write(ann, "two");
  world.run(1500);
  EXPECT_EQ(badge(bob), "2");

  bob.tap("not_active_message.png");
  bob.tap(name(ann));
  bob.press_back();
  bob.press_back();
  // Choosing a language builds the top bar again, and it must not bring back the old count of 2.
  bob.tap("settings.png");
  bob.tap("Eng");
  world.run(600);
  EXPECT_EQ(badge(bob), "") << "both have been read, though the old bar had not yet been told";
  write(ann, "three");
  world.run(1500);
  // 1 and not 3: the two messages read earlier stay out of the count.
  EXPECT_EQ(badge(bob), "1");
}

TEST_F(Panels, SupportAndTheBotAnswerAndTheLatestPartnerComesFirst) {
  ann.tap("settings.png");
  ann.tap(ann.text("settings", "support"));
  ann.wait_for("btn_send1.png");
  EXPECT_FALSE(ann.user().read_message);
  world.frame();
  write(ann, "Help!");
  EXPECT_TRUE(ann.reads("support: "));
  EXPECT_TRUE(ann.user().read_message);

  // The same kind of reply that the request below brings, but nobody has asked yet, so no
  // conversation may open.
  ann.feed(reply::AddBotAsInterlacutorResponse{true, 1, "Unasked"});
  EXPECT_FALSE(ann.reads("Unasked")) << "an answer that nothing asked for opens nothing";
  // The plus in the name stands for a space, so the conversation appears under "Sir Robot".
  ann.session().community.add_bot_as_interlacutor_request("Sir+Robot");
  ann.wait_for("Sir Robot");
  world.frame();
  write(ann, "Help!");
  EXPECT_TRUE(ann.reads("Sir Robot: "));
  ann.press_back();
  EXPECT_FALSE(ann.sees("btn_send1.png"))
      << "one conversation is open at a time, and closing it leads to the list";
  // y grows downwards, so the smaller value is higher in the list: the bot was written to after
  // the support.
  EXPECT_LT(ann.find("Sir Robot")->to_screen().y, ann.find("support")->to_screen().y);
}

// A conversation comes up over whatever shows, so it does so only for the player who asked for it.
TEST_F(Panels, AConversationOpensOnlyWhenThePlayerAskedForIt) {
  start_conversation(bob, ann);
  write(bob, "hello");
  world.run(1500);
  EXPECT_EQ(badge(ann), "1") << "the conversation was loaded behind the hub";

  // Marked to open, but this player never asked for it. It must neither open a screen nor count
  // the message as read.
  ann.feed(reply::LoadPrivateMessageToUserResponse{
      .result = true, .user_id = bob.user().user_id, .isOpen = true, .receiver_id = ann.user().user_id});
  EXPECT_EQ(open_screens(ann), 0U);
  EXPECT_EQ(badge(ann), "1");

  ann.tap("not_active_message.png");
  ann.tap(name(bob));
  EXPECT_TRUE(ann.sees(name(bob) + ": hello")) << "its lines are the server's";
  // The list and the conversation above it, one entry each.
  EXPECT_EQ(open_screens(ann), 2U);
}

TEST_F(Panels, AFriendIsFoundAddedAndRemoved) {
  ann.tap("friends_default.png");
  EXPECT_TRUE(ann.sees(ann.text("messages", "have_no_friend")));
  ann.session().community.ShowUserProfile(bob.user().user_id, "");
  ann.wait_for("add_to_friends.png");
  ann.tap("add_to_friends.png");
  world.run(10'000);
  // Feeds the latest received reply of that name once more. One must have arrived already, since
  // the result of the search is used unchecked.
  const auto again = [&](std::string_view reply) {
    ann.feed_json(*std::ranges::find_if(ann.wire.received | std::views::reverse, [reply](const auto& body) {
      return protocol::Message::parse(body).name() == reply;
    }));
  };
  // The repeated answer must not add the friend twice, so the count stays at 1.
  again(reply::AddToFriendsResponse::reply);
  EXPECT_EQ(ann.user().header.friends_count, 1);
  EXPECT_FALSE(ann.sees(ann.text("messages", "have_no_friend")));
  EXPECT_EQ(open_screens(ann), 1U) << "the panel was open already";

  ann.tap(name(bob));
  ann.wait_for("delete_from_friends.png");
  // Each opening of the profile asks the server anew, once from the session and once from the
  // list.
  EXPECT_THAT(ann.sent<request::UserInfo>(), SizeIs(2));
  ann.tap("delete_from_friends.png");
  ann.wait_for(ann.text("popup", "deleted_friend"));
  // Repeated once while the message is still open and once after it is closed: the count must end
  // at 0 and not go below it.
  again(reply::DeleteFromFriendsResponse::reply);
  ann.answer();
  again(reply::DeleteFromFriendsResponse::reply);
  EXPECT_TRUE(ann.sees(ann.text("messages", "have_no_friend")));
  EXPECT_EQ(ann.user().header.friends_count, 0);

  ann.tap("search.png");
  EXPECT_TRUE(ann.sees(ann.text("user_search", "user_search")));
}

// Logged in on a wire that the test plays, with the list of conversations still to come.
void log_in_before_the_conversations(Phone& phone) {
  // Scripted before the login, so that the login's reply is the only one to arrive and the list
  // stays outstanding.
  phone.wire.scripted = true;
  phone.wait_for_start_screen();
  phone.tap("play.png");
  reply::AuthUser login;
  login.result = true;
  phone.feed(login);
}

TEST(Hub, StaysCoveredUntilTheListOfConversationsIsAnswered) {
  // An answer that cannot be read must uncover the hub just like a good one, or the player would
  // be shut out.
  for (const bool readable : {true, false}) {
    World world;
    Phone phone(world);
    log_in_before_the_conversations(phone);

    phone.tap("main/shop.png");
    // A tap that got through would show either the shop or the sign that it is loading, so both
    // are checked.
    EXPECT_FALSE(phone.session().shop.SHOP_ON() || phone.runtime().activity_indicator());
    phone.tap("chat_default.png");
    EXPECT_EQ(open_screens(phone), 1U) << "the top bar works meanwhile";
    phone.press_back();
    if (readable) {
      phone.feed(reply::LoadPrivateMessageResponse{});
    } else {
      // The result is a text and the data a number, so reading fails and the error is reported
      // under the reply's name.
      phone.feed_json(R"({"s":1,"f":"load_private_message_response","p":{"result":"true","data":7}})");
      EXPECT_THAT(phone.take_errors(), ElementsAre("load_private_message_response"));
    }
    phone.tap("settings.png");
    EXPECT_EQ(open_screens(phone), 1U) << (readable ? "answered" : "answered with what cannot be read");
  }
}

TEST(Hub, IsCoveredNoLongerThanALoginWaitsWhenTheListNeverComes) {
  World world;
  Phone phone(world);
  log_in_before_the_conversations(phone);

  const auto shop_opens = [&] {
    phone.tap("main/shop.png");
    return phone.session().shop.SHOP_ON() || phone.runtime().activity_indicator();
  };
  // After 9000 the hub is still covered, and after 1000 more, at 10000 in all, it must give way
  // with no answer at all.
  world.run(9000);
  EXPECT_FALSE(shop_opens());
  world.run(1000);
  EXPECT_TRUE(shop_opens());
}

class PanelScreens : public testing::TestWithParam<Display> {};
// Whichever of their pictures is missing, the chat, the mail and the friends still open and close, the chat
// still sends, and the lists still lead to the search.
class BrokenPanel : public testing::TestWithParam<std::string> {};
INSTANTIATE_TEST_SUITE_P(, BrokenPanel,
                         testing::Values("images/game/main/lining.png", "images/game/main/tab_clear.png",
                                         "images/game/message/line.png",
                                         "images/game/message/en/btn_send1.png",
                                         "images/game/main/en/search.png"));

TEST_P(BrokenPanel, StillOpensSendsAndCloses) {
  const AssetsWithout resources({GetParam()});
  World world;
  Phone phone(world, {}, {}, resources.root());
  phone.log_in();
  // The missing picture may be reported already at the login. Such errors are dropped here and
  // below, as the test is about what still works.
  phone.take_errors();
  for (const char* icon : {"chat_default.png", "not_active_message.png", "friends_default.png"}) {
    SCOPED_TRACE(icon);
    phone.tap(icon);
    world.run(500);
    phone.take_errors();
    EXPECT_EQ(open_screens(phone), 1U);
    // Compared as a string, because two `const char*` would compare addresses and not the text.
    if (icon == std::string("chat_default.png")) {
      phone.type(0, "hello", /*submit=*/false);
      // If the button's own picture is the missing one, a button with a text takes its place and
      // is tapped instead.
      phone.tap(phone.sees("btn_send1.png") ? "btn_send1.png" : phone.text("settings", "up_load"));
      world.run(500);
      EXPECT_THAT(phone.sent<request::SendMessage>(), SizeIs(1));
    } else {
      phone.tap(phone.sees("search.png") ? "search.png" : phone.text("settings", "user_searching"));
      world.run(500);
      // The panel and the search above it. One back key closes each, which brings the count to 0
      // again.
      EXPECT_EQ(open_screens(phone), 2U) << "no search";
      phone.press_back();
    }
    phone.press_back();
    EXPECT_EQ(open_screens(phone), 0U);
  }
}

INSTANTIATE_TEST_SUITE_P(, PanelScreens, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

TEST_P(PanelScreens, Open) {
  World world;
  Phone phone(world, GetParam());
  phone.log_in();
  // The login has used the simulated server. From here the test supplies every reply, so the
  // pictures have known contents.
  phone.wire.scripted = true;
  const int me = phone.user().user_id;

  phone.tap("chat_default.png");
  // The awkward text is used as message, name and time alike, to strain every column of a line.
  phone.feed(reply::SendMessage{true, hostile, hostile, hostile, 1, 9});
  phone.feed(reply::SendMessage{true,
                                "Anyone for a duel? My new turrets are waiting for you on the lower road.",
                                "Morgana", "18:04", 1, 9});
  phone.feed(reply::SendMessage{true, "Я готов!", "Добрыня", "18:05", 1, 8});
  world.run(500);
  phone.screenshot("chat");
  phone.press_back();

  phone.tap("not_active_message.png");
  phone.screenshot("messages_empty");
  // Partner 9 has 2 unread messages and partner 7 has 120, which makes the total of 122. Partner 8
  // has none and is left out of the list of counts.
  phone.feed(reply::LoadPrivateMessageResponse{true,
                                               {{9, "Morgana", me, 9, true, "15.1.2027"},
                                                {8, "Добрыня", 8, me, false, "28.12.2026"},
                                                {7, hostile, 7, me, false, hostile}},
                                               {{9, 2}, {7, 120}},
                                               122});
  world.run(600);
  phone.screenshot("messages");
  phone.tap("Morgana");
  // The lines go in both directions, from Morgana and from the player, so that the picture shows
  // both kinds.
  phone.feed(reply::LoadPrivateMessageToUserResponse{true,
                                                     9,
                                                     {{9, hostile, "18:01", 9, me},
                                                      {9, "Good fight!", "18:04", 9, me},
                                                      {9, "Спасибо, сыграем ещё?", "18:05", me, 9}},
                                                     true});
  world.run(500);
  phone.screenshot("conversation");
  phone.press_back();
  phone.press_back();

  phone.feed(reply::LoadFriendsResponse{true, {{9, "Morgana"}, {8, "Добрыня"}, {7, hostile}}});
  phone.tap("friends_default.png");
  phone.screenshot("friends");
}

}  // namespace
}  // namespace quorin::test
