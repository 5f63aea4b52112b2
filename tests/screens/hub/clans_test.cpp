/*
 * Plays the life of a clan on simulated phones that share one World, so what the lead does on his
 * phone reaches the member's as news. The helpers drive the clan screens inside the settings
 * overlay; found_clan() has to run before recruit(), whose notices name the clan Oak & Ash. In the
 * tests with a lead and a member, a user's header is read after waiting for the notice that
 * announces the change.
 */
#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/phone.h"
#include "screens/hub/clan_screens.h"
#include "screens/hub/settings_overlay.h"

namespace quorin::test {
namespace {

using testing::IsEmpty;

// Asks for the settings overlay on every call and then reaches into it, so the reference lasts no
// longer than that overlay. Callers use it at once and do not keep it.
hub::ClanScreens& clan_screens(Phone& phone) {
  phone.session().hub.show_settings();
  return phone.session().hub.settings_overlay()->clans();
}

void choose(Phone& phone, std::string_view key) {
  phone.tap(phone.text("settings", key));
}

bool offers(const Phone& phone, std::string_view key) {
  return phone.sees(phone.text("settings", key));
}

// Serves for questions as well as notices: answer() without an argument accepts, so a removal or a
// disbanding goes ahead.
void confirm(Phone& phone, const std::string& message) {
  phone.wait_for(message);
  phone.answer();
}

// Leaves the form filled in but unsent. The name counts although it is typed without submitting,
// and the tap on clan/3.png picks the logo that a recruit later carries as clan_logo 3.
void fill_in_clan_form(Phone& phone) {
  clan_screens(phone).clan_settings_button_listner();
  choose(phone, "create_clan");
  phone.type(0, "Oak & Ash", /*submit=*/false);
  phone.tap("clan/3.png");
}

void found_clan(Phone& phone) {
  fill_in_clan_form(phone);
  choose(phone, "up_load");
  confirm(phone, phone.text("popup", "successfully_created_your_clan"));
}

class Clans : public testing::Test {
 protected:
  Clans() {
    lead.log_in();
    member.log_in();
  }

  // Finishes with return_btn, which puts the lead back at the clan menu, so a test can go on to
  // choose del_clan directly.
  void recruit() {
    const std::string name = member.user().header.login;
    clan_screens(lead).clan_settings_button_listner();
    choose(lead, "user_to_clan");
    lead.type(0, name);
    choose(lead, "add_user");
    confirm(lead, "You have added " + name + " to clan!");
    confirm(member, "You have been taken into the clan Oak & Ash!");
    choose(lead, "return_btn");
  }

  // The same notice and the same zeroed fields follow a removal, a disbanding and a member's own
  // leaving.
  void expect_dismissal() {
    confirm(member, member.text("settings", "msg_kikked_from_clan"));
    EXPECT_EQ(member.user().header.clan_id, 0);
    EXPECT_EQ(member.user().header.clan_logo, 0);
  }

