#pragma once
// The one table of the settings file: its shape, how a value and its type are bound into a
// statement, and how the rows are read back into memory when a store opens.
//
//   settings(key TEXT PRIMARY KEY, type INTEGER, value)
//
// type is 0 for an integer, 1 for a float and 2 for a text. A float is stored as REAL; SQLite
// stores NaN as NULL, so a NULL float reads back as NaN.

#include <sqlite3.h>

#include <string>
#include <vector>

#include "platform/settings/memory_settings_store.h"
#include "platform/settings/setting_value.h"
#include "platform/settings/sqlite_handle.h"

namespace ih {

enum class TableState {
  Absent,   // the file holds no table at all: a store whose creation was cut short
  Ours,     // the settings table with our columns
  Foreign,  // tables of some other program, or a settings table of another shape
};

// Reads the file's schema. On Foreign, detail says what was found instead.
int InspectSettingsTable(sqlite3* db, TableState& state, std::string& detail);

int CreateSettingsTable(sqlite3* db);

inline constexpr std::string_view kUpsertSql =
    "INSERT INTO settings (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value";
inline constexpr std::string_view kDeleteAllSql = "DELETE FROM settings";

// Binds the type code and the value to parameters 2 and 3 of kUpsertSql.
void BindTypedValue(SqliteStatement& statement, const SettingValue& value);

// Loads every row into values. A row the game cannot read (an unknown type, a value that does not
// fit it) is left in the file, reads as absent, and adds a line to warnings naming its key.
int LoadSettings(sqlite3* db, const std::string& fileName, MemorySettingsStore& values,
                 std::vector<std::string>& warnings);

}  // namespace ih
