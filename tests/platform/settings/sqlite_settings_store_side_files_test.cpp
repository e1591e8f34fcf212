// The files SQLite keeps beside the store, when they are not the store's own: a rollback journal
// of another database, the log of another store, and the store's own log beside a copy of the
// file put back from a backup. SQLite would play any of them into the saved game; the store keeps
// each aside, says so, and plays on with the file as it stands. Its own log, left by a game that
// was killed, is still played back.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
using settings_test::HotJournalOfAnotherDatabase;
using settings_test::LogOfARunningStore;
using settings_test::ReadBytes;
using settings_test::RunSql;
using settings_test::TempDir;
using settings_test::WriteBytes;
using ::testing::HasSubstr;

std::unique_ptr<SqliteSettingsStore> OpenStore(const fs::path& dir) {
  std::string error;
  auto store = SqliteSettingsStore::Open(dir, error);
  EXPECT_TRUE(store) << error;
  return store;
}

// A saved game, closed: its file holds everything and no log is left.
void SaveAGame(const fs::path& dir, int cash) {
  auto store = OpenStore(dir);
  ASSERT_TRUE(store);
  store->SetInt("cash", cash);
  store->SetString("GymName", "Iron Hall");
  for (int item = 0; item < 50; ++item) store->SetInt("GarbageIndex" + std::to_string(item), 1);
}

struct SideFile {
  const char* what;
  // Puts the side file beside the saved game in dir (cash 777) and returns its name and bytes.
  std::function<std::pair<std::string, std::string>(const fs::path& dir, const fs::path& scratch)> place;
  const char* says;
};

TEST(SqliteStoreSideFiles, ASideFileNotOfThisStoreIsKeptAsideAndTheSavedGamePlaysOn) {
  const SideFile cases[] = {
      {"a hot rollback journal of another database",
       [](const fs::path& dir, const fs::path& scratch) {
         SaveAGame(dir, 777);
         const std::string journal = HotJournalOfAnotherDatabase(scratch);
         WriteBytes(dir / "settings.db-journal", journal);
         return std::pair{std::string("-journal"), journal};
       },
       "never keeps a rollback journal"},
      {"the log of another game's store",
       [](const fs::path& dir, const fs::path& scratch) {
         SaveAGame(dir, 777);
         const std::string log = LogOfARunningStore(scratch, 5555);
         WriteBytes(dir / "settings.db-wal", log);
         return std::pair{std::string("-wal"), log};
       },
       "written by another store"},
      {"the log of a game that crashed beside an older backup of its file",
       [](const fs::path& dir, const fs::path& scratch) {
         SaveAGame(dir, 777);
         fs::copy_file(dir / "settings.db", scratch / "backup.db");
         SaveAGame(dir, 888);  // played on and closed, so the crashed log does not start from the backup
         const std::string log = LogOfARunningStore(dir, 5555);
         fs::copy_file(scratch / "backup.db", dir / "settings.db", fs::copy_options::overwrite_existing);
         WriteBytes(dir / "settings.db-wal", log);
         return std::pair{std::string("-wal"), log};
       },
       "continues another state of this store"},
      {"a log beside no saved game at all",
       [](const fs::path& dir, const fs::path& scratch) {
         SaveAGame(dir, 777);
         const std::string log = LogOfARunningStore(scratch, 5555);
         fs::rename(dir / "settings.db", scratch / "kept.db");
         WriteBytes(dir / "settings.db-wal", log);
         return std::pair{std::string("-wal"), log};
       },
       "no saved game in the file"},
  };
  for (const SideFile& side : cases) {
    SCOPED_TRACE(side.what);
    TempDir dir;
    TempDir scratch;
    const auto [ending, bytes] = side.place(dir.Path(), scratch.Path());
    ASSERT_FALSE(bytes.empty());
    const bool noGame = !fs::exists(dir.StoreFile());
    {
      auto store = OpenStore(dir.Path());
      ASSERT_TRUE(store);
      if (noGame) {
        EXPECT_FALSE(store->HasKey("cash"));
      } else {
        EXPECT_EQ(store->GetInt("cash"), 777);
        EXPECT_EQ(store->GetString("GymName"), "Iron Hall");
        EXPECT_EQ(store->GetInt("GarbageIndex49"), 1);
      }
      EXPECT_TRUE(store->LoadWarnings().empty());
      ASSERT_EQ(store->OpenNotices().size(), 1u);
      EXPECT_THAT(store->OpenNotices()[0], HasSubstr(side.says));
      EXPECT_THAT(store->OpenNotices()[0], HasSubstr(dir.StoreFile().string() + ending));
      const std::vector<std::string> kept = FilesStartingWith(dir.Path(), "settings.db.foreign-");
      ASSERT_FALSE(kept.empty());
      const auto same = std::find_if(kept.begin(), kept.end(), [&](const std::string& name) {
        return name.ends_with(ending) && ReadBytes(dir.Path() / name) == bytes;
      });
      EXPECT_NE(same, kept.end()) << "the side file is kept whole, under a name that says what it is";
      EXPECT_THAT(store->OpenNotices()[0], HasSubstr(*same));
      store->SetInt("cash", 999);
    }
    // Nothing of it comes back at the next start.
    auto again = OpenStore(dir.Path());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetInt("cash"), 999);
    EXPECT_TRUE(again->OpenNotices().empty());
  }
}

