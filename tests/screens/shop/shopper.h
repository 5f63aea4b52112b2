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

class Shopper : public Phone {
 public:
  using Phone::Phone;

  void open_shop() {
    tap("main/shop.png");
    wait_for("cards_tab_active.png");
  }
  bool in_shop() const { return session().shop.SHOP_ON(); }

  // To the next page.
  void swipe() {
    drag({0.7 * display.width, 0.6 * display.height}, {0.3 * display.width, 0.6 * display.height}, 200);
    world.run(1000);
  }
  bool on_screen(std::string_view what) const {
    return sees(what) && runtime().stage.area().contains(find(what)->screen_bounds().centre());
  }

  // The card that is zoomed.
  void buy() {
    tap("buy.png");
    answer(Answer::ok);
    world.run(400);
  }

  bool asked(std::string_view section, std::string_view key) const { return sees(text(section, key)); }

  void stay_away_until_reset() {
    suspend();
    user().ping_time = 0;
    resume();
  }
};

}  // namespace quorin::test
