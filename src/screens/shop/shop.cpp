/*
 * Opens and closes the shop screen, and turns its buttons and the server's replies into requests,
 * popups and steps of the tour. The handles double as state: while the one for the tour is set,
 * leaving the shop asks first and the jump to the money tab is refused. Gold is bought in stages,
 * from a question through the popup of packs to a request.
 */
#include "screens/shop/shop.h"

#include "core/console.h"
#include "screens/shop/gold_packs.h"
#include "screens/shop/market.h"
#include "screens/shop/shop_tour.h"
#include "ui/screens/collection_screens.h"
#include "ui/screens/entry_screens.h"
#include "ui/screens/hub_screens.h"

namespace quorin::shop {
namespace {

using ui::Answer;
namespace reply = protocol::reply;
namespace request = protocol::request;

// Lets the progress bar show before the shop closes and the editor opens.
constexpr Millis hand_over_delay = 100;

}  // namespace

void Shop::show_shop() try {
  shop_main_group_.remove();
  shop_main_group_ = kit_.scene().add<ShopScreen>(game_);
  shop_main_group_->create([this] { shop_return_button_listner(); });
  shop_main_group_->shop_exchange_service([this] { exchange_money(); }, [this] { info_exch(); });
  screens_.hub->headerToFront();
  kit_.activity.progress_bar(false);

  if (!get_begin_shop_tutorial) return;
  // The tour locks and lights controls of the screen, so it starts after create() has built them.
  tutorial_ = kit_.scene().add<ShopTour>(kit_, *shop_main_group_, [this] { shop_tutorial_clear(); });
  tutorial_->shop_tutorial_start();
} catch (...) {
  errors_.report("show_shop");
}

void Shop::show_money_tab() {
  if (shop_main_group_ && !tutorial_) shop_main_group_->show_tab(ShopScreen::money_tab);
}

void Shop::shop_return_button_listner() {
  if (!tutorial_) return hide_shop();
  tutorial_->ask_to_leave([this] {
    // Clearing the flag keeps the next show_shop() from starting the tour again.
    get_begin_shop_tutorial = false;
    hide_shop();
  });
}

void Shop::hide_shop() {
  kit_.sounds.play(kit_.sounds.popup_close);
  shop_main_group_.remove();
  screens_.entry->PLAY_BG = false;
}

void Shop::shop_tutorial_clear() try {
  // Cleared first, so that the tour does not come back at the next opening even if a later line
  // throws.
  get_begin_shop_tutorial = false;
  tutorial_.remove();
  shop_main_group_->set_locked(false);

  const auto hand_over = [this] {
    hide_shop();
    screens_.collection->get_begin_editor_tutorial = true;
    screens_.collection->show_editor();
  };
  const auto soon = [this, hand_over] {
    kit_.activity.progress_bar(true);
    kit_.after(hand_over_delay, hand_over);
  };
  // Unlike the questions in no_money(), this popup names no owner, since its answer is what closes
  // the shop.
  kit_.popups.pop_up_menu({kit_.languages("tutorial", "get_start_editor_tutorial"),
                           kit_.languages("tutorial", "do_you_want_start"),
                           {{Answer::ok, soon}},
                           ui::undimmed});
} catch (...) {
  errors_.report("shop_tutorial_clear");
}

void Shop::buy_card(const reply::BuyCard& purchase) {
  if (screens_.collection->update_user_cards_array(purchase) && tutorial_) tutorial_->card_bought();
}

void Shop::buy_buster_response(const reply::BuyBusterResponse& response) {
  const auto& [set1, set2, set3] = response.cards;
  for (const auto* set : {&set1, &set2, &set3}) {
    for (const auto& card : *set) core::print_r(kit_.runtime.host, protocol::Message::of(card).text());
  }
}

// Both questions go with the shop, which the end of its tour closes before they may have been answered.
void Shop::no_money(const reply::NoMoney& refusal) {
  screens_.collection->purchases.answered_first();
  // With 5 gold left, say, the player is first pointed to the money tab, where gold becomes
  // silver; with 0 he is asked at once whether to buy gold.
  if (refusal.gold > 0) {
    kit_.popups.pop_up_menu(
        {.info = kit_.languages("popup", "attention"),
         .question = kit_.languages("popup", "you_have_some_gold"),
         .buttons = {{Answer::yes, [this] { show_money_tab(); }}, {Answer::no, [this] { info_exch(); }}},
         .owner = shop_main_group_});
  } else {
    info_exch();
  }
  // The tour's last step waits for a purchase, which a refusal will not bring, so the tour ends
  // here.
  if (tutorial_) shop_tutorial_clear();
}

void Shop::info_exch() {
  kit_.popups.pop_up_menu({.info = kit_.languages("popup", "not_enough_money"),
                           .question = kit_.languages("popup", "refill_account"),
                           .buttons = {{Answer::yes, [this] { show_refil_popup(); }}, {Answer::no}},
                           .owner = shop_main_group_});
}

void Shop::exchange_money() try { link_.send_request_to_server(request::ExchGold{}); } catch (...) {
  errors_.report("exchange_money");
}

void Shop::show_refil_popup() try {
  kit_.sounds.play(kit_.sounds.button_click);
  // A popup still open from an earlier call is replaced, not covered by a second one.
  refil_popup_main_group_.remove();
  refil_popup_main_group_ = kit_.scene().add<GoldPacks>(kit_, [this](const auto& pack) { add_gold(pack); });
  refil_popup_main_group_->create();
} catch (...) {
  errors_.report("show_refil_popup");
}

void Shop::add_gold(const protocol::GoldPack& pack) try {
  link_.send_request_to_server(request::AddGold{std::string(pack.cash)});
} catch (...) {
  errors_.report("add_gold");
}

void Shop::load_market() {
  // Must run before forward_store_purchases(), which hands the market a lifetime of this scope.
  // The scope is renewed at every call, while load() acts on the first alone.
  login_.renew();
  market_.load();
}

void Shop::forward_store_purchases() {
  market_.forward_during(login_);
}

}  // namespace quorin::shop
