#pragma once
// The real settings store: one SQLite file, settings.db, in the data directory.
//
// Reads are answered from a copy in memory, loaded when the store opens and updated by every
// write. Writes are committed to the file in one transaction when the outermost batch ends (the
// engine's frame), or before the call returns when no batch is open; closing the store commits
// whatever is still owed. If the disk refuses a commit, the file keeps exactly what it held
// before, the values stay in memory so the game goes on, LastError() says what failed, and the
// whole of what is owed is tried again, together, at the next commit, so the file catches up as
// soon as the disk takes writes again.
//
// Opening refuses, with a message naming the file, and without overwriting anything, when:
//   - the file is not a settings store (another program's file, or SQLite with other tables);
//   - another running copy of the game holds the store;
//   - the data directory cannot be created or written.
// A damaged store is renamed to settings.db.damaged-<UTC time>, never deleted, and opening
// refuses with a message naming both files. Starting afresh there and then would look to the
// player as if the game had lost their progress; refusing tells them once, and the next start
// begins a new store beside the kept copy.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings/memory_settings_store.h"
#include "platform/settings/pending_writes.h"
#include "platform/settings/settings_store.h"
#include "platform/settings/sqlite_handle.h"
#include "platform/settings/store_lock.h"

namespace ih {

class SqliteSettingsStore final : public SettingsStore {
 public:
  // How long each write waits for the disk. Normal survives any crash of the game itself, and a
  // power cut can lose only the last writes, never the file. Full also fsyncs every commit.
  enum class Durability { Normal, Full };

  static constexpr std::string_view kFileName = "settings.db";

  // Why opening refused, for callers that act on the kind and not only show the message.
  enum class Refusal { None, NotAStore, Damaged, Held, Failed };

  // Opens or creates dataDir/settings.db. Returns null, and error says why (refusal, when
  // given, its kind), when it cannot.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& dataDir, std::string& error,
                                                   Durability durability = Durability::Normal,
                                                   Refusal* refusal = nullptr);
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;
  // Commits what is still owed, so leaving the game mid-batch loses nothing.
  ~SqliteSettingsStore() override;

  int GetInt(std::string_view key, int defaultValue = 0) const override;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  bool HasKey(std::string_view key) const override;

  void SetInt(std::string_view key, int value) override;
  void SetFloat(std::string_view key, float value) override;
  void SetString(std::string_view key, std::string_view value) override;
  void DeleteAll() override;

  void BeginBatch() override { ++batchDepth_; }
  void EndBatch() override;

  const std::string& LastError() const override { return lastError_; }
  std::string Unsaved() const override;

  const std::filesystem::path& FilePath() const { return file_; }
  // Rows found at open that the game cannot read; they read as absent and stay in the file.
  const std::vector<std::string>& LoadWarnings() const { return loadWarnings_; }
  // What opening did beside the store that the player should hear of: a rollback journal or a
  // log of another store kept aside, each named.
  const std::vector<std::string>& OpenNotices() const { return openNotices_; }
  // Every value the game reads, committed or not, for tools that compare a whole store.
  const MemorySettingsStore& Values() const { return values_; }

 private:
  struct Parts {
    std::filesystem::path file;
    StoreLock lock;
    SqliteDatabase db;
    MemorySettingsStore values;
    std::vector<std::string> warnings;
    std::vector<std::string> notices;
    std::uint32_t commitMark = 0;  // the number of the last commit, from the file's header
  };
  explicit SqliteSettingsStore(Parts parts);
  bool PrepareStatements(std::string& error);

  void Owe(std::string_view key);
  bool CommitOwed();
  bool WriteOwedKeys();
  bool Write(std::string_view key);
  bool Run(SqliteStatement& statement);
  bool MarkCommit(std::uint32_t commit);
  void RollBack();
  std::string OwedDescription() const;

  // Declared in this order so that the statements are finalized before the file is closed, and
  // the lock is released last.
  std::filesystem::path file_;
  StoreLock lock_;
  SqliteDatabase db_;
  SqliteStatement upsert_;
  SqliteStatement deleteAll_;
  SqliteStatement begin_;
  SqliteStatement commit_;
  SqliteStatement rollback_;
  MemorySettingsStore values_;
  std::vector<std::string> loadWarnings_;
  std::vector<std::string> openNotices_;

  int batchDepth_ = 0;
  std::uint32_t commitMark_ = 0;
  PendingWrites owed_;
  std::string failure_;  // SQLite's message for the statement that failed last
  std::string lastError_;
};

}  // namespace ih
