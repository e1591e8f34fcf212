// Opening the settings store: the data directory, the lock, and the checks that decide whether
// the file at the store's path is ours, another program's or damaged, before anything is written.
//
// Contents:
//   1. Messages
//   2. The data directory
//   3. Checking the file
//   4. SqliteSettingsStore::Open

#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <system_error>
#include <utility>

#include "platform/settings/settings_table.h"
#include "platform/settings/sqlite_settings_store.h"
#include "platform/settings/store_file.h"
#include "platform/settings/store_log_check.h"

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

std::string ForeignJournalNotice(const fs::path& file, const fs::path& aside) {
  return file.string() +
         "-journal was beside the saved game, whose store never keeps a rollback journal: it "
         "belongs to another database. It was kept aside as " +
         aside.string() + " and not played into the saved game, which goes on as it was.";
}

std::string ForeignLogNotice(const fs::path& file, const std::string& detail, const fs::path& aside) {
  return file.string() + "-wal is not this saved game's log (" + detail + "). It was kept aside as " +
         aside.string() + " and not played into the saved game, which goes on as the file last saved it.";
}

std::string NotMovedMessage(const fs::path& sidecar, const std::string& why, const std::string& reason) {
  return sidecar.string() + " " + why + ", and could not be moved aside (" + reason +
         "); nothing was changed. Move it elsewhere";
}

std::string Size(double bytes) {
  const char* units[] = {"bytes", "KB", "MB", "GB"};
  int unit = 0;
  while (bytes >= 1024.0 && unit < 3) {
    bytes /= 1024.0;
    ++unit;
  }
  char text[32];
  std::snprintf(text, sizeof text, unit == 0 ? "%.0f %s" : "%.1f %s", bytes, units[unit]);
  return text;
}

// The room the store takes while it runs: its log grows to about a thousand pages before it is
// copied into the file, and the log's index takes 32 KB.
constexpr double kRoomNeeded = 1000.0 * 4096.0 + 32.0 * 1024.0;

std::string FullDiskDetail(const fs::path& folder) {
  struct statvfs disk {};
  std::string free;
  if (::statvfs(folder.c_str(), &disk) == 0)
    free = " (" + Size(static_cast<double>(disk.f_bavail) * static_cast<double>(disk.f_frsize)) + " free)";
  return "the disk is full" + free + "; the store needs about " + Size(kRoomNeeded) +
         " free for its log while the game runs. Free some space and start the game again";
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
  std::vector<std::string> notices;
  std::string detail;      // why the verdict is not Ready
  bool outOfRoom = false;  // the disk was full: the message says so, and how much room is needed
};

// A full disk reaches SQLite at open as a failed write of the log or of its index, which it
// reports as "disk I/O error"; the system's own error says what happened.
bool OutOfRoom(int rc, sqlite3* db) {
  return (rc & 0xff) == SQLITE_FULL || (db && sqlite3_system_errno(db) == ENOSPC);
}

