/*
 * Plays the ways into the game as a player meets them: guest play, registration, a typed login and
 * password recovery, along with their failures. A test taps pictures and fills fields by their
 * index on a Phone, while the World supplies the clock, the mail and the accounts. Phones on the
 * same World share its accounts, which lets a second phone show that an account also serves
 * elsewhere. A restart begins a new session on the same stored data, so tests restart to learn
 * what was really saved. The helpers expect a certain panel to be open, so the order of their
 * calls matters.
 */
#include <gmock/gmock.h>
#include <algorithm>

#include "app/services.h"
#include "app/session.h"
#include "core/credentials.h"
#include "driver/phone.h"
#include "host/headless_host.h"
#include "protocol/frame.h"
#include "protocol/link.h"
#include "protocol/recovery.h"

namespace quorin::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using ui::Answer;

// Seeing this picture is the tests' sign that a login has succeeded.
constexpr std::string_view hub = "profile_layout.png";

void open_login_panel(Phone& phone) {
  phone.wait_for_start_screen();
  phone.tap("login.png");
}

// Starts from the start screen and opens the login panel itself. It fills the first and third of
// the three fields and leaves the second as it is.
void register_as(Phone& phone, const std::string& email, const std::string& password) {
  open_login_panel(phone);
  phone.tap("registration.png");
  phone.type(0, email);
  phone.type(2, password, /*submit=*/false);
  phone.tap("create_registration.png");
}

// Unlike register_as, this expects the login panel to be open already.
void log_in_as(Phone& phone, const std::string& login, const std::string& password) {
  phone.type(0, login);
  phone.type(1, password);
  phone.tap("play_login.png");
}

// Fills in the fields of a recovery step and sends it.
void send_forgot(Phone& phone, const std::vector<std::string>& texts) {
  // The texts go in by position, so the open panel needs at least as many fields as there are
  // texts. One helper thus serves the address, the code and the new password with its repetition.
  for (std::size_t i = 0; i < texts.size(); ++i) phone.type(i, texts[i]);
  phone.tap("send_forgot.png");
}

// Waits for the popup, checks that no field shows while it is open, and closes it. The text is
// looked up by key, so the check does not depend on the wording, and the panel beneath can be used
// again afterwards.
void expect_notice(Phone& phone, std::string_view key) {
  phone.wait_for(phone.text("popup", key));
  EXPECT_THAT(phone.fields(), IsEmpty());
  phone.answer();
}

class Entry : public testing::Test {
 protected:
  World world;
  Phone phone{world};
};

TEST_F(Entry, PlayMakesAGuestWhoIsTheSameAfterARestart) {
  // The token has to arrive before the login, because the login message carries it.
  phone.host.push.registration.on_token("push-token");
  phone.log_in_as_newcomer();
  EXPECT_TRUE(phone.sees(hub));
  // The login is the first message on the wire, and with login and password empty it asks for a
  // guest. Its text is compared whole, so a field that is added, renamed or moved fails here.
  EXPECT_EQ(
      phone.wire.sent.front().text(),
      R"({"arch":"arm64","data":{"login":"","nick":"","pwd":"","registration":false},"device":"android","id":0,)"
      R"("locale":"en","model":"Model T","online_time":1800000003733,"platform":"14","resolution":"1280x720",)"
      R"("token":"push-token","uid":"test-device","ver":"1.2.5"})");
  EXPECT_EQ(phone.host.audio.count("menu-music_1.mp3"), 1) << "the hub does not start the tune again";
  const int id = phone.user().user_id;
  const std::string password = phone.services().credentials.auto_pass();

  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, id);
  // The password may not lie readable in a data file, nor, below, in the console.
  for (const std::string& file : phone.host.data.list(""))
    EXPECT_THAT(phone.host.data.read(file).value(), Not(HasSubstr(password)));
  EXPECT_THAT(phone.host.device.console, testing::Each(Not(HasSubstr(password))));
}

