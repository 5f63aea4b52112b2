#include "protocol/login.h"

namespace quorin::protocol {

void AccountData::fields(Fields& f) {
  f("login", login);
  f("nick", nick);
  f("pwd", pwd);
  f("registration", registration);
  f("token", token);
}

void LoginData::fields(Fields& f) {
  f("login", login);
  f("pwd", pwd);
  f.optional("token", token);
}

void LoginMessage::fields(Fields& f) {
  f("id", id);
  f("ver", ver);
  f.optional("online_time", online_time);
  f.optional("device", device);
  f.optional("uid", uid);
  f.optional("arch", arch);
  f.optional("resolution", resolution);
  f.optional("locale", locale);
}

void NewAccount::fields(Fields& f) {
  LoginMessage::fields(f);
  f("data", data);
  f.optional("token", token);
  f.optional("model", model);
  f.optional("platform", platform);
}

void Login::fields(Fields& f) {
  LoginMessage::fields(f);
  f("login_data", login_data);
}

void Header::fields(Fields& f) {
  Profile::fields(f);
  f("clan_name", clan_name);
  f.optional("guest", as_number(guest));
  f.optional("gold", gold);
  f.optional("silver", silver);
  f.optional("company_level", company_level);
  f.optional("clan_id", clan_id);
  f.optional("clan_logo", clan_logo);
  f.optional("isLead", as_number(isLead));
  f.optional("rooms", rooms);
}

void LoginReply::fields(Fields& f) {
  f("result", as_text(result));
  if (!result) return f.optional("error", error);
  Header::fields(f);
  f("editor", editor);
  f("shop", shop);
  f.optional("email", email);
  f.optional("password", password);
  f.optional("rating_on", as_number(rating_on));
  f.optional("tutorial_battle_flag", tutorial_battle_flag);
  f.optional("tutorial_shop_flag", tutorial_shop_flag);
  f.optional("cards_count_in_deck", cards_count_in_deck);
  f.optional("in_battle_id", in_battle_id);
  f.optional("battle_status", battle_status);
  f.optional("achive", achive);
}

}  // namespace quorin::protocol
