/*
 * Recognises, creates, fills and reads the settings table. InspectSettingsTable decides from the
 * schema whether the table may be created or read, BindTypedValue writes a type code beside each
 * value, and LoadSettings checks each row against that code through ReadValue. SQLite's errors
 * come back as result codes, while a row that fails its check only becomes a warning.
 */
#include "platform/settings/settings_table.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace ih {
namespace {

// These codes are stored in the file, so changing one would make rows already saved read as
// another type.
constexpr int kIntCode = 0;
constexpr int kFloatCode = 1;
constexpr int kTextCode = 2;

int TypeCode(SettingType type) {
  switch (type) {
    case SettingType::Int:
      return kIntCode;
    case SettingType::Float:
      return kFloatCode;
    case SettingType::Text:
      return kTextCode;
  }
  return kTextCode;
}

std::optional<SettingValue> ReadInt(sqlite3_stmt* row, std::string& problem) {
  // The storage class is only meaningful before any conversion, so it is asked first.
  if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
    problem = "an integer setting without an integer value";
    return std::nullopt;
  }
  const std::int64_t stored = sqlite3_column_int64(row, 2);
  // Checked in 64 bits before narrowing: 2147483648 is refused here, where a plain cast would turn
  // it into another number.
  if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
    problem = "the integer " + std::to_string(stored) + " is out of range";
  } else {
    return static_cast<int>(stored);
  }
  return std::nullopt;
}

std::optional<SettingValue> ReadFloat(sqlite3_stmt* row, std::string& problem) {
  const int storage = sqlite3_column_type(row, 2);
  // NULL must be caught first, since sqlite3_column_double would give 0.0 for it.
  if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  const double stored = sqlite3_column_double(row, 2);
  // An infinity passes, as a float can hold it; a finite 1e39 is beyond the float maximum of about
  // 3.4e38 and is refused.
  if (storage != SQLITE_FLOAT) {
    problem = "a float setting without a real value";
  } else if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) {
    problem = "the real " + std::to_string(stored) + " does not fit a float";
  } else {
    return static_cast<float>(stored);
  }
  return std::nullopt;
}

std::optional<SettingValue> ReadValue(sqlite3_stmt* row, std::string& problem) {
  switch (sqlite3_column_int(row, 1)) {
    case kIntCode:
      return ReadInt(row, problem);
    case kFloatCode:
      return ReadFloat(row, problem);
    case kTextCode:
      if (sqlite3_column_type(row, 2) == SQLITE_TEXT) return ColumnText(row, 2);
      problem = "a text setting without a text value";
      return std::nullopt;
  }
  problem = "the unknown type code " + ColumnText(row, 1);
  return std::nullopt;
}

}  // namespace

int InspectSettingsTable(sqlite3* db, TableState& state, std::string& detail) {
  std::string objectCount;
  // Every schema entry counts, views and indexes included, so the table is only reported absent
  // when the schema is empty.
  int rc = QueryFirstText(db, "SELECT count(*) FROM sqlite_schema", objectCount);
  if (rc != SQLITE_OK) return rc;
  if (objectCount == "0") {
    state = TableState::Absent;
    return SQLITE_OK;
  }
  // Only the columns that the store reads and writes matter; their declared types do not, as every
  // row's value is checked on load anyway.
  std::string columns;
  rc = QueryFirstText(db,
                      "SELECT group_concat(name || ':' || pk, ',') FROM "
                      "(SELECT name, pk FROM pragma_table_info('settings') ORDER BY cid)",
                      columns);
  if (rc != SQLITE_OK) return rc;
  // Each column appears as name:pk, where pk is 1 for the key column and 0 outside the primary
  // key, so an extra or reordered column also makes the table Foreign. With no such table
  // group_concat gives NULL, which arrives as an empty string.
  state = columns == "key:1,type:0,value:0" ? TableState::Ours : TableState::Foreign;
  if (state == TableState::Foreign) {
    detail = columns.empty() ? "it has no settings table" : "its settings table has other columns";
  }
  return SQLITE_OK;
}

// The value column has no declared type, so SQLite keeps each value's storage class as bound, and
// the checks on load rely on that.
int CreateSettingsTable(sqlite3* db) {
  return sqlite3_exec(db,
                      "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                      "WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
}

// A text is bound without a copy, so value must outlive the step that follows. A float widens to
// double exactly and so reads back unchanged.
void BindTypedValue(SqliteStatement& statement, const SettingValue& value) {
  statement.BindInt(2, TypeCode(TypeOf(value)));
  if (const int* integer = std::get_if<int>(&value)) {
    statement.BindInt(3, *integer);
  } else if (const float* real = std::get_if<float>(&value)) {
    statement.BindDouble(3, *real);
  } else {
    statement.BindText(3, std::get<std::string>(value));
  }
}

int LoadSettings(sqlite3* db, const std::string& fileName, MemorySettingsStore& values,
                 std::vector<std::string>& warnings) {
  SqliteStatement select;
  int rc = select.Prepare(db, "SELECT key, type, value FROM settings");
  if (rc != SQLITE_OK) return rc;
  while ((rc = select.Step()) == SQLITE_ROW) {
    const std::string key = ColumnText(select.Get(), 0);
    std::string problem;
    if (std::optional<SettingValue> value = ReadValue(select.Get(), problem)) {
      values.Set(key, std::move(*value));
    } else {
      warnings.push_back(fileName + ": the setting \"" + key + "\" cannot be read (" + problem +
                         "); it reads as absent until it is written again");
    }
  }
  // Any code but SQLITE_DONE means the read stopped early, and values then holds just the rows
  // loaded before it.
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace ih
