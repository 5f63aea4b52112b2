/*
 * Runs the tutorial battle as a chain of steps, where a step names its successor as the answer to
 * a popup, the play of a card or the end of a wait. Building a turret or a warrior goes through
 * the server, and the chain resumes when its reply arrives. The turret fires on a timer of its own
 * beside the chain. The scene holds the field and the cards, the units fight on it, and the
 * overlay points things out.
 */
#include "screens/tutorial/script.h"

namespace quorin::tutorial {
namespace {

namespace reply = protocol::reply;
namespace request = protocol::request;
using battle::Card;
using protocol::UnitType;
using Pointing = ui::TourArrow::Pointing;

constexpr int battle_tune = 2;
constexpr int fanfare_channel = 20;

constexpr Millis queue_time = 2000;
// Shared by the turret's shots and the warriors' blows, which run on separate timers.
constexpr Millis strike_period = 1000;
constexpr Millis magic_time = 2000;

constexpr int least_turret_damage = 1;
constexpr int most_turret_damage = 4;
// In one exchange the enemy deals 1 and the player's warrior 5.
constexpr double enemy_damage = 1;
constexpr double own_damage = 5;
constexpr double magic_procent = 50;  // Of his health, at which the enemy is left to the magic.

constexpr double castle_in_view = 2.0 / 3;  // Of the field's way to its far end.

}  // namespace

// The units take the scene by reference, so scene_ has to be declared before units_ in the class.
Script::Script(Stage& stage, const ui::Game& game, const reply::TutorialSetOponent& set_up, Choices choices)
    : View(stage, game.kit),
      game_(game),
      choices_(std::move(choices)),
      scene_(add<TutorialScene>(kit_, set_up, game.USER.header.login,
                                [this] { tutorial_surrender_listener(); })),
      overlay_(add<ui::TourOverlay>(kit_)),
      units_(kit_, *scene_, set_up.oponent_health),
      narrator_(kit_) {}

// --- The greeting, and a look around. The darkness of these steps covers the close button, so a step that
// fails lifts it.

void Script::tutorial_begin() {
  // Comes first, since after the next two calls it would silence the battle's own sounds.
  sounds_.stop_all();
  scene_->field->sounds.start_battle(fanfare_channel);
  scene_->field->sounds.fon(battle_tune);
  // The first step is shown before the acceptance is passed on; a refusal starts no step.
  const auto accept = [this] {
    tutorial_castle_health();
    choices_.accepted();
  };
  narrator_.ask({languages_("tutorial", "hello") + game_.USER.header.login + "!",
                 languages_("tutorial", "first_battle"),
                 {{ui::Answer::yes, accept}, {ui::Answer::no, choices_.declined}},
                 ui::undimmed});
}

void Script::tutorial_castle_health() try {
  const Rect block = scene_->header_of(scene_->field->player_id).area();
  overlay_->light(block);
  overlay_->arrow().stand_at(block, Pointing::left);
  narrator_.say("this_your_health", "this_your_health", [this] { tutorial_oponent_health(); });
} catch (...) {
  overlay_->fail("tutorial_castle_health");
}

void Script::tutorial_oponent_health() try {
  const Rect block = scene_->header_of(scene_->field->oponent_id()).area();
  overlay_->light(block);
  overlay_->arrow().stand_at(block, Pointing::right);
  narrator_.say("this_oponent_health", "this_oponent_health", [this] { tutorial_cards(); });
} catch (...) {
  overlay_->fail("tutorial_oponent_health");
}

// Two cards wide and five tall, round the top of the third card.
void Script::tutorial_cards() try {
  const Rect hand = scene_->hand_area();
  const auto cards = scene_->user_deck->hand();
  const Rect card = cards.at(0)->screen_bounds();
  // With cards 60 wide and 80 tall the lit area is 120 by 400, centred at x = 30. A hand of fewer
  // than three cards makes at() throw, which ends in fail().
  overlay_->light(
      Rect::around({card.width / 2, cards.at(2)->screen_bounds().top()}, {2 * card.width, 5 * card.height}));
  overlay_->arrow().stand_at(hand, Pointing::left);
  narrator_.say("this_your_card_stack", "tutorial_card_stack", [this] { tutorial_cards_turret(); });
} catch (...) {
  overlay_->fail("tutorial_cards");
}

// --- The player builds a turret

void Script::tutorial_cards_turret() {
  // The darkness has to go before the player can reach his cards.
  overlay_->uncover();
  offer_card(UnitType::turret, &Script::tutorial_create_turret_request);
  scene_->point_at_spots();
}

void Script::tutorial_create_turret_request(const Card& card, int spot) {
  overlay_->arrow().put_away();
  scene_->stop_pointing_at_spots();
  // The request waits for the player's OK. The card is captured by reference, so it must stay
  // alive until then; it leaves the hand when the server's reply reports success.
  narrator_.say("done", "build_turret", [this, &card, spot] { tutorial_touch_create_turret(card, spot); });
}

void Script::tutorial_touch_create_turret(const Card& card, int spot) const try {
  game_.link.send_request_to_server(request::CreateTurret{card.record.number_card, spot, card.number});
} catch (...) {
  errors_.report("tutorial_touch_create_turret");
}

void Script::tutorial_do_touch_create_turret(const reply::TutorialDoTouchCreateTurret& message) {
  // Replies come for both sides' turrets. A failure of the player's own sends the card home and
  // offers the step again, while a failure of the opponent's changes nothing here.
  const bool own = message.unit.player_id == scene_->field->player_id;
  if (message.suc) {
    units_.await_turret(message, [this] { tutorial_cards_unit(); });
    if (own) scene_->user_deck->move_cards(message.number);
  } else if (own) {
    scene_->user_deck->card(message.number).return_home();
    tutorial_cards_turret();
  }
}

// --- He sends a warrior, and so does the opponent

void Script::tutorial_cards_unit() {
  // Firing starts before there is an enemy to hit, so the timer's method checks for one at each
  // tick.
  turret_fire_.replace(every(strike_period, [this] { tutorial_tuuret_search_enemy(); }));
  offer_card(UnitType::warrior, &Script::tutorial_create_unit_request);
  narrator_.say("ok_move_on", "drag_warrior");
}

void Script::tutorial_tuuret_search_enemy() {
  // The two dereferences below rely on this check.
  if (!units_.turret_reaches_enemy()) return;
  const int damage = kit_.random.between(least_turret_damage, most_turret_damage);
  units_.tutorial_make_damage(*units_.turret, *units_.enemy, damage);
}

void Script::tutorial_create_unit_request(const Card& card, int road) {
  // Points at the front place of the queue, where the card goes once the popup is answered.
  overlay_->arrow().stand_at(scene_->bottom_menu->queue_places.front()->screen_bounds(), Pointing::right);
  narrator_.say("done", "build_warrior",
                [this, &card, road] { tutorial_create_warrior_request(card, road); });
}

void Script::tutorial_create_warrior_request(const Card& card, int road) const try {
  // The card enters the queue and leaves the hand before the request is sent, whereas a turret's
  // card stays until the reply.
  scene_->cards_stack->add_card(card, queue_time);
  scene_->user_deck->move_cards(card.number);
  game_.link.send_request_to_server(request::CreateWarrior{card.record.number_card, road});
} catch (...) {
  errors_.report("tutorial_create_warrior_request");
}

void Script::tutorial_do_touch_create_warrior(const reply::TutorialDoTouchCreateWarrior& message) {
  // The flag is copied, because the warrior may be ready only after the message is gone.
  units_.await_warrior(message,
                       [this, bot_warrior = message.bot_warrior] { tutorial_unit_done(bot_warrior); });
}

void Script::tutorial_unit_done(bool bot_warrior) {
  overlay_->arrow().put_away();
  const auto set_off = [this] {
    // Counts the popups answered, one for each side's warrior: the first answer just raises the
    // count to 1, the second makes it 2 and sets both marching.
    if (++unit_go_ == 2) units_.march([this] { tutorial_unit_mortal_kombat(); });
  };
  if (bot_warrior) narrator_.say("build_enemy_warrior", "enemy_send_warrior", set_off);
  else narrator_.say("warrior_ready", "warrior_tutorial", set_off);
}

// --- The warriors fight, and magic decides

void Script::tutorial_unit_mortal_kombat() {
  Warrior& own = *units_.own;
  Warrior& enemy = *units_.enemy;
  // Both blows fall before the outcome is looked at. Then a dead enemy ends the duel, an enemy at
  // 50 percent or less calls for the magic if it has not been used yet, and otherwise the next
  // exchange follows after strike_period.
  units_.tutorial_make_damage(enemy, own, enemy_damage);
  units_.tutorial_make_damage(own, enemy, own_damage);
  if (enemy.dead()) narrator_.say("congratulations", "you_won_duel", [this] { tutorial_search_castle(); });
  else if (magic_use_flag_ && enemy.live_procent() <= magic_procent) tutorial_use_magic();
  else after(strike_period, [this] { tutorial_unit_mortal_kombat(); });
}

void Script::tutorial_use_magic() {
  // The turret could otherwise kill the enemy while the player is still looking for the magic
  // card. The duel pauses too, as this branch sets no timer for another exchange.
  turret_fire_.cancel();
  narrator_.say("use_magic", "use_magic_tutorial");
  if (const auto card = scene_->unlock_magic(protocol::tutorial_magic_id))
    overlay_->arrow().stand_at(card->screen_bounds(), Pointing::down);
  // Both arguments are ignored: any cast counts, wherever it is aimed.
  scene_->magic_stack->on_cast = [this](const battle::MagicCard&, std::optional<int>) {
    tutorial_make_magic();
    return true;
  };
}

void Script::tutorial_make_magic() {
  units_.enemy->doom();
  sounds_.play_sound_new({sounds_.all_magic});
  // The duel resumes after this wait, through tutorial_magic_done().
  after(magic_time, [this] { tutorial_magic_done(); });
}

void Script::tutorial_magic_done() {
  overlay_->arrow().put_away();
  // Cleared before the duel goes on; otherwise an enemy still alive at half health or less would
  // lead back to tutorial_use_magic().
  magic_use_flag_ = false;
  tutorial_unit_mortal_kombat();
}

// --- On to the enemy's castle

void Script::tutorial_search_castle() {
  narrator_.say("next_step", "way_to_enemy_castle", [this] { tutorial_oponent_castle(); });
}

void Script::tutorial_oponent_castle() {
  // The storming waits for the OK, but the watch on the sliding below starts at once.
  narrator_.say("next_task", "slide_to_opponent",
                [this] { units_.storm_castle([this] { tutorial_castle_crush(); }); });
  slide_to_castle_ = scene_->field->scroll->dragged.connect(lifetime(), [this] {
    // With W at 900, the castle counts as in view once x falls below -600.
    if (scene_->field->scroll->x() < -castle_in_view * W) tutorial_oponent_castle_done();
  });
}

void Script::tutorial_oponent_castle_done() {
  // Dragging reports repeatedly, so the watch ends at the first hit and the popup comes once.
  slide_to_castle_.cancel();
  narrator_.say("done", "this_enemy_castle");
}

void Script::tutorial_castle_crush() try {
  // The castle may fall before the player has slid to it, and the hint about it would then come
  // too late.
  slide_to_castle_.cancel();
  // Only victory_taken waits for the OK; the flag and the request below follow at once.
  narrator_.say("victory", "crushed_enemy", choices_.victory_taken);
  player::User& USER = game_.USER;
  // Cleared before sending, so it stays cleared even if the request throws.
  USER.tutorial_battle_flag = 0;
  if (USER.header.company_level == 1)
    game_.link.send_request_to_server(request::TutorialEnd{USER.header.user_id});
} catch (...) {
  errors_.report("tutorial_castle_crush");
}

// --- At any step

void Script::tutorial_surrender_listener() {
  // The steps go on behind this question, and "no" has no action attached.
  narrator_.ask({languages_("popup", "confirm"),
                 languages_("popup", "close_tutorial"),
                 {{ui::Answer::yes, choices_.closed}, {ui::Answer::no}}});
}

void Script::tutorial_hide_battle() {
  // The popups' actions hold `this`, so they are closed before the view is removed.
  narrator_.fall_silent();
  remove();
}

// Points at the first card of that type, which is then the only one that can be played.
void Script::offer_card(UnitType type, void (Script::*on_play)(const Card&, int)) {
  // If no such card is found there is no arrow, but the handler below is set all the same.
  if (const auto card = scene_->unlock_card(type))
    overlay_->arrow().stand_at(card->screen_bounds(), Pointing::left);
  // Replaces the handler of the step before, so a played card reaches one step alone. The place is
  // a spot for a turret and a road for a warrior.
  scene_->user_deck->on_play = [this, on_play](Card& card, int place) {
    (this->*on_play)(card, place);
    return true;
  };
}

}  // namespace quorin::tutorial
