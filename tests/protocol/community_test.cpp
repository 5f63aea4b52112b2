/*
 * Checks the JSON of the social messages: chat, private messages, profiles, friends, history,
 * rating, achievements and clans. The cases fill their structs by position and pair them with the
 * expected body, so the order of the members matters as much as the key names. Truth values take
 * the form of a text, a JSON boolean or a number, depending on the message. Unset values may drop
 * out of p, while some defaults, such as a bonus_type of 0, are still written.
 */
#include "protocol/achievements.h"
#include "protocol/chat.h"
#include "protocol/clans.h"
#include "protocol/private_messages.h"
#include "protocol/records.h"
#include "protocol/users.h"
#include "protocol/wire.h"

namespace quorin::protocol {
namespace {

TEST(Wire, Chat) {
  expect_wire(request::SendMessage{"a b", 1}, R"({"m":5,"f":"send_message","p":{"text":"a b","room":1}})");
  expect_wire(request::LoadFirst5Messages{}, R"({"m":5,"f":"load_first_5_messages","p":{}})");
  // result goes out as the text "true", and the plus sign in the message is kept as it is.
  expect_wire(reply::SendMessage{true, "a+b", "Ann", "09:30", 1, 7},
              R"({"s":1,"f":"send_message","p":{"result":"true","text":"a+b","user_login":"Ann",
                  "time":"09:30","room":1,"user_id":7}})");
  // A refusal is the initial state and carries the result alone; the other five keys are left out.
  expect_wire(reply::SendMessage{}, R"({"s":1,"f":"send_message","p":{"result":"false"}})");
}

TEST(Wire, PrivateMessageRequests) {
  expect_wire(request::LoadPrivateMessages{}, R"({"m":6,"f":"load_private_messages","p":{}})");
  expect_wire(request::CheckSupportMessage{}, R"({"m":6,"f":"check_support_message","p":{}})");
  // The enumerator is sent under its own name.
  expect_wire(request::LoadPrivateMessagesToUser{7, request::LoadPrivateMessagesToUser::notopen},
              R"({"m":6,"f":"load_private_messages_to_user","p":{"user_id":7,"request_type":"notopen"}})");
  expect_wire(request::SendPrivateMessage{"hi", 5, 7},
              R"({"m":6,"f":"send_private_message","p":{"text":"hi","sender_id":5,"receiver_id":7}})");
  expect_wire(request::MakeMessageReaded{7}, R"({"m":6,"f":"make_message_readed","p":{"user_id":7}})");
  expect_wire(request::AddBotAsInterlacutor{"Bo"},
              R"({"m":6,"f":"add_bot_as_interlacutor","p":{"name":"Bo"}})");
}

TEST(Wire, PrivateMessageReplies) {
  // Sender comes before receiver here: 7, then 5. user_id holds the sender's number as well.
  const MessageLine line{7, "hi", "09:30", 7, 5};
  // In this row the receiver comes before the sender, the reverse of MessageLine, so the same two
  // ids are passed the other way round. The integer 7 in the unread map becomes the JSON key "7".
  expect_wire(reply::LoadPrivateMessageResponse{true, {{7, "Ann", 5, 7, true, "1.2.2026"}}, {{7, 2}}, 2},
              R"({"s":1,"f":"load_private_message_response","p":{"result":"true","data":[{"user_id":7,
                  "user_login":"Ann","receiver_id":5,"sender_id":7,"isonline":true,"datef":"1.2.2026"}],
                  "unread":{"7":2},"unread_count":2}})");
  // isOpen becomes 1, whereas isonline stays a JSON boolean in the neighbouring replies.
  expect_wire(reply::LoadPrivateMessageToUserResponse{true, 7, {line}, true, 5},
              R"({"s":1,"f":"load_private_message_to_user_response","p":{"result":"true","user_id":7,
                  "data":[{"user_id":7,"text":"hi","timef":"09:30","sender_id":7,"receiver_id":5}],
                  "isOpen":1,"receiver_id":5}})");
  // The line's five values are spread into p among the reply's own keys, not nested. Of the two
  // names at the end, the receiver's comes first.
  expect_wire(reply::SendPrivateMessageResponse{true, line, "Ann", true, "1.2.2026", "Bob", "Ann"},
              R"({"s":1,"f":"send_private_message_response","p":{"result":"true","user_id":7,"text":"hi",
                  "timef":"09:30","sender_id":7,"receiver_id":5,"user_name":"Ann","isonline":true,
                  "datef":"1.2.2026","receiver_name":"Bob","sender_name":"Ann"}})");
  // The reply's name mixes cases, unlike make_message_readed in the request, so one cannot be
  // derived from the other by adding a suffix.
  expect_wire(reply::MakeMessageReadedResponse{true, 7},
              R"({"s":1,"f":"makeMessageReaded_response","p":{"result":"true","user_id":7}})");
  expect_wire(reply::AddBotAsInterlacutorResponse{true, 1, "Bo"},
              R"({"s":1,"f":"add_bot_as_interlacutor_response","p":{"result":"true","id":1,"name":"Bo"}})");
}

