// A player at the shop.
#pragma once

#include <gmock/gmock.h>

#include "app/session.h"
#include "driver/phone.h"
#include "protocol/shop.h"

namespace quorin::test {

using testing::IsEmpty;
using testing::SizeIs;
using ui::Answer;
namespace reply = protocol::reply;
namespace request = protocol::request;

// Drags leftwards over 0.4 of the screen's width, then lets the world run on so that the list has
// come to rest before anything is looked up.
inline void swipe_to_next_page(Phone& phone) {
  const Rect screen = phone.runtime().stage.area();
  phone.drag(screen.at({0.7, 0.6}), screen.at({0.3, 0.6}), 200);
  phone.world.run(1000);
}

// Takes a plain Phone so that the tour's steps, which are handed one, can share it with Shopper.
inline void buy_zoomed_card(Phone& phone) {
  phone.tap("buy.png");
  phone.answer(Answer::ok);
  phone.world.run(400);
}

class Shopper : public Phone {
 public:
  using Phone::Phone;

  void open_shop() {
    tap("main/shop.png");
    wait_for("cards_tab_active.png");
  }
  bool in_shop() const { return session().shop.SHOP_ON(); }

  void swipe() { swipe_to_next_page(*this); }
  void buy() { buy_zoomed_card(*this); }
  // Asks sees() first, because the result of find() is dereferenced. Something on another page of
  // a list may be seen without being on screen.
  bool on_screen(std::string_view what) const {
    return sees(what) && runtime().stage.area().contains(find(what)->screen_bounds().centre());
  }

  bool asked(std::string_view section, std::string_view key) const { return sees(text(section, key)); }

  // Clearing ping_time while the phone is suspended makes the absence look long when it resumes.
  // The player has to log in again afterwards.
  void stay_away_until_reset() {
    suspend();
    user().ping_time = 0;
    resume();
  }
};

}  // namespace quorin::test
