// The settings store's reads and writes. Opening the file is in sqlite_settings_store_open.cpp.

#include "platform/settings/sqlite_settings_store.h"

#include <utility>

#include "platform/settings/settings_table.h"

namespace ih {

SqliteSettingsStore::SqliteSettingsStore(Parts parts)
    : file_(std::move(parts.file)),
      lock_(std::move(parts.lock)),
      db_(std::move(parts.db)),
      values_(std::move(parts.values)),
      loadWarnings_(std::move(parts.warnings)) {}

bool SqliteSettingsStore::PrepareStatements(std::string& error) {
  if (upsert_.Prepare(db_.get(), kUpsertSql) == SQLITE_OK &&
      deleteAll_.Prepare(db_.get(), kDeleteAllSql) == SQLITE_OK) {
    return true;
  }
  error = "cannot prepare the settings store " + file_.string() + ": " + sqlite3_errmsg(db_.get());
  return false;
}

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  return values_.GetInt(key, defaultValue);
}

float SqliteSettingsStore::GetFloat(std::string_view key, float defaultValue) const {
  return values_.GetFloat(key, defaultValue);
}

std::string SqliteSettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  return values_.GetString(key, defaultValue);
}

bool SqliteSettingsStore::HasKey(std::string_view key) const {
  return values_.HasKey(key);
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  values_.SetInt(key, value);
  Persist(key);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  values_.SetFloat(key, value);
  Persist(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  values_.SetString(key, value);
  Persist(key);
}

void SqliteSettingsStore::DeleteAll() {
  values_.DeleteAll();
  unsaved_.clear();
  eraseUnsaved_ = !Erase();
  if (AllSaved()) lastError_.clear();
}

void SqliteSettingsStore::Persist(std::string_view key) {
  CatchUp();
  // While an erase is owed, a key written now would be wiped by it, so it waits behind the erase.
  const bool saved = !eraseUnsaved_ && Write(key);
  if (!saved) {
    unsaved_.emplace(key);
  } else if (auto found = unsaved_.find(key); found != unsaved_.end()) {
    unsaved_.erase(found);
  }
  if (AllSaved()) lastError_.clear();
}

// Writes owed from earlier failures go first, in the order of the calls that owed them: the erase,
// then the keys, each with the value it holds now.
void SqliteSettingsStore::CatchUp() {
  if (AllSaved()) return;
  if (eraseUnsaved_) {
    if (!Erase()) return;
    eraseUnsaved_ = false;
  }
  for (auto key = unsaved_.begin(); key != unsaved_.end();) {
    if (!Write(*key)) return;
    key = unsaved_.erase(key);
  }
}

bool SqliteSettingsStore::Write(std::string_view key) {
  const SettingValue* value = values_.Find(key);
  if (!value) return true;  // Erased since it was owed: nothing left to save.
  upsert_.BindText(1, key);
  BindTypedValue(upsert_, *value);
  // The message is taken before the reset, which would start the statement afresh.
  const bool done = upsert_.Step() == SQLITE_DONE;
  if (!done) Fail("save \"" + std::string(key) + "\" to");
  upsert_.Reset();
  return done;
}

bool SqliteSettingsStore::Erase() {
  const bool done = deleteAll_.Step() == SQLITE_DONE;
  if (!done) Fail("erase the settings in");
  deleteAll_.Reset();
  return done;
}

void SqliteSettingsStore::Fail(const std::string& what) {
  lastError_ = "could not " + what + " " + file_.string() + ": " + sqlite3_errmsg(db_.get());
}

}  // namespace ih
