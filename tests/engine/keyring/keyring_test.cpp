/*
 * Checks that secrets go into a real keyring and come back from it, apart for each data folder,
 * with only an empty mark left on disk.
 */
#include "engine/desktop/keyring.h"

#include <gmock/gmock.h>

#include "host/headless_host.h"

namespace quorin::engine::desktop {
namespace {

using Kind = Secrets::Found::Kind;
using test::read_secret, test::write_secret;

TEST(Keyring, KeepsSecretsForEachDataFolderAndInNoFile) {
  const test::TemporaryFolder mine, other;
  // This keyring object is gone by the end of the statement, so the read below cannot be served
  // from its memory.
  EXPECT_EQ(write_secret(*std::make_unique<Keyring>(mine), "key", "hunter2"), Secrets::Kept::safely);
  EXPECT_THAT(mine.list(""), testing::ElementsAre("key.in-keyring"));
  EXPECT_EQ(mine.read("key.in-keyring"), "");
  Keyring keyring(mine);
  const auto found = read_secret(keyring, "key");
  EXPECT_EQ(found.kind, Kind::secret);
  EXPECT_EQ(found.secret, "hunter2");
  Keyring elsewhere(other);
  EXPECT_EQ(read_secret(elsewhere, "key").kind, Kind::none);
  keyring.erase("key");
  EXPECT_EQ(read_secret(keyring, "key").kind, Kind::none);
  EXPECT_THAT(mine.list(""), testing::IsEmpty());
}

// A write that is still waiting for the keyring when the game ends is not lost.
TEST(Keyring, AWriteInProgressAtTheEndIsKept) {
  const test::TemporaryFolder mine;
  // The temporary is destroyed right after write() returns. Its destructor has to see the write
  // through, but must not call back.
  Keyring(mine).write("key", "hunter2", [](Secrets::Kept) { ADD_FAILURE() << "answered after the end"; });
  Keyring keyring(mine);
  EXPECT_EQ(read_secret(keyring, "key").secret, "hunter2");
}

}  // namespace
}  // namespace quorin::engine::desktop
