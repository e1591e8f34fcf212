#pragma once
// Owners for SQLite's handles, so that every early return while a store is opened closes what it
// opened, and a thin statement type that binds parameters (the store never pastes text into SQL).

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace ih {

struct SqliteCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using SqliteDatabase = std::unique_ptr<sqlite3, SqliteCloser>;

class SqliteStatement {
 public:
  // Compiles sql once for the lifetime of the statement; returns SQLite's result code.
  int Prepare(sqlite3* db, std::string_view sql);

  void BindInt(int index, std::int64_t value) { sqlite3_bind_int64(statement_.get(), index, value); }
  void BindDouble(int index, double value) { sqlite3_bind_double(statement_.get(), index, value); }
  // The text is not copied: it must stay alive until the statement has been stepped and reset.
  void BindText(int index, std::string_view text);

  int Step() { return sqlite3_step(statement_.get()); }
  // Ends the current run, so the statement can run again and holds no read transaction open.
  void Reset() { sqlite3_reset(statement_.get()); }

  sqlite3_stmt* Get() const { return statement_.get(); }

 private:
  struct Finalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
  };
  std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

// Reads one column of a row as text, embedded zero bytes included.
std::string ColumnText(sqlite3_stmt* statement, int column);

// Runs sql and gives the first column of its first row (empty when it returns no row).
int QueryFirstText(sqlite3* db, std::string_view sql, std::string& result);

// True for the result codes with which SQLite says a file is damaged or not a database at all.
inline bool IsDamageCode(int rc) {
  return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

}  // namespace ih
