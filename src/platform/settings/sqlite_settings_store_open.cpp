// Opening the settings store: the data directory, the lock, and the checks that decide whether
// the file at the store's path is ours, another program's or damaged, before anything is written.
//
// Contents:
//   1. Messages
//   2. The data directory
//   3. Checking the file
//   4. SqliteSettingsStore::Open

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include "platform/settings/settings_table.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/settings/store_file.h"

namespace ih {
namespace {

namespace fs = std::filesystem;

// ---- 1. Messages --------------------------------------------------------------------------------
// Each names the file, so the player knows what to move, back up or report.

std::string NotAStoreMessage(const fs::path& file, const std::string& detail) {
  return file.string() + " is not an Iron Hall settings store (" + detail +
         "); it was left untouched. Move it elsewhere to start with a new store.";
}

std::string DamagedMessage(const fs::path& file, const std::string& detail, const fs::path& aside) {
  return file.string() + " is damaged (" + detail + "). It was kept for recovery as " + aside.string() +
         ". Start the game again to begin a new store, or put a backup in place of " + file.string() + ".";
}

std::string DamagedNotMovedMessage(const fs::path& file, const std::string& detail,
                                   const std::string& reason) {
  return file.string() + " is damaged (" + detail + ") and could not be moved aside (" + reason +
         "); it was left untouched.";
}

std::string HeldMessage(const fs::path& file) {
  return file.string() + " is in use by another running copy of Iron Hall; close that copy first.";
}

std::string DirectoryMessage(const fs::path& dir, const fs::path& file, const std::string& reason) {
  return "cannot create the data directory " + dir.string() + " for " + file.string() + ": " + reason;
}

std::string UnwritableMessage(const fs::path& dir, const fs::path& file, const std::string& reason) {
  return "cannot write in the data directory " + dir.string() + ", which holds " + file.string() + ": " +
         reason;
}

std::string LinkedFolderMessage(const fs::path& link, const fs::path& file) {
  return link.string() + " is a link to " + file.string() + ", whose folder " + file.parent_path().string() +
         " is not there (is its disk connected?); nothing was created. Connect the disk, or remove the "
         "link to start a new store in its place.";
}

std::string FailedMessage(const fs::path& file, const std::string& detail) {
  return "cannot open the settings store " + file.string() + ": " + detail;
}

// ---- 2. The data directory ----------------------------------------------------------------------

bool PrepareDataDirectory(const fs::path& dir, const fs::path& file, std::string& error) {
  std::error_code ec;
  // A data directory linked to another disk that is not connected: the link stays, and nothing
  // is made where the disk should be.
  if (fs::is_symlink(fs::symlink_status(dir, ec)) && !fs::exists(dir, ec)) {
    error = "the data directory " + dir.string() + " is a link to " + fs::read_symlink(dir, ec).string() +
            ", which is not there (is its disk connected?); nothing was created";
    return false;
  }
  fs::create_directories(dir, ec);
  if (ec) {
    error = DirectoryMessage(dir, file, ec.message());
    return false;
  }
  if (!fs::is_directory(dir, ec)) {
    error = DirectoryMessage(dir, file, "a file of that name is in the way");
    return false;
  }
  // The log and the lock live beside the store, so the directory itself must take new files.
  if (::access(dir.c_str(), W_OK | X_OK) != 0) {
    error = UnwritableMessage(dir, file, std::strerror(errno));
    return false;
  }
  return true;
}

// The folder of the real file, when the store's name is a link to another folder. It is never
// created: a missing one is most likely a disk not connected, and a store made there would be
// written to the wrong disk, out of the player's sight.
bool CheckLinkedFolder(const fs::path& link, const fs::path& file, std::string& error) {
  const fs::path folder = file.parent_path();
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) {
    error = LinkedFolderMessage(link, file);
    return false;
  }
  if (::access(folder.c_str(), W_OK | X_OK) != 0) {
    error = UnwritableMessage(folder, file, std::strerror(errno));
    return false;
  }
  return true;
}

// ---- 3. Checking the file -----------------------------------------------------------------------

enum class Verdict { Ready, NotAStore, Damaged, Failed };

struct CheckedFile {
  SqliteDatabase db;
  MemorySettingsStore values;
  std::vector<std::string> warnings;
  std::string detail;  // why the verdict is not Ready
};

Verdict FromCode(int rc, CheckedFile& checked) {
  checked.detail = checked.db ? sqlite3_errmsg(checked.db.get()) : sqlite3_errstr(rc);
  return IsDamageCode(rc) ? Verdict::Damaged : Verdict::Failed;
}

Verdict OpenDatabase(const fs::path& file, bool create, CheckedFile& checked) {
  sqlite3* raw = nullptr;
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE | (create ? SQLITE_OPEN_CREATE : 0);
  const int rc = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
  checked.db.reset(raw);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (sqlite3_db_readonly(raw, "main") == 1) {
    checked.detail = "the file is read-only";
    return Verdict::Failed;
  }
  // Until the file is known to be ours and sound, closing it must not copy its log into it.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return Verdict::Ready;
}

// The integrity check lists every problem it finds, one per line; the first two say enough for
// a message, and the kept file holds the rest.
std::string SummarizeProblems(const std::string& report) {
  std::vector<std::string> problems;
  std::size_t start = 0;
  while (start < report.size()) {
    const std::size_t end = std::min(report.find('\n', start), report.size());
    std::string line = report.substr(start, end - start);
    if (!line.empty() && !line.starts_with("***")) problems.push_back(std::move(line));
    start = end + 1;
  }
  std::string summary;
  for (std::size_t i = 0; i < problems.size() && i < 2; ++i) summary += (i ? "; " : "") + problems[i];
  if (problems.size() > 2) summary += "; and " + std::to_string(problems.size() - 2) + " more problems";
  return summary;
}

Verdict CheckIntegrity(CheckedFile& checked) {
  std::string report;
  const int rc = QueryFirstText(checked.db.get(), "PRAGMA integrity_check", report);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (report == "ok") return Verdict::Ready;
  checked.detail = "integrity check: " + SummarizeProblems(report);
  return Verdict::Damaged;
}

Verdict UseWriteAheadLog(SqliteSettingsStore::Durability durability, CheckedFile& checked) {
  sqlite3* db = checked.db.get();
  std::string mode;
  int rc = QueryFirstText(db, "PRAGMA journal_mode = WAL", mode);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (mode != "wal") {
    checked.detail = "it cannot keep a write-ahead log (journal mode " + mode + ")";
    return Verdict::Failed;
  }
  const bool full = durability == SqliteSettingsStore::Durability::Full;
  rc = sqlite3_exec(db, full ? "PRAGMA synchronous = FULL" : "PRAGMA synchronous = NORMAL", nullptr, nullptr,
                    nullptr);
  return rc == SQLITE_OK ? Verdict::Ready : FromCode(rc, checked);
}

Verdict LoadTable(const fs::path& file, TableState table, CheckedFile& checked) {
  sqlite3* db = checked.db.get();
  if (table == TableState::Absent) {
    const int rc = CreateSettingsTable(db);
    if (rc != SQLITE_OK) return FromCode(rc, checked);
  }
  const int rc = LoadSettings(db, file.string(), checked.values, checked.warnings);
  return rc == SQLITE_OK ? Verdict::Ready : FromCode(rc, checked);
}

// Each step runs only if the ones before it found nothing wrong; only the last two write.
Verdict CheckFile(const fs::path& file, SqliteSettingsStore::Durability durability, CheckedFile& checked) {
  if (std::string sidecar = SidecarInTheWay(file); !sidecar.empty()) {
    checked.detail = sidecar + "; move it elsewhere";
    return Verdict::Failed;
  }
  const StoreFileKind kind = ClassifyStoreFile(file, checked.detail);
  if (kind == StoreFileKind::NotSqlite) return Verdict::NotAStore;
  if (kind == StoreFileKind::Unreadable) return Verdict::Failed;
  const bool existing = kind == StoreFileKind::Sqlite;

  Verdict verdict = OpenDatabase(file, !existing, checked);
  if (verdict != Verdict::Ready) return verdict;
  TableState table = TableState::Absent;
  const int rc = InspectSettingsTable(checked.db.get(), table, checked.detail);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (table == TableState::Foreign) return Verdict::NotAStore;
  if (existing && (verdict = CheckIntegrity(checked)) != Verdict::Ready) return verdict;
  if ((verdict = UseWriteAheadLog(durability, checked)) != Verdict::Ready) return verdict;
  if ((verdict = LoadTable(file, table, checked)) != Verdict::Ready) return verdict;
  sqlite3_db_config(checked.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return Verdict::Ready;
}

std::string KeepDamagedAside(const fs::path& file, const std::string& detail) {
  std::string reason;
  if (std::optional<fs::path> aside = MoveDamagedStoreAside(file, reason)) {
    return DamagedMessage(file, detail, *aside);
  }
  return DamagedNotMovedMessage(file, detail, reason);
}

}  // namespace

// ---- 4. SqliteSettingsStore::Open ---------------------------------------------------------------

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& dataDir, std::string& error,
                                                               Durability durability) {
  error.clear();
  if (dataDir.empty()) {
    error = "no data directory was given for the settings store";
    return nullptr;
  }
  const fs::path named = dataDir / kFileName;
  if (!PrepareDataDirectory(dataDir, named, error)) return nullptr;
  // A link is followed, as any program follows it; from here on everything is about the real file.
  std::string linkProblem;
  const std::optional<fs::path> followed = FollowStoreLinks(named, linkProblem);
  if (!followed) {
    error = FailedMessage(named, linkProblem);
    return nullptr;
  }
  const fs::path& file = *followed;
  if (file != named && !CheckLinkedFolder(named, file, error)) return nullptr;

  LockFailure lockFailure;
  std::optional<StoreLock> lock = StoreLock::Acquire(file.string() + ".lock", lockFailure);
  if (!lock) {
    error = lockFailure.heldElsewhere ? HeldMessage(file)
                                      : UnwritableMessage(file.parent_path(), file, lockFailure.reason);
    return nullptr;
  }

  CheckedFile checked;
  switch (CheckFile(file, durability, checked)) {
    case Verdict::Ready:
      break;
    case Verdict::NotAStore:
      error = NotAStoreMessage(file, checked.detail);
      return nullptr;
    case Verdict::Failed:
      error = FailedMessage(file, checked.detail);
      return nullptr;
    case Verdict::Damaged:
      checked.db.reset();  // closed, still under the lock, before it is renamed
      error = KeepDamagedAside(file, checked.detail);
      return nullptr;
  }

  std::unique_ptr<SqliteSettingsStore> store(
      new SqliteSettingsStore(Parts{file, std::move(*lock), std::move(checked.db), std::move(checked.values),
                                    std::move(checked.warnings)}));
  if (!store->PrepareStatements(error)) return nullptr;
  return store;
}

}  // namespace ih
