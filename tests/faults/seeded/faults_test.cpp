// Short runs of what scripts/soak runs at length. --gtest_random_seed chooses other ones.
#include <gmock/gmock.h>

#include <set>

#include "app/services.h"
#include "core/lib.h"
#include "faults/endurance.h"
#include "faults/fuzz_targets.h"
#include "faults/monkey.h"
#include "faults/mutation.h"
#include "faults/samples.h"

namespace quorin::test {
namespace {

// Leaves a hundred numbers to each random seed, so runs of neighbouring seeds do not overlap: seed
// 3 and run 4 give 304.
std::uint32_t seed_of(std::size_t run) {
  return static_cast<std::uint32_t>(GTEST_FLAG_GET(random_seed)) * 100 + static_cast<std::uint32_t>(run);
}

// The parameter, 0 to 5, serves as run number, as the client's screen and as the index of the
// monkey's display.
class Seeded : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(, Seeded, testing::Range<std::size_t>(0, fuzzed_screens));

TEST(Replies, AllSixtyOneHaveAHandlerAndASampleForTheFuzzer) {
  World world;
  const Phone phone(world);
  const auto handled = core::array_indexes(phone.services().dispatcher.f.handlers());
  EXPECT_EQ(handled.size(), 61U);

  std::set<std::string> sampled;
  for (const std::string& reply : sample_replies()) sampled.insert(protocol::Message::parse(reply).name());
  // Compares names in order, so a handler without a sample fails just as a sample without a
  // handler does. Adding a reply also means raising the count above.
  EXPECT_THAT(sampled, testing::ElementsAreArray(handled));
}

TEST(Endurance, BattlesAndResetsLeaveNothingBehind) {
  for (const auto round : {battle_round, reset_round}) {
    World world;
    Phone phone(world);
    phone.log_in();
    // The first round sets the measure, since pictures and objects that stay after it are no leak
    // unless their number changes later.
    const Census first = round(phone);
    for (int again = 0; again < 2; ++again) EXPECT_EQ(round(phone), first);
  }
}

TEST_P(Seeded, TheClientSurvivesSpoiltReplies) {
  auto bytes = random_bytes(seed_of(GetParam()), 4000);
  // The first byte decides the screen, so each run covers a different one: 4 % 6 = 4 is the
  // battle. Random bytes alone could miss some.
  bytes[0] = static_cast<std::uint8_t>(GetParam());
  fuzz_client(Choices(bytes));
}

TEST_P(Seeded, TheServerSurvivesSpoiltRequests) {
  fuzz_server(Choices(random_bytes(seed_of(GetParam()), 4000)));
}

TEST_P(Seeded, AMonkeyBreaksNothingAndIsNeverTrapped) {
  constexpr int rounds = 10, actions_in_a_round = 100;
  const std::uint32_t seed = seed_of(GetParam());
  World world(seed);
  Phone phone(world, every_display().at(GetParam()));
  // Runs 0 and 3 begin as a newcomer; the others start with money, so that there is something to
  // spend in the shop.
  if (GetParam() % 3 == 0) phone.log_in_as_newcomer();
  else phone.log_in([](server::Account& account) { account.gold = account.silver = 5000; });

  Monkey monkey(phone, seed);
  for (int round = 0; round < rounds; ++round) {
    monkey.set_out();
    for (int action = 0; action < actions_in_a_round; ++action) monkey.act();
    if (monkey.find_way_out()) continue;
    phone.screenshot("trapped_" + std::to_string(seed));
    ADD_FAILURE() << "trapped with seed " << seed;
    break;
  }
  // The monkey cuts connections itself, so reports of a closed one are expected and any other
  // report fails the test.
  for (const std::string& report : phone.take_error_lines())
    EXPECT_THAT(report, testing::EndsWith("the connection is closed")) << "seed " << seed;
}

}  // namespace
}  // namespace quorin::test
