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

// What a column holds, for a message: "the text \"lots\"", "a blob of 4 bytes", "NULL". Asked
// before any conversion, which would change the storage class.
std::string Described(sqlite3_stmt* row, int column) {
  constexpr std::size_t kShownChars = 40;
  switch (sqlite3_column_type(row, column)) {
    case SQLITE_INTEGER:
      return "the integer " + std::to_string(sqlite3_column_int64(row, column));
    case SQLITE_FLOAT:
      return "the real " + std::to_string(sqlite3_column_double(row, column));
    case SQLITE_TEXT: {
      const std::string text = ColumnText(row, column);
      return "the text \"" + text.substr(0, kShownChars) + (text.size() > kShownChars ? "...\"" : "\"");
    }
    case SQLITE_BLOB:
      return "a blob of " + std::to_string(sqlite3_column_bytes(row, column)) + " bytes";
    default:
      return "NULL";
  }
}

std::optional<SettingValue> ReadInt(sqlite3_stmt* row, std::string& problem) {
  // The storage class is only meaningful before any conversion, so it is asked first.
  if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
    problem = "an integer setting holding " + Described(row, 2);
    return std::nullopt;
  }
  const std::int64_t stored = sqlite3_column_int64(row, 2);
  if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
    problem = "the integer " + std::to_string(stored) + " is out of range";
  } else {
    return static_cast<int>(stored);
  }
  return std::nullopt;
}

std::optional<SettingValue> ReadFloat(sqlite3_stmt* row, std::string& problem) {
  const int storage = sqlite3_column_type(row, 2);
  if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
  if (storage != SQLITE_FLOAT) {
    problem = "a float setting holding " + Described(row, 2);
    return std::nullopt;
  }
  const double stored = sqlite3_column_double(row, 2);
  if (std::isfinite(stored) && std::fabs(stored) > std::numeric_limits<float>::max()) {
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
      problem = "a text setting holding " + Described(row, 2);
      return std::nullopt;
  }
  problem = "a setting of the unknown type code " + ColumnText(row, 1) + " holding " + Described(row, 2);
  return std::nullopt;
}

}  // namespace

int InspectSettingsTable(sqlite3* db, TableState& state, std::string& detail) {
  std::string objectCount;
  int rc = QueryFirstText(db, "SELECT count(*) FROM sqlite_schema", objectCount);
  if (rc != SQLITE_OK) return rc;
  if (objectCount == "0") {
    state = TableState::Absent;
    return SQLITE_OK;
  }
  // The declared types matter as much as the names: a value column declared REAL or TEXT would
  // convert every integer the game writes, and a rowid table lets a key be a blob or NULL, so a
  // blob "cash" could stand beside the text one.
  std::string columns;
  rc = QueryFirstText(
      db,
      "SELECT group_concat(name || ' ' || upper(type) || ' ' || \"notnull\" || ' ' || pk, ', ') "
      "FROM (SELECT * FROM pragma_table_info('settings') ORDER BY cid)",
      columns);
  if (rc != SQLITE_OK) return rc;
  std::string withoutRowid;
  rc = QueryFirstText(db, "SELECT wr FROM pragma_table_list WHERE schema = 'main' AND name = 'settings'",
                      withoutRowid);
  if (rc != SQLITE_OK) return rc;
  state = TableState::Foreign;
  if (columns.empty()) {
    detail = "it has no settings table";
  } else if (columns != "key TEXT 1 1, type INTEGER 1 0, value  0 0") {
    detail = "its settings table is not declared as the game's (found: " + columns + ")";
  } else if (withoutRowid != "1") {
    detail = "its settings table is a rowid table, whose keys may be blobs or NULL";
  } else {
    state = TableState::Ours;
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
    // The game's keys are texts; a blob of the same bytes must not stand in for one. The type is
    // asked before the key is read as text, which would convert it.
    const bool textKey = sqlite3_column_type(select.Get(), 0) == SQLITE_TEXT;
    std::string problem =
        textKey ? std::string() : "a key that is " + Described(select.Get(), 0) + ", not a text";
    const std::string key = ColumnText(select.Get(), 0);
    if (std::optional<SettingValue> value = textKey ? ReadValue(select.Get(), problem) : std::nullopt) {
      values.Set(key, std::move(*value));
    } else {
      warnings.push_back(fileName + ": the setting \"" + key + "\" cannot be read (" + problem +
                         "); the game uses its default for it until it is written again");
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

}  // namespace ih
