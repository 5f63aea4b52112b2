/*
 * Drives the life of one clan through requests and checks both the answers and what its members
 * are told. The fixture founds a clan and recruits into it, so each test starts with a leader, a
 * member and an outsider. Requests go through ask, which takes the answer out of the inbox, so
 * what remains there are messages that the player did not ask for.
 */
#include "server/community/town.h"

namespace quorin::server {
namespace {

using namespace protocol;
using Push = reply::AddUser2Clan2UserResponse;

// Ann leads the Red Oak, and Bob is in it.
class Clans : public Town {
 protected:
  // The clan member below is initialised before this body runs, so its id is already known here.
  // The lower-case name must find the account "Bob".
  Clans() { add(ann, "bob"); }

  reply::CreateClanResponse found(int player, const std::string& name, int logo) {
    return ask<reply::CreateClanResponse>(player, request::SetNewClan{name, logo});
  }
  bool add(int player, const std::string& name) {
    return ask<reply::AddUser2ClanResponse>(player, request::AddUser2Clan{name, clan}).result;
  }
  bool remove(int player, int member) {
    return ask<reply::DeleteUserFromClanResponse>(player, request::DeleteUserOrClan{member, "user"}).result;
  }
  bool disband(int player) {
    return ask<reply::DeleteClanResponse>(player, request::DeleteUserOrClan{clan, "clan"}).result;
  }
  auto members() { return ask<reply::GetClanUserListResponse>(yana, request::GetClanUserList{clan}); }

  const int clan = found(ann, "Red+Oak", 3).clan.clan_id;
};

TEST_F(Clans, ARecruitIsToldAndListed) {
  // This message has waited in the inbox since the fixture's constructor.
  const Push push = take<Push>(bob).at(0);
  EXPECT_EQ(std::tie(push.typeID, push.clan.clan_id, push.clan.clan_name, push.clan.clan_logo),
            std::tuple("add", clan, "Red+Oak", 3));
  EXPECT_TRUE(community.standing(ann).membership.value().leads);
  EXPECT_FALSE(community.standing(bob).membership.value().leads);
  EXPECT_EQ(members().data.at(0).login, "Ann+Lee");
  EXPECT_EQ(members().data.at(1).user_id, bob);
  EXPECT_EQ(ask<reply::GetClanListResponse>(yana, request::GetClanList{}).data.at(0).clan_name, "Red Oak");
}

TEST_F(Clans, FoundingNeedsAFreeNameALogoAndNoOtherClan) {
  // A blank is sent as "+", so these are a taken name in other letter case, a name of nothing but
  // a blank, and the word null.
  for (const char* name : {"RED+oak", "+", "null"}) EXPECT_FALSE(found(yana, name, 1).result) << name;
  for (const int logo : {0, 5}) EXPECT_FALSE(found(yana, "Elm", logo).result);
  EXPECT_FALSE(found(bob, "Elm", 1).result);
  EXPECT_TRUE(found(yana, "Elm%FF", 1).result);
  // Founding Elm just above put this player in another clan, so she can't be recruited.
  EXPECT_FALSE(add(ann, "Яна"));
}

TEST_F(Clans, OnlyTheLeaderRules) {
  EXPECT_FALSE(add(bob, "Яна"));
  EXPECT_FALSE(add(ann, "Nobody"));
  EXPECT_FALSE(remove(bob, ann));
  EXPECT_FALSE(remove(ann, ann));
  EXPECT_FALSE(disband(bob));
  found(yana, "Elm", 1);
  // She now leads a clan of her own, which gives her no power over this one.
  EXPECT_FALSE(remove(yana, bob));
  EXPECT_FALSE(disband(yana));
  EXPECT_EQ(members().data.size(), 2U);
}

TEST_F(Clans, AMemberIsRemovedOrLeaves) {
  for (const int remover : {ann, bob}) {
    // Drops the "add" message of the fixture, or of the previous round, which would otherwise come
    // first.
    inbox.clear();
    EXPECT_TRUE(remove(remover, bob));
    EXPECT_EQ(take<Push>(bob).at(0).typeID, "delete");
    EXPECT_EQ(take<reply::DeleteUserFromClan2UserResponse>(bob).size(), 1U);
    EXPECT_FALSE(community.standing(bob).membership);
    EXPECT_TRUE(add(ann, "Bob"));
  }
}

TEST_F(Clans, DisbandingFreesTheMembersAndTheName) {
  inbox.clear();
  EXPECT_TRUE(disband(ann));
  EXPECT_EQ(take<Push>(bob).at(0).typeID, "delete");
  // disband has already taken the answer out, so an empty inbox means that the leader gets no
  // "delete" message.
  EXPECT_TRUE(inbox[ann].empty());
  EXPECT_FALSE(members().result);
  EXPECT_TRUE(found(bob, "Red+Oak", 1).result);
  EXPECT_TRUE(found(ann, "Elm", 1).result);
}

}  // namespace
}  // namespace quorin::server
