/*
 * Checks the public chat, private letters, support and the bot as correspondents, and the tidying
 * of text. Lines go in as typed and come out escaped, so expected texts have "+" for a blank and
 * %XX for special characters. A letter reaches its writer as an echo and its receiver as an
 * arrival, and both lie in the inboxes until a test takes them. Players listed in away receive
 * nothing, which is how letters are left waiting.
 */
#include "protocol/chat.h"
#include "protocol/escape.h"
#include "protocol/link.h"
#include "protocol/private_messages.h"
#include "server/community/text.h"
#include "server/community/town.h"

namespace quorin::server {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::Pair;
using Line = reply::SendMessage;
using Letter = reply::SendPrivateMessageResponse;

class Talk : public Town {
 protected:
  void write(int from, int to, const std::string& text) {
    // The request names its sender itself. Here that is the player who sends it, and a test below
    // covers the case where it is not.
    tell(from, request::SendPrivateMessage{text, from, to});
  }

  auto partners(int player) {
    return ask<reply::LoadPrivateMessageResponse>(player, request::LoadPrivateMessages{});
  }

  // The type tells whether the player opens the conversation or his client loads it in the
  // background, with "notopen".
  auto conversation(int player, int partner, const char* type = "open") {
    return ask<reply::LoadPrivateMessageToUserResponse>(player,
                                                        request::LoadPrivateMessagesToUser{partner, type});
  }
};

TEST(Text, TidyingKeepsWholeCharactersOnOneLine) {
  EXPECT_EQ(tidy("  a\nb\x7f ", 10), "a b");
  // The limit counts characters, not bytes: three Cyrillic letters take six bytes.
  EXPECT_EQ(tidy("привет", 3), "при");
  // A byte that is not valid UTF-8 becomes the replacement character.
  EXPECT_EQ(tidy("a\xff", 10), "a\uFFFD");
  EXPECT_EQ(tidy(" \t ", 10), "");
}

TEST_F(Talk, OtherAreasRequestsAreLeftAlone) {
  EXPECT_FALSE(community.handle(ann, Message::of(request::MakeClientsErrorLogs{})));
  // The name is that of a chat request, but under another m it is not one, and handle must return
  // false.
  EXPECT_FALSE(community.handle(ann, Message::parse(R"({"m":4,"f":"send_message","p":{}})")));
}

TEST_F(Talk, EveryoneReadsAChatLineAsItWasTyped) {
  // Each piece would change if it were escaped or decoded once too often or too seldom: "+" would
  // turn into a blank and %41 into "A". The quote must reach the database as plain text.
  const std::string typed = "Привет 1+1=2 & 100%41 '); DROP TABLE chat_lines;--";
  tell(ann, request::SendMessage{typed, community.standing(ann).rooms.at(0)});
  for (const int reader : {ann, bob}) {
    const Line line = take<Line>(reader).at(0);
    EXPECT_EQ(unescape(line.text), typed);
    EXPECT_EQ(std::tie(line.user_login, line.user_id, line.time), std::tuple("Ann+Lee", ann, "09:05"));
  }
  EXPECT_EQ(community.standing(ann).profile.chat_mess_count, 1);
}

TEST_F(Talk, ControlCharactersOfALineLeaveEscapedAndItsBreaksAsBlanks) {
  using namespace std::string_literals;
  // The s suffix keeps the text whole past its zero byte. The return and the line feed become one
  // blank each, hence "++".
  tell(ann, request::SendMessage{"a\0b\x1b[2J\r\nc\td"s, 1});
  write(ann, bob, "x\0y\nz"s);
  EXPECT_EQ(take<Line>(bob).at(0).text, "a%00b%1B[2J++c%09d");
  EXPECT_EQ(take<Letter>(bob).at(0).line.text, "x%00y+z");
}

TEST_F(Talk, ABlankLineOrAnUnknownRoomIsRefusedToItsAuthorAlone) {
  EXPECT_FALSE(ask<Line>(ann, request::SendMessage{" \n", 1}).result);
  EXPECT_FALSE(ask<Line>(ann, request::SendMessage{"hello", 99}).result);
  EXPECT_TRUE(inbox[bob].empty());
}

TEST_F(Talk, ANewcomerGetsTheLastFiveLinesInOrder) {
  for (const char* text : {"1", "2", "3", "4", "5", "6", "7"}) tell(ann, request::SendMessage{text, 1});
  const int newcomer = enrol("Cy");
  // The newcomer was enrolled after the lines were written, so they come from the store. Of seven,
  // the last five are sent, oldest first.
  tell(newcomer, request::LoadFirst5Messages{});
  std::string texts;
  for (const Line& line : take<Line>(newcomer)) texts += line.text;
  EXPECT_EQ(texts, "34567");
}

TEST_F(Talk, EachPartySeesTheOtherAsThePartner) {
  write(ann, bob, "hi there");
  const Letter echo = take<Letter>(ann).at(0);
  const Letter arrived = take<Letter>(bob).at(0);
  // The user fields name the other party and so differ between the two copies, while sender and
  // receiver are the same in both.
  EXPECT_EQ(std::tie(echo.line.user_id, echo.user_name), std::tuple(bob, "Bob"));
  EXPECT_EQ(std::tie(arrived.line.user_id, arrived.user_name), std::tuple(ann, "Ann+Lee"));
  for (const Letter& letter : {echo, arrived})
    EXPECT_EQ(std::tie(letter.line.text, letter.line.sender_id, letter.line.receiver_id, letter.datef),
              std::tuple("hi+there", ann, bob, "15.3.2026"));
  EXPECT_TRUE(inbox[yana].empty());
  EXPECT_TRUE(conversation(yana, ann).data.empty());
}

TEST_F(Talk, MessagesWaitUnreadUntilTheirReceiverMarksThem) {
  away = {bob};
  write(ann, bob, "one");
  write(ann, bob, "two");
  write(yana, bob, "three");
  // Marks what Bob wrote to Ann, which is nothing. Her own two letters must stay unread for him.
  tell(ann, request::MakeMessageReaded{bob});
  away = {ann};

  const auto list = partners(bob);
  ASSERT_EQ(list.data.size(), 2U);
  // Yana wrote last and so comes first, although all three letters have the same time.
  EXPECT_EQ(std::tie(list.data[0].user_id, list.data[0].isonline), std::tuple(yana, true));
  EXPECT_EQ(std::tie(list.data[1].user_id, list.data[1].isonline), std::tuple(ann, false));
  EXPECT_THAT(list.unread, ElementsAre(Pair(ann, 2), Pair(yana, 1)));
  EXPECT_EQ(list.unread_count, 3);
  EXPECT_EQ(partners(yana).unread_count, 0);

  EXPECT_TRUE(ask<reply::MakeMessageReadedResponse>(bob, request::MakeMessageReaded{ann}).result);
  EXPECT_THAT(partners(bob).unread, ElementsAre(Pair(yana, 1)));
}

TEST_F(Talk, ABackgroundLoadCountsOnlyAnUnreadMessageOfThePartner) {
  write(ann, bob, "one");
  const auto loaded = conversation(bob, ann, "notopen");
  EXPECT_FALSE(loaded.isOpen);
  // The receiver_id carries the answer: a player with an unread letter from the partner gets an id
  // that is not his own, and one without gets his own.
  EXPECT_NE(loaded.receiver_id, bob);
  EXPECT_EQ(conversation(ann, bob, "notopen").receiver_id, ann);
  EXPECT_TRUE(conversation(bob, ann).isOpen);
}

TEST_F(Talk, ForgedEmptyAndMisaddressedMessagesAreRefused) {
  using Send = request::SendPrivateMessage;
  for (const Send& bad :
       {Send{"hi", yana, bob}, Send{" ", ann, bob}, Send{"hi", ann, 99}, Send{"hi", ann, ann}})
    EXPECT_FALSE(ask<Letter>(ann, bad).result);
  EXPECT_TRUE(partners(bob).data.empty());
}

TEST_F(Talk, TheLongestConversationFitsAFrameAndKeepsItsEnd) {
  // Each "&" is escaped to three characters, so 5000 of them would grow to 15,000.
  for (int i = 0; i < 100; ++i) write(ann, bob, std::to_string(i) + std::string(5000, '&'));
  const auto lines = conversation(bob, ann).data;
  // The conversation may be shortened to fit, but from its old end: the newest letter must still
  // be the last.
  ASSERT_GT(lines.size(), 40U);
  EXPECT_THAT(lines.back().text, testing::StartsWith("99%26"));
}

TEST_F(Talk, SupportGreetsOnceAndAnswersInThePlayersLanguage) {
  tell(ann, request::CheckSupportMessage{});
  tell(ann, request::CheckSupportMessage{});
  EXPECT_EQ(take<Letter>(ann).size(), 1U);

  write(ann, support_user_id, "Помогите");
  // The first letter is the echo of her own, the second the answer.
  const Letter answer = take<Letter>(ann).at(1);
  EXPECT_EQ(std::tie(answer.line.sender_id, answer.user_name), std::tuple(support_user_id, "support"));
  EXPECT_THAT(answer.line.text, testing::StartsWith("Спасибо"));
}

TEST_F(Talk, TheBotAnswersUnderTheNameItWasMetBy) {
  const auto bot = ask<reply::AddBotAsInterlacutorResponse>(ann, request::AddBotAsInterlacutor{"Old+Oak"});
  EXPECT_EQ(std::tie(bot.id, bot.name), std::tuple(bot_user_id, "Old+Oak"));
  write(ann, bot.id, "hello");
  write(ann, bot.id, "again");
  const auto lines = conversation(ann, bot.id).data;
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[1].sender_id, bot.id);
  EXPECT_NE(lines[1].text, lines[3].text);
  EXPECT_EQ(partners(ann).data.at(0).user_login, "Old+Oak");
  // The bot is one user for everybody, yet each player sees just his own conversation with it.
  EXPECT_TRUE(conversation(bob, bot.id).data.empty());
}

}  // namespace
}  // namespace quorin::server
