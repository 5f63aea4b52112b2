// The catalogue as pages of cards, busters and magic, any of which opens large, and the money tab.
#pragma once

#include <array>
#include <map>

#include "screens/collection/paged_grid.h"
#include "screens/collection/tabbed_screen.h"
#include "screens/collection/zoomed_card.h"
#include "ui/listeners.h"

namespace quorin::shop {

class ShopScreen : public collection::TabbedScreen {
 public:
  enum Tab { cards_tab, magic_tab, money_tab };
  enum SubTab { all_tab, busters_tab, decks_tab };

  ShopScreen(Stage& stage, const ui::Game& game) : TabbedScreen(stage, game.kit), game_(game) {}

  void create(const Action& on_close);
  void shop_exchange_service(Action exchange, Action buy_gold);
  void show_tab(int tab);

  // For the tour. A locked shop answers only to its cards tab, its close button and a swipe.
  void set_locked(bool locked);
  // Controls that are unlocked answer from the next frame.
  void set_first_card_enabled(bool enabled) { ui::set_listening(*this, all_cards_listeners_.at(0), enabled); }
  Node& tab(Tab tab) const { return shop_buttons_->tab(tab); }
  Node& tab(SubTab tab) const { return shop_cards_buttons_->tab(tab); }
  collection::PagedGrid& all_cards() const { return *all_cards_; }
  Signal<void(collection::ZoomedCard&)> card_opened;

 private:
  void shop_take_all();
  void create_shop_cards();
  void draw_busters();
  void create_shop_magic();
  Handle<collection::PagedGrid> add_grid(Group& parent);
  Listener add_card(collection::PagedGrid& grid, const protocol::CardRecord& card);
  template <class Record>
  Listener open_on_pick(Node& tile, const Record& record);
  void show_sub_field(const Node& shown);

  const ui::Game game_;
  const protocol::ShopRecord& catalogue_ = game_.USER.shop;

  Handle<collection::TabRow> shop_buttons_;
  std::array<Handle<Group>, 3> fields_;

  Handle<collection::TabRow> shop_cards_buttons_;
  Handle<Group> shop_sub_fields_;
  Handle<collection::PagedGrid> all_cards_;
  Handle<collection::PagedGrid> busters_;
  Handle<Group> deck_list_;
  std::map<int, Handle<collection::PagedGrid>> deck_cards_;  // By the deck's id.
  std::vector<Listener> all_cards_listeners_;

  Handle<collection::PagedGrid> shop_magic_;
};

}  // namespace quorin::shop
