/*
 * Fills the shop's three fields with tiles from the player's catalogue and switches between them
 * by visibility. Cards and busters are built along with the screen, magic at the first visit to
 * its tab, and the money tab by a separate call. Picking a tile opens a large view, which is then
 * announced through card_opened for the tour to follow.
 */
#include "screens/shop/shop_screen.h"

#include <fmt/core.h>

#include "screens/shop/money_tab.h"

namespace quorin::shop {

using collection::PagedGrid;

// The way out comes first, so that a part that fails to build leaves no screen that cannot be closed.
void ShopScreen::create(const Action& on_close) {
  add_close_button(on_close, "return_btn");
  // The fields must exist before show_tab() runs, and before shop_exchange_service() fills the
  // last of them.
  for (Handle<Group>& field : fields_) field = content().add_group();
  shop_buttons_ = add_main_tabs({"cards_tab", "magic_tab", "money_tab"}, [this](int tab) { show_tab(tab); });
  shop_take_all();
  show_tab(cards_tab);
}

void ShopScreen::shop_exchange_service(Action exchange, Action buy_gold) try {
  // Needs create() to have run. If the tab fails to build, the error is reported and the rest of
  // the shop stays usable.
  fields_[money_tab]->add<MoneyTab>(kit_, panel(), std::move(exchange), std::move(buy_gold));
} catch (...) {
  errors_.report("shop_exchange_service");
}

void ShopScreen::show_tab(int tab) {
  shop_buttons_->select(tab);
  // For tab 1, the fields 0 and 2 are hidden and field 1 is shown.
  for (int index = 0; const Handle<Group>& field : fields_) field->set_visible(index++ == tab);
  // The grid's handle is set before its tiles are added, so later visits do not build it again.
  if (tab == magic_tab && !shop_magic_) create_shop_magic();
}

void ShopScreen::set_locked(bool locked) {
  // These are the tiles of the "all" grid. The other grids need no lock of their own, because the
  // tabs that lead to them are disabled below.
  for (const Listener& tile : all_cards_listeners_) ui::set_listening(*this, tile, !locked);
  for (const Tab tab : {magic_tab, money_tab}) shop_buttons_->set_enabled(tab, !locked);
  shop_cards_buttons_->set_enabled(!locked);
}

void ShopScreen::shop_take_all() try {
  const auto choose = [this](int tab) {
    // The order must match SubTab and the names of the sub-tabs. The handles are read at each
    // call, so this lambda can be made before the grids are.
    const std::array<Handle<Node>, 3> sub_fields{all_cards_, busters_, deck_list_};
    shop_cards_buttons_->select(tab);
    show_sub_field(*sub_fields.at(static_cast<std::size_t>(tab)));
  };
  Group& field = *fields_[cards_tab];
  shop_sub_fields_ = field.add_group();
  shop_cards_buttons_ =
      add_sub_tabs(field, "images/game/shop", {"all", "buster", "decks"}, shop_buttons_->bounds().right(),
                   close_button().bounds().left(), Level::top, choose);
  deck_list_ = collection::add_deck_buttons(*shop_sub_fields_, kit_, panel(), catalogue_.decks_array,
                                            [this](int deck) { show_sub_field(*deck_cards_.at(deck)); });
  create_shop_cards();
  // Comes after create_shop_cards(), which makes the grid that the busters are added to.
  draw_busters();
  choose(all_tab);
} catch (...) {
  errors_.report("shop_take_all");
}

// A card of no deck (deck 0) stands before the busters. The list of decks takes none: its pages would lie
// where the deck buttons are.
void ShopScreen::create_shop_cards() try {
  all_cards_ = add_grid(*shop_sub_fields_);
  for (const auto& deck : catalogue_.decks_array) deck_cards_[deck.id] = add_grid(*shop_sub_fields_);
  busters_ = add_grid(*shop_sub_fields_);
  for (const auto& card : catalogue_.cards_array.cards) {
    // The first listener belongs to the first card in the catalogue, the one that
    // set_first_card_enabled() switches.
    all_cards_listeners_.push_back(add_card(*all_cards_, card));
    // A card of a listed deck 3 lands in "all" and in that deck's grid; one whose deck is neither
    // listed nor 0 lands in "all" alone.
    if (deck_cards_.contains(card.deck_id)) add_card(*deck_cards_[card.deck_id], card);
    if (card.deck_id == 0) add_card(*busters_, card);
  }
} catch (...) {
  errors_.report("create_shop_cards");
}

void ShopScreen::draw_busters() try {
  for (const auto& buster : catalogue_.buster)
    open_on_pick(*busters_->add_tile(fmt::format("images/game/editor/buster/{}.png", buster.buster_id)),
                 buster);
} catch (...) {
  errors_.report("draw_busters");
}

void ShopScreen::create_shop_magic() try {
  shop_magic_ = add_grid(*fields_[magic_tab]);
  for (const auto& magic : catalogue_.magic_array.cards) {
    auto tile = shop_magic_->add_tile(ui::card_picture(magic));
    tile->describe(magic);
    open_on_pick(*tile, magic);
  }
} catch (...) {
  errors_.report("create_shop_magic");
}

Handle<PagedGrid> ShopScreen::add_grid(Group& parent) {
  return parent.add<PagedGrid>(kit_, panel());
}

Listener ShopScreen::add_card(PagedGrid& grid, const protocol::CardRecord& card) {
  auto tile = grid.add_tile(ui::card_picture(card));
  tile->describe(card);
  // At level 4 a card with avail 5 is shaded and gets the lock picture, and at level 5 it does
  // not. Either way it can be picked.
  if (card.avail > game_.USER.header.level) {
    tile->fill_color_card_in_deck(true);
    tile->card_lock_image();
  }
  return open_on_pick(*tile, card);
}

template <class Record>
Listener ShopScreen::open_on_pick(Node& tile, const Record& record) {
  // The record is captured by copy, so the listener does not depend on the caller's object.
  const auto shop_show_card = [this, record] {
    sounds_.play(sounds_.button_click);
    const auto view = collection::show_zoom_card(game_, *this, record);
    if (!view) return;
    // Busters are only on show.
    if constexpr (!std::is_same_v<Record, protocol::BusterRecord>) view->offer_to_buy(record);
    // Emitted last, so that a listener gets the view after the offer to buy has been made.
    card_opened.emit(*view);
  };
  return collection::on_pick(kit_, tile, shop_show_card);
}

void ShopScreen::show_sub_field(const Node& shown) {
  // Compares addresses of direct children, so a deck's grid takes the place of the deck buttons.
  for (const auto& field : shop_sub_fields_->children()) field->set_visible(field.get() == &shown);
}

}  // namespace quorin::shop
