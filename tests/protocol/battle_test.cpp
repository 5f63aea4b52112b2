/*
 * Pins down the JSON of the battle and tutorial messages, so that a renamed key or a changed type
 * shows up as a failure. Each `expect_wire` sets a message against the text it must have on the
 * wire. The sample card, magic and unit are shared by many messages, and each has its JSON beside
 * it, which must change along with it. One test goes the other way and parses a sparse unit, to
 * check what fills the gaps.
 */
#include "protocol/battle.h"

#include <fmt/core.h>

#include "protocol/tutorial.h"
#include "protocol/wire.h"

namespace quorin::protocol {
namespace {

// The frame size must equal the archer's: a recreated unit is built from both, and its text has
// just one frame_size.
const UnitSheet archer_sheet{.id = 7, .deck = 1, .file = "archer", .frame_size = 256, .frame_count = 24};
// The inner braces are the card's sheet. On the wire its keys lie flat beside the card's own, and
// the unit type becomes the number 2 under c_type.
const HandCard tower_card{{9, 2, "tower", 340, 12}, 103, UnitType::turret, 2, 4.5, 160};
constexpr std::string_view tower_card_json = R"({"id":9,"deck":2,"file":"tower","frame_size":340,
    "frame_count":12,"number_card":103,"c_type":2,"level":2,"born_time":4.5,"radius":160})";

// No unit type is given here, yet the text below has unit_type 1, the default. The reach `mass` is
// written as 2 and the target `both` as 3.
const BattleMagic frost{.id = 5,
                        .file = "frost",
                        .index = 2,
                        .index_of_damage = -1,
                        .damage_type = BattleMagic::Reach::mass,
                        .target_type = BattleMagic::Target::both,
                        .parameter_name = "speed",
                        .magic_frame_count = 12};
constexpr std::string_view frost_json = R"({"id":5,"file":"frost","index":2,"index_of_damage":-1,
    "damage_type":2,"target_type":3,"unit_type":1,"parameter_name":"speed","magic_frame_count":12})";

// Health and start_health differ, as do the shot's width and height, so a mix-up between two keys
// would show.
const UnitRecord archer{.object_id = 2001,
                        .player_id = 2,
                        .road_index = 1,
                        .real_card_id = 7,
                        .name = "Archer",
                        .health = 40,
                        .start_health = 90,
                        .radius = 150,
                        .speed = 20,
                        .shoot_speed = 1.5,
                        .frame_size = 256,
                        .action_1 = {1, 2},
                        .action_2 = {3, 4},
                        .action_3 = {5},
                        .action_4 = {6},
                        .damage_start_frame = 4,
                        .turret_lives_height = 15,
                        .type_of_shot = 3,
                        .sound_file_name = 11,
                        .deck_id = 1,
                        .shot_file_name = "arrow",
                        .shot_count = 8,
                        .shot_width = 60,
                        .shot_height = 45,
                        .shot_scale = 0.04,
                        .current_pos = 300,
                        .target = 1002,
                        .state_w = 1};

// The text of a reply that holds the archer's keys beside `keys`.
std::string with_archer(std::string_view name, std::string_view keys) {
  // Doubled braces come out as single ones. `keys` lands in front of the archer's own with a comma
  // after it, so it must not be empty or end in a comma.
  return fmt::format(R"({{"s":1,"f":"{}","p":{{{},"object_id":2001,"player_id":2,"road_index":1,
      "real_card_id":7,"name":"Archer","health":40,"start_health":90,"radius":150,"speed":20,
      "shoot_speed":1.5,"frame_size":256,"action_1":[1,2],"action_2":[3,4],"action_3":[5],"action_4":[6],
      "damage_start_frame":4,"turret_lives_height":15,"type_of_shot":3,"sound_file_name":11,"deck_id":1,
      "shot_file_name":"arrow","shot_count":8,"shot_width":60,"shot_height":45,"shot_scale":0.04,
      "current_pos":300,"target":1002,"state_w":1}}}})",
                     name, keys);
}

