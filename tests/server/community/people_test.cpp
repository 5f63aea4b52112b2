/*
 * Checks friendships, user cards, name search and hidden profiles as players see them through
 * requests. The helpers wrap one request each and return its reply, its result or just the names
 * in it. Names come back escaped, with "+" for a blank. Battles are recorded directly through
 * fight, so the expected records are sums over the duels that a test lists.
 */
#include "protocol/private_messages.h"
#include "server/community/town.h"

namespace quorin::server {
namespace {

using namespace protocol;
using testing::ElementsAre;

class People : public Town {
 protected:
  auto card(int viewer, int user) {
    return ask<reply::ShowUserInfoResponse>(viewer, request::UserInfo{user, ""});
  }

  bool befriend(int player, int user) {
    // The same name goes out whoever is befriended. For an account the friends list shows the
    // account's own name, and for the bot it shows this one.
    return ask<reply::AddToFriendsResponse>(player, request::AddToFriends{{user, "Old+Oak"}}).result;
  }

  auto unfriend(int player, int user) {
    return ask<reply::DeleteFromFriendsResponse>(player, request::DeleteFromFriends{{user, ""}});
  }

  auto flip(int player, int from) {
    return ask<reply::HideShowProfileResponse>(player, request::HideShowProfileRequest{from});
  }

  std::vector<std::string> friends(int player) {
    return names(ask<reply::LoadFriendsResponse>(player, request::LoadFriends{}).data);
  }

  std::vector<std::string> search(const std::string& text) {
    const auto found = ask<reply::UserSearchingResponse>(ann, request::UserSearching{text});
    EXPECT_EQ(found.data_length, std::ssize(found.data));
    return names(found.data);
  }

  static std::vector<std::string> names(const std::vector<NamedUser>& users) {
    std::vector<std::string> names;
    for (const NamedUser& user : users) names.push_back(user.user_name);
    return names;
  }
};

TEST_F(People, FriendsAreAddedAndRemovedOnce) {
  EXPECT_TRUE(befriend(ann, yana));
  EXPECT_TRUE(befriend(ann, bob));
  // Already a friend, the player himself, and an id without an account.
  for (const int refused : {bob, ann, 99}) EXPECT_FALSE(befriend(ann, refused));
  EXPECT_THAT(friends(ann), ElementsAre("Яна", "Bob"));
  EXPECT_NE(card(ann, bob).friend_id, 0);
  // Friendship runs one way: Bob is Ann's friend, yet she is not his, though her card shows him
  // that she has two.
  EXPECT_EQ(card(bob, ann).friend_id, 0);
  EXPECT_EQ(card(bob, ann).profile.friends_count, 2);

  EXPECT_EQ(unfriend(ann, yana).user_id, yana);
  EXPECT_FALSE(unfriend(ann, yana).result);
  EXPECT_THAT(friends(ann), ElementsAre("Bob"));
}

TEST_F(People, TheBotIsOneFriendUnderBothItsIds) {
  EXPECT_TRUE(befriend(ann, bot_opponent_id));
  EXPECT_THAT(friends(ann), ElementsAre("Old+Oak"));
  EXPECT_TRUE(community.is_friend(ann, bot_opponent_id));
  EXPECT_NE(card(ann, bot_user_id).friend_id, 0);
  // Added under the opponent id, the bot is removed and reported under its user id.
  EXPECT_EQ(unfriend(ann, bot_opponent_id).user_id, bot_user_id);
}

TEST_F(People, SearchFindsTheBeginningOfANameIgnoresCaseKnowsNoWildcardsAndPutsTheExactNameFirst) {
  EXPECT_THAT(search("ann l"), ElementsAre("Ann+Lee"));
  EXPECT_THAT(search("n l"), ElementsAre());
  EXPECT_THAT(search("яН"), ElementsAre("Яна"));
  EXPECT_THAT(search("%"), ElementsAre());
  for (int i = 0; i < 50; ++i) enrol("Cyril " + std::to_string(i));
  enrol("Cy");
  // "Cy" is enrolled last, behind 50 longer names with the same beginning, so it would be lost if
  // the result were cut to its limit before being sorted.
  EXPECT_EQ(search("cy").at(0), "Cy");
}

TEST_F(People, ACardShowsThePlayersRecord) {
  fight(ann, bob, 200);
  fight(ann, bob, 150);
  fight(bob, ann, 130);
  const Profile seen = card(bob, ann).profile;
  // Two wins at 25 and a defeat at -10 make 40, and 200 + 150 + 130 seconds make 480.
  EXPECT_EQ(std::tie(seen.win, seen.lost, seen.rating, seen.time_in_battle), std::tuple(2, 1, 40, 480));
  EXPECT_EQ(std::tie(seen.login, seen.date_reg, seen.show_profile_flag),
            std::tuple("Ann+Lee", "15.3.2026", 1));
  EXPECT_FALSE(card(bob, 99).result);
}

TEST_F(People, HidingCostsGoldOnceAndKeepsTheRecordOffTheWire) {
  fight(ann, bob);
  EXPECT_EQ(flip(ann, 1).gold, 2);
  // Asking again to hide a hidden profile succeeds but takes no more gold: 2 are left both times.
  EXPECT_EQ(flip(ann, 1).result, true);
  EXPECT_EQ(accounts[ann].gold, 2);
  EXPECT_FALSE(community.standing(ann).rating_on);
  const Profile seen = card(bob, ann).profile;
  EXPECT_EQ(std::tie(seen.show_profile_flag, seen.win, seen.rating), std::tuple(0, 0, 0));

  EXPECT_EQ(flip(ann, 0).id, 1);
  // Showing the profile gave no gold back, and the 2 that remain do not pay for hiding it again.
  EXPECT_EQ(flip(ann, 1).result, false);
  EXPECT_EQ(card(bob, ann).profile.win, 1);
}

TEST_F(People, TheFullestListsOfTheLongestNamesFitTheirFrames) {
  std::string long_name;
  // The character takes four bytes in UTF-8, so a name is 400 bytes long.
  for (int i = 0; i < 100; ++i) long_name += "\U0001F3F0";
  for (int i = 0; i < 700; ++i) {
    const int other = enrol(long_name);
    befriend(ann, other);
    tell(other, request::SendPrivateMessage{"hi", other, ann});
    // Clan names must differ, and with the number in front they still do if the end is cut off.
    tell(other, request::SetNewClan{std::to_string(i) + long_name, 1});
    inbox.clear();
  }
  // The length itself is checked in Town::send, which throws when a message does not fit a frame.
  // These bounds make sure that the lists are not cut down to almost nothing to fit.
  EXPECT_GT(friends(ann).size(), 100U);
  EXPECT_GT(search("\U0001F3F0").size(), 10U);
  EXPECT_GT(ask<reply::LoadPrivateMessageResponse>(ann, request::LoadPrivateMessages{}).data.size(), 100U);
  EXPECT_GT(ask<reply::GetClanListResponse>(ann, request::GetClanList{}).data.size(), 100U);
}

}  // namespace
}  // namespace quorin::server
