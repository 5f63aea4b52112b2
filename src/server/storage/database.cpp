/*
 * Wraps SQLite's C interface so that result codes become exceptions and handles free themselves. A
 * query prepares a Rows, binds its values by place and is then stepped; when the Rows ends, its
 * scan count is added to the Work of the database and the statement is finalized. The database
 * must therefore outlive its Rows. Transactions are savepoints on the same connection, so they
 * cover whatever is run on it meanwhile.
 */
#include "server/storage/database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace quorin::server {
namespace {

void check(sqlite3* connection, int code) {
  // Stepping a statement reports ROW or DONE on success, not OK, so all three pass.
  if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE)
    throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(connection));
}

void check(sqlite3_stmt* statement, int code) {
  check(sqlite3_db_handle(statement), code);
}

using Function = std::function<std::string(std::string_view)>;

// SQLite calls this from C, which an exception must not cross, so a failure becomes an SQL error
// instead. A NULL argument reaches the function as an empty text.
void call(sqlite3_context* context, int, sqlite3_value** arguments) try {
  const auto& function = *static_cast<Function*>(sqlite3_user_data(context));
  const auto* bytes = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
  const std::string result =
      function({bytes ? bytes : "", static_cast<std::size_t>(sqlite3_value_bytes(arguments[0]))});
  sqlite3_result_text(context, result.data(), static_cast<int>(result.size()), SQLITE_TRANSIENT);
} catch (const std::exception& error) {
  sqlite3_result_error(context, error.what(), -1);
}

}  // namespace

void Rows::Finish::operator()(sqlite3_stmt* statement) const {
  // Read before finalizing, which frees the statement together with its counters.
  work->scanned_rows += sqlite3_stmt_status(statement, SQLITE_STMTSTATUS_FULLSCAN_STEP, 0);
  sqlite3_finalize(statement);
}

Rows::Rows(sqlite3* connection, const char* sql, Work& work) : statement_(nullptr, Finish{&work}) {
  sqlite3_stmt* statement = nullptr;
  check(connection, sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  statement_.reset(statement);
  ++work.statements;
}

void Rows::bind(int place, std::int64_t number) {
  check(statement_.get(), sqlite3_bind_int64(statement_.get(), place, number));
}

void Rows::bind(int place, std::string_view text) {
  const char* bytes = text.empty() ? "" : text.data();  // A null pointer would bind NULL.
  check(statement_.get(),
        sqlite3_bind_text(statement_.get(), place, bytes, static_cast<int>(text.size()), SQLITE_TRANSIENT));
}

bool Rows::next() {
  const int code = sqlite3_step(statement_.get());
  check(statement_.get(), code);
  return code == SQLITE_ROW;
}

int Rows::number(int column) const {
  return sqlite3_column_int(statement_.get(), column);
}

std::int64_t Rows::wide(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

std::string Rows::text(int column) const {
  // The text is fetched before its length, since fetching may convert the value and so change its
  // size in bytes.
  const unsigned char* bytes = sqlite3_column_text(statement_.get(), column);
  return {bytes, bytes + sqlite3_column_bytes(statement_.get(), column)};
}

Database::Database(const std::string& path) : connection_(nullptr, sqlite3_close_v2) {
  sqlite3* connection = nullptr;
  const int code = sqlite3_open(path.c_str(), &connection);
  // Owned before the check, because SQLite usually hands out a handle even when opening fails, and
  // that handle must be closed too.
  connection_.reset(connection);
  check(connection, code);
  script("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA foreign_keys = ON");
}

void Database::script(const char* sql) {
  check(connection_.get(), sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr));
}

// SQLite owns the copied function and deletes it through the last argument, even if registering
// fails. An index may use only a function marked deterministic.
void Database::define(const char* name, Function function) {
  check(connection_.get(),
        sqlite3_create_function_v2(connection_.get(), name, 1,
                                   SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   new Function(std::move(function)), call, nullptr, nullptr,
                                   [](void* function) { delete static_cast<Function*>(function); }));
}

int Database::last_id() const {
  return static_cast<int>(sqlite3_last_insert_rowid(connection_.get()));
}

int Database::changes() const {
  return sqlite3_changes(connection_.get());
}

Transaction::Transaction(Database& database) : database_(database) {
  // A savepoint, unlike BEGIN, can be opened inside another. The shared name is no trouble, as
  // SQLite takes the innermost match.
  database_.script("SAVEPOINT work");
}

// Uses sqlite3_exec directly because script() could throw from a destructor. ROLLBACK TO leaves
// the savepoint open, so RELEASE must follow.
Transaction::~Transaction() {
  // Fails only when SQLite has already rolled back by itself.
  if (!committed_)
    sqlite3_exec(database_.connection_.get(), "ROLLBACK TO work; RELEASE work", nullptr, nullptr, nullptr);
}

void Transaction::commit() {
  database_.script("RELEASE work");
  // Set only after the release has succeeded; if that throws, the destructor still rolls back. An
  // inner commit lasts only if the outer transaction commits too.
  committed_ = true;
}

}  // namespace quorin::server