TEST(BattleWire, Requests) {
  expect_wire(request::MakeRequest{BattleType::campaign, 4, 17},
              R"({"m":2,"f":"make_request","p":{"battle_type":2,"company_level":4,"in_battle_id":17}})");
  // `abp` is a bool in the message but 1 or 0 on the wire.
  expect_wire(request::MakeWarrior{101, 2, true},
              R"({"m":2,"f":"make_warrior","p":{"card_id":101,"road_index":2,"abp":1}})");
  expect_wire(request::MakeTurret{103, 5, 3, false},
              R"({"m":2,"f":"make_turret","p":{"card_id":103,"position_id":5,"number":3,"abp":0}})");
  expect_wire(request::MakeMagic{5, 2001}, R"({"m":2,"f":"make_magic","p":{"magic_id":5,"target_id":2001}})");
  // Without a target the key is left out, not written as null.
  expect_wire(request::MakeMagic{5, {}}, R"({"m":2,"f":"make_magic","p":{"magic_id":5}})");
  expect_wire(request::Surrender{}, R"({"m":2,"f":"surrender","p":{}})");
}

TEST(BattleWire, StartAndEnd) {
  // The player's magic is an object keyed by place, here "3", while the opponent's is a plain
  // list. An empty hand is still written, as [].
  expect_wire(
      reply::SetOponent{
          2, 17, 1, {6, 2, 1, 2}, 500, 600, "Ann", {tower_card}, {}, {{3, frost}}, {frost}, 410, 90, 75},
      fmt::format(R"({{"s":1,"f":"set_oponent","p":{{"player_id":2,"battle_id":17,"warrior_in_stack":1,
          "map":{{"type":6,"first":2,"second":1,"third":2}},"health":500,"oponent_health":600,
          "oponent_login":"Ann","cards":[{0}],"oponents_cards":[],"magic":{{"3":{1}}},"oponents_magic":[{1}],
          "current_health":410,"oponent_current_health":90,"reconnect_time":75}}}})",
                  tower_card_json, frost_json));
  expect_wire(reply::EndOfBattle{true, 12}, R"({"s":1,"f":"end_of_battle","p":{"win":1,"user_id":12}})");
  // Two kinds of truth value meet in this message: `win` is written as 1, but `isFriend` as false.
  // Experience may be negative, as old_exp is here.
  expect_wire(
      reply::WinCalculation{
          true, BattleType::campaign, 3, 2, 20, -20, 300, 200, 80, 950, 7, 110, 143, 9, 5, 4, 6, 12, "Ann",
          false},
      R"({"s":1,"f":"win_calculation","p":{"win":1,"battle_type":2,"level":3,"old_level":2,"current_exp":20,
          "old_exp":-20,"max_exp":300,"cur_max_exp":200,"added_silver":80,"silver":950,"gold":7,"rating":110,
          "time_in_battle":143,"cards_count_in_deck":9,"company_level":5,"my_loose":4,"oponent_loose":6,
          "oponent_id":12,"oponent_name":"Ann","isFriend":false}})");
}

TEST(BattleWire, Births) {
  // This time does not fit into 32 bits, so it also checks that no digits are lost.
  expect_wire(reply::DoTouchCreateWarrior{archer, 1'800'000'000'000, 201},
              with_archer("do_touch_create_warrior", R"("time":1800000000000,"card_id":201)"));
  expect_wire(reply::DoTouchCreateTurret{{true, 3, archer}, 1'800'000'000'000},
              with_archer("do_touch_create_turret", R"("suc":1,"number":3,"time":1800000000000)"));
  // A refused turret sends none of the unit's keys but player_id, though the message holds a whole
  // archer. No time was given, so that key is missing too.
  expect_wire(reply::DoTouchCreateTurret{{false, 3, archer}},
              R"({"s":1,"f":"do_touch_create_turret","p":{"suc":0,"number":3,"player_id":2}})");
  // Here `result` is the string "true", neither a number nor a JSON boolean.
  expect_wire(reply::RecreateWarriorOrTurret{true, UnitType::warrior, archer, archer_sheet, 5000, 1},
              with_archer("recreate_warrior_or_turret", R"("result":"true","card_type":1,"id":7,"deck":1,
                  "file":"archer","frame_count":24,"time":5000,"fight_with_castle":1)"));
}

TEST(BattleWire, Fighting) {
  expect_wire(reply::SetTarget{1000, 2001, 640},
              R"({"s":1,"f":"set_target","p":{"my_warrior_id":1000,"warrior_id":2001,"current_pos":640}})");
  expect_wire(reply::SetTargetCastle{2001, 1, 60},
              R"({"s":1,"f":"set_target_castle","p":{"my_warrior_id":2001,"castle_id":1,"current_pos":60}})");
  expect_wire(reply::TurretSetTarget{100, 2001},
              R"({"s":1,"f":"turret_set_target","p":{"object_id":100,"warrior_id":2001}})");
  // JSON keys are strings, so the object ids are quoted. A health of 0 is written like any other.
  expect_wire(reply::GetDamage{{{1, 480}, {2001, 0}}},
              R"({"s":1,"f":"get_damage","p":{"cur_health":{"1":480,"2001":0}}})");
  // The unit type is a word here, "turrets", where a card has the number 2, and delete_magic is a
  // real boolean. Damage keeps its sign.
  expect_wire(reply::MakeMagicRequest{5, true, "radius", UnitType::turret, -1, {{200, -40}}},
              R"({"s":1,"f":"make_magic_request","p":{"id":5,"delete_magic":true,"parameter":"radius",
                  "target_type":"turrets","index_of_damage":-1,"units":[{"target_id":200,"damage":-40}]}})");
}

