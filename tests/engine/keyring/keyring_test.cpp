#include "engine/desktop/keyring.h"

#include <gmock/gmock.h>

#include "host/headless_host.h"

namespace quorin::engine::desktop {
namespace {

TEST(Keyring, KeepsSecretsForEachDataFolderAndInNoFile) {
  const test::TemporaryFolder mine, other;
  Keyring(mine).write("key", "hunter2");
  EXPECT_THAT(mine.list(""), testing::ElementsAre("key.in-keyring"));
  EXPECT_EQ(mine.read("key.in-keyring"), "");
  EXPECT_EQ(Keyring(mine).read("key"), "hunter2");
  EXPECT_FALSE(Keyring(other).read("key"));
  Keyring(mine).erase("key");
  EXPECT_FALSE(Keyring(mine).read("key"));
  EXPECT_THAT(mine.list(""), testing::IsEmpty());
}

}  // namespace
}  // namespace quorin::engine::desktop
