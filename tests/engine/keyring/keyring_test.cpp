#include "engine/desktop/keyring.h"

#include <gmock/gmock.h>

#include "host/headless_host.h"

namespace quorin::engine::desktop {
namespace {

TEST(Keyring, KeepsSecretsForEachDataFolderAndWritesNoFile) {
  const test::TemporaryFolder mine, other;
  Keyring(mine).write("key", "hunter2");
  EXPECT_THAT(mine.list(""), testing::IsEmpty());
  EXPECT_EQ(Keyring(mine).read("key"), "hunter2");
  EXPECT_FALSE(Keyring(other).read("key"));
  Keyring(mine).erase("key");
  EXPECT_FALSE(Keyring(mine).read("key"));
}

}  // namespace
}  // namespace quorin::engine::desktop