TEST(BattleWire, ABareHandToHandUnitGetsItsDefaultsAndKeepsItsZero) {
  // The object id comes as a string and must be read as a number. There is no start_health, so it
  // takes the value of health, 70, and the missing shot_scale becomes 0.05.
  const auto unit = Message::parse(R"({"object_id":"100","player_id":1,"road_index":3,"health":70,"radius":90,
      "action_1":[1],"action_2":[2],"shot_file_name":0})")
                        .as<UnitRecord>();
  EXPECT_EQ(unit.object_id, 100);
  EXPECT_EQ(unit.start_health, 70);
  EXPECT_EQ(unit.shot_scale, 0.05);
  EXPECT_EQ(unit.shot_file_name, "");
  // A unit without a shot has the number 0 in place of a file name. It reads as an empty string
  // and must be written back as 0; the comma in the sought text makes sure that the value ends
  // there.
  EXPECT_NE(Message::of(unit).text().find(R"("shot_file_name":0,)"), std::string::npos);
}

TEST(TutorialWire, Requests) {
  // Only the opponent is set; the two player numbers and isTutorial come from the defaults.
  expect_wire(request::TutorialSetBattleArray{.oponent_id = 12},
              R"({"m":8,"f":"tutorial_set_battle_array",
                  "p":{"oponent_id":12,"player_id":1,"player_oponent":2,"isTutorial":true}})");
  expect_wire(request::CreateTurret{2, 5, 3},
              R"({"m":8,"f":"create_turret","p":{"card_id":2,"position_id":5,"number":3}})");
  expect_wire(request::CreateWarrior{.card_id = 4, .road_index = 2},
              R"({"m":8,"f":"create_warrior","p":{"card_id":4,"road_index":2,"player_id":1}})");
  // An answer of false is written because it was given. The next case gives none, and both
  // case_type and answer are left out, so "no" and "not asked" stay apart.
  expect_wire(request::TutorialEnd{12, "play", false},
              R"({"m":8,"f":"tutorial_end","p":{"user_id":12,"case_type":"play","answer":false}})");
  expect_wire(request::TutorialEnd{.user_id = 12}, R"({"m":8,"f":"tutorial_end","p":{"user_id":12}})");
}

TEST(TutorialWire, Replies) {
  // The arguments do not follow the order of the text: the map comes first here, ahead of
  // player_id.
  expect_wire(reply::TutorialSetOponent{{1, 2, 2, 1}, 1, 500, 100, {tower_card}, {{1, frost}}},
              fmt::format(R"({{"s":1,"f":"tutorial_set_oponent","p":{{"player_id":1,"health":500,
                  "map":{{"type":1,"first":2,"second":2,"third":1}},"oponent_health":100,"cards":[{}],
                  "magic":{{"1":{}}}}}}})",
                          tower_card_json, frost_json));
  // The type, file and frame count of the sheet travel beside the unit's keys, and bot_warrior is
  // a JSON boolean.
  expect_wire(
      reply::TutorialDoTouchCreateWarrior{{UnitType::warrior, "archer", 24}, archer, 4, true},
      with_archer("tutorial_do_touch_create_warrior",
                  R"("card_type":1,"file":"archer","frame_count":24,"card_id":4,"bot_warrior":true)"));
  // suc and number are written as in the battle's own reply, but without a time. The unit is still
  // the sample archer, so only the sheet's keys speak of a tower.
  expect_wire(reply::TutorialDoTouchCreateTurret{{true, 3, archer}, {UnitType::turret, "tower", 12}},
              with_archer("tutorial_do_touch_create_turret",
                          R"("card_type":2,"file":"tower","frame_count":12,"suc":1,"number":3)"));
}

}  // namespace
}  // namespace quorin::protocol
