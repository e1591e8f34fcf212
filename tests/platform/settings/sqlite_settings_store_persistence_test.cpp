// What the file store puts on disk and when: a write made outside any batch is in the file when
// the call returns, rows the game cannot read are left alone, and a write the disk refuses is
// reported, kept in memory and saved as soon as the disk takes writes again.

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

class SqliteStorePersistence : public ::testing::Test {
 protected:
  std::unique_ptr<SqliteSettingsStore> Open() {
    std::string error;
    auto store = SqliteSettingsStore::Open(dir_.Path(), error);
    EXPECT_TRUE(store) << error;
    return store;
  }
  // What another connection finds in the file, as "key type value" lines.
  std::vector<std::string> Rows() {
    return RunSql(dir_.StoreFile(),
                  "SELECT key || ' ' || type || ' ' || quote(value) FROM settings ORDER BY key");
  }

  TempDir dir_;
};

TEST_F(SqliteStorePersistence, EveryWriteIsInTheFileWhenTheCallReturns) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("cash", 5000);
  EXPECT_THAT(Rows(), ElementsAre("cash 0 5000"));
  store->SetFloat("CustomerSpwnTimer", 20.0f);
  store->SetString("GymName", "Iron Hall");
  store->SetInt("cash", 4990);
  EXPECT_THAT(Rows(), ElementsAre("CustomerSpwnTimer 1 20.0", "GymName 2 'Iron Hall'", "cash 0 4990"));
  store->DeleteAll();
  EXPECT_THAT(Rows(), ElementsAre());
}

TEST_F(SqliteStorePersistence, RowsTheGameCannotReadAreSkippedReportedAndKept) {
  Open()->SetInt("cash", 5000);
  const char* oddRows[] = {
      "('unknownType', 7, 1)",
      "('intAsText', 0, 'five')",
      "('intTooLarge', 0, 4294967296)",
      "('floatAsText', 1, 'x')",
      "('floatTooLarge', 1, 1e300)",
      "('textAsInt', 2, 5)",
      // A blob with the bytes of "cash": never read for the text key.
      "(X'63617368', 0, 99)",
  };
  for (const char* row : oddRows) {
    ASSERT_THAT(RunSql(dir_.StoreFile(), std::string("INSERT INTO settings VALUES ") + row), ElementsAre());
  }

  {
    auto store = Open();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("cash"), 5000);
    ASSERT_EQ(store->LoadWarnings().size(), std::size(oddRows));
    for (const char* key :
         {"unknownType", "intAsText", "intTooLarge", "floatAsText", "floatTooLarge", "textAsInt"}) {
      EXPECT_FALSE(store->HasKey(key)) << key;
      EXPECT_THAT(store->LoadWarnings(), testing::Contains(HasSubstr("\"" + std::string(key) + "\""))) << key;
    }
    EXPECT_THAT(store->LoadWarnings()[0], HasSubstr(dir_.StoreFile().string()));
    // Writing such a key again replaces the row.
    store->SetInt("intTooLarge", 12);
  }
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("intTooLarge"), 12);
  EXPECT_EQ(reopened->LoadWarnings().size(), std::size(oddRows) - 1);
  EXPECT_EQ(Rows().size(), 1 + std::size(oddRows));
}

// Results are gathered while the disk refuses writes and checked afterwards, since a failing
// check prints, and the output may be a file too.
struct WhileRefused {
  std::string errorAfterFirst;
  std::string errorAfterSecond;
  std::string nameInMemory;
};

TEST_F(SqliteStorePersistence, RefusedWritesAreReportedKeptInMemoryAndSavedLater) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("cash", 5000);
  WhileRefused seen;
  {
    FileSizeLimit full(1);
    store->SetString("GymName", "Iron Hall");
    seen.errorAfterFirst = store->LastError();
    store->SetInt("Points", 40);
    seen.errorAfterSecond = store->LastError();
    seen.nameInMemory = store->GetString("GymName");
  }
  EXPECT_THAT(seen.errorAfterFirst, HasSubstr("could not save \"GymName\" to " + dir_.StoreFile().string()));
  EXPECT_THAT(seen.errorAfterSecond, HasSubstr("could not save"));
  EXPECT_EQ(seen.nameInMemory, "Iron Hall");
  EXPECT_EQ(store->GetInt("Points"), 40);

  // The disk has room again: the next write brings the file up to date and clears the error.
  store->SetInt("Level", 2);
  EXPECT_EQ(store->LastError(), "");
  store.reset();
  auto reopened = Open();
  ASSERT_TRUE(reopened);
  EXPECT_EQ(reopened->GetInt("cash"), 5000);
  EXPECT_EQ(reopened->GetString("GymName"), "Iron Hall");
  EXPECT_EQ(reopened->GetInt("Points"), 40);
  EXPECT_EQ(reopened->GetInt("Level"), 2);
}

TEST_F(SqliteStorePersistence, ARefusedEraseIsRedoneBeforeTheWritesAfterIt) {
  auto store = Open();
  ASSERT_TRUE(store);
  store->SetInt("FirstInstal", 1);
  store->SetString("GymName", std::string(20000, 'n'));
  WhileRefused seen;
  {
    FileSizeLimit full(1);
    store->DeleteAll();
    seen.errorAfterFirst = store->LastError();
    store->SetInt("cash", 5000);
    seen.errorAfterSecond = store->LastError();
  }
  EXPECT_THAT(seen.errorAfterFirst,
              HasSubstr("could not erase the settings in " + dir_.StoreFile().string()));
  EXPECT_NE(seen.errorAfterSecond, "");
  EXPECT_FALSE(store->HasKey("FirstInstal"));

  store->SetFloat("CustomerSpwnTimer", 20.0f);
  EXPECT_EQ(store->LastError(), "");
  EXPECT_THAT(Rows(), ElementsAre("CustomerSpwnTimer 1 20.0", "cash 0 5000"));
}

}  // namespace
}  // namespace ih
