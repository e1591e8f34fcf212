// Opening the file store: what it starts from, and every way it refuses without overwriting
// anything: a file that is not a store, a store another copy holds, a directory it cannot use,
// and a damaged store, which it keeps aside.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih {
namespace {

namespace fs = std::filesystem;
using settings_test::FilesStartingWith;
using settings_test::ReadBytes;
using settings_test::RunSql;
using settings_test::TempDir;
using settings_test::WriteBytes;
using ::testing::HasSubstr;

// Prepares a state on disk, opens a store on it and checks both the outcome and the message left
// in error_. The table-driven tests give each case its own TempDir: a function from the table puts
// the starting files there, and the loop below then runs the same checks on every case. A store
// holds its lock for as long as it is open, so a test has to close it, by an inner scope or
// reset(), before it opens the same file again or edits its bytes. The refusal tests also look at
// what is left on disk, or open the store once more to read its values.
class SqliteStoreOpen : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteSettingsStore> Open(const fs::path& dataDir) {
    return SqliteSettingsStore::Open(dataDir, error_);
  }
  std::unique_ptr<SqliteSettingsStore> Open() { return Open(dir_.Path()); }

  // A store holding a few hundred keys, closed again, so its file spans several pages.
  void MakeStoreWithProgress() {
    auto store = Open();
    // A fatal assertion returns from this helper only; the test that called it carries on.
    ASSERT_TRUE(store) << error_;
    for (int item = 0; item < 1000; ++item) store->SetInt("GarbageIndex" + std::to_string(item), 1);
    store->SetString("GymName", "Iron Hall");
  }

  TempDir dir_;
  std::string error_;
};

struct FreshStart {
  const char* name;
  std::function<fs::path(const TempDir&)> prepare;  // returns the data directory to open
};

TEST_F(SqliteStoreOpen, StartsEmptyWhereThereIsNothingToLose) {
  const FreshStart cases[] = {
      {"a data directory that does not exist yet", [](const TempDir& dir) { return dir.Path() / "a" / "b"; }},
      {"no store file", [](const TempDir& dir) { return dir.Path(); }},
      {"an empty store file",
       [](const TempDir& dir) {
         WriteBytes(dir.StoreFile(), "");
         return dir.Path();
       }},
      {"an SQLite file that holds no table yet",
       [](const TempDir& dir) {
         RunSql(dir.StoreFile(), "PRAGMA user_version = 0; VACUUM;");
         return dir.Path();
       }},
  };
  for (const FreshStart& fresh : cases) {
    SCOPED_TRACE(fresh.name);
    TempDir dir;
    // The path to open may lie below dir: the first case returns dir/a/b, so Open has to create
    // two levels of folders.
    const fs::path dataDir = fresh.prepare(dir);
    {
      // The inner scope closes the store and gives up its lock; without it the open below would be
      // refused as in use.
      auto store = Open(dataDir);
      ASSERT_TRUE(store) << error_;
      EXPECT_EQ(error_, "");
      EXPECT_FALSE(store->HasKey("cash"));
      store->SetInt("cash", 5000);
    }
    auto reopened = Open(dataDir);
    ASSERT_TRUE(reopened) << error_;
    EXPECT_EQ(reopened->GetInt("cash"), 5000);
  }
}