TEST_F(Entry, ARegisteredAccountLogsInElsewhereWithExactlyWhatWasTyped) {
  // Chosen to show a wrong or repeated escaping: it holds text that looks like escapes, a real
  // plus, a space, an ampersand and a letter outside ASCII. Decoding it once too often would turn
  // %41 into A.
  const std::string password = "p%41%00%2B +&й";
  register_as(phone, "a+very+long+name@example.org", password);
  phone.wait_for(hub);
  // Escaped, the name before the @ is a%2Bvery%2Blong%2Bname. The header keeps its first 15
  // characters and ends before the third %2B instead of inside it.
  EXPECT_EQ(phone.user().header.login, "a%2Bvery%2Blong") << "the cut splits no escape";
  EXPECT_EQ(phone.services().credentials.auto_pass(), password);
  EXPECT_FALSE(phone.sees("registration.png"));
  // The login and registration panels have taken their entries off the back key's stack.
  EXPECT_EQ(phone.session().kit.back_key.size(), 0U);

  Phone other(world);
  open_login_panel(other);
  log_in_as(other, "a+very+long+name@example.org", password);
  other.wait_for(hub);
  // The account is now in use on the other phone, and the first one is told so.
  phone.wait_for("WARNING!");
  // The typed pair was stored on the second phone as well, so Play finds the same account after a
  // restart.
  other.restart();
  other.log_in_as_newcomer();
  EXPECT_EQ(other.user().user_id, phone.user().user_id);

  Phone latecomer(world);
  // Only the case of the first letter differs, and the address still counts as taken.
  register_as(latecomer, "A+very+long+name@example.org", "x");
  expect_notice(latecomer, "incorrect_or_exists");
  EXPECT_THAT(latecomer.fields(), SizeIs(3)) << "only the top panel's fields come back";
}

TEST_F(Entry, ATypingMistakeDoesNotCostAGuestHisAccount) {
  phone.log_in_as_newcomer();
  const int id = phone.user().user_id;
  phone.restart();
  open_login_panel(phone);
  // The panel opens with the guest's stored login already in its first field.
  const std::string login = phone.fields()[0]->text();
  phone.type(0, "");
  EXPECT_EQ(phone.fields()[0]->text(), login) << "a field left empty gets its text back";

  // The login is right and the password wrong. The refused pair must not replace the stored one,
  // or Play would lose the guest's account.
  log_in_as(phone, login, "wrong");
  expect_notice(phone, "incorrect_user_pass");
  phone.press_back();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, id);
}

TEST_F(Entry, EmptyFormsAreRefusedAndTheBackKeyGoesThroughEveryPanel) {
  open_login_panel(phone);
  phone.tap("play_login.png");
  expect_notice(phone, "login_empty");
  log_in_as(phone, "someone", "");
  expect_notice(phone, "pass_empty");

  phone.tap("forgot.png");
  phone.tap("send_forgot.png");
  expect_notice(phone, "incorrect_fields");
  phone.press_back();
  phone.tap("registration.png");
  phone.tap("create_registration.png");
  expect_notice(phone, "incorrect_fields");
  // Each refusal so far came from the client itself, before it opened a connection.
  EXPECT_EQ(phone.wire.connects, 0);

  // Read before the keyboard comes up, to compare with once it is down again.
  const Point resting = phone.fields()[2]->position();
  phone.type(2, "secret", /*submit=*/false);
  // fields() leaves out what is off the screen, so indexes shift while the panel is lifted. The
  // last field is found with back() here, and by its index 2 once the panel is down.
  EXPECT_LT(phone.fields().back()->screen_bounds().bottom(), 360) << "lifted above the keyboard";
  EXPECT_THAT(phone.fields(), SizeIs(2)) << "the first has left the screen";
  phone.press_back();
  EXPECT_EQ(phone.fields().at(2)->position(), resting) << "the key only lowers it";

  // From here each press closes one panel: registration gives way to the two fields of the login,
  // and that to the bare start screen.
  phone.press_back();
  EXPECT_THAT(phone.fields(), SizeIs(2));
  phone.press_back();
  EXPECT_THAT(phone.fields(), IsEmpty());
  // With no panel left, two presses still bring up a single question.
  phone.press_back();
  phone.press_back();
  EXPECT_THAT(phone.find_all("Exit Game"), SizeIs(1));
  phone.answer(Answer::yes);
  EXPECT_TRUE(phone.host.device.has_quit);
}

