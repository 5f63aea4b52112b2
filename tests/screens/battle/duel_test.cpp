// Whole duels against the stand-in server, played by touch.
#include <fmt/core.h>

#include "app/session.h"
#include "protocol/private_messages.h"
#include "screens/battle/scripted_duel.h"
#include "server/accounts/passwords.h"
#include "server/realm.h"

namespace quorin::test {
namespace {

using protocol::UnitType;
using testing::Contains;
using testing::Field;

// Ends in an exception rather than a failed check, so that whatever follows may dereference the
// battle through battle_of.
void wait_for_battle(Phone& phone) {
  if (!phone.world.run_until([&] { return static_cast<bool>(phone.session().battles.battle()); }))
    throw std::runtime_error("no battle began");
}

void press_play(Phone& phone) {
  phone.tap("main/play.png");
}

// Cards that are out of their slot are passed over. An empty handle comes back when no card of the
// type is at home, so callers test it before use.
Handle<battle::Card> card_in_hand(const Phone& phone, UnitType type) {
  for (const auto& card : battle_of(phone).user_deck->hand())
    if (card->record.c_type == type && card->state() == battle::Card::State::at_home) return card;
  return {};
}

void play_warrior(Phone& phone, int road) {
  if (const auto card = card_in_hand(phone, UnitType::warrior))
    phone.drag(centre_of(*card), battle_of(phone).field->road_point(road, 0.5 * phone.display.width));
}

// Carries the card to the right edge and holds it there, until a free spot in the middle of the field has
// come by.
void build_turret(Phone& phone) {
  const auto card = card_in_hand(phone, UnitType::turret);
  if (!card) return;
  const battle::Battlefield& field = *battle_of(phone).field;
  const double W = phone.display.width;
  for (int spot = 1; spot <= field.spot_count(); ++spot) {
    // The field is two screens wide, so W is its middle: with W at 1000, a spot passes when its
    // centre lies between 600 and 1400.
    if (!field.spot(spot).is_free() || std::abs(field.spot_centre(spot).x - W) > 0.4 * W) continue;
    look_at(phone, 0);
    phone.finger(Phase::began, centre_of(*card));
    phone.finger(Phase::moved, {W - 1, 300});
    phone.world.run(300);
    // The field scrolls while the card is held at the edge. The wait ends once the spot has come
    // left of 0.7 W, or after a second.
    phone.world.run_until([&] { return centre_of(field.spot(spot)).x < 0.7 * W; }, 1000);
    // Taking the card off the edge ends the scrolling, and the 200 ms let the field settle before
    // the spot's place on the screen is read again.
    phone.finger(Phase::moved, {W / 2, 50});
    phone.world.run(200);
    phone.finger(Phase::moved, centre_of(field.spot(spot)));
    return phone.finger(Phase::ended, centre_of(field.spot(spot)));
  }
}

// Tries every magic card on the first warrior it is meant for.
void cast_magic(Phone& phone) {
  const battle::Battle& duel = battle_of(phone);
  for (const auto& [place, card] : duel.magic_stack->places()) {
    for (const auto& unit : duel.troops().all(card->record.unit_type)) {
      // A card that has been cast is no longer at home, which ends the search for it; one that did
      // not take is tried on the next unit.
      if (card->state() != battle::Card::State::at_home) break;
      if (unit->is_own() != (card->record.target_type == protocol::BattleMagic::Target::own)) continue;
      look_at(phone, unit->body().centre().x);
      phone.drag(centre_of(*card), centre_of(unit->sprite()), 100);
    }
  }
}

// For each place, its kind of magic and the stock of that kind.
std::map<int, std::pair<int, int>> magic_of(const protocol::EditorRecord& collection) {
  std::map<int, std::pair<int, int>> places;
  // A place whose magic has no entry among the cards is left out, so two collections also compare
  // unequal when only one of them has the stock.
  for (const auto& [place, magic] : collection.magic_array.magic_in_deck)
    for (const auto& owned : collection.magic_array.cards)
      if (owned.magic_id == magic.magic_id) places[place] = {owned.magic_id, owned.count};
  return places;
}

// This is also true before a battle has begun, so a battle must be waited for first.
bool decided(const Phone& phone) {
  return !phone.sees("flag.png");
}

void expect_the_servers_figures(Phone& phone) {
  const protocol::Header shown = phone.user().header;
  const server::Account account = phone.world.server.realm().accounts.get(shown.user_id);
  EXPECT_EQ(shown.silver, account.silver);
  EXPECT_EQ(shown.level, account.level);
  EXPECT_FALSE(phone.user().in_battle());
}

TEST(Duel, AgainstTheBotFromTheHubAndBack) {
  World world;
  Phone phone(world);
  phone.log_in([&](const server::Account& account) {
    world.server.realm().holdings.add_magic(account.id, tailwind, 2);
    world.server.realm().holdings.place_magic(account.id, tailwind);
  });
  press_play(phone);
  wait_for_battle(phone);

  // Turns 3, 7, 11 and so on press the automatic button; the others play a warrior by hand, on
  // road 1 in even turns and road 2 in odd ones. The magic waits for turn 8, when earlier turns
  // have put units on the field to aim at. Only the end of the duel stops the loop.
  for (int turn = 0; !decided(phone); ++turn) {
    if (turn < 12) build_turret(phone);
    if (turn % 4 == 3) phone.tap("auto_on.png");
    else play_warrior(phone, 1 + turn % 2);
    if (turn == 8) cast_magic(phone);
    world.run_until([&] { return decided(phone); }, 2000);
  }
  const auto warriors = phone.sent<request::MakeWarrior>();
  EXPECT_THAT(warriors, Contains(testing::FieldsAre(testing::_, 1, false)));
  EXPECT_THAT(warriors, Contains(testing::FieldsAre(testing::_, 2, false)));
  EXPECT_THAT(warriors, Contains(Field(&request::MakeWarrior::abp, true)));
  EXPECT_THAT(phone.sent<request::MakeTurret>(), Contains(Field(&request::MakeTurret::abp, false)));
  EXPECT_THAT(phone.sent<request::MakeMagic>(),
              Contains(Field(&request::MakeMagic::target_id, std::nullopt)));
  // An empty optional compares less than a number, so a cast without a target cannot satisfy this.
  // Together with the check above it shows that both kinds were sent.
  EXPECT_THAT(phone.sent<request::MakeMagic>(),
              Contains(Field(&request::MakeMagic::target_id, testing::Gt(0))));
  EXPECT_FALSE(battle_of(phone).troops().turrets.empty());

  phone.wait_for("continue_btn.png");
  expect_the_servers_figures(phone);
  phone.tap("continue_btn.png");
  // The places of the magic that was cast are filled again from the stock, here as on the server.
  EXPECT_EQ(magic_of(phone.user().editor),
            magic_of(world.server.realm().holdings.collection(phone.user().user_id)));
  press_play(phone);
  wait_for_battle(phone);
  EXPECT_EQ(battle_of(phone).magic_stack->places().size(), 3);
}

TEST(Duel, ACampaignLevelThatIsSurrenderedLeadsBackToTheMap) {
  World world;
  Phone phone(world);
  phone.log_in();
  ask_for_battle(phone, 2, 1);
  wait_for_battle(phone);
  phone.tap("flag.png");
  phone.answer(ui::Answer::ok);
  phone.wait_for("defeat.png");
  phone.wait_for("lose.png");
  EXPECT_EQ(phone.user().header.lost, 1);
  // The button for writing to the opponent, which the result pages of the other duels offer, is
  // absent after a campaign level.
  EXPECT_FALSE(phone.sees("tesk_btn.png"));
  phone.tap("continue_btn.png");
  phone.wait_for("current_point.png");
}

// The first of the players gives up at once.
void reach_result_page(const std::vector<Phone*>& phones, const std::function<void()>& in_battle = {}) {
  // Everyone presses play before anyone is waited for, since two phones have to be asking at the
  // same time to be matched with each other. The list must hold at least one phone.
  for (Phone* phone : phones) press_play(*phone);
  for (Phone* phone : phones) wait_for_battle(*phone);
  if (in_battle) in_battle();
  phones.front()->tap("flag.png");
  phones.front()->answer(ui::Answer::ok);
  for (Phone* phone : phones) phone->wait_for("continue_btn.png");
}

TEST(Duel, TheResultPageWritesToTheBot) {
  World world;
  Phone phone(world);
  phone.log_in();
  reach_result_page({&phone});
  phone.tap("tesk_btn.png");
  phone.wait_for("btn_send1.png");
  world.run(1000);
  phone.screenshot("duel_write_to_bot");
  EXPECT_EQ(phone.sent<request::AddBotAsInterlacutor>().size(), 1);
  EXPECT_TRUE(phone.sees("main/play.png") && !phone.sees("lose.png"));
}

TEST(Duel, TheResultPageWritesToAPlayerAndMakesAndEndsAFriendship) {
  World world;
  Phone ann(world), bob(world);
  for (Phone* phone : {&ann, &bob}) phone->log_in();
  // A name that escaping changes, in the top bar of the battle and in the conversation alike.
  const std::string name = "C++ & co";
  auto& accounts = world.server.realm().accounts;
  // The full account is made directly on the server ahead of the duel, as the duel is what takes
  // the new name to the other phone.
  ASSERT_TRUE(accounts.make_full(ann.user().user_id, {"cplusplus", "secret"}, name,
                                 server::hash_password("secret", accounts.hashing())));
  reach_result_page({&ann, &bob}, [&] { EXPECT_TRUE(bob.reads(name)); });
  ann.tap("add_to_friends.png");
  ASSERT_TRUE(world.run_until([&] { return ann.user().header.friends_count == 1; }));
  world.run(1000);
  ann.screenshot("duel_new_friend");
  ann.press_back();
  bob.tap("continue_btn.png");
  world.run(1000);

  reach_result_page({&ann, &bob});
  ann.tap("delete_from_friends.png");
  ann.answer(ui::Answer::ok);
  EXPECT_EQ(ann.user().header.friends_count, 0);

  bob.tap("tesk_btn.png");
  bob.wait_for("btn_send1.png");
  world.run(1000);
  bob.screenshot("duel_write_to_player");
  EXPECT_TRUE(bob.reads(name));
  // Only the bot has to be added before it is written to; for a player no such request goes out.
  EXPECT_TRUE(bob.sent<request::AddBotAsInterlacutor>().empty());
}

TEST(Duel, TwoPlayersSeeMirrorImagesAndAgreeOnTheResult) {
  World world;
  Phone left(world), right(world);
  for (Phone* phone : {&left, &right}) phone->log_in();
  for (Phone* phone : {&left, &right}) press_play(*phone);
  for (Phone* phone : {&left, &right}) wait_for_battle(*phone);

  for (int turn = 0; turn < 16; ++turn) {
    for (Phone* phone : {&left, &right}) play_warrior(*phone, 1 + turn % 2);
    if (turn < 3) build_turret(right);
    world.run(1500);
    for (const auto& [id, warrior] : battle_of(left).troops().men) {
      const auto twin = battle_of(right).troops().figure(id);
      // One phone may know of a warrior that the other has not heard of yet, so a missing twin is
      // passed over and not counted as a failure.
      if (!twin || warrior->dead()) continue;
      const Point seen = twin->body().centre();
      // The field is 2 W wide: with W at 1000, a twin seen at 1700 belongs at 300 here.
      const Point mirrored{2 * right.display.width - seen.x, seen.y};
      // Within a step, as each hears the server at its own moment.
      EXPECT_LT((warrior->body().centre() - mirrored).length(), warrior->speed) << id;
      EXPECT_NE(warrior->is_own(), twin->is_own());
    }
  }
  EXPECT_GT(battle_of(left).troops().men.size(), 12);
  for (Phone* phone : {&left, &right}) look_at(*phone, phone->display.width);
  for (int shot = 0; shot < 6; ++shot) {
    left.screenshot(fmt::format("duel_left_{}", shot));
    if (shot == 0) right.screenshot("duel_right");
    world.run(230);
  }

  right.press_back();
  right.answer(ui::Answer::ok);
  left.wait_for("win.png");
  right.wait_for("lose.png");
  world.run(3000);
  const auto figure = [](const Phone& phone, const char* key) {
    // The label is found by its text and a trailing space, and its figure is child 1 of the same
    // parent. The cast to a reference throws if that child is no text.
    return dynamic_cast<const Text&>(phone.find(phone.text("battle", key) + " ")->parent()->child(1)).text();
  };
  EXPECT_EQ(figure(left, "yours_losses_txt"), figure(right, "enemy_losses_txt"));
  EXPECT_EQ(figure(left, "enemy_losses_txt"), figure(right, "yours_losses_txt"));
  // Zeros on both phones would satisfy the comparisons above without a single loss having been
  // counted.
  EXPECT_NE(figure(left, "enemy_losses_txt"), "0");
  for (Phone* phone : {&left, &right}) expect_the_servers_figures(*phone);
}

TEST(Duel, APlayerWhoLeavesInTheMiddleComesBackToHisUnits) {
  World world;
  Phone phone(world);
  phone.log_in();
  press_play(phone);
  wait_for_battle(phone);
  for (int turn = 0; turn < 4; ++turn) {
    build_turret(phone);
    play_warrior(phone, 1 + turn % 2);
    world.run(1500);
  }
  const int first = battle_of(phone).field->player_id * protocol::first_warrior_id;
  ASSERT_TRUE(world.run_until([&] { return battle_of(phone).troops().men.contains(first); }));
  // Plain numbers are kept rather than references, because the battle is fetched anew after the
  // return.
  const int reached = battle_of(phone).troops().men.at(first)->road_index();
  const std::size_t turrets = battle_of(phone).troops().turrets.size();
  const int fought = battle_of(phone).clock->seconds_fought();

  phone.suspend();
  world.run(1000);
  phone.resume();
  wait_for_battle(phone);
  world.run(3000);
  phone.screenshot("duel_reentered");
  const battle::Battle& duel = battle_of(phone);
  EXPECT_GT(duel.troops().men.at(first)->road_index(), reached);
  EXPECT_GE(duel.troops().turrets.size(), turrets);
  // One second away and three back make four, and the count has to be at least fought + 4, so the
  // time spent away is part of it.
  EXPECT_GT(duel.clock->seconds_fought(), fought + 3);

  // The stack has to be empty before the play, so that the 1 below can only be the new warrior and
  // the next 0 only his birth.
  ASSERT_TRUE(world.run_until([&] { return duel.warrior_in_stack() == 0; }));
  const std::size_t before = duel.troops().men.size();
  play_warrior(phone, 1);
  EXPECT_EQ(duel.warrior_in_stack(), 1);
  ASSERT_TRUE(world.run_until([&] { return duel.warrior_in_stack() == 0; }));
  EXPECT_GT(duel.troops().men.size(), before);
}

}  // namespace
}  // namespace quorin::test
