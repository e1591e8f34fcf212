#pragma once
// Helpers shared by the settings store tests: a temporary data directory, whole-file reads and
// writes, direct SQL on a store file, the way another program would reach it, and a disk that
// refuses writes.

#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/settings/sqlite_settings_store.h"

namespace ih::settings_test {

class TempDir {
 public:
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ih-settings-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ec;
    // A test may have taken write permission away; give it back so the directory can go.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ec);
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::filesystem::path StoreFile() const { return path_ / "settings.db"; }

 private:
  std::filesystem::path path_;
};

inline std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Runs sql on file through a connection of its own and returns the first column of each row;
// an SQLite error comes back as a single row "error: <message>".
inline std::vector<std::string> RunSql(const std::filesystem::path& file, const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  char* message = nullptr;
  auto collect = [](void* out, int, char** values, char**) {
    static_cast<std::vector<std::string>*>(out)->emplace_back(values[0] ? values[0] : "NULL");
    return 0;
  };
  if (sqlite3_exec(db, sql.c_str(), collect, &rows, &message) != SQLITE_OK) {
    rows = {std::string("error: ") + (message ? message : sqlite3_errmsg(db))};
  }
  sqlite3_free(message);
  sqlite3_close(db);
  return rows;
}

// The names in dir that start with prefix.
inline std::vector<std::string> FilesStartingWith(const std::filesystem::path& dir, std::string_view prefix) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

// Lets no regular file grow past limit bytes while it lives, the way a full disk refuses writes.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &previous_);
    rlimit limited = previous_;
    limited.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = SIG_DFL;
};

// A hot rollback journal of another database: a transaction whose pages went to the file before
// it committed, copied while it was still open. SQLite would play it back into any file it lies
// beside.
inline std::string HotJournalOfAnotherDatabase(const std::filesystem::path& dir) {
  const std::filesystem::path file = dir / "other.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_exec(db,
               "PRAGMA journal_mode = DELETE; PRAGMA cache_size = 1; CREATE TABLE t (x); "
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 2000) "
               "INSERT INTO t SELECT randomblob(100) FROM n; BEGIN; UPDATE t SET x = randomblob(100);",
               nullptr, nullptr, nullptr);
  std::string journal = ReadBytes(file.string() + "-journal");
  sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return journal;
}

// The log of a store in dir while it still runs, as a crash leaves it or a player copies it: a
// game with cash + 19, and another gym's name.
inline std::string LogOfARunningStore(const std::filesystem::path& dir, int cash) {
  std::string error;
  auto store = SqliteSettingsStore::Open(dir, error);
  if (!store) return {};
  for (int step = 0; step < 20; ++step) store->SetInt("cash", cash + step);
  store->SetString("GymName", "Somebody else's gym");
  return ReadBytes(dir / "settings.db-wal");
}

}  // namespace ih::settings_test