TEST_F(Entry, APasswordIsRecoveredInThreeStepsAlsoAfterAReset) {
  register_as(phone, "ann+q@example.org", "old");
  phone.wait_for(hub);
  const int id = phone.user().user_id;
  // After 31 minutes away the phone is back at its start screen without a restart, so the recovery
  // runs in a game that has already been played.
  phone.suspend();
  world.clock.skip(31 * 60 * 1000);
  phone.resume();

  open_login_panel(phone);
  phone.tap("forgot.png");
  const auto send = [&](const std::vector<std::string>& texts) { send_forgot(phone, texts); };
  // A refused step leaves its panel open: the next text goes into the same field with no other tap
  // between.
  send({"nobody@example.org"});
  expect_notice(phone, "incorrect_login_nick");
  send({"ann+q@example.org"});
  phone.wait_for(phone.text("main_menu", "enter_code"));
  send({"guess"});
  expect_notice(phone, "incorrect_code");
  // The code is taken from the letter that the world's server mailed to this account.
  send({world.mailed_code(id)});
  phone.wait_for(phone.text("main_menu", "confirm_new_pass"));
  // The two entries differ by the percent sign, so they are refused before the matching pair is
  // sent.
  send({"new 100%", "new 100"});
  expect_notice(phone, "enter_correct_new_pass");
  send({"new 100%", "new 100%"});
  expect_notice(phone, "enter_pass_was_changed");
  // The new password logs the player in without his typing it again.
  phone.wait_for(hub);

  // In the request the space has become a plus, while the percent sign stands as it was typed.
  EXPECT_EQ(phone.sent<protocol::request::ChangePasswordRequest>().at(0).pwd, "new+100%");
  // Play after a restart uses the stored pair, so the new password must have replaced the old one
  // there.
  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, id);
}

// The server closes a recovering connection after some minutes; the code in the letter still serves on the
// next one, which the client opens for it.
TEST_F(Entry, ACodeReadLongAfterItWasMailedStillRecoversThePassword) {
  register_as(phone, "bob@example.org", "old");
  phone.wait_for(hub);
  const int id = phone.user().user_id;
  phone.restart();

  open_login_panel(phone);
  phone.tap("forgot.png");
  const auto send = [&](const std::vector<std::string>& texts) { send_forgot(phone, texts); };
  send({"bob@example.org"});
  phone.wait_for(phone.text("main_menu", "enter_code"));
  // Counted after the code was asked for, so that the difference at the end covers just what the
  // long wait causes.
  const int connects = phone.wire.connects;
  world.run(10 * 60 * 1000);
  send({world.mailed_code(id)});
  phone.wait_for(phone.text("main_menu", "confirm_new_pass"));
  send({"newer", "newer"});
  expect_notice(phone, "enter_pass_was_changed");
  phone.wait_for(hub);
  EXPECT_EQ(phone.user().user_id, id);
  // One connection more, and no further one: the code, the new password and the login all go over
  // it.
  EXPECT_EQ(phone.wire.connects, connects + 1);
}

TEST_F(Entry, AnswersMeantForTheStartScreenChangeNothingOnceItIsGone) {
  phone.log_in();
  const std::string login = phone.services().credentials.auto_login();
  const std::string password = phone.services().credentials.auto_pass();
  const int id = phone.user().user_id;
  // Taken before the replies are fed, so that a message sent in answer to one of them shows as a
  // larger count.
  const std::size_t sent = phone.wire.sent.size();

  namespace reply = protocol::reply;
  // Answers of both kinds come late: the yes to a password change carries another password that
  // must not be stored, and the refusals must not open their popups over the hub.
  phone.feed(reply::ChangePasswordResponse{.result = true, .password = "other"});
  phone.feed(reply::ChangePasswordResponse{});
  phone.feed(reply::FogotResponse{.result = true, .user_id = id});
  phone.feed(reply::FogotResponse{});
  phone.feed(reply::FogotCodeResponse{});
  phone.feed(reply::AuthUser{});
  phone.feed(reply::RegistrationResponse{});
  // Time for a popup or a message that does not come at once.
  world.run(1000);

  for (const char* key : {"enter_pass_was_changed", "incorrect_pass", "incorrect_login_nick",
                          "incorrect_code", "incorrect_user_pass", "incorrect_or_exists"}) {
    EXPECT_FALSE(phone.reads(phone.text("popup", key))) << key;
  }
  EXPECT_FALSE(phone.reads(phone.text("main_menu", "enter_code")));
  EXPECT_EQ(phone.services().credentials.auto_login(), login);
  EXPECT_EQ(phone.services().credentials.auto_pass(), password);
  EXPECT_EQ(phone.wire.sent.size(), sent) << "no login goes out on the player's connection";
  EXPECT_TRUE(phone.sees(hub));
}