TEST(Wire, Profiles) {
  // The name has three states: a text is sent as it is, an empty text becomes false, and nullopt
  // drops the key.
  expect_wire(request::UserInfo{7, "Ann"}, R"({"m":4,"f":"user_info","p":{"id":7,"name":"Ann"}})");
  expect_wire(request::UserInfo{7, ""}, R"({"m":4,"f":"user_info","p":{"id":7,"name":false}})");
  expect_wire(request::UserInfo{7, std::nullopt}, R"({"m":4,"f":"user_info","p":{"id":7}})");
  // The profile is one nested value whose members are spread into p, with friend_id added after
  // it. win is passed before lost: 4, then 3.
  expect_wire(
      reply::ShowUserInfoResponse{true, {7, "Ann", 2, 30, 200, 1, 4, 3, "1.2.2026", 55, 6, 8, 125}, 7},
      R"({"s":1,"f":"showUserInfo_response","p":{"result":"true","user_id":7,"login":"Ann","level":2,
                  "current_exp":30,"max_exp":200,"show_profile_flag":1,"win":4,"lost":3,"date_reg":"1.2.2026",
                  "rating":55,"friends_count":6,"chat_mess_count":8,"time_in_battle":125,"friend_id":7}})");
  expect_wire(request::HideShowProfileRequest{1}, R"({"m":4,"f":"hide_show_profile_request","p":{"id":1}})");
  // result is a JSON true here, not a text, and an id of 0 is still written because a value was
  // given.
  expect_wire(reply::HideShowProfileResponse{true, 0, 12},
              R"({"s":1,"f":"hide_show_profile_response","p":{"result":true,"id":0,"gold":12}})");
  expect_wire(reply::HideShowProfileResponse{false},
              R"({"s":1,"f":"hide_show_profile_response","p":{"result":false}})");

  // The text "true" does not count as a result for this reply. Reading it gives nullopt and does
  // not throw, so callers have three cases to tell apart: true, false and undecided.
  const auto as_text = Message::parse(R"({"s":1,"f":"hide_show_profile_response","p":{"result":"true"}})");
  EXPECT_EQ(as_text.as<reply::HideShowProfileResponse>().result, std::nullopt);
}

TEST(Wire, SearchAndFriends) {
  expect_wire(request::UserSearching{"A n"}, R"({"m":4,"f":"user_searching","p":{"user_name":"A n"}})");
  // The count is passed separately from the rows, so whoever fills this reply has to keep the two
  // in step.
  expect_wire(reply::UserSearchingResponse{true, 1, {{7, "Ann"}}},
              R"({"s":1,"f":"user_searching_response","p":{"result":"true","data_length":1,
                  "data":[{"user_id":7,"user_name":"Ann"}]}})");
  expect_wire(request::LoadFriends{}, R"({"m":4,"f":"load_friends","p":{}})");
  expect_wire(reply::LoadFriendsResponse{true, {{7, "Ann"}}},
              R"({"s":1,"f":"load_friends_response","p":{"result":"true",
                  "data":[{"user_id":7,"user_name":"Ann"}]}})");
  // The same pair is called friend_id and name in the request, but user_id and user_name in the
  // reply.
  expect_wire(request::AddToFriends{{7, "Ann"}},
              R"({"m":4,"f":"add_to_friends","p":{"friend_id":7,"name":"Ann"}})");
  expect_wire(reply::AddToFriendsResponse{true, {7, "Ann"}},
              R"({"s":1,"f":"add_to_friends_response","p":{"result":"true","user_id":7,"user_name":"Ann"}})");
  // A friend_id of 0 is written, not treated as absent.
  expect_wire(request::DeleteFromFriends{{0, "Bo"}},
              R"({"m":4,"f":"delete_from_friends","p":{"friend_id":0,"name":"Bo"}})");
  expect_wire(reply::DeleteFromFriendsResponse{true, 7},
              R"({"s":1,"f":"delete_from_friends_response","p":{"result":"true","user_id":7}})");
}

TEST(Wire, HistoryAndRating) {
  expect_wire(request::HistoryRequest{5, 10},
              R"({"m":12,"f":"history_request","p":{"user_id":5,"row_count":10}})");
  // row_ends follows the rows in the struct, although the expected text lists it first.
  expect_wire(reply::HistoryResponse{{{7, "Ann", "09:30", 5}}, true},
              R"({"s":1,"f":"history_response","p":{"row_ends":true,
                  "data":[{"user_id":7,"user_name":"Ann","timef":"09:30","winner":5}]}})");
  // The period travels as a number in case_type: month is 2 and year is 3.
  expect_wire(request::RatingRequest{RatingPeriod::month, 10},
              R"({"m":13,"f":"rating_request","p":{"case_type":2,"row_count":10}})");
  expect_wire(reply::RatingResponse{RatingPeriod::year, std::vector<RatingRecord>{{7, "Ann", 55}}, false},
              R"({"s":1,"f":"rating_response","p":{"case_type":3,"row_ends":false,
                  "data":[{"user_id":7,"login":"Ann","rating":55}]}})");
}

