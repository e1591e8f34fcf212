// The settings store's reads and writes. Opening the file is in sqlite_settings_store_open.cpp.

#include "platform/settings/sqlite_settings_store.h"

#include <cassert>
#include <utility>

#include "platform/settings/settings_table.h"

namespace ih {

SqliteSettingsStore::SqliteSettingsStore(Parts parts)
    : file_(std::move(parts.file)),
      lock_(std::move(parts.lock)),
      db_(std::move(parts.db)),
      values_(std::move(parts.values)),
      loadWarnings_(std::move(parts.warnings)),
      openNotices_(std::move(parts.notices)),
      commitMark_(parts.commitMark) {}

SqliteSettingsStore::~SqliteSettingsStore() {
  CommitOwed();
}

bool SqliteSettingsStore::PrepareStatements(std::string& error) {
  sqlite3* db = db_.get();
  if (upsert_.Prepare(db, kUpsertSql) == SQLITE_OK && deleteAll_.Prepare(db, kDeleteAllSql) == SQLITE_OK &&
      begin_.Prepare(db, "BEGIN IMMEDIATE") == SQLITE_OK && commit_.Prepare(db, "COMMIT") == SQLITE_OK &&
      rollback_.Prepare(db, "ROLLBACK") == SQLITE_OK) {
    return true;
  }
  error = "cannot prepare the settings store " + file_.string() + ": " + sqlite3_errmsg(db);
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
  Owe(key);
}

void SqliteSettingsStore::SetFloat(std::string_view key, float value) {
  values_.SetFloat(key, value);
  Owe(key);
}

void SqliteSettingsStore::SetString(std::string_view key, std::string_view value) {
  values_.SetString(key, value);
  Owe(key);
}

void SqliteSettingsStore::DeleteAll() {
  values_.DeleteAll();
  owed_.Erased();
  if (batchDepth_ == 0) CommitOwed();
}

void SqliteSettingsStore::EndBatch() {
  assert(batchDepth_ > 0 && "a settings batch ended that was never begun");
  if (batchDepth_ > 0 && --batchDepth_ == 0) CommitOwed();
}

void SqliteSettingsStore::Owe(std::string_view key) {
  owed_.Written(key);
  if (batchDepth_ == 0) CommitOwed();
}

// Everything owed goes in one transaction, the erase first, so the file only ever holds the state
// at the end of a whole batch. A refused commit leaves the file as it was and everything owed.
bool SqliteSettingsStore::CommitOwed() {
  if (owed_.Empty()) return true;
  const std::uint32_t commit = commitMark_ + 1;
  const bool done = Run(begin_) && (!owed_.EraseOwed() || Run(deleteAll_)) && WriteOwedKeys() &&
                    MarkCommit(commit) && Run(commit_);
  if (!done) {
    lastError_ = "could not " + OwedDescription() + " " + file_.string() + ": " + failure_;
    RollBack();
    return false;
  }
  owed_.Clear();
  lastError_.clear();
  commitMark_ = commit;
  return true;
}

// Every commit carries the store's mark and its own number in the file's header, so that the
// log can be told from another's (store_log_check.h). The header's fields take no bound
// parameter; the number is the store's own counter, never outside text.
bool SqliteSettingsStore::MarkCommit(std::uint32_t commit) {
  const std::string sql = "PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(commit));
  if (sqlite3_exec(db_.get(), sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) return true;
  failure_ = sqlite3_errmsg(db_.get());
  return false;
}

// Owed outside a batch means the disk refused the last commit, whose message says what it held.
std::string SqliteSettingsStore::Unsaved() const {
  if (owed_.Empty()) return {};
  return lastError_.empty() ? "could not " + OwedDescription() + " " + file_.string() : lastError_;
}

bool SqliteSettingsStore::WriteOwedKeys() {
  for (const std::string& key : owed_.Keys())
    if (!Write(key)) return false;
  return true;
}

bool SqliteSettingsStore::Write(std::string_view key) {
  const SettingValue* value = values_.Find(key);
  if (!value) return true;  // Erased since it was owed: nothing left to save.
  upsert_.BindText(1, key);
  BindTypedValue(upsert_, *value);
  return Run(upsert_);
}

bool SqliteSettingsStore::Run(SqliteStatement& statement) {
  const bool done = statement.Step() == SQLITE_DONE;
  // The message is taken before the reset, which would start the statement afresh.
  if (!done) failure_ = sqlite3_errmsg(db_.get());
  statement.Reset();
  return done;
}

// SQLite ends some failed transactions by itself (a full disk, an I/O error); the others are
// ended here, so the next commit starts from the file as it was.
void SqliteSettingsStore::RollBack() {
  if (sqlite3_get_autocommit(db_.get()) != 0) return;
  rollback_.Step();
  rollback_.Reset();
}

// What the failed commit carried, for LastError: "save "cash" and 3 more settings to", ...
std::string SqliteSettingsStore::OwedDescription() const {
  const std::vector<std::string>& keys = owed_.Keys();
  std::string saved;
  if (!keys.empty()) {
    saved = "save \"" + keys.front() + "\"";
    if (keys.size() > 1) {
      const std::size_t more = keys.size() - 1;
      saved += " and " + std::to_string(more) + (more == 1 ? " more setting" : " more settings");
    }
  }
  if (!owed_.EraseOwed()) return saved + " to";
  if (saved.empty()) return "erase the settings in";
  return "erase the settings and " + saved + " in";
}

}  // namespace ih
