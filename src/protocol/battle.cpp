/*
 * Lists the keys of the battle messages, with one `fields` method for both reading and writing.
 * Where a message has several shapes, the key that decides comes first, because the branches after
 * it test the value just read. A nested part such as `unit` gets the same Fields object, so its
 * keys lie beside those of the message itself.
 */
#include "protocol/battle.h"

namespace quorin::protocol::reply {
namespace {

// A truth value that only the number 1 makes true.
void exactly_one(Fields& f, std::string_view key, bool& truth) {
  // Set from `truth` beforehand so that writing gives 1 or 0. When reading, a 2 counts as false
  // just as 0 does.
  int number = truth ? 1 : 0;
  f.optional(key, number);
  truth = number == 1;
}

}  // namespace

void SetOponent::fields(Fields& f) {
  f("player_id", player_id);
  f("battle_id", battle_id);
  f("warrior_in_stack", warrior_in_stack);
  f("map", map);
  f("health", health);
  f("oponent_health", oponent_health);
  f("oponent_login", oponent_login);
  f("cards", cards);
  f("oponents_cards", oponents_cards);
  f("magic", magic);
  f("oponents_magic", oponents_magic);
  f("current_health", current_health);
  f("oponent_current_health", oponent_current_health);
  f("reconnect_time", reconnect_time);
}

void TurretAnswer::fields(Fields& f) {
  exactly_one(f, "suc", suc);
  f.optional("number", number);
  // Success brings the whole unit, a refusal only the player it concerns, so `suc` has to be known
  // by now.
  if (suc) unit.fields(f);
  else f("player_id", unit.player_id);
}

void RecreateWarriorOrTurret::fields(Fields& f) {
  f.optional("result", as_text(result));
  if (!result) return;
  f("card_type", card_type);
  unit.fields(f);
  // When reading, the `file` key shows that a sheet was sent, and the object must exist before its
  // fields can be filled. When writing, a sheet already set is enough.
  if (f.reading() && f.has("file")) sheet.emplace();
  if (sheet) sheet->fields(f);
  f("time", time);
  f.optional("fight_with_castle", fight_with_castle);
}

void MakeMagicRequest::fields(Fields& f) {
  f("id", id);
  f.optional("delete_magic", delete_magic);
  f("parameter", parameter);
  std::string kind = target_type == UnitType::turret ? "turrets" : "warriors";
  f("target_type", kind);
  // Only the exact text "turrets" gives a turret; any other text is taken as warriors.
  target_type = kind == "turrets" ? UnitType::turret : UnitType::warrior;
  f("index_of_damage", index_of_damage);
  f("units", units);
}

void EndOfBattle::fields(Fields& f) {
  exactly_one(f, "win", win);
  f.optional("user_id", user_id);
}

void WinCalculation::fields(Fields& f) {
  // Follows the same rule as EndOfBattle, so both messages agree on which number is a win.
  exactly_one(f, "win", win);
  f("battle_type", battle_type);
  f("level", level);
  f("old_level", old_level);
  f("current_exp", current_exp);
  f("old_exp", old_exp);
  f("max_exp", max_exp);
  f("cur_max_exp", cur_max_exp);
  f("added_silver", added_silver);
  f("silver", silver);
  f("gold", gold);
  f("rating", rating);
  f("time_in_battle", time_in_battle);
  f("cards_count_in_deck", cards_count_in_deck);
  f("company_level", company_level);
  f("my_loose", my_loose);
  f("oponent_loose", oponent_loose);
  f.optional("oponent_id", oponent_id);
  f.optional("oponent_name", oponent_name);
  f.optional("isFriend", isFriend);
}

}  // namespace quorin::protocol::reply
