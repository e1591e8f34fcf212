#include "kill_campaign/store_check.h"

#include <sqlite3.h>

#include <system_error>

#include "kill_campaign/campaign_invariants.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih::campaign {
namespace {

namespace fs = std::filesystem;

// The store's file and its write-ahead log; the shared-memory index is rebuilt from the log.
bool CopyStoreFiles(const fs::path& from, const fs::path& to, std::string& problem) {
  std::error_code ec;
  fs::remove_all(to, ec);
  fs::create_directories(to, ec);
  const std::string name(SqliteSettingsStore::kFileName);
  for (const std::string& file : {name, name + "-wal"}) {
    if (!fs::exists(from / file, ec)) continue;
    fs::copy_file(from / file, to / file, fs::copy_options::overwrite_existing, ec);
    if (ec) {
      problem = "cannot copy " + (from / file).string() + ": " + ec.message();
      return false;
    }
  }
  return true;
}

// SQLite's own verdict on the file, through a connection of its own, as any other program would
// open it.
std::string IntegrityProblem(const fs::path& file) {
  if (!fs::exists(file)) return {};  // killed before the store was first created
  sqlite3* db = nullptr;
  std::string verdict;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    sqlite3_exec(
        db, "PRAGMA integrity_check",
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += values[0] ? values[0] : "NULL";
          return 0;
        },
        &verdict, nullptr);
  }
  if (verdict.empty()) verdict = sqlite3_errmsg(db);
  sqlite3_close(db);
  return verdict == "ok" ? std::string() : "integrity check: " + verdict;
}

}  // namespace

StoreCheck CheckStore(const fs::path& dataDir, const fs::path& scratch) {
  StoreCheck check;
  if (!CopyStoreFiles(dataDir, scratch, check.problem)) return check;
  check.problem = IntegrityProblem(scratch / SqliteSettingsStore::kFileName);
  if (!check.problem.empty()) return check;

  std::string error;
  std::unique_ptr<SqliteSettingsStore> store = SqliteSettingsStore::Open(scratch, error);
  if (!store) {
    check.problem = "the store does not open: " + error;
    return check;
  }
  if (!store->LoadWarnings().empty()) {
    check.problem = "a row cannot be read: " + store->LoadWarnings().front();
    return check;
  }
  check.digest = DigestOf(store->Values().All());
  check.brokenInvariants = BrokenInvariants(*store);
  return check;
}

}  // namespace ih::campaign