TEST_F(SqliteStoreOpen, KeepsTheFileInWriteAheadLogModeWithEitherDurability) {
  for (auto durability : {SqliteSettingsStore::Durability::Normal, SqliteSettingsStore::Durability::Full}) {
    TempDir dir;
    auto store = SqliteSettingsStore::Open(dir.Path(), error_, durability);
    ASSERT_TRUE(store) << error_;
    EXPECT_EQ(store->FilePath(), dir.StoreFile());
    // The question goes through a second connection while the store is still open. SQLite records
    // write-ahead logging in the database file itself, so that connection sees it too.
    EXPECT_EQ(RunSql(dir.StoreFile(), "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
  }
}

struct ForeignFile {
  const char* name;
  std::function<void(const fs::path& file)> make;
};

TEST_F(SqliteStoreOpen, RefusesAFileThatIsNotAStoreAndLeavesItUntouched) {
  const ForeignFile cases[] = {
      {"a text file", [](const fs::path& file) { WriteBytes(file, "cash=5000\nLevel=3\n"); }},
      {"a short binary file",
       [](const fs::path& file) {
         // The length is given because the bytes contain zeros: without it the string would end
         // after four of the six. The literal is split because E is a hex digit, and "\x7fE" would
         // be read as one escape.
         WriteBytes(file, std::string("\x7f"
                                      "ELF\0\0",
                                      6));
       }},
      {"an SQLite file of another program",
       [](const fs::path& file) { RunSql(file, "CREATE TABLE scores (name TEXT, score INTEGER)"); }},
      {"an SQLite file whose settings table has other columns",
       [](const fs::path& file) { RunSql(file, "CREATE TABLE settings (name TEXT PRIMARY KEY, val)"); }},
      // The right names with other types: the value column would convert the game's integers.
      {"a settings table whose values are declared REAL",
       [](const fs::path& file) {
         RunSql(file,
                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value REAL) "
                "WITHOUT ROWID");
       }},
      {"a settings table whose values are declared TEXT",
       [](const fs::path& file) {
         // TEXT affinity would turn the integer 5000 into the text '5000'.
         RunSql(file,
                "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value TEXT) "
                "WITHOUT ROWID");
       }},
      // A rowid table takes NULL and blob keys, and a blob "cash" would stand beside the text one.
      {"a rowid settings table whose keys may be NULL",
       [](const fs::path& file) {
         RunSql(file, "CREATE TABLE settings (key TEXT PRIMARY KEY, type INTEGER NOT NULL, value)");
       }},
      {"a rowid settings table with the game's columns",
       [](const fs::path& file) {
         // The key is NOT NULL and the value has no declared type, so neither NULL keys nor
         // converted values are at issue here; what remains to refuse is that the table has a
         // rowid.
         RunSql(file, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)");
       }},
      {"a directory", [](const fs::path& file) { fs::create_directory(file); }},
  };
  for (const ForeignFile& foreign : cases) {
    SCOPED_TRACE(foreign.name);
    TempDir dir;
    foreign.make(dir.StoreFile());
    // A directory has no bytes to compare, so for that case before stays empty and the comparison
    // below is skipped.
    const std::string before = fs::is_regular_file(dir.StoreFile()) ? ReadBytes(dir.StoreFile()) : "";

    // The second attempt must meet the same refusal, which shows that the first neither moved the
    // file away nor put a new store in its place.
    for (int attempt = 0; attempt < 2; ++attempt) {
      EXPECT_FALSE(Open(dir.Path()));
      EXPECT_THAT(error_, HasSubstr(dir.StoreFile().string() + " is not an Iron Hall settings store"));
      EXPECT_THAT(error_, HasSubstr("left untouched"));
    }
    if (fs::is_regular_file(dir.StoreFile())) {
      EXPECT_EQ(ReadBytes(dir.StoreFile()), before);
    }
    // The prefix ends in a dot, so settings.db itself does not match; a copy kept aside as
    // settings.db.damaged- would, and must not be there.
    EXPECT_THAT(FilesStartingWith(dir.Path(), "settings.db."), ::testing::ElementsAre("settings.db.lock"));
  }
}

TEST_F(SqliteStoreOpen, RefusesAStoreThatAnotherOpenStoreHolds) {
  auto first = Open();
  ASSERT_TRUE(first) << error_;
  first->SetInt("cash", 100);

  // Both stores live in one process, so the lock has to conflict within it too. A POSIX fcntl
  // record lock would not, since it belongs to the process.
  EXPECT_FALSE(Open());
  EXPECT_THAT(error_, HasSubstr(dir_.StoreFile().string() + " is in use by another running copy"));
  // The refused open must not disturb the holder, which can still save; the 200 is read back after
  // the handover below.
  first->SetInt("cash", 200);
  EXPECT_EQ(first->LastError(), "");

  first.reset();
  auto second = Open();
  ASSERT_TRUE(second) << error_;
  EXPECT_EQ(second->GetInt("cash"), 200);
}

// Two names of one file (a hard link in another folder) are one store: the lock is the file's.
TEST_F(SqliteStoreOpen, RefusesAStoreThatAnotherOpenStoreHoldsUnderAnotherName) {
  auto first = Open();
  ASSERT_TRUE(first) << error_;
  first->SetInt("cash", 100);
  TempDir other;
  fs::create_hard_link(dir_.StoreFile(), other.StoreFile());

  EXPECT_FALSE(Open(other.Path()));
  // The message gives the name this caller used, not the one the first store was opened by.
  EXPECT_THAT(error_, HasSubstr(other.StoreFile().string() + " is in use by another running copy"));
  first->SetInt("cash", 200);
  EXPECT_EQ(first->LastError(), "");
  first.reset();
  // The other folder has no log of the first store, so the 200 can only come from the shared file,
  // where closing the first store must have left it.
  auto second = Open(other.Path());
  ASSERT_TRUE(second) << error_;
  EXPECT_EQ(second->GetInt("cash"), 200);
}

struct LockInTheWay {
  const char* name;
  std::function<void(const fs::path& lock, const fs::path& elsewhere)> make;
  const char* says;
};

// The lock's name taken by something that cannot be the lock: refused, naming it, and nothing
// is made where a link points.
TEST_F(SqliteStoreOpen, RefusesALockNameThatIsNotAFileAndCreatesNothingAtALinksTarget) {
  const LockInTheWay cases[] = {
      {"a folder", [](const fs::path& lock, const fs::path&) { fs::create_directory(lock); }, "is a folder"},
      {"a dangling link",
       [](const fs::path& lock, const fs::path& elsewhere) { fs::create_symlink(elsewhere / "lock", lock); },
       "which is not a file that is there"},
      {"a link to a folder",
       [](const fs::path& lock, const fs::path& elsewhere) { fs::create_directory_symlink(elsewhere, lock); },
       "which is not a file that is there"},
  };
  for (const LockInTheWay& way : cases) {
    SCOPED_TRACE(way.name);
    TempDir dir;
    TempDir elsewhere;
    {
      auto store = Open(dir.Path());
      ASSERT_TRUE(store) << error_;
      store->SetInt("cash", 777);
    }
    const fs::path lock = dir.Path() / "settings.db.lock";
    fs::remove(lock);
    way.make(lock, elsewhere.Path());
    EXPECT_FALSE(Open(dir.Path()));
    EXPECT_THAT(error_, HasSubstr(lock.string() + ", the store's lock, "));
    EXPECT_THAT(error_, HasSubstr(way.says));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
    // Removing a link removes the link and not its target, so one call clears all three obstacles.
    fs::remove(lock);
    auto store = Open(dir.Path());
    ASSERT_TRUE(store) << error_;
    EXPECT_EQ(store->GetInt("cash"), 777);
  }
}

TEST_F(SqliteStoreOpen, RefusesAStoreThatAnotherProcessHolds) {
  // The child sends one byte through ready to tell how its open went. Nothing is ever written to
  // finish: closing it is the signal to stop.
  int ready[2];
  int finish[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(finish), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Another copy of the game: it holds the store until the parent closes its end of finish.
    close(ready[0]);
    // The child must drop its own copy of the write end, or its read on finish would never see the
    // end of the pipe and the parent would wait forever in waitpid.
    close(finish[1]);
    std::string error;
    auto store = SqliteSettingsStore::Open(dir_.Path(), error);
    if (store) store->SetInt("cash", 777);
    const char opened = store ? 1 : 0;
    (void)!write(ready[1], &opened, 1);
    char done;
    (void)!read(finish[0], &done, 1);
    // _exit runs no destructors, so the store is closed explicitly here.
    store.reset();
    // Leaves at once, so the child does not run on into the fixture's teardown and the remaining
    // tests.
    _exit(0);
  }
  // With the parent's copy closed, a child that dies before writing makes the read below return 0
  // instead of blocking.
  close(ready[1]);
  close(finish[0]);
  char opened = 0;
  ASSERT_EQ(read(ready[0], &opened, 1), 1);
  ASSERT_EQ(opened, 1);

  EXPECT_FALSE(Open());
  EXPECT_THAT(error_, HasSubstr(dir_.StoreFile().string() + " is in use by another running copy"));

  close(finish[1]);
  int status = 0;
  // Once the child has ended its store is closed, so the open below cannot race with it for the
  // lock.
  waitpid(child, &status, 0);
  close(ready[0]);
  auto store = Open();
  ASSERT_TRUE(store) << error_;
  EXPECT_EQ(store->GetInt("cash"), 777);
}

TEST_F(SqliteStoreOpen, RefusesADataDirectoryThatCannotBeCreated) {
  const fs::path blocker = dir_.Path() / "blocker";
  WriteBytes(blocker, "not a directory");
  // In the first path a parent is a plain file, in the second the data directory itself is.
  for (const fs::path& dataDir : {blocker / "ironhall", blocker}) {
    SCOPED_TRACE(dataDir.string());
    EXPECT_FALSE(Open(dataDir));
    EXPECT_THAT(error_, HasSubstr("cannot create the data directory " + dataDir.string()));
    EXPECT_THAT(error_, HasSubstr((dataDir / "settings.db").string()));
  }
  EXPECT_EQ(ReadBytes(blocker), "not a directory");
}

TEST_F(SqliteStoreOpen, RefusesWhatItCannotWrite) {
  // Permissions do not stop root, which runs the tests in CI.
  if (geteuid() == 0) GTEST_SKIP() << "root may write anywhere";
  MakeStoreWithProgress();
  const std::string before = ReadBytes(dir_.StoreFile());

  chmod(dir_.Path().c_str(), 0555);
  EXPECT_FALSE(Open());
  EXPECT_THAT(error_, HasSubstr("cannot write in the data directory " + dir_.Path().string()));
  // Write permission comes back before the next step, so that only the file's own mode can cause
  // the second refusal.
  chmod(dir_.Path().c_str(), 0755);

  chmod(dir_.StoreFile().c_str(), 0444);
  EXPECT_FALSE(Open());
  EXPECT_THAT(error_, HasSubstr(dir_.StoreFile().string()));
  EXPECT_THAT(error_, HasSubstr("read-only"));
  EXPECT_EQ(ReadBytes(dir_.StoreFile()), before);
}

struct Damage {
  const char* name;
  std::function<void(std::string& bytes)> apply;
};

TEST_F(SqliteStoreOpen, KeepsADamagedStoreAsideAndRefusesToStartOverIt) {
  const Damage cases[] = {
      {"a table page overwritten",
       [](std::string& bytes) { bytes.replace(4096, 4096, std::string(4096, '\xAB')); }},
      {"the header's page size broken",
       [](std::string& bytes) {
         // Bytes 16 and 17 of an SQLite header hold the page size, high byte first. This makes it
         // 3, which is not a power of two from 512 up.
         bytes[16] = 0;
         bytes[17] = 3;
       }},
      {"the file cut short", [](std::string& bytes) { bytes.resize(bytes.size() - 4096 - 100); }},
  };
  for (const Damage& damage : cases) {
    SCOPED_TRACE(damage.name);
    TempDir dir;
    {
      auto store = SqliteSettingsStore::Open(dir.Path(), error_);
      ASSERT_TRUE(store) << error_;
      for (int item = 0; item < 1000; ++item) store->SetInt("GarbageIndex" + std::to_string(item), 1);
    }
    std::string bytes = ReadBytes(dir.StoreFile());
    // Beyond 16384 bytes both larger edits fall inside the file: the overwrite covers bytes 4096
    // to 8191, and the cut takes 4196 off the end. A file of 40960 bytes would end at 36764,
    // partway through its ninth block of 4096.
    ASSERT_GT(bytes.size(), 4u * 4096);
    damage.apply(bytes);
    WriteBytes(dir.StoreFile(), bytes);

    EXPECT_FALSE(SqliteSettingsStore::Open(dir.Path(), error_));
    // Its log and index move with it (checked in the store file tests); here only the file matters.
    std::vector<std::string> kept = FilesStartingWith(dir.Path(), "settings.db.damaged-");
    std::erase_if(kept,
                  [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
    ASSERT_EQ(kept.size(), 1u) << error_;
    EXPECT_EQ(ReadBytes(dir.Path() / kept[0]), bytes);
    // The damaged file was moved, not copied, so its name is free and the next open finds nothing
    // to refuse.
    EXPECT_FALSE(fs::exists(dir.StoreFile()));
    EXPECT_THAT(error_, HasSubstr(dir.StoreFile().string() + " is damaged"));
    EXPECT_THAT(error_, HasSubstr("kept for recovery as " + (dir.Path() / kept[0]).string()));

    // The player has been told; the next start begins a new store beside the kept copy.
    auto fresh = SqliteSettingsStore::Open(dir.Path(), error_);
    ASSERT_TRUE(fresh) << error_;
    EXPECT_FALSE(fresh->HasKey("GarbageIndex0"));
    EXPECT_EQ(ReadBytes(dir.Path() / kept[0]), bytes);
  }
}

}  // namespace
}  // namespace ih
