// A thin owner of one SQLite connection. Values reach SQL only as bound parameters.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace quorin::server {

// What the statements run so far have cost.
struct Work {
  std::int64_t statements = 0;
  std::int64_t scanned_rows = 0;  // Rows stepped over in reading a table whole, rather than through an index.
};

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
  struct Finish {
    Work* work;
    void operator()(sqlite3_stmt* statement) const;
  };

  Rows(sqlite3* connection, const char* sql, Work& work);
  void bind(int place, std::int64_t number);
  void bind(int place, std::string_view text);

  std::unique_ptr<sqlite3_stmt, Finish> statement_;
};

// Every failure throws std::runtime_error.
class Database {
 public:
  // Opens or creates the file; ":memory:" keeps nothing.
  explicit Database(const std::string& path);

  // Statements without parameters, such as a schema.
  void script(const char* sql);

  // Makes a function of one text known to SQL by that name, such as an index may be made on. It must give the
  // same for the same text, and be defined each time the file is opened before such an index is used.
  void define(const char* name, std::function<std::string(std::string_view)> function);

  template <class... Values>
  Rows query(const char* sql, const Values&... values) {
    Rows rows(connection_.get(), sql, work_);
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

  // What the statements have cost since the file was opened; scripts are not counted.
  const Work& work() const { return work_; }

 private:
  friend class Transaction;
  int changes() const;

  Work work_;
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
