/*
 * Keeps the accounts in one SQL table and turns its rows into `Account` values. The constructor
 * runs the schema, on which the other queries rely. An account starts in `create_guest`, can
 * become a full one in `make_full`, and later changes through `save` and `set_password_hash`,
 * which write separate columns. An `Account` is a copy of its row, so `gain_experience` and other
 * edits reach the table only through `save`.
 */
#include "server/accounts/accounts.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace quorin::server {
namespace {

// Counted in bytes, so a character escaped as "%26" takes up three of them.
constexpr std::size_t longest_credential = 256;
// `save` caps gold and silver at this on their way to the table; the `Account` in memory keeps the
// larger sum.
constexpr int richest = 100'000'000;
constexpr int first_deck_size = 9;
constexpr int largest_deck = 14;

// Ids 1 and 2 are the bot's and support's.
constexpr const char* schema = R"(
  CREATE TABLE IF NOT EXISTS accounts (
    id            INTEGER PRIMARY KEY CHECK (id > 2),
    login         TEXT NOT NULL UNIQUE COLLATE NOCASE,
    name          TEXT NOT NULL UNIQUE COLLATE NOCASE,
    guest         INTEGER NOT NULL DEFAULT 1,
    registered    INTEGER NOT NULL,
    level         INTEGER NOT NULL DEFAULT 1,
    current_exp   INTEGER NOT NULL DEFAULT 0,
    gold          INTEGER NOT NULL DEFAULT 20 CHECK (gold >= 0),
    silver        INTEGER NOT NULL DEFAULT 500 CHECK (silver >= 0),
    company_level INTEGER NOT NULL DEFAULT 1,
    tutorial_due  INTEGER NOT NULL DEFAULT 1,
    tours_due     INTEGER NOT NULL DEFAULT 1,
    password_hash TEXT NOT NULL
  );
)";

}  // namespace

bool Accounts::fit(const std::string& credential) {
  return !credential.empty() && credential.size() <= longest_credential;
}

int Account::deck_size() const {
  // The division drops the remainder: level 1 gives 9 cards, levels 2 and 3 give 10, and level 10
  // gives 14, where the size stays.
  return std::min(first_deck_size + level / 2, largest_deck);
}

void Account::gain_experience(int amount) {
  // `max_exp()` grows with `level`, so the old level's need is taken off before the level rises.
  // At level 1 with 90, a gain of 200 makes 290: less 100 is 190 at level 2, less 140 is 50 at
  // level 3, which is below 180 and ends the loop.
  for (current_exp += amount; current_exp >= max_exp(); ++level) current_exp -= max_exp();
}

Accounts::Accounts(Database& db, Hashing hashing) : db_(db), hashing_(hashing) {
  db_.script(schema);
}

std::optional<Account> Accounts::find(int id) {
  Rows row = db_.query(
      "SELECT login, name, guest, registered, level, current_exp, gold, silver, company_level, tutorial_due, "
      "tours_due "
      "FROM accounts WHERE id = ?",
      id);
  if (!row.next()) return std::nullopt;
  // Columns are read by their place in the SELECT, and the values fill the fields in the order
  // `Account` declares them, so a new field has to take the same place in all three.
  return Account{id,
                 row.text(0),
                 row.text(1),
                 row.number(2) != 0,
                 row.wide(3),
                 row.number(4),
                 row.number(5),
                 row.number(6),
                 row.number(7),
                 row.number(8),
                 row.number(9) != 0,
                 row.number(10) != 0};
}

Account Accounts::get(int id) {
  const auto account = find(id);
  if (!account) throw std::runtime_error(fmt::format("there is no account {}", id));
  return *account;
}

std::vector<int> Accounts::ids() {
  std::vector<int> all;
  for (Rows row = db_.query("SELECT id FROM accounts ORDER BY id"); row.next();) all.push_back(row.number(0));
  return all;
}

std::optional<int> Accounts::id_of(const std::string& login) {
  // The column's NOCASE lets "Anna" find "anna". A 0 is read as no account, which cannot be
  // mistaken for a real one, as the table's CHECK keeps ids above 2.
  const int id = db_.number("SELECT id FROM accounts WHERE login = ?", login);
  return id != 0 ? std::optional(id) : std::nullopt;
}

std::optional<std::pair<int, std::string>> Accounts::hash_of(const std::string& login) {
  Rows row = db_.query("SELECT id, password_hash FROM accounts WHERE login = ?", login);
  if (!row.next()) return std::nullopt;
  return std::pair(row.number(0), row.text(1));
}

std::pair<int, Credentials> Accounts::create_guest(std::int64_t now) {
  const std::string password = random_password();
  // The table gets only the hash, so the returned credentials are the one place where the plain
  // password can still be read.
  const auto [id, login] = create_guest(now, hash_password(password, Hashing::quick));
  return {id, {login, password}};
}

std::pair<int, std::string> Accounts::create_guest(std::int64_t now, const std::string& password_hash) {
  // An empty table gives 2 + 1 = 3, the lowest id that the CHECK admits; later ids follow the
  // highest one.
  const int id = db_.number("SELECT coalesce(max(id), 2) + 1 FROM accounts");
  const std::string name = fmt::format("Guest{}", id);
  // The made-up name doubles as the login. The columns left out take the schema's defaults, such
  // as guest = 1 and silver = 500.
  db_.run("INSERT INTO accounts (id, login, name, registered, password_hash) VALUES (?, ?, ?, ?, ?)", id,
          name, name, now, password_hash);
  return {id, name};
}

// The names of the guests still to come, and support's, are not to be had.
bool Accounts::make_full(int id, const Credentials& credentials, const std::string& name,
                         const std::string& password_hash) {
  if (!fit(credentials.login) || !fit(credentials.password) || !fit(name)) return false;
  // OR IGNORE turns a login or name that breaks UNIQUE into zero changed rows instead of an error,
  // and the test of `guest` keeps a full account from being converted again. GLOB heeds case,
  // hence `lower`. The login "guest12" is refused but "guest12x" passes; as a name both are
  // refused, unless it is the name that the guest already has.
  const int changed = db_.run(
      "UPDATE OR IGNORE accounts SET login = ?2, name = ?3, guest = 0 WHERE id = ?1 AND guest "
      "AND lower(?2) NOT GLOB 'guest[0-9]*[0-9]' AND lower(?2) NOT GLOB 'guest[0-9]' "
      "AND (?3 = name OR lower(?3) NOT GLOB 'guest[0-9]*') AND lower(?3) != 'support'",
      id, credentials.login, name);
  // The hash is written only after the row has changed, so a refused request leaves the guest's
  // old password working.
  return changed == 1 && set_password_hash(id, password_hash);
}

bool Accounts::set_password_hash(int id, const std::string& password_hash) {
  return db_.run("UPDATE accounts SET password_hash = ? WHERE id = ?", password_hash, id) == 1;
}

void Accounts::save(const Account& a) {
  // Login, name, guest and password_hash are left alone, so saving an older copy cannot undo
  // `make_full`. `min` bounds only the top: a negative purse still breaks the table's CHECK.
  db_.run(
      "UPDATE accounts SET level = ?, current_exp = ?, gold = ?, silver = ?, company_level = ?, tutorial_due "
      "= ?, "
      "tours_due = ? WHERE id = ?",
      a.level, a.current_exp, std::min(a.gold, richest), std::min(a.silver, richest), a.company_level,
      a.tutorial_due, a.tours_due, a.id);
}

}  // namespace quorin::server
