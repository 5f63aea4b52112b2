/*
 * Turns the two ways of raising a level into requests, and their replies into changes of the
 * collection. Each request is entered in a queue once it is sent, and the reply takes its entry
 * out again. A copy is remembered by `real_id` and looked up anew when the reply comes, since its
 * position may have changed meanwhile.
 */
#include "screens/collection/upgrades.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "player/cards.h"
#include "ui/screens/hub_screens.h"

namespace quorin::collection {

namespace reply = protocol::reply;
namespace request = protocol::request;

// A copy that has left the collection ends the call before the progress bar goes on, so nothing is
// left waiting.
void Upgrades::buy_level(int real_id) {
  const auto index = player::index_of_card(USER_, real_id);
  if (!index) return;
  const protocol::CardRecord& card = USER_.editor.cards_array.cards[*index];
  kit_.activity.progress_bar(true);
  // The level is capped, so a card already at the highest asks for that same level. The position
  // is counted from one: the copy at index 4 is sent as `card_count` 5.
  link_.send_request_to_server(
      request::PreloadUpgradeCard{.card_id = card.id,
                                  .level = std::min(card.level + 1, player::max_card_level),
                                  .editor_btn = true,
                                  .real_id = real_id,
                                  .card_count = static_cast<int>(*index) + 1});
  // Entered after the send, so a send that throws leaves no reply awaited.
  paid_for_.asked(real_id);
}

// The queue entry is taken out before any refusal returns. Otherwise `buying_level` would stay
// true and the next reply would be matched with the wrong copy.
bool Upgrades::editor_upgrade_btn_response(const reply::EditorUpgradeBtnResponse& response) {
  kit_.activity.progress_bar(false);
  // The copy that the reply names comes first; it answers the oldest request all the same.
  const int asked = paid_for_.answered_first().value_or(0);
  const int real_id = response.card.real_id != 0 ? response.card.real_id : asked;

  if (response.not_avail) {
    show_avail_notice(response.avail);
    return false;
  }
  if (response.no_money) {
    kit_.popups.pop_up_menu(
        {kit_.languages("editor", "no_money_notice"),
         fmt::format("{} {}.", kit_.languages("editor", "no_money_text"), *response.no_money)});
    return false;
  }

  // The price comes off whether or not the copy is still here: 500 gold less a price of 120 leaves
  // 380. Only the rewriting of the card depends on finding it.
  screens_.hub->refresh_money(
      {.gold = USER_.header.gold - response.card.gold, .silver = USER_.header.silver - response.card.silver});
  if (const auto index = player::index_of_card(USER_, real_id)) {
    player::rebild_one_card_array(USER_, *index, response.card);
  }
  return true;
}

void Upgrades::combine(const Combination& combination) {
  kit_.activity.progress_bar(true);
  // The lambda holds its own copy of the combination, as the caller's may be gone when it runs.
  kit_.after(100, [this, combination] { upgrade_card(combination); });
}

void Upgrades::upgrade_card(const Combination& combination) try {
  const auto& [first, second, preview] = combination;
  // The greater `real_id` counts as the newer: with 12 in the first place and 30 in the second, 30
  // goes out as `card1_id` and 12 as `card2_id`.
  const auto& newer = first.real_id > second.real_id ? first : second;
  const auto& older = first.real_id > second.real_id ? second : first;
  kit_.activity.progress_bar(false);
  link_.send_request_to_server(request::UpgradeCard{.card1_id = newer.real_id,
                                                    .card1_in_deck = newer.in_deck,
                                                    .card2_id = older.real_id,
                                                    .card2_in_deck = older.in_deck,
                                                    .id = second.id,
                                                    .level = preview.level,
                                                    .first_card_level = first.level,
                                                    .second_card_level = second.level});
  combining_.asked(combination);
} catch (...) {
  errors_.report("upgrade_stage.upgrade_card");
}

void Upgrades::upgrade_card_response(const reply::UpgradeCardResponse& response) {
  // Replies come in the order of their requests; one refused with the collection as it is gets no answer of
  // this kind.
  auto answered =
      combining_.answered_if([&](const Combination& each) { return each.takes(response.update_id); });
  // When no awaited pair holds the copy named in the reply, the oldest pair is taken as the one
  // answered.
  if (!answered) answered = combining_.answered_first();
  if (!answered) throw std::runtime_error("no cards were being combined");
  const auto [first, second, preview] = *answered;

  // For a pair of 12 and 30 with `update_id` 30, the second survives and 12 is spent. An id that
  // is in neither place also lets the second survive.
  const bool first_survives = first.real_id == response.update_id;
  const int spent = (first_survives ? second : first).real_id;
  // The server will refuse those, as a copy that they take is gone.
  combining_.forget([spent](const Combination& each) { return each.takes(spent); });
  player::combine_cards(USER_, (first_survives ? first : second).real_id, spent, preview);
  kit_.activity.progress_bar(false);
}

void Upgrades::show_avail_notice(int avail, Action on_ok) const {
  kit_.popups.pop_up_menu({kit_.languages("editor", "avail_notice"),
                           fmt::format("{} {}.", kit_.languages("editor", "avail_text"), avail),
                           {{ui::Answer::ok, std::move(on_ok)}}});
}

}  // namespace quorin::collection
