/*
 * Checks the JSON of signing in, registering and recovering a password. NewAccount and Login go
 * out bare, without the m, f and p envelope, and differ in id: 0 and 1. The other requests and the
 * replies use the envelope. The long accepted answer is read into AuthUser, spot-checked and then
 * compared with the same text, so one value covers both directions.
 */
#include "protocol/login.h"

#include "protocol/recovery.h"
#include "protocol/wire.h"

namespace quorin::protocol {
namespace {

TEST(Wire, LoginMessages) {
  const LoginMessage head{{}, 1'700'000'000'000, "win", "u", "x86_64", "480x320", "ru", "1.2.5"};
  // token is sent twice, at the top level and inside data, each from its own member.
  expect_wire(NewAccount{head, "t", "Model", "14", {"a@b", "a", "p w", true, "t"}},
              R"({"id":0,"online_time":1700000000000,"token":"t","uid":"u","model":"Model","platform":"14",
                  "arch":"x86_64","resolution":"480x320","locale":"ru","device":"win","ver":"1.2.5",
                  "data":{"login":"a@b","nick":"a","pwd":"p w","registration":true,"token":"t"}})");
  // Only ver and login_data are filled in; the other keys still go out with their initial values,
  // such as empty texts and an online_time of 0.
  Login login;
  login.ver = "1.2.5";
  login.login_data = {"a@b", "p+w", "t"};
  expect_wire(login,
              R"({"id":1,"online_time":0,"login_data":{"login":"a@b","pwd":"p+w","token":"t"},"device":"",
                         "uid":"","arch":"","resolution":"","locale":"","ver":"1.2.5"})");
  expect_wire(request::CloseUserSocket{7}, R"({"m":4,"f":"close_user_socket","p":{"id":7}})");
  expect_wire(request::SetUserAccount{{"a@b", "A+b", "p"}},
              R"({"m":0,"f":"set_user_account","p":{"login":"a@b","nick":"A+b","pwd":"p"}})");
  // nick comes before login, the reverse of the request above, and the key is password, not pwd.
  expect_wire(
      reply::CreateAccountResponse{true, "A+b", "a@b", "p"},
      R"({"s":1,"f":"create_account_response","p":{"result":"true","nick":"A+b","login":"a@b","password":"p"}})");
}

TEST(Wire, LoginReplies) {
  // A fresh reply already says "false"; once error is set, those two keys are all that p holds.
  reply::RegistrationResponse refused;
  refused.error = "version";
  expect_wire(refused, R"({"s":1,"f":"registration_response","p":{"result":"false","error":"version"}})");

  // Flags such as guest and rating_on are numbers here, 1 or 0, and clan_name holds the text
  // "null", not a JSON null. The shop has a buster list on top of the three parts it shares with
  // the editor.
  constexpr std::string_view accepted = R"({"s":1,"f":"auth_user","p":{
      "result":"true","user_id":7,"login":"A+b","email":"a@b","password":"p","guest":1,"level":2,"current_exp":3,
      "max_exp":4,"gold":5,"silver":6,"rating":8,"win":9,"lost":10,"time_in_battle":11,"date_reg":"01.02.2027",
      "friends_count":12,"chat_mess_count":13,"company_level":14,"clan_id":15,"clan_name":"null","clan_logo":1,
      "isLead":0,"rooms":[1],"rating_on":0,"tutorial_battle_flag":1,"tutorial_shop_flag":1,"cards_count_in_deck":16,
      "in_battle_id":17,"battle_status":1,"achive":[],
      "shop":{"cards_array":{"cards":[],"count_in_deck":0},"magic_array":{"cards":[],"magic_in_deck":{}},
              "decks_array":[],"buster":[]},
      "editor":{"cards_array":{"cards":[],"count_in_deck":0},"magic_array":{"cards":[],"magic_in_deck":{}},
                "decks_array":[]}}})";
  const auto login = Message::parse(accepted).as<reply::AuthUser>();
  EXPECT_TRUE(login.guest && !login.rating_on && login.gold == 5 && login.in_battle_id == 17);
  expect_wire(login, accepted);
}

TEST(Wire, RecoveryMessages) {
  // need_socket is not set by the caller; its initial value is true.
  expect_wire(request::FogotRequest{.login = "a@b", .ver = "1.2.5"},
              R"({"m":4,"f":"fogot_request","p":{"login":"a@b","need_socket":true,"ver":"1.2.5"}})");
  // The code is a text, so its leading zero survives.
  expect_wire(request::FogotCodeRequest{7, "012"},
              R"({"m":4,"f":"fogot_code_request","p":{"user_id":7,"code":"012","need_socket":true}})");
  expect_wire(
      request::ChangePasswordRequest{7, "a", "b"},
      R"({"m":4,"f":"change_password_request","p":{"user_id":7,"pwd":"a","pwd2":"b","need_socket":true}})");
  expect_wire(reply::FogotResponse{true, 7},
              R"({"s":1,"f":"fogot_response","p":{"result":"true","user_id":7}})");
  expect_wire(reply::FogotCodeResponse{}, R"({"s":1,"f":"fogot_code_response","p":{"result":"false"}})");
  expect_wire(reply::ChangePasswordResponse{true, "a"},
              R"({"s":1,"f":"change_password_response","p":{"result":"true","password":"a"}})");
}

}  // namespace
}  // namespace quorin::protocol
