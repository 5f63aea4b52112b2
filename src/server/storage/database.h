// A thin owner of one SQLite connection. Values reach SQL only as bound parameters.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorin::server {

// A running statement:  for (auto row = db.query(...); row.next();) use(row.number(0));
class Rows {
 public:
  // Steps to the next row; false after the last.
  bool next();

  // Columns count from 0. NULL reads as 0 or as an empty text.
  int number(int column) const;
  std::int64_t wide(int column) const;
  std::string text(int column) const;

 private:
  friend class Database;
  Rows(sqlite3* connection, const char* sql);
  void bind(int place, std::int64_t number);
  void bind(int place, std::string_view text);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement_;
};

// Every failure throws std::runtime_error.
class Database {
 public:
  // Opens or creates the file; ":memory:" keeps nothing.
  explicit Database(const std::string& path);

  // Statements without parameters, such as a schema.
  void script(const char* sql);

  template <class... Values>
  Rows query(const char* sql, const Values&... values) {
    Rows rows(connection_.get(), sql);
    [[maybe_unused]] int place = 0;
    (rows.bind(++place, values), ...);
    return rows;
  }

  // Returns how many rows were inserted, changed or deleted.
  template <class... Values>
  int run(const char* sql, const Values&... values) {
    query(sql, values...).next();
    return changes();
  }

  // The first column of the first row; 0 when there is no row.
  template <class... Values>
  int number(const char* sql, const Values&... values) {
    Rows rows = query(sql, values...);
    return rows.next() ? rows.number(0) : 0;
  }

  // The id of the row inserted last.
  int last_id() const;

 private:
  friend class Transaction;
  int changes() const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection_;
};

// Undoes everything written during its life unless committed. Transactions nest.
class Transaction {
 public:
  explicit Transaction(Database& database);
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;
  ~Transaction();

  void commit();

 private:
  Database& database_;
  bool committed_ = false;
};

}  // namespace quorin::server