  // Must stay above the phones: members are built in order of declaration and destroyed in
  // reverse, and both phones are constructed from it.
  World world;
  Phone lead{world};
  Phone member{world};
};

TEST_F(Clans, AreCreatedJoinedListedLeftAndDeleted) {
  found_clan(lead);
  recruit();
  EXPECT_EQ(member.user().header.clan_logo, 3);
  EXPECT_FALSE(offers(lead, "create_clan"));

  const protocol::Header& recruited = member.user().header;
  clan_screens(member).clan_searching_button_listner();
  member.wait_for("Oak & Ash");
  member.tap("Oak & Ash");
  member.wait_for("1. " + lead.user().header.login);
  EXPECT_TRUE(member.sees("2. " + recruited.login));
  // The clan's numbered members have taken the place of the list of clans; a dismissal below
  // brings the list back.
  EXPECT_FALSE(member.sees("Oak & Ash"));

  // Goes to the overlay already on show, without the show_settings() that clan_screens() would
  // call first.
  lead.session().hub.settings_overlay()->clans().delete_user_from_clan_button_listner(
      {recruited.user_id, recruited.login});
  confirm(lead, "Do you really want to remove " + recruited.login + " from your clan?");
  expect_dismissal();
  EXPECT_FALSE(member.sees("2. " + recruited.login));
  EXPECT_TRUE(member.sees("Oak & Ash"));

  // The member is taken in again so that the disbanding has somebody to dismiss.
  recruit();
  choose(lead, "del_clan");
  confirm(lead, "Do you really want to disband the clan Oak & Ash?");
  expect_dismissal();
  EXPECT_TRUE(offers(lead, "volume"));
  EXPECT_FALSE(lead.sees("clan/3.png"));
  clan_screens(lead).clan_settings_button_listner();
  EXPECT_TRUE(offers(lead, "create_clan"));
  for (const char* key : {"user_to_clan", "list_of_clan", "del_clan"}) EXPECT_FALSE(offers(lead, key)) << key;
}

TEST_F(Clans, AMemberLooksAtHisLeadAndLeaves) {
  found_clan(lead);
  recruit();
  clan_screens(member).clan_settings_button_listner();
  choose(member, "list_of_clan");
  const std::string first_row = "1. " + lead.user().header.login;
  member.wait_for(first_row);
  member.tap(first_row);
  member.wait_for("add_to_friends.png");
  EXPECT_TRUE(member.sees(lead.user().header.login));
  member.press_back();

  // Leaving is the request that deletes a user, sent by the member with his own id.
  member.session().hub.clans.delete_UserOrClan_request(protocol::request::DeleteUserOrClan::user,
                                                       member.user().user_id);
  expect_dismissal();
  EXPECT_FALSE(member.sees(first_row));
  choose(member, "return_btn");
  EXPECT_TRUE(offers(member, "volume"));
}

TEST_F(Clans, RefuseNamesThatAreEmptyTakenOrUnknown) {
  found_clan(lead);
  clan_screens(member).clan_settings_button_listner();
  choose(member, "create_clan");
  choose(member, "up_load");
  confirm(member, member.text("popup", "fill_clan_name"));
  member.type(0, "Oak & Ash");
  choose(member, "up_load");
  confirm(member, member.text("popup", "clan_exists"));
  EXPECT_FALSE(member.user().header.isLead);

  clan_screens(lead).clan_settings_button_listner();
  choose(lead, "user_to_clan");
  // Unlike the clan form, this one takes text that was typed but not submitted as an empty name.
  // Once submitted, the same word is looked up and found to belong to nobody.
  lead.type(0, "Nobody", /*submit=*/false);
  choose(lead, "add_user");
  confirm(lead, lead.text("popup", "fill_user_name"));
  lead.type(0, "Nobody");
  choose(lead, "add_user");
  confirm(lead, lead.text("popup", "user_name_exists"));
  lead.press_back();
  EXPECT_THAT(lead.fields(), IsEmpty());
}

TEST_F(Clans, NewsBuildsNoScreenThatIsClosed) {
  using protocol::reply::AddUser2Clan2UserResponse;
  member.session().hub.remove_top_info_bar();
  member.feed(AddUser2Clan2UserResponse{"add", {4, "Elm", 2}});
  // Closes the notice of the "add" news, so the check for a pop-up below speaks for the two
  // replies that follow it.
  member.answer();
  member.feed(AddUser2Clan2UserResponse{"promote"});
  member.feed(protocol::reply::DeleteUserFromClan2UserResponse{});
  EXPECT_EQ(member.user().header.clan_name, "Elm");
  EXPECT_FALSE(member.session().kit.popups.pop_up_box);

  member.feed(protocol::reply::DeleteClanResponse{true});
  EXPECT_FALSE(member.session().hub.has_top_bar());
  EXPECT_FALSE(member.session().hub.settings_overlay());
}

class ClanPages : public testing::TestWithParam<Display> {};
INSTANTIATE_TEST_SUITE_P(, ClanPages, testing::ValuesIn(every_display()), testing::PrintToStringParamName());

TEST_P(ClanPages, Open) {
  World world;
  Phone phone(world, GetParam());
  phone.log_in();
  fill_in_clan_form(phone);
  phone.screenshot("clan_form");
  found_clan(phone);
  clan_screens(phone).clan_settings_button_listner();
  phone.screenshot("clan_menu");
  choose(phone, "list_of_clan");
  phone.wait_for("1. " + phone.user().header.login);
  phone.screenshot("clan_members");
  choose(phone, "return_btn");
  choose(phone, "user_to_clan");
  phone.screenshot("clan_add_player");
  clan_screens(phone).clan_searching_button_listner();
  phone.wait_for("Oak & Ash");
  // Fed after the server's own list has arrived, so that the long one is what the picture shows:
  // twelve rows in Cyrillic, the second replaced by forty wide letters to strain the row's width.
  std::vector<protocol::ListedClan> clans(12, {1, "Ночной дозор"});
  clans[1].clan_name = std::string(40, 'W');
  phone.feed(protocol::reply::GetClanListResponse{true, clans});
  phone.screenshot("clan_list");
}

}  // namespace
}  // namespace quorin::test
