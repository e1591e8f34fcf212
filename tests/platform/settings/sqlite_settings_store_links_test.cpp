// A store reached through a symbolic link (a player who keeps the saved game on another disk),
// and the files SQLite keeps beside the store when they are not plain files.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih {
namespace {

namespace fs = std::filesystem;
using settings_test::FilesStartingWith;
using settings_test::ReadBytes;
using settings_test::TempDir;
using settings_test::WriteBytes;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The data directory holds only a link; the store lives in "disk/", given relative to the link
// or absolute.
class LinkedStore : public ::testing::TestWithParam<bool> {
 protected:
  void SetUp() override {
    fs::create_directories(DataDir());
    fs::create_directories(Disk());
    const fs::path target = GetParam() ? Disk() / "settings.db" : fs::path("../disk/settings.db");
    fs::create_symlink(target, Link());
  }
  fs::path DataDir() const { return temp_.Path() / "data"; }
  fs::path Disk() const { return temp_.Path() / "disk"; }
  fs::path Link() const { return DataDir() / "settings.db"; }
  fs::path Real() const { return Disk() / "settings.db"; }

  TempDir temp_;
  std::string error_;
};

TEST_P(LinkedStore, IsFollowedAndEverythingStaysBesideTheRealFile) {
  {
    auto store = SqliteSettingsStore::Open(DataDir(), error_);
    ASSERT_TRUE(store) << error_;
    store->SetInt("cash", 1234);
    EXPECT_EQ(store->FilePath(), Real());
  }
  EXPECT_TRUE(fs::is_symlink(Link()));
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Real())));
  // The lock is the real file's, so the data directory holds nothing but the link.
  EXPECT_THAT(FilesStartingWith(DataDir(), "settings.db"), ElementsAre("settings.db"));
  EXPECT_TRUE(fs::exists(Disk() / "settings.db.lock"));

  auto again = SqliteSettingsStore::Open(Disk(), error_);
  ASSERT_TRUE(again) << error_;
  EXPECT_EQ(again->GetInt("cash"), 1234);
}

TEST_P(LinkedStore, ExcludesACopyThatOpenedTheRealFileByItsOwnName) {
  auto direct = SqliteSettingsStore::Open(Disk(), error_);
  ASSERT_TRUE(direct) << error_;
  EXPECT_FALSE(SqliteSettingsStore::Open(DataDir(), error_));
  EXPECT_THAT(error_, HasSubstr("in use by another running copy"));
}

TEST_P(LinkedStore, KeepsADamagedStoreAsideOnItsOwnDiskAndStartsAgainThere) {
  {
    auto store = SqliteSettingsStore::Open(Disk(), error_);
    ASSERT_TRUE(store) << error_;
    for (int item = 0; item < 1000; ++item) store->SetInt("GarbageIndex" + std::to_string(item), 1);
  }
  std::string bytes = ReadBytes(Real());
  ASSERT_GT(bytes.size(), 2u * 4096);
  bytes.replace(4096, 4096, std::string(4096, '\xAB'));
  WriteBytes(Real(), bytes);

  EXPECT_FALSE(SqliteSettingsStore::Open(DataDir(), error_));
  EXPECT_THAT(error_, HasSubstr(Real().string() + " is damaged"));
  std::vector<std::string> kept = FilesStartingWith(Disk(), "settings.db.damaged-");
  std::erase_if(kept,
                [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
  ASSERT_EQ(kept.size(), 1u) << error_;
  EXPECT_EQ(ReadBytes(Disk() / kept[0]), bytes);
  EXPECT_TRUE(fs::is_symlink(Link()));

  // The player's link still leads to the disk they chose: the new store is made there.
  auto fresh = SqliteSettingsStore::Open(DataDir(), error_);
  ASSERT_TRUE(fresh) << error_;
  fresh->SetInt("cash", 7);
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(Real())));
  EXPECT_TRUE(fs::is_symlink(Link()));
}

TEST_P(LinkedStore, RefusesALinkWhoseFolderIsNotThereAndCreatesNothing) {
  fs::remove_all(Disk());
  EXPECT_FALSE(SqliteSettingsStore::Open(DataDir(), error_));
  EXPECT_THAT(error_, HasSubstr(Link().string() + " is a link to "));
  EXPECT_THAT(error_, HasSubstr("is its disk connected?"));
  EXPECT_FALSE(fs::exists(Disk()));
  EXPECT_TRUE(fs::is_symlink(Link()));
}

INSTANTIATE_TEST_SUITE_P(AbsoluteOrRelative, LinkedStore, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Absolute" : "Relative"; });

TEST(StoreLinks, ALoopOfLinksIsRefusedWithAMessage) {
  TempDir dir;
  fs::create_symlink("settings.db", dir.StoreFile());
  std::string error;
  EXPECT_FALSE(SqliteSettingsStore::Open(dir.Path(), error));
  EXPECT_THAT(error, HasSubstr("a loop of links"));
  EXPECT_TRUE(fs::is_symlink(dir.StoreFile()));
}

// A named pipe or a folder where SQLite keeps its log or its index: SQLite would block on the
// pipe, report a bare I/O error, or remove it. The store refuses to open and touches nothing.
TEST(StoreSidecars, OneThatIsNotAPlainFileIsNamedAndLeftInPlace) {
  for (const char* suffix : {"-wal", "-shm"}) {
    for (const bool pipe : {true, false}) {
      SCOPED_TRACE(std::string(suffix) + (pipe ? " pipe" : " folder"));
      TempDir dir;
      std::string error;
      { ASSERT_TRUE(SqliteSettingsStore::Open(dir.Path(), error)) << error; }
      const fs::path sidecar = dir.StoreFile().string() + suffix;
      fs::remove(sidecar);
      if (pipe) {
        ASSERT_EQ(::mkfifo(sidecar.c_str(), 0644), 0);
      } else {
        fs::create_directory(sidecar);
      }
      const std::string before = ReadBytes(dir.StoreFile());
      EXPECT_FALSE(SqliteSettingsStore::Open(dir.Path(), error));
      EXPECT_THAT(error, HasSubstr(sidecar.string() + " is in the way"));
      EXPECT_EQ(pipe, fs::is_fifo(sidecar));
      EXPECT_EQ(ReadBytes(dir.StoreFile()), before);
    }
  }
}

}  // namespace
}  // namespace ih
