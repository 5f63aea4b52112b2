/*
 * Turns a guest's account into a named one through the registration dialog and checks what is
 * sent, shown and stored. Most tests open the dialog, fill its three fields and send. With
 * wire.scripted set, the reply comes from the test, which allows refused, late, malformed and
 * missing answers to be played. A restart followed by another login shows whether the new
 * credentials were kept.
 */
#include <gmock/gmock.h>

#include "app/services.h"
#include "app/session.h"
#include "core/server_link.h"
#include "driver/phone.h"

namespace quorin::test {
namespace {

using protocol::request::SetUserAccount;
using testing::IsEmpty;
using testing::SizeIs;

// Unscoped on purpose of use: the names serve directly as indexes into fields() and type(), so
// their order must match the dialog's.
enum Field { login, nick, password };

void open_dialog(Phone& phone) {
  phone.log_in();
  phone.tap("registration.png");
}

// Holds for success and for refusal: the input fields are away while the notice is up. After a
// refusal the answer brings them back, and the caller can type on.
void send(Phone& phone, std::string_view expected_notice) {
  phone.tap(phone.text("settings", "up_load"));
  phone.wait_for(phone.text("popup", expected_notice));
  EXPECT_THAT(phone.fields(), IsEmpty());
  phone.answer();
}

class Conversion : public testing::Test {
 protected:
  World world;
  Phone phone{world};
};

TEST_F(Conversion, AGuestKeepsHisAccountUnderHisNewName) {
  open_dialog(phone);
  const int id = phone.user().user_id;
  phone.type(login, "anna+games@example.org");
  // The nick is proposed from the login, as the part before the @ sign. The password is still
  // empty, so the attempt below is stopped on the phone and nothing is sent.
  EXPECT_EQ(phone.fields()[nick]->text(), "anna+games");
  send(phone, "error_fill_fields");
  EXPECT_THAT(phone.sent<SetUserAccount>(), IsEmpty());

  phone.type(nick, "a b");
  phone.type(password, "p&ss 100%41");
  send(phone, "successfully_created_your_account");
  // A space travels as a plus and is shown as a space again.
  EXPECT_EQ(phone.sent<SetUserAccount>().at(0).nick, "a+b");
  EXPECT_TRUE(phone.sees("a b"));
  EXPECT_FALSE(phone.sees("registration.png"));
  EXPECT_THAT(phone.fields(), IsEmpty());
  EXPECT_EQ(phone.session().kit.back_key.size(), 0U);

  phone.restart();
  phone.log_in_as_newcomer();
  // The same id after a restart means that the login used the stored name and did not create
  // another guest.
  EXPECT_EQ(phone.user().user_id, id);
  EXPECT_FALSE(phone.user().guest);
}

TEST_F(Conversion, APercentSignIsKeptAsTyped) {
  open_dialog(phone);
  // Sequences such as %40 or %00 look like escapes but are plain typed text, and decoding them
  // anywhere on the way would change what is stored.
  phone.type(login, "a%40b@example.org");
  phone.type(nick, "100%41");
  phone.type(password, "%00%0A%25 +%");
  send(phone, "successfully_created_your_account");
  EXPECT_TRUE(phone.sees("100%41"));
  EXPECT_EQ(phone.services().credentials.auto_login(), "a%40b@example.org");
  EXPECT_EQ(phone.services().credentials.auto_pass(), "%00%0A%25 +%");

  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_TRUE(phone.sees("100%41"));
}

TEST_F(Conversion, TheNickIsCutBetweenCharactersAndEscapes) {
  open_dialog(phone);
  // The nick may take 16 bytes. Eight Cyrillic letters of 2 bytes fill it; after a leading Latin
  // letter seven fit, 1 + 14 = 15, as an eighth would make 17 and is not split. The last nick
  // stops at 14 although a bare & would fit, because the & counts at its escaped length and an
  // escape is not split either.
  const std::pair<const char*, const char*> cuts[] = {{"Александрийский", "Александ"},
                                                      {"aАлександрийский", "aАлексан"},
                                                      {"fourteen_bytes&more", "fourteen_bytes"}};
  for (const auto& [typed, kept] : cuts) {
    phone.type(nick, typed);
    EXPECT_EQ(phone.fields()[nick]->text(), kept);
  }
}

// Leaves the nick alone, as typing the login fills it in.
void fill_in(Phone& phone) {
  phone.type(login, "anna@example.org");
  phone.type(password, "secret");
}

TEST_F(Conversion, ARefusalKeepsTheDialogAndALateSuccessStillCounts) {
  open_dialog(phone);
  phone.wire.scripted = true;
  fill_in(phone);
  phone.tap(phone.text("settings", "up_load"));
  // A reply with nothing set is a refusal.
  phone.feed(protocol::reply::CreateAccountResponse{});
  EXPECT_TRUE(phone.sees(phone.text("popup", "login_exists")));
  phone.answer();

  const double resting_y = phone.fields().at(password)->y();
  phone.type(password, "secret", /*submit=*/false);
  // While the password is being typed, its field sits higher than at rest. The first back key only
  // ends the typing and lowers it; the one after the next send closes the dialog.
  EXPECT_LT(phone.fields().back()->y(), resting_y);
  phone.press_back();
  ASSERT_THAT(phone.fields(), SizeIs(3));
  EXPECT_DOUBLE_EQ(phone.fields()[password]->y(), resting_y);
  phone.tap(phone.text("settings", "up_load"));
  phone.press_back();
  EXPECT_THAT(phone.fields(), IsEmpty());

  const std::string stored = phone.services().credentials.auto_login();
  // The success arrives with the dialog closed and renames the user all the same. Its password is
  // empty, so the login is not stored without one.
  phone.feed(protocol::reply::CreateAccountResponse{true, "Late", "late@example.org", ""});
  phone.answer();
  EXPECT_TRUE(phone.sees("Late"));
  EXPECT_FALSE(phone.sees("registration.png"));
  EXPECT_EQ(phone.services().credentials.auto_login(), stored) << "half a pair is not stored";
}

TEST_F(Conversion, AnAnswerThatNothingAskedForChangesNothing) {
  phone.log_in();
  const std::string name = phone.user().header.login;
  const std::string stored = phone.services().credentials.auto_login();
  const protocol::reply::CreateAccountResponse unasked{true, "Other", "other@example.org", "theirs"};
  // Fed once before the dialog exists and once while it is open. No request was sent in either
  // case, so name, guest state and credentials must stay.
  phone.feed(unasked);
  phone.tap("registration.png");
  phone.feed(unasked);
  world.run(1000);
  EXPECT_FALSE(phone.reads(phone.text("popup", "successfully_created_your_account")));
  EXPECT_EQ(phone.user().header.login, name);
  EXPECT_TRUE(phone.user().guest);
  EXPECT_EQ(phone.services().credentials.auto_login(), stored);
}

TEST_F(Conversion, OneRequestIsUnderWayAtATimeAndOnlyTrueOrFalseAnswersIt) {
  open_dialog(phone);
  phone.wire.scripted = true;
  fill_in(phone);
  const auto send_twice = [&] {
    phone.tap(phone.text("settings", "up_load"));
    phone.tap(phone.text("settings", "up_load"));
  };
  send_twice();
  EXPECT_THAT(phone.sent<SetUserAccount>(), SizeIs(1));

  // None of these settles the request: the result has to be the string "true" or "false", and a
  // bare true is not enough. The next pair of taps therefore still sends nothing.
  for (const char* result : {R"(1)", R"("1")", R"(true)", R"("yes")"}) {
    phone.feed_json(std::string(R"({"s":1,"f":"create_account_response","p":{"result":)") + result +
                    R"(,"nick":"Other"}})");
  }
  world.run(1000);
  EXPECT_FALSE(phone.reads("Other"));
  EXPECT_FALSE(phone.reads(phone.text("popup", "successfully_created_your_account")));
  send_twice();
  EXPECT_THAT(phone.sent<SetUserAccount>(), SizeIs(1)) << "the request is still unanswered";

  // A refusal ends the wait, and of the two taps that follow one gets through, which makes two
  // requests in all.
  phone.feed(protocol::reply::CreateAccountResponse{});
  phone.answer();
  send_twice();
  EXPECT_THAT(phone.sent<SetUserAccount>(), SizeIs(2));
}

// An answer that cannot be read holds the next request back not at all; one that never comes, no longer than
// any wait, also when the dialog is closed and opened again meanwhile.
TEST_F(Conversion, AnUnreadableOrLostAnswerLetsTheGuestSendAgain) {
  open_dialog(phone);
  phone.wire.scripted = true;
  fill_in(phone);
  const auto send_again = [&](std::size_t requests) {
    phone.tap(phone.text("settings", "up_load"));
    EXPECT_THAT(phone.sent<SetUserAccount>(), SizeIs(requests));
  };
  send_again(1);
  // The result is valid but the rest of the reply is missing, so it is reported as an error and
  // the next request may go at once.
  phone.feed_json(R"({"s":1,"f":"create_account_response","p":{"result":"true"}})");
  EXPECT_THAT(phone.take_errors(), testing::ElementsAre("create_account_response"));
  send_again(2);
  const Millis asked = world.clock.steady();

  phone.press_back();
  phone.tap("registration.png");
  fill_in(phone);
  // Runs to 500 ms before the patience ends, counted from the second request whatever time the
  // steps in between took. The tap there sends nothing, and 500 ms later it does, so reopening the
  // dialog neither frees the request nor restarts the wait.
  world.run(asked + core::ServerLink::answer_patience - 500 - world.clock.steady());
  send_again(2);
  world.run(500);
  send_again(3);
}

TEST_F(Conversion, AfterARefusedRegistrationItsTokenGoesWithTheRequest) {
  Phone first(world);
  first.wait_for_start_screen();
  const auto register_as = [](Phone& someone, const std::string& email) {
    someone.tap("login.png");
    someone.tap("registration.png");
    someone.type(0, email);
    someone.type(2, "secret", /*submit=*/false);
    someone.tap("create_registration.png");
  };
  // Another phone takes the address first, so that the registration from this phone is refused.
  register_as(first, "taken@example.org");
  first.wait_for("profile_layout.png");

  phone.host.push.registration.on_token("push-token");
  phone.wait_for_start_screen();
  register_as(phone, "taken@example.org");
  phone.wait_for(phone.text("popup", "incorrect_or_exists"));
  phone.answer();
  // Two steps back, out of the registration and the login, lead to the start screen, from which
  // the phone enters as a newcomer.
  phone.press_back();
  phone.press_back();
  phone.log_in_as_newcomer();
  phone.tap("registration.png");
  fill_in(phone);
  send(phone, "successfully_created_your_account");

  const SetUserAccount sent = phone.sent<SetUserAccount>().at(0);
  EXPECT_EQ(sent.registration, false);
  EXPECT_EQ(sent.token, "push-token");
  EXPECT_EQ(sent.login, "anna@example.org");
}

TEST(DebugConversion, SendsTheTestAccountOfItsSettings) {
  World world;
  Phone phone(world, {},
              {"_DEBUG=1", "debug_mailbox=@example.org", "debug_word=tester", "debug_new_pass=open sesame"});
  // Nothing is typed: the dialog's fields come from the debug settings passed to the phone.
  open_dialog(phone);
  send(phone, "successfully_created_your_account");
  const SetUserAccount sent = phone.sent<SetUserAccount>().at(0);
  // Whatever stands before the @ sign must also begin the nick: a login starting with 42 would
  // need the nick 42tester.
  const std::string number = sent.login.substr(0, sent.login.find('@'));
  EXPECT_EQ(sent.nick, number + "tester");
  EXPECT_EQ(sent.pwd, "open+sesame");
}

}  // namespace
}  // namespace quorin::test
