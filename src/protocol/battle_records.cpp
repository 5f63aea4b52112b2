/*
 * Gives the battle records their keys, with one `fields` per type serving both reading and
 * writing. The two directions part only where `f.reading()` is asked, so a key added here is added
 * to both at once. A hand card puts its sheet's keys beside its own in one object.
 */
#include "protocol/battle_records.h"

namespace quorin::protocol {
namespace {

// A picture's name, with the number 0 for "none".
void name_or_zero(Fields& f, std::string_view key, std::string& name) {
  // An empty name is written as the number 0, not left out.
  if (!f.reading() && name.empty()) f(key, 0);
  else f.optional(key, name);
  // Turns a name that was read as "0" back into an empty one, so `empty()` is the only test for
  // "none".
  if (name == "0") name.clear();
}

}  // namespace

void BattleMap::fields(Fields& f) {
  f("type", type);
  f("first", first);
  f("second", second);
  f("third", third);
}

void UnitSheet::fields(Fields& f) {
  f("id", id);
  f("deck", deck);
  f("file", file);
  f("frame_size", frame_size);
  f("frame_count", frame_count);
}

void HandCard::fields(Fields& f) {
  // Needs its qualifier: plain `fields(f)` would call this method again without end.
  UnitSheet::fields(f);
  f.optional("number_card", number_card);
  f.optional("c_type", c_type);
  f.optional("level", level);
  f.optional("born_time", born_time);
  f("radius", radius);
}

void BattleMagic::fields(Fields& f) {
  f.optional("id", id);
  f.optional("file", file);
  f.optional("index", index);
  f("index_of_damage", index_of_damage);
  f.optional("damage_type", damage_type);
  f.optional("target_type", target_type);
  f.optional("unit_type", unit_type);
  f.optional("parameter_name", parameter_name);
  f.optional("magic_frame_count", magic_frame_count);
  f("real_id", real_id);
}

void UnitRecord::fields(Fields& f) {
  f("object_id", object_id);
  f("player_id", player_id);
  f("road_index", road_index);
  f.optional("real_card_id", real_card_id);
  f.optional("name", name);

  f("health", health);
  // Must stand between the two keys. With `health` 80 and no `start_health` the unit counts as 80
  // of 80; a `start_health` of 120 then replaces the 80. When writing, the assignment would lose
  // the 120.
  if (f.reading()) start_health = health;
  f.optional("start_health", start_health);
  f("radius", radius);
  f.optional("speed", speed);
  f.optional("shoot_speed", shoot_speed);

  f.optional("frame_size", frame_size);
  f("action_1", action_1);
  f("action_2", action_2);
  f.optional("action_3", action_3);
  f.optional("action_4", action_4);
  f.optional("damage_start_frame", damage_start_frame);
  f.optional("turret_lives_height", turret_lives_height);

  f.optional("type_of_shot", type_of_shot);
  f.optional("sound_file_name", sound_file_name);
  f.optional("deck_id", deck_id);
  name_or_zero(f, "shot_file_name", shot_file_name);
  f.optional("shot_count", shot_count);
  f.optional("shot_width", shot_width);
  f.optional("shot_height", shot_height);
  f.optional("shot_scale", shot_scale);

  f.optional("current_pos", current_pos);
  f.optional("target", target);
  f.optional("state_w", state_w);
}

}  // namespace quorin::protocol
