// The accounts, as the community and the arena see them.
#pragma once

#include "server/battle/accounts.h"
#include "server/community/players.h"

namespace quorin::server {

struct Account;
struct Realm;

// One object serves both interfaces over the same realm, so gold taken through one and spoils paid
// through the other change the same stored accounts.
class Roster : public Players, public battle::Accounts {
 public:
  // Indexes the accounts by their names as searches find them.
  explicit Roster(Realm& realm);

  void send(int id, const protocol::Message& message) override;
  void relay(int id, const protocol::Message& message) override;
  void relay_to_all(const protocol::Message& message, int author) override;

  std::int64_t now() const override;
  std::optional<Player> find(int id) override;
  std::vector<Player> all() override;
  std::vector<NamedPlayer> named(std::string_view folded, int limit) override;
  void take_gold(int id, int amount) override;
  // Returns the file of the card or magic given, and nothing for money. A negative amount takes
  // money away, which is how take_gold() works.
  std::optional<protocol::BonusCard> grant(int id, protocol::BonusType type, int amount) override;
  std::vector<int> online() override;
  void send_holdings(int id, protocol::BonusType changed) override;

  battle::Loadout loadout(int user_id) override;
  battle::Progress progress(int user_id) override;
  bool is_friend(int user_id, int opponent_id) override;
  void spend_magic(int user_id, int magic_id) override;
  void settle(const battle::Outcome& outcome, const battle::BySide<battle::Spoils>& spoils) override;
  void end_tutorial(int user_id, const battle::Spoils& spoils) override;

 private:
  // Returns a changed copy without saving it, so that the caller can change more first. The caller
  // must save it.
  Account paid(int user_id, const battle::Spoils& spoils);

  // Not owned: the realm must outlive the roster.
  Realm& realm_;
};

}  // namespace quorin::server