TEST(Wire, Achievements) {
  // A bare record has no envelope. The empty date and the last member drop out, while the kind of
  // bonus goes as a number: silver 1, gold 2, card 3.
  expect_wire(AchiveRecord{2, {}, BonusType::gold, 5, {}}, R"({"achive_id":2,"bonus_type":2,"bonus":5})");
  expect_wire(AchiveRecord{1, "1.2.2026", BonusType::silver, 100, {}},
              R"({"achive_id":1,"date":"1.2.2026","bonus_type":1,"bonus":100})");
  expect_wire(reply::SendBonus{3, BonusType::card, 1, {{2, "archer"}}, "1.2.2026"},
              R"({"s":1,"f":"send_bonus","p":{"achive":3,"bonus_type":3,"bonus":1,"date":"1.2.2026",
                  "bonus_card":[{"deck_id":2,"file":"archer"}]}})");
  // bonus_type is written even at its initial 0; the other keys are left out.
  expect_wire(reply::SendBonus{}, R"({"s":1,"f":"send_bonus","p":{"bonus_type":0}})");
}

TEST(Wire, ClanRequests) {
  expect_wire(request::SetNewClan{"Red+Oak", 3},
              R"({"m":3,"f":"set_new_clan","p":{"name":"Red+Oak","logo":3}})");
  expect_wire(request::AddUser2Clan{"Ann", 4},
              R"({"m":3,"f":"add_user2clan","p":{"name":"Ann","clan_id":4}})");
  // id can hold a clan or a user, and caseType says which.
  expect_wire(request::DeleteUserOrClan{4, request::DeleteUserOrClan::clan},
              R"({"m":3,"f":"delete_UserOrClan","p":{"id":4,"caseType":"clan"}})");
  expect_wire(request::DeleteUserOrClan{7, request::DeleteUserOrClan::user},
              R"({"m":3,"f":"delete_UserOrClan","p":{"id":7,"caseType":"user"}})");
  expect_wire(request::GetClanList{}, R"({"m":3,"f":"get_clan_list","p":{}})");
  expect_wire(request::GetClanUserList{4}, R"({"m":3,"f":"get_clan_user_list","p":{"clan_id":4}})");
}

TEST(Wire, ClanReplies) {
  using Membership = reply::AddUser2Clan2UserResponse;
  // The replies that hold this badge spread it into p as clan_id, clan_name and clan_logo.
  const ClanBadge clan{4, "Red+Oak", 3};
  expect_wire(reply::CreateClanResponse{true, clan},
              R"({"s":1,"f":"create_clan_response","p":{"result":"true","clan_id":4,"clan_name":"Red+Oak",
                  "clan_logo":3}})");
  expect_wire(reply::AddUser2ClanResponse{true, "Ann"},
              R"({"s":1,"f":"add_user2clan_response","p":{"result":"true","login":"Ann"}})");
  // The enumerators added and deleted are sent as "add" and "delete", not under their own names.
  expect_wire(Membership{Membership::added, clan},
              R"({"s":1,"f":"add_user2clan_2user_response","p":{"typeID":"add","clan_id":4,
                  "clan_name":"Red+Oak","clan_logo":3}})");
  // An empty badge leaves out its three keys, so no clan with an id of 0 is sent.
  expect_wire(Membership{Membership::deleted, {}},
              R"({"s":1,"f":"add_user2clan_2user_response","p":{"typeID":"delete"}})");
  expect_wire(reply::GetClanUserListResponse{true, {{7, "Ann"}}},
              R"({"s":1,"f":"get_clan_user_list_response","p":{"result":"true",
                  "data":[{"user_id":7,"login":"Ann"}]}})");
  expect_wire(reply::GetClanListResponse{true, {{4, "Red Oak"}}},
              R"({"s":1,"f":"get_clan_list_response","p":{"result":"true",
                  "data":[{"clan_id":4,"clan_name":"Red Oak"}]}})");
  expect_wire(reply::DeleteUserFromClanResponse{true},
              R"({"s":1,"f":"delete_userFromClan_response","p":{"result":"true"}})");
  expect_wire(reply::DeleteUserFromClan2UserResponse{},
              R"({"s":1,"f":"delete_userFromClan_2user_response","p":{}})");
  // The initial result is written as "false", not dropped.
  expect_wire(reply::DeleteClanResponse{}, R"({"s":1,"f":"delete_clan_response","p":{"result":"false"}})");
}

}  // namespace
}  // namespace quorin::protocol
