/*
 * These tests play the store's part by calling its listener by hand, and check what comes of each
 * report. A purchase is to reach the server as AddGold and be finished with the store, and one
 * that cannot be sent is to stay unfinished. The fixture stops at the start screen, so each test
 * decides whether a report comes before or after the login.
 */
#include "screens/shop/shopper.h"

namespace quorin::test {
namespace {

class Store : public testing::Test {
 protected:
  Store() { phone.wait_for_start_screen(); }

  void report(const std::string& state, const std::string& identifier) {
    store.listener({.state = state, .identifier = identifier, .product_identifier = "quorin_gold1"});
  }

  // Members are initialised in the order of their declaration: the phone needs the world, and the
  // store is reached through the phone.
  World world;
  Shopper phone{world};
  TestStore& store = phone.host.store;
};

TEST_F(Store, APurchaseIsForwardedOnceAndAnythingElseOnlyFinished) {
  phone.log_in();
  report("purchased", "a");
  report("purchased", "a");
  report("cancelled", "b");
  phone.answer();
  const auto sent = phone.sent<request::AddGold>();
  ASSERT_THAT(sent, SizeIs(1));
  EXPECT_TRUE(sent[0].transaction->identifier == "a" && sent[0].transaction->errorType == "nil");
  // Three reports make two finished transactions, since the repeated one counts once and the
  // cancelled one is finished without being sent.
  EXPECT_THAT(store.finished, SizeIs(2));
  EXPECT_EQ(phone.user().header.gold, 20 + 24);
}

TEST_F(Store, APurchaseWaitsForALogin) {
  report("purchased", "a");
  report("purchased", "a");
  EXPECT_THAT(store.finished, IsEmpty());
  phone.log_in_as_newcomer();
  phone.answer();
  EXPECT_THAT(store.finished, SizeIs(1));
  EXPECT_EQ(phone.user().header.gold, 20 + 24);

  phone.session().entry.log_out();
  report("purchased", "b");
  EXPECT_THAT(store.finished, SizeIs(1)) << "the connection is open, but nobody is logged in on it";
  EXPECT_EQ(store.times_initialised, 1);
}

TEST_F(Store, APurchaseThatCannotBeWrittenOutlivesTheReset) {
  phone.log_in_as_newcomer();
  phone.wire.cut();
  report("purchased", "a");
  EXPECT_THAT(phone.take_errors(), testing::ElementsAre("add_gold"));
  EXPECT_THAT(store.finished, IsEmpty());

  phone.stay_away_until_reset();
  phone.log_in_as_newcomer();
  phone.answer();
  EXPECT_THAT(store.finished, SizeIs(1));
  EXPECT_EQ(phone.user().header.gold, 20 + 24);
}

}  // namespace
}  // namespace quorin::test
