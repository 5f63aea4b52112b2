// The players' accounts: credentials, name, progress and purse.
//
// Logins and passwords are kept and compared as the login message spells them: escaped.
#pragma once

#include <optional>
#include <vector>

#include "server/accounts/passwords.h"
#include "server/storage/database.h"

namespace quorin::server {

struct Account {
  int id = 0;
  std::string login;
  std::string name;  // Not escaped.
  bool guest = false;
  std::int64_t registered = 0;  // Seconds since the epoch.

  int level = 1;
  int current_exp = 0;
  int gold = 0;
  int silver = 0;
  int company_level = 1;
  bool tutorial_due = false;
  bool tours_due = false;

  int max_exp() const { return 60 + 40 * level; }
  int deck_size() const;
  void gain_experience(int amount);
};

struct Credentials {
  std::string login;
  std::string password;
};

class Accounts {
 public:
  // Creates its table where it is missing.
  Accounts(Database& db, Hashing hashing);

  std::optional<Account> find(int id);
  // Throws when there is none.
  Account get(int id);
  std::vector<int> ids();
  std::optional<int> id_of(const std::string& login);
  // The account of that login, and its password's hash, to be checked away from the loop.
  std::optional<std::pair<int, std::string>> hash_of(const std::string& login);

  // How the passwords that players choose are hashed. A guest's is made up of 96 random bits, which no
  // guessing reaches, so it is hashed quickly.
  Hashing hashing() const { return hashing_; }
  static bool fit(const std::string& credential);

  // Every account begins as a guest's, with made-up credentials.
  std::pair<int, Credentials> create_guest(std::int64_t now);
  // The same with a password already hashed: the account's id and login.
  std::pair<int, std::string> create_guest(std::int64_t now, const std::string& password_hash);
  // Gives a guest his own credentials and name, and the hash of that password; false when one is unfit or
  // taken.
  bool make_full(int id, const Credentials& credentials, const std::string& name,
                 const std::string& password_hash);
  // False when there is no such account.
  bool set_password_hash(int id, const std::string& password_hash);

  // Its progress and purse.
  void save(const Account& account);

 private:
  Database& db_;
  Hashing hashing_;
};

}  // namespace quorin::server
