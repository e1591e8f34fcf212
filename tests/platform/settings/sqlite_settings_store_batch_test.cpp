// The writes of one batch (the engine opens one around every frame) reach the file together or
// not at all: until the batch ends the file holds what it held before, and a commit the disk
// refuses leaves it so and is made whole later.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/settings/settings_test_support.h"
#include "platform/settings/sqlite_settings_store.h"

namespace ih {
namespace {

using settings_test::FileSizeLimit;
using settings_test::RunSql;
using settings_test::TempDir;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SqliteStoreBatch : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteSettingsStore> Open() {
    std::string error;
    auto store = SqliteSettingsStore::Open(dir_.Path(), error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // What another connection finds in the file, as "key value" lines.
  std::vector<std::string> Rows() {
    return RunSql(dir_.StoreFile(), "SELECT key || ' ' || quote(value) FROM settings ORDER BY key");
  }

  TempDir dir_;
};

TEST_F(SqliteStoreBatch, ItsWritesAreReadAtOnceAndReachTheFileTogetherWhenTheOutermostEnds) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("cash", 4000);
  store->BeginBatch();
  store->SetInt("cash", 1000);
  store->SetInt("FirstInstal", 1);
  store->BeginBatch();  // a scene load inside the frame
  store->SetInt("Level", 1);
  store->EndBatch();
  store->SetInt("Points", 10);
  EXPECT_EQ(store->GetInt("cash"), 1000);
  EXPECT_EQ(store->GetInt("Level"), 1);
  EXPECT_THAT(Rows(), ElementsAre("cash 4000"));
  store->EndBatch();
  EXPECT_THAT(Rows(), ElementsAre("FirstInstal 1", "Level 1", "Points 10", "cash 1000"));
  EXPECT_EQ(store->LastError(), "");
}

TEST_F(SqliteStoreBatch, ANewGamesEraseAndFirstWritesReplaceTheOldGameInOneCommit) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("FirstInstal", 1);
  store->SetString("GymName", "Old Gym");
  store->BeginBatch();
  store->SetInt("cash", 3);  // wiped by the erase after it
  store->DeleteAll();
  store->SetInt("cash", 5000);
  store->SetFloat("CustomerSpwnTimer", 20.0f);
  EXPECT_FALSE(store->HasKey("GymName"));
  EXPECT_THAT(Rows(), ElementsAre("FirstInstal 1", "GymName 'Old Gym'"));
  store->EndBatch();
  EXPECT_THAT(Rows(), ElementsAre("CustomerSpwnTimer 20.0", "cash 5000"));
}

TEST_F(SqliteStoreBatch, ARefusedCommitLeavesTheFileAsItWasAndIsMadeWholeByALaterOne) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("cash", 4000);
  std::string refused;
  {
    FileSizeLimit full(1);
    store->BeginBatch();
    store->SetInt("cash", 1000);
    store->SetInt("FirstInstal", 1);
    store->SetString("GymName", std::string(20000, 'n'));
    store->EndBatch();
    refused = store->LastError();
  }
  EXPECT_THAT(refused,
              HasSubstr("could not save \"cash\" and 2 more settings to " + dir_.StoreFile().string()));
  EXPECT_THAT(Rows(), ElementsAre("cash 4000"));
  EXPECT_EQ(store->GetInt("FirstInstal"), 1);

  // The disk has room again: the next frame's commit carries what was owed, even with no write
  // of its own.
  store->BeginBatch();
  store->EndBatch();
  EXPECT_EQ(store->LastError(), "");
  EXPECT_EQ(Rows().size(), 3u);
  store.reset();
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("cash"), 1000);
  EXPECT_EQ(reopened->GetInt("FirstInstal"), 1);
  EXPECT_EQ(reopened->GetString("GymName").size(), 20000u);
}

TEST_F(SqliteStoreBatch, ClosingTheStoreCommitsABatchLeftOpen) {
  {
    auto store = Open();
    ASSERT_TRUE(store);
    store->BeginBatch();
    store->DeleteAll();
    store->SetInt("cash", 5000);
  }
  EXPECT_THAT(Rows(), ElementsAre("cash 5000"));
}

}  // namespace
}  // namespace ih
