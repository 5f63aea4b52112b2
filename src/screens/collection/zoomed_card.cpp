/*
 * Builds a view over the whole screen in which the front and back of one record meet at the
 * middle, with the offers below. `show_sides` has to come first, because the offers are placed
 * against the lower edge of `front`. A deal goes from its button through a confirming popup to the
 * server, is noted with the collection as awaited, and then the view is removed. Leaving by the
 * close control is a separate path, which also runs `on_closed`.
 */
#include "screens/collection/zoomed_card.h"

#include <fmt/core.h>

#include <type_traits>

#include "core/lib.h"
#include "player/cards.h"
#include "protocol/shop.h"
#include "ui/screens/collection_screens.h"

namespace quorin::collection {
namespace {

using protocol::CardRecord;
using ui::Answer;
namespace request = protocol::request;

constexpr Color darkness{0, 0, 0, 220};
// Magic and busters share this back; a card's is chosen by its deck and type.
constexpr const char* plain_back = "images/game/editor/magic/01.png";

}  // namespace

ZoomedCard::ZoomedCard(Stage& stage, const ui::Game& game) : View(stage, game.kit), game_(game) {
  // Covers the screen and takes the touches, so nothing underneath can be pressed while the card
  // is open.
  add_rect(kit_.metrics.screen, darkness)->swallow_touches();
}

void ZoomedCard::show_sides(const CardRecord& card) {
  // A card of deck 3 and type 2 has its back at `images/game/editor/zoom_cards/3/02.png`. The 0 is
  // fixed text, not padding: type 12 would give `012.png`.
  const std::string folder = fmt::format("images/game/editor/zoom_cards/{}/", card.deck_id);
  draw_sides(folder + card.file + ".png", fmt::format("{}0{}.png", folder, card.type_card))
      ->show_card_info(card);
  // `front` exists only after `draw_sides`, so the name and level are added last.
  front->card_name(card);
  front->card_level_image(card);
}

void ZoomedCard::show_sides(const protocol::MagicRecord& magic) {
  draw_sides(ui::card_picture(magic), plain_back)->show_card_info(magic);
  front->describe(magic);
}

void ZoomedCard::show_sides(const protocol::BusterRecord& buster) {
  draw_sides(fmt::format("images/game/editor/zoom_buster/{}.png", buster.buster_id), plain_back)
      ->show_card_info(buster);
}

Handle<CardBack> ZoomedCard::draw_sides(const std::string& front_picture, const std::string& back_picture) {
  // Centred at three quarters of the height, the card leaves an eighth of H below it, and the
  // buttons of `add_offer` have to fit there.
  const double height = 0.75 * H;
  front = add<ui::CardFace>(kit_, front_picture, height);
  front->place(Anchor::right, W / 2, H / 2);
  back = add_image(back_picture);
  back->fit_height(height).place(Anchor::left, W / 2, H / 2);
  // The writing is laid out within the bounds of the back, which must therefore have its final
  // size and place by now.
  auto writing = add<CardBack>(kit_, back->bounds());

  close_button = ui::add_close_control(
      kit_, *this, "images/game/main/close", 0.1 * H, [this] { editor_hide_card(); }, "editor_close_button");
  close_button->stretch(0.1 * H, 0.1 * H).move_to(back->bounds().at(Anchor::top_right));
  // The back key works through the same control, so it too ends in `editor_hide_card`.
  kit_.back_key.push(close_button);
  return writing;
}

// The anchor is the point of the button that touches the middle of the card's lower edge. So `top`
// centres a single button, while `top_right` and `top_left` set two side by side, left and right
// of the middle.
Handle<Button> ZoomedCard::add_offer(const std::string& name, Anchor anchor) {
  auto button = ui::add_button(*this, languages_.picture("images/game/shop", name));
  const double top = front->bounds().bottom();
  button->fit_inside(0.2 * W, H - top).place(anchor, W / 2, top);
  return button;
}

// The view closes as the request leaves; the reply is for the collection and the top bar.
template <class Request>
void ZoomedCard::add_deal(const std::string& name, Anchor anchor, std::string_view question,
                          Request request) {
  // The popup may outlast the view, so the lambda holds a handle and does nothing once that is
  // false. The request is copied in for the same reason.
  const auto confirm = [view = Handle(*this), request] {
    if (!view) return;
    try {
      // Only a sale can be held back here. Its `card_id` carries a `real_id`, so it names one
      // copy, whereas a purchase names a kind.
      if constexpr (std::is_same_v<Request, request::SaleCard>) {
        if (view->tell_why_kept(request.card_id)) return;
      }
      view->game_.link.send_request_to_server(request);
      ui::CollectionScreens& collection = *view->game_.screens.collection;
      using enum protocol::reply::BuyCard::Operation;
      // A purchase is awaited by its kind of goods alone, a sale by the copy sold. Either is noted
      // only after the send has succeeded.
      if constexpr (std::is_same_v<Request, request::BuyCard>) collection.purchases.asked(card);
      if constexpr (std::is_same_v<Request, request::BuyMagic>) collection.purchases.asked(magic);
      if constexpr (std::is_same_v<Request, request::SaleCard>) collection.sale_of(request.card_id).asked();
    } catch (...) {
      view->errors_.report(Request::request.name);
    }
    // Reached after a reported failure as well; only a copy kept from sale returns earlier and
    // leaves the view open.
    view.remove();
  };
  buy_button = add_offer(name, anchor);
  // `question` is a view of text that is read at the click, so callers must pass text that lasts
  // as long as the button, as the literals below do.
  buy_button->on_click([this, question, confirm] {
    kit_.popups.pop_up_menu({languages_("popup", "attention"),
                             languages_("popup", question),
                             {{Answer::ok, confirm}, {Answer::cancel}}});
  });
}

void ZoomedCard::offer_to_buy(const CardRecord& card) {
  // A card of exactly the player's level is still offered.
  if (card.avail > game_.USER.header.level) return;
  add_deal("buy", Anchor::top, "bill_will_decrease", request::BuyCard{card.id});
}

void ZoomedCard::offer_to_buy(const protocol::MagicRecord& magic) {
  add_deal("buy", Anchor::top, "bill_will_decrease", request::BuyMagic{magic.id});
}

void ZoomedCard::offer_to_sell_or_upgrade(const CardRecord& card, const Action& upgrade) {
  add_deal("sell", Anchor::top_right, "bill_will_increase", request::SaleCard{card.real_id});
  upgrade_button = add_offer("upgrade", Anchor::top_left);
  // The question is composed now, so it names the prices of the record given here, even if the
  // click comes much later.
  upgrade_button->on_click([this, question = upgrade_question(card), upgrade] {
    kit_.popups.pop_up_menu(
        {languages_("editor", "upgrade"), question, {{Answer::yes, upgrade}, {Answer::no}}});
  });
}

// The server would keep the card and answer only with the collection as it is, so the player hears why from
// here, and the view stays as after a cancel.
bool ZoomedCard::tell_why_kept(int real_id) const {
  using enum player::KeptFromSale;
  // Asked when the player confirms, not when the view opens, so it judges the collection as it is
  // at that moment.
  const player::KeptFromSale kept = player::kept_from_sale(game_.USER, real_id);
  if (kept == no) return false;
  kit_.popups.notice("attention", kept == last_in_deck ? "last_card_of_deck" : "last_card_owned");
  return true;
}

// A price of zero or less is left out with its coin: 50 gold and 0 silver give the text, the gold
// part and the question mark.
std::string ZoomedCard::upgrade_question(const CardRecord& card) const {
  const auto part = [this](int amount, std::string_view coin) {
    return amount > 0 ? " " + core::cut_money(amount) + " " + languages_("battle", coin) : "";
  };
  return languages_("editor", "upgrade_text") + part(card.gold, "bonus_gold") +
         part(card.silver, "bonus_silver") + "?";
}

// The only way out that runs `on_closed`; a view removed by a deal does not call it.
void ZoomedCard::editor_hide_card() {
  sounds_.play(sounds_.popup_close);
  remove();
  if (on_closed) on_closed();
}

}  // namespace quorin::collection
