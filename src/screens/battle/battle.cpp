/*
 * Turns the server's messages into changes of a running battle scene. Units go to `troops_`, which
 * brings them to birth at the time the server gave, while `card_play_` learns what became of the
 * player's own cards. Work put off with `after` runs outside the message's handler, so it carries
 * copies of its data and catches its own errors. A surrender or a verdict starts a bounded wait
 * for the result, and `surrender_` marks the battle as still undecided.
 */
#include "screens/battle/battle.h"

#include "screens/battle/scene/panels.h"

namespace quorin::battle {
namespace {

namespace reply = protocol::reply;

constexpr double button_height = 0.13;  // Of the screen's.
constexpr Millis sheet_delay = 10;
constexpr Millis recreation_delay = 200;
constexpr Millis damage_delay = 1;

// A start without current health means full health: 100 with none given starts at 100 of 100,
// while a current value of 40 starts at 40 of 100.
SceneSetup setup_of(const reply::SetOponent& start, const std::string& login) {
  return {.map = start.map,
          .player_id = start.player_id,
          .player = {login, start.health, start.current_health.value_or(start.health)},
          .oponent = {start.oponent_login, start.oponent_health,
                      start.oponent_current_health.value_or(start.oponent_health)},
          .reconnect_time = start.reconnect_time.value_or(0),
          .cards = start.cards,
          .magic = start.magic};
}

}  // namespace

// The scene comes first because `troops_` needs its field and `magic_play_` its magic stack.
// `magic_play_` also takes `troops_`, so the header must go on declaring `troops_` before it.
Battle::Battle(Stage& stage, const ui::Game& game, const reply::SetOponent& start, Action end_without_result)
    : BattleScene(stage, game.kit, setup_of(start, game.USER.header.login)),
      game_(game),
      troops_(game.kit, *field),
      card_play_(game, *this, start.warrior_in_stack),
      magic_play_(game, *magic_stack, troops_),
      end_without_result_(std::move(end_without_result)) {
  add_buttons();
  load_oponents_sheets(start);
}

void Battle::start_music() {
  field->sounds.start_battle(core::interface_channel);
  field->sounds.fon(kit_.random.between(1, BattleSounds::fon_count));
}

void Battle::do_touch_create_warrior(const reply::DoTouchCreateWarrior& message) {
  const bool own = message.unit.player_id == field->player_id;
  // The card is settled in the callback, when the warrior is born, and not when the message
  // arrives.
  troops_.await_warrior(message.unit, message.time, Troops::Due::next_frame, 0,
                        [this, own, card_id = message.card_id] {
                          if (own) card_play_.warrior_born(card_id);
                        });
}

void Battle::do_touch_create_turret(const reply::DoTouchCreateTurret& message) {
  if (message.suc) troops_.await_turret(message.unit, message.time, Troops::Due::next_frame);
  // Refusals are passed on too, so that the card played from that place hears of its failure.
  if (message.unit.player_id == field->player_id) card_play_.turret_answered(message.number, message.suc);
}

void Battle::recreate_warrior_or_turret(const reply::RecreateWarriorOrTurret& message) {
  if (message.result) after(recreation_delay, [this, message] { recreate(message); });
}

void Battle::recreate(const reply::RecreateWarriorOrTurret& message) try {
  // Before the unit is awaited, since it may be due at once and needs its sheet.
  if (message.sheet) field->sheets.load_sprites(*message.sheet);
  const Millis now = kit_.wall_clock();
  const Millis time = message.time.value_or(now);
  const bool is_warrior = message.card_type == protocol::UnitType::warrior;
  // True only for the player's own warrior with a birth still ahead: a time of now + 3000 waits, a
  // missing time becomes now and does not. The same flag goes to `unit_recreated` now and decides
  // whether `recreated_warrior_born` follows later.
  const bool waits = is_warrior && message.unit.player_id == field->player_id && time > now;

  if (is_warrior) {
    troops_.await_warrior(message.unit, time, Troops::Due::at_once, message.fight_with_castle, [this, waits] {
      if (waits) card_play_.recreated_warrior_born();
    });
  } else if (message.card_type == protocol::UnitType::turret) {
    troops_.await_turret(message.unit, time, Troops::Due::at_once);
  }
  card_play_.unit_recreated(waits);
} catch (...) {
  errors_.report("recreate_warrior_or_turret");
}

// Each value a frame later, so that a unit whose birth falls due by then is hurt too.
void Battle::get_damage(const reply::GetDamage& report) {
  for (const auto& [id, health] : report.cur_health)
    after(damage_delay,
          [this, id, health] { kit_.runtime.guard("get_damage", [&] { apply_damage(id, health); }); });
}

// An id that names no castle and no unit of this battle is dropped.
void Battle::apply_damage(int id, double health) {
  // Units are tried first, so 1 and 2 mean the castles only where no unit has that id.
  if (const auto unit = troops_.figure(id)) unit->draw_damage(health);
  else if (id == 1 || id == 2) header_of(id).set_health_current(health);
}

void Battle::end_of_battle(const reply::EndOfBattle& verdict) {
  // The handle empties with the first verdict, so a second one is ignored.
  if (!surrender_) return;
  if (verdict.user_id != game_.USER.header.user_id) kit_.popups.close(kit_.popups.pop_up_box);
  surrender_.remove();
  // First, so that the bound holds whatever the verdict's pictures do.
  await_result();
  show_verdict(verdict.win);
}

void Battle::await_result() {
  // A surrender and the verdict both come here and share one task, so the verdict replaces the
  // surrender's wait with a full new one.
  result_wait_.replace(after(core::ServerLink::answer_patience, end_without_result_));
}

void Battle::add_buttons() {
  surrender_ = add_corner();
  const auto flag = ui::add_button(*surrender_, "images/game/battle/interface/flag");
  flag->fit_height(button_height * H).place(Anchor::bottom_right, W, H).set_alpha(panel_alpha);
  flag->on_release([this] { surrender_listener(); });
  kit_.back_key.push(flag);

  const auto auto_button =
      ui::add_button(*game_battle_interface, languages_.picture("images/game/battle/interface", "auto_on"));
  auto_button->fit_height(button_height * H).place(Anchor::bottom_left, 0, H);
  auto_button->on_click([this, auto_button] {
    // Once `auto_play` answers false the button is disabled, and nothing here enables it again.
    if (!card_play_.auto_play()) auto_button->set_enabled(false);
  });
}

// After the field has been shown: none is needed before the opponent's first unit is born.
void Battle::load_oponents_sheets(const reply::SetOponent& start) {
  const auto load_soon = [this](const char* label, Action load) {
    // Each sheet is guarded by itself, so one that fails does not keep the others from loading.
    // The label is kept as a bare pointer and must be a literal.
    after(sheet_delay, [this, label, load = std::move(load)] { kit_.runtime.guard(label, load); });
  };
  for (const auto& card : start.oponents_cards)
    load_soon("Battle:load_sprites", [this, card] { field->sheets.load_sprites(card); });
  for (const auto& magic : start.oponents_magic)
    load_soon("Battle:load_magic_sprites", [this, magic] { field->sheets.load_magic_sprites(magic); });
}

void Battle::surrender_listener() {
  // The question is a pop-up outside the battle's own scene, so its answer goes through a handle
  // that is tested first, not through `this`.
  const auto confirm = [battle = Handle(*this)] {
    if (battle) battle->surrender();
  };
  surrender_question_ = kit_.popups.pop_up_menu({languages_("popup", "confirm"),
                                                 languages_("popup", "really_surrender"),
                                                 {{ui::Answer::ok, confirm}, {ui::Answer::cancel}}});
}

// The back key is the player's no more, but only until the server's answer is overdue.
void Battle::surrender() try {
  // The verdict may have come while the question was open; there is nothing left to surrender
  // then.
  if (!surrender_) return;
  // Sent before the rest, so a request that throws leaves the back key as it was and starts no
  // wait.
  game_.link.send_request_to_server(protocol::request::Surrender{});
  kit_.back_key.android_key_flag = true;
  await_result();
} catch (...) {
  errors_.report("surrender_listener");
}

}  // namespace quorin::battle