// What the checks must never refuse: the store's own log, however the game stopped. The file
// and its log are copied while the store runs, as a crash leaves them, early, after the log has
// been copied into the file several times, and with the file left from the run before.
TEST(SqliteStoreSideFiles, TheStoresOwnLogIsPlayedBack) {
  for (int writes : {1, 30, 3000}) {
    SCOPED_TRACE(std::to_string(writes) + " writes before the crash");
    TempDir dir;
    TempDir crashed;
    SaveAGame(dir.Path(), 777);
    {
      auto store = OpenStore(dir.Path());
      ASSERT_TRUE(store);
      for (int write = 0; write < writes; ++write) store->SetInt("k" + std::to_string(write), write);
      for (const char* name : {"settings.db", "settings.db-wal"})
        fs::copy_file(dir.Path() / name, crashed.Path() / name);
    }
    auto store = OpenStore(crashed.Path());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->OpenNotices().empty()) << store->OpenNotices().front();
    EXPECT_EQ(store->GetInt("cash"), 777);
    EXPECT_EQ(store->GetInt("k" + std::to_string(writes - 1), -1), writes - 1);
    EXPECT_TRUE(FilesStartingWith(crashed.Path(), "settings.db.foreign-").empty());
  }
}

// A store written by an older version of the game carries no mark, so its log cannot be checked:
// it is played back as before, and the store is marked from then on.
TEST(SqliteStoreSideFiles, AStoreFromBeforeTheMarkKeepsItsLogAndIsMarked) {
  TempDir dir;
  TempDir crashed;
  SaveAGame(dir.Path(), 777);
  ASSERT_THAT(RunSql(dir.StoreFile(), "PRAGMA application_id = 0; PRAGMA user_version = 0"),
              ::testing::ElementsAre());
  {
    sqlite3* raw = nullptr;
    sqlite3_open(dir.StoreFile().c_str(), &raw);
    SqliteDatabase db(raw);
    sqlite3_exec(raw, "UPDATE settings SET value = 888 WHERE key = 'cash'", nullptr, nullptr, nullptr);
    for (const char* name : {"settings.db", "settings.db-wal"})
      fs::copy_file(dir.Path() / name, crashed.Path() / name);
  }
  {
    auto store = OpenStore(crashed.Path());
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->OpenNotices().empty()) << store->OpenNotices().front();
    EXPECT_EQ(store->GetInt("cash"), 888);
    store->SetInt("cash", 999);
  }
  EXPECT_THAT(RunSql(crashed.StoreFile(), "PRAGMA application_id"),
              ::testing::Not(::testing::ElementsAre("0")));
  auto reopened = OpenStore(crashed.Path());
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("cash"), 999);
}

}  // namespace
}  // namespace ih