TEST_F(Entry, WithoutAServerPlayFailsAndWorksOnceItIsUp) {
  world.reachable = false;
  open_login_panel(phone);
  log_in_as(phone, "someone", "secret");
  // A typed login and Play tell of the same trouble in different popups, so both are tried.
  phone.wait_for("Can't connect to the server!");
  phone.answer();
  phone.press_back();
  phone.tap("play.png");
  expect_notice(phone, "connection_faild_all");

  // The same phone goes on without a restart: the failed tries must leave nothing behind that
  // blocks the next one.
  world.reachable = true;
  phone.log_in_as_newcomer();
  EXPECT_TRUE(phone.sees(hub));
}

// However a login comes to nothing, Play logs in again, and on a connection of its own when the last one
// can no longer be trusted.
TEST_F(Entry, PlayWorksAgainAfterEveryWayALoginCanFail) {
  // One row of the table: what befalls the login, what the player is told, and whether the
  // connection must be given up.
  struct Failure {
    std::string_view way;
    // Runs once the login is on its way, in place of the server's answer.
    std::function<void()> happen;
    std::string_view notice;  // Its popup's key, if it has one.
    bool connects_again;
  };
  // Puts raw bytes on the wire, so a case can also break the length header or the message inside a
  // good frame.
  const auto arrives = [&](std::string_view bytes) { phone.wire.inject(bytes); };
  // A server error is a proper answer, so its connection stays. After the others the stream is
  // silent, broken, closed or not understood, and the socket must be closed. Two of them show no
  // popup, hence the empty key.
  const Failure failures[] = {
      {"a server error", [&] { phone.feed(protocol::reply::ServerError{}); }, "server_error", false},
      {"silence", [&] { world.run(10'100); }, "connection_faild_all", true},
      {"a reply that is no JSON", [&] { arrives(protocol::frame(R"({"s":1,"f":"auth_user","p":)")); },
       "no_internet_connection", true},
      {"a reply whose status is not 1", [&] { arrives(protocol::frame(R"({"s":0})")); },
       "no_internet_connection", true},
      {"a login reply that cannot be read",
       [&] {
         // This case also reports an error under the reply's name. It is taken here, where it is
         // expected.
         phone.feed_json(R"({"s":1,"f":"auth_user","p":"welcome"})");
         EXPECT_THAT(phone.take_errors(), ElementsAre("auth_user"));
       },
       "", true},
      {"a login reply that is neither yes nor no",
       [&] { phone.feed_json(R"({"s":1,"f":"auth_user","p":{"result":"maybe"}})"); }, "", true},
      {"a header that is not five digits", [&] { arrives("0x042" + protocol::frame(R"({"s":1})")); },
       "connection_faild_all", true},
      {"a hang-up", [&] { phone.wire.cut(); }, "connection_faild_all", true},
  };
  const auto logins_sent = [&] {
    // Messages without an area are counted as logins.
    return std::ranges::count_if(phone.wire.sent, [](const auto& message) { return !message.area(); });
  };
  // From here the table's cases stand in for the server's answers.
  phone.wire.scripted = true;
  phone.wait_for_start_screen();
  for (const Failure& failure : failures) {
    const auto logins = logins_sent();
    phone.tap("play.png");
    // This also tests the row before: if its failure had left Play stuck, no login would go out
    // now. It is an assertion because without a login the failure below would hit nothing. The
    // last row is followed by the real login after the loop.
    ASSERT_EQ(logins_sent(), logins + 1) << "after " << failure.way;
    failure.happen();
    if (!failure.notice.empty()) {
      // A shorter wait than the usual one, so the notice has to come soon after the failure.
      phone.wait_for(phone.text("popup", failure.notice), 500);
      expect_notice(phone, failure.notice);
    }
    world.run(200);
    EXPECT_FALSE(phone.sees("en/5.png")) << failure.way;
    // No socket is open where the connection must be given up, so the next Play has to connect
    // anew; otherwise the one socket stays.
    EXPECT_EQ(phone.wire.open_sockets, failure.connects_again ? 0 : 1) << failure.way;
  }

  phone.wire.scripted = false;
  phone.log_in_as_newcomer();
  EXPECT_TRUE(phone.sees(hub));
}

// The reply that makes a guest is long: what counts is that it keeps coming, not how long it takes. The
// keep-alive that the server sends ahead of it answers nothing.
TEST_F(Entry, AGuestLogsInOverASlowLink) {
  // Slow enough that the long reply takes many seconds to arrive.
  phone.wire.bytes_per_second = 1000;
  phone.wait_for_start_screen();
  phone.tap("play.png");
  EXPECT_TRUE(world.run_until([&] { return phone.sees(hub); }, 60'000));
  // The lines below read the first two messages, so the test must stop here if there are fewer.
  ASSERT_THAT(phone.wire.received, SizeIs(testing::Ge(2)));
  EXPECT_THAT(phone.wire.received[0], HasSubstr(R"("f":"check_connection")"));
  EXPECT_THAT(phone.wire.received[1], HasSubstr(R"("f":"auth_user")"));
  // The time the reply takes, in milliseconds: 20000 bytes at 1000 bytes a second would take 20000
  // * 1000 / 1000 = 20000.
  const auto coming = static_cast<Millis>(phone.wire.received[1].size() * 1000 / phone.wire.bytes_per_second);
  // Keeps the test meaningful: if the reply were short, it would arrive within the patience and
  // prove nothing.
  EXPECT_GT(coming, 2 * core::ServerLink::answer_patience) << "it took longer than a silence would";
  // The client neither gave up on the slow reply nor started again on a second connection.
  EXPECT_EQ(phone.wire.connects, 1);
}

TEST_F(Entry, ALateAnswerToPlayDoesNotVouchForATypedPair) {
  phone.log_in_as_newcomer();
  const std::string password = phone.services().credentials.auto_pass();
  phone.restart();
  phone.wait_for_start_screen();
  // Holds back the answer to Play, so that it is still outstanding when the typed pair is sent.
  phone.wire.delaying = true;
  phone.tap("play.png");
  // After this wait the player can open the login panel, though Play has had no answer yet.
  world.run(5100);
  phone.tap("login.png");
  log_in_as(phone, "someone", "wrong");
  // Now the answers are let through. The yes to Play belongs to the stored pair: were it taken for
  // the typed one, "wrong" would be stored and the stored password lost.
  phone.wire.delaying = false;
  world.run(1000);
  EXPECT_EQ(phone.services().credentials.auto_pass(), password);
  expect_notice(phone, "incorrect_user_pass");
}

TEST_F(Entry, AnOutdatedClientIsSentToTheStore) {
  // A version below the 1.2.5 that the usual client reports, and a store address to send the
  // player to.
  Phone old(world, {}, {"_CLIENT_VERSION=1.0", "google_play_url=market://quorin"});
  old.wait_for_start_screen();
  old.tap("play.png");
  expect_notice(old, "incorrect_ver");
  // The address is opened exactly once.
  EXPECT_THAT(old.host.device.opened_urls, ElementsAre("market://quorin"));
}

TEST_F(Entry, ALegacyFileMovesIntoProtectedStorageAndALogOutEmptiesThat) {
  phone.log_in_as_newcomer();
  const core::Credentials& first = phone.services().credentials;
  Phone heir(world);
  // The old form of the file has the login on its first line and the password on its second. It
  // must be there before the heir reaches the start screen, which is when it is taken over.
  heir.host.data.write("auto_config.txt", first.auto_login() + "\n" + first.auto_pass());
  heir.wait_for_start_screen();
  EXPECT_FALSE(heir.host.data.exists("auto_config.txt"));
  // With the file gone, the restart shows that the pair was stored in the new place and can be
  // read from there.
  heir.restart();
  heir.log_in_as_newcomer();
  EXPECT_EQ(heir.user().user_id, phone.user().user_id);

  // Logging out asks first, and the answer confirms it. Play then makes a new guest, so the stored
  // pair must be gone.
  heir.session().hub.log_out_listner();
  heir.answer();
  heir.log_in_as_newcomer();
  EXPECT_NE(heir.user().user_id, phone.user().user_id);
}

// The keyring holds the guest's pair and takes its time over it: the game goes on meanwhile, and Play waits
// for the pair rather than make a new guest. A keyring that gives up leaves the pair where it is, and Play
// asks again.
TEST_F(Entry, AGuestKeepsHisAccountWhateverTheKeyringTakes) {
  using Mood = TestSecrets::Mood;
  phone.log_in_as_newcomer();
  const int guest = phone.user().user_id;

  phone.host.secrets.mood = Mood::slow;
  phone.restart();
  phone.wait_for_start_screen();
  phone.tap("play.png");
  // A whole minute in which the game runs on and Play is still waiting.
  world.run(60'000);
  EXPECT_TRUE(phone.sees("menu/title.png"));
  // The one connection is that of the first login.
  EXPECT_EQ(phone.wire.connects, 1) << "Play went ahead without the stored pair";
  phone.host.secrets.mood = Mood::prompt;
  // Now that the keyring answers, the waiting Play goes on without another tap.
  world.run_until([&] { return !phone.sees("menu/title.png"); });
  EXPECT_EQ(phone.user().user_id, guest);

  phone.host.secrets.mood = Mood::silent;
  phone.restart();
  // Pressed twice, because a try that failed must leave Play ready to ask the keyring again.
  for (int press = 0; press < 2; ++press) {
    phone.wait_for_start_screen();
    phone.tap("play.png");
    phone.wait_for(phone.text("popup", "credentials_unreadable"));
    // A no declines to go on as a new guest, so no connection is made.
    phone.answer(Answer::no);
  }
  // One connection for the first login and one for the slow keyring's.
  EXPECT_EQ(phone.wire.connects, 2) << "a new guest was made";
  phone.host.secrets.mood = Mood::prompt;
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, guest);
}

// A keyring that has gone for good will never give up the pair. The guest may play on as a new one, and is
// told what he leaves behind.
TEST_F(Entry, AGuestWhoseKeyringIsGoneCanPlayOnAsANewGuest) {
  phone.log_in_as_newcomer();
  const int lost = phone.user().user_id;
  // Silent from here to the end of the test, unlike the keyring above, which recovers.
  phone.host.secrets.mood = TestSecrets::Mood::silent;
  phone.restart();
  phone.wait_for_start_screen();
  // The no must leave things as they were, so that the question comes again; the yes goes on with
  // a new guest.
  for (const Answer answer : {Answer::no, Answer::yes}) {
    phone.tap("play.png");
    phone.wait_for(phone.text("popup", "credentials_unreadable"));
    phone.answer(answer);
  }
  phone.wait_for(hub);
  const int guest = phone.user().user_id;
  EXPECT_NE(guest, lost);
  // The keyring does not take the new pair either, so it is kept in the weaker form and the player
  // hears of it.
  expect_notice(phone, "credentials_kept_weakly");

  // The new pair is read from the weaker form, and the question about the lost one does not come
  // back.
  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, guest);
}

// Where the keyring does not answer, the pair is kept in a weaker form, and read from there; the player is
// told the first time.
TEST_F(Entry, APairKeptInTheWeakerFormIsToldOfOnceAndStillServes) {
  using Mood = TestSecrets::Mood;
  // Set before the first login, so the keyring never holds a pair in this test.
  phone.host.secrets.mood = Mood::silent;
  phone.log_in_as_newcomer();
  expect_notice(phone, "credentials_kept_weakly");
  const int guest = phone.user().user_id;

  // After the log-out Play has no pair to use and makes a second guest. His pair is kept in the
  // same weaker form, but the notice does not come again.
  phone.session().hub.log_out_listner();
  phone.answer();
  phone.log_in_as_newcomer();
  EXPECT_NE(phone.user().user_id, guest);
  EXPECT_FALSE(phone.sees(phone.text("popup", "credentials_kept_weakly")));

  const int second = phone.user().user_id;
  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, second);
}

// On a full disk the guest's pair cannot be stored: he is told at once, Play keeps his account while the game
// runs, and once there is room the pair is kept for the next start.
TEST_F(Entry, AGuestWhoseLoginCannotBeStoredIsToldAndKeepsHisAccount) {
  phone.host.secrets.mood = TestSecrets::Mood::full;
  phone.log_in_as_newcomer();
  expect_notice(phone, "credentials_not_kept");
  const int guest = phone.user().user_id;
  // The failed write is also reported, and just once.
  EXPECT_THAT(phone.take_errors(), ElementsAre("update_auto_config"));

  // The long absence leads back to the start screen without a restart, so the pair that was never
  // stored is still in memory for Play.
  phone.suspend();
  world.clock.skip(31 * 60 * 1000);
  phone.resume();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, guest);
  // One more try to store the pair falls into this time and fails like the first, without a second
  // notice.
  world.run(core::Credentials::retry_period);
  EXPECT_FALSE(phone.sees(phone.text("popup", "credentials_not_kept"))) << "he is told once";

  // There is room again, and the next periodic try succeeds without the player doing a thing.
  phone.host.secrets.mood = TestSecrets::Mood::prompt;
  world.run(core::Credentials::retry_period);
  expect_notice(phone, "credentials_kept_at_last");
  // A restart empties the memory, so the same account now proves that the pair was stored.
  phone.restart();
  phone.log_in_as_newcomer();
  EXPECT_EQ(phone.user().user_id, guest);
}

TEST_F(Entry, ADebugBuildRegistersAndLogsInWithoutTyping) {
  // With these settings the registration panel needs no fields: the address and the password come
  // from the configuration.
  Phone debug(world, {}, {"_DEBUG=true", "debug_mailbox=@test.org", "debug_word=word"});
  open_login_panel(debug);
  debug.tap("registration.png");
  EXPECT_THAT(debug.fields(), IsEmpty());
  debug.tap("create_registration.png");
  debug.wait_for(hub);

  const core::Credentials& made = debug.services().credentials;
  // Gets the pair that the first phone registered, so its login panel can be sent as it is.
  Phone second(world, {},
               {"_DEBUG=true", "debug_login=" + made.auto_login(), "debug_pass=" + made.auto_pass()});
  open_login_panel(second);
  second.tap("play_login.png");
  second.wait_for(hub);
  // The made-up login begins with the configured word.
  EXPECT_THAT(second.user().header.login, testing::StartsWith("word"));
}

// Whatever picture of the start screen's panels is missing, something plain stands in for it, and every panel
// is built and leads on: to the hub, by the recovery's steps and back.
class BrokenStartScreen : public testing::TestWithParam<const char*> {};
INSTANTIATE_TEST_SUITE_P(, BrokenStartScreen,
                         testing::Values("images/menu/login_area.png", "images/menu/registration_area.png",
                                         "images/menu/en/registration.png", "images/menu/en/forgot.png",
                                         "images/menu/en/play_login.png",
                                         "images/menu/en/create_registration.png",
                                         "images/menu/en/send_forgot.png", "images/menu/send_forgot.png",
                                         "images/game/main/close.png"));

TEST_P(BrokenStartScreen, EveryPanelIsBuiltAndLeadsOn) {
  // Stands before the phone, which reads from this folder for as long as it lives.
  const AssetsWithout resources({GetParam()});
  World world;
  Phone phone(world, {}, {}, resources.root());
  const auto press = [&](std::string_view picture, std::string_view word) {
    phone.tap(phone.sees(picture) ? picture : word);
  };
  // For "forgot" this is en/forgot.png, or else the text under forgot_button.
  const auto press_menu = [&](const std::string& name) {
    press("en/" + name + ".png", phone.text("main_menu", name + "_button"));
  };
  open_login_panel(phone);
  EXPECT_THAT(phone.fields(), SizeIs(2));

  press_menu("forgot");
  ASSERT_THAT(phone.fields(), SizeIs(1));
  phone.type(0, "nobody@example.org");
  press_menu("send_forgot");
  expect_notice(phone, "incorrect_login_nick");
  // The address is unknown to the server, so its yes is fed by hand to open the step for the code.
  phone.feed(protocol::reply::FogotResponse{true, 7});
  ASSERT_THAT(phone.fields(), SizeIs(1));
  phone.type(0, "123456");
  // This step's button has its picture outside the language folder, so press_menu would not find
  // it.
  press("menu/send_forgot.png", phone.text("main_menu", "send_forgot_button"));
  expect_notice(phone, "incorrect_code");
  // The cross, or the X that stands in for it, and then the back key lead back to the login panel,
  // whose two fields are filled next.
  press("main/close.png", "X");
  phone.press_back();

  phone.type(0, "ann@example.org");
  phone.type(1, "wrong");
  press_menu("play_login");
  expect_notice(phone, "incorrect_user_pass");
  press_menu("registration");
  ASSERT_THAT(phone.fields(), SizeIs(3));
  phone.type(0, "ann@example.org");
  phone.type(2, "secret", /*submit=*/false);
  press_menu("create_registration");
  phone.wait_for(hub);
  // The missing picture must have been reported, or the test would have gone by the usual screens.
  EXPECT_THAT(phone.take_errors(), Not(IsEmpty()));
}

TEST(BrokenLogo, TheGameGoesOnWithoutIt) {
  const AssetsWithout resources({"images/menu/start_bg.png"});
  World world;
  Phone phone(world, {}, {}, resources.root());
  phone.log_in_as_newcomer();
  // The one report is the logo's own; nothing that comes after it fails as well.
  EXPECT_THAT(phone.take_errors(), ElementsAre("start_logo"));
}

class EntryScreens : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, EntryScreens, testing::ValuesIn(every_display()),
                         testing::PrintToStringParamName());

// Takes a picture of each panel and of some popups, once for each display. Between them it goes
// the player's way, so a panel that does not open also stops the walk.
TEST_P(EntryScreens, Open) {
  World world;
  Phone phone(world, GetParam());
  phone.screenshot("logo");
  phone.wait_for_start_screen();
  phone.screenshot("start");
  phone.press_back();
  phone.screenshot("question");
  phone.answer(ui::Answer::no);
  // Raised directly, since what matters here is how a long text wraps and not what leads to it.
  phone.session().kit.popups.notice("connection_error", "connection_faild_all");
  phone.screenshot("wrapped_notice");
  phone.answer();
  phone.session().kit.popups.notice("attention", "credentials_not_kept");
  phone.screenshot("credentials_not_kept");
  phone.answer();
  phone.tap("login.png");
  phone.type(0, "ann@example.org");
  phone.type(1, "secret");
  phone.screenshot("login");
  phone.tap("registration.png");
  phone.screenshot("registration");
  phone.press_back();

  phone.tap("forgot.png");
  phone.type(0, "ann@example.org");
  phone.screenshot("recovery_email");
  phone.tap("send_forgot.png");
  phone.wait_for(phone.text("popup", "incorrect_login_nick"));
  phone.screenshot("popup");
  phone.answer();
  // The replies are fed by hand, so the later steps open without an account or a letter.
  phone.feed(protocol::reply::FogotResponse{true, 7});
  phone.screenshot("recovery_code");
  phone.feed(protocol::reply::FogotCodeResponse{true, 7});
  phone.screenshot("recovery_password");
}

TEST_P(EntryScreens, WithStandIns) {
  const std::string lang = GetParam().language;
  std::vector<std::string> missing = {"images/menu/login_area.png", "images/menu/registration_area.png",
                                      "images/menu/send_forgot.png", "images/game/main/close.png"};
  for (const char* name : {"registration", "forgot", "play_login", "create_registration", "send_forgot"})
    missing.push_back("images/menu/" + lang + "/" + name + ".png");
  const AssetsWithout resources(missing);
  World world;
  Phone phone(world, GetParam(), {}, resources.root());
  open_login_panel(phone);
  phone.screenshot("login_stand_ins");
  // The buttons have lost their pictures, so they are tapped by their words.
  phone.tap(phone.text("main_menu", "registration_button"));
  phone.screenshot("registration_stand_ins");
  phone.press_back();
  phone.tap(phone.text("main_menu", "forgot_button"));
  phone.screenshot("recovery_stand_ins");
  // The missing pictures are reported, as they should be; the reports are taken without a check.
  phone.take_errors();
}

TEST_P(EntryScreens, TheKeyringsQuestion) {
  World world;
  Phone phone(world, GetParam());
  // The question is about a pair that cannot be read, so a guest has to be stored before the
  // keyring falls silent.
  phone.log_in_as_newcomer();
  phone.host.secrets.mood = TestSecrets::Mood::silent;
  phone.restart();
  phone.wait_for_start_screen();
  // The button's picture depends on the language, so its path is looked up for each display.
  phone.tap(phone.services().languages.picture("images/menu", "play.png"));
  phone.wait_for(phone.text("popup", "credentials_unreadable"));
  phone.screenshot("credentials_unreadable");
  phone.answer(Answer::no);
}

}  // namespace
}  // namespace quorin::test