Verdict FromCode(int rc, CheckedFile& checked) {
  checked.detail = checked.db ? sqlite3_errmsg(checked.db.get()) : sqlite3_errstr(rc);
  checked.outOfRoom = OutOfRoom(rc, checked.db.get());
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

Verdict UseWriteAheadLog(SqliteSettingsStore::Durability durability, bool existing, CheckedFile& checked) {
  sqlite3* db = checked.db.get();
  std::string mode;
  // Turning a new file to WAL writes its first page; through an in-memory journal, that never
  // leaves a rollback journal beside the store, which the next start would take for another's.
  int rc = existing ? SQLITE_OK : QueryFirstText(db, "PRAGMA journal_mode = MEMORY", mode);
  if (rc == SQLITE_OK) rc = QueryFirstText(db, "PRAGMA journal_mode = WAL", mode);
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

// Side files SQLite would play into the store, moved aside before it opens the file: a rollback
// journal (the store is always in WAL mode, so one is never its own) and a log that is not this
// file's (store_log_check.h).
Verdict SetForeignSideFilesAside(const fs::path& file, CheckedFile& checked) {
  std::error_code ec;
  std::string reason;
  const fs::path journal = file.string() + "-journal";
  if (fs::exists(fs::symlink_status(journal, ec))) {
    const std::optional<fs::path> aside = MoveForeignSideFileAside(file, "-journal", reason);
    if (!aside) {
      checked.detail = NotMovedMessage(journal, "is a rollback journal of another database", reason);
      return Verdict::Failed;
    }
    checked.notices.push_back(ForeignJournalNotice(file, *aside));
  }
  const LogVerdict log = CheckStoreLog(file);
  if (log.owner != LogOwner::Foreign) return Verdict::Ready;
  const std::optional<fs::path> aside = MoveForeignSideFileAside(file, "-wal", reason);
  if (!aside) {
    checked.detail =
        NotMovedMessage(file.string() + "-wal", "is not this saved game's log (" + log.detail + ")", reason);
    return Verdict::Failed;
  }
  checked.notices.push_back(ForeignLogNotice(file, log.detail, *aside));
  return Verdict::Ready;
}

int ReadHeaderNumber(sqlite3* db, const char* pragma, std::uint32_t& value) {
  std::string text;
  const int rc = QueryFirstText(db, pragma, text);
  value = static_cast<std::uint32_t>(std::strtoll(text.c_str(), nullptr, 10));
  return rc;
}

// A store without its mark (a new one, or one made by an older version of the game) gets one:
// its log is copied into the file first, so that the marking commit starts a log of its own,
// then copied in again, so that the file carries the mark.
Verdict MarkStore(CheckedFile& checked, StoreMark& mark) {
  sqlite3* db = checked.db.get();
  int rc = ReadHeaderNumber(db, "PRAGMA application_id", mark.store);
  if (rc == SQLITE_OK) rc = ReadHeaderNumber(db, "PRAGMA user_version", mark.commit);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (mark.store != 0) return Verdict::Ready;
  std::random_device random;
  std::uint32_t store = 0;
  while (store == 0) store = random();
  const std::string sql = "PRAGMA wal_checkpoint(TRUNCATE); BEGIN IMMEDIATE; PRAGMA application_id = " +
                          std::to_string(static_cast<std::int32_t>(store)) +
                          "; COMMIT; PRAGMA wal_checkpoint(TRUNCATE);";
  rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  mark.store = store;
  return Verdict::Ready;
}

// Each step runs only if the ones before it found nothing wrong; only the last three write.
Verdict CheckFile(const fs::path& file, SqliteSettingsStore::Durability durability, StoreLock& lock,
                  CheckedFile& checked, StoreMark& mark) {
  if (std::string sidecar = SidecarInTheWay(file); !sidecar.empty()) {
    checked.detail = sidecar + "; move it elsewhere";
    return Verdict::Failed;
  }
  const StoreFileKind kind = ClassifyStoreFile(file, checked.detail);
  if (kind == StoreFileKind::NotSqlite) return Verdict::NotAStore;
  if (kind == StoreFileKind::Unreadable) return Verdict::Failed;
  const bool existing = kind == StoreFileKind::Sqlite;
  Verdict verdict = SetForeignSideFilesAside(file, checked);
  if (verdict != Verdict::Ready) return verdict;

  verdict = OpenDatabase(file, !existing, checked);
  if (verdict != Verdict::Ready) return verdict;
  if (LockFailure failure; !lock.HoldFile(file, failure)) {
    checked.detail = "cannot lock it: " + failure.reason;
    return Verdict::Failed;
  }
  TableState table = TableState::Absent;
  const int rc = InspectSettingsTable(checked.db.get(), table, checked.detail);
  if (rc != SQLITE_OK) return FromCode(rc, checked);
  if (table == TableState::Foreign) return Verdict::NotAStore;
  if (existing && (verdict = CheckIntegrity(checked)) != Verdict::Ready) return verdict;
  if ((verdict = UseWriteAheadLog(durability, existing, checked)) != Verdict::Ready) return verdict;
  if ((verdict = LoadTable(file, table, checked)) != Verdict::Ready) return verdict;
  sqlite3_db_config(checked.db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return MarkStore(checked, mark);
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
                                                               Durability durability, Refusal* refusal) {
  error.clear();
  Refusal ignored = Refusal::None;
  Refusal& why = refusal ? *refusal : ignored;
  why = Refusal::Failed;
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
  std::optional<StoreLock> lock = StoreLock::Acquire(file, lockFailure);
  if (!lock) {
    switch (lockFailure.kind) {
      case LockFailure::Kind::Held:
        why = Refusal::Held;
        error = HeldMessage(file);
        break;
      case LockFailure::Kind::InTheWay:
        error = FailedMessage(file, lockFailure.reason);
        break;
      case LockFailure::Kind::Unwritable:
        error = UnwritableMessage(file.parent_path(), file, lockFailure.reason);
        break;
    }
    return nullptr;
  }

  CheckedFile checked;
  StoreMark mark;
  switch (CheckFile(file, durability, *lock, checked, mark)) {
    case Verdict::Ready:
      break;
    case Verdict::NotAStore:
      why = Refusal::NotAStore;
      error = NotAStoreMessage(file, checked.detail);
      return nullptr;
    case Verdict::Failed:
      if (checked.outOfRoom) checked.detail = FullDiskDetail(file.parent_path());
      error = FailedMessage(file, checked.detail);
      return nullptr;
    case Verdict::Damaged:
      checked.db.reset();  // closed, still under the lock, before it is renamed
      why = Refusal::Damaged;
      error = KeepDamagedAside(file, checked.detail);
      return nullptr;
  }

  std::unique_ptr<SqliteSettingsStore> store(
      new SqliteSettingsStore(Parts{file, std::move(*lock), std::move(checked.db), std::move(checked.values),
                                    std::move(checked.warnings), std::move(checked.notices), mark.commit}));
  if (!store->PrepareStatements(error)) return nullptr;
  why = Refusal::None;
  return store;
}

}  // namespace ih
