/*
 * Wraps SQLite's prepare, bind and column calls, and builds QueryFirstText on them for one-off
 * queries whose statement is finalized on return.
 */
#include "platform/settings/sqlite_handle.h"

namespace ih {

int SqliteStatement::Prepare(sqlite3* db, std::string_view sql) {
  sqlite3_stmt* raw = nullptr;
  const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                    &raw, nullptr);
  // After a failed prepare raw is null, so the statement ends up empty; any earlier one is
  // finalized here.
  statement_.reset(raw);
  return rc;
}

void SqliteStatement::BindText(int index, std::string_view text) {
  // A null pointer would bind SQL NULL, but an empty view is still an empty text.
  const char* data = text.data() ? text.data() : "";
  sqlite3_bind_text(statement_.get(), index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  // The text is fetched before its size, because fetching may convert the value and so change its
  // byte count.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  const int size = sqlite3_column_bytes(statement, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

int QueryFirstText(sqlite3* db, std::string_view sql, std::string& result) {
  result.clear();
  SqliteStatement statement;
  int rc = statement.Prepare(db, sql);
  if (rc != SQLITE_OK) return rc;
  rc = statement.Step();
  if (rc == SQLITE_ROW) {
    // Copied out now, since SQLite's buffer goes when the statement is finalized.
    result = ColumnText(statement.Get(), 0);
    return SQLITE_OK;
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace ih
