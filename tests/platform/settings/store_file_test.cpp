// Telling a store file from a foreign one, and keeping a damaged store aside with its log.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/settings/settings_test_support.h"
#include "platform/settings/store_file.h"

namespace ih {
namespace {

namespace fs = std::filesystem;
using settings_test::FilesStartingWith;
using settings_test::ReadBytes;
using settings_test::RunSql;
using settings_test::TempDir;
using settings_test::WriteBytes;
using ::testing::UnorderedElementsAre;

// Checks two functions that work on a store's path without any store being open. ClassifyStoreFile
// sorts whatever stands at the path into a kind by how it begins, so the bare 16-byte header
// already counts as Sqlite, though no database follows it. MoveDamagedStoreAside takes a file and
// its log to a new name and returns the path of the main file.
TEST(StoreFile, IsClassifiedByItsFirstBytes) {
  struct Case {
    const char* name;
    std::function<void(const fs::path&)> make;
    StoreFileKind kind;
  };
  const Case cases[] = {
      {"nothing", [](const fs::path&) {}, StoreFileKind::Missing},
      {"zero bytes", [](const fs::path& file) { WriteBytes(file, ""); }, StoreFileKind::Empty},
      {"an SQLite database", [](const fs::path& file) { RunSql(file, "CREATE TABLE t (x)"); },
       StoreFileKind::Sqlite},
      {"SQLite's header alone",
       [](const fs::path& file) {
         // The explicit 16 includes the zero byte that ends SQLite's header; without it the string
         // would stop at 15 characters.
         WriteBytes(file, {"SQLite format 3\0", 16});
       },
       StoreFileKind::Sqlite},
      {"half of SQLite's header", [](const fs::path& file) { WriteBytes(file, "SQLite f"); },
       StoreFileKind::NotSqlite},
      {"text", [](const fs::path& file) { WriteBytes(file, "{\"cash\": 5000}"); }, StoreFileKind::NotSqlite},
      {"a directory", [](const fs::path& file) { fs::create_directory(file); }, StoreFileKind::NotSqlite},
  };
  for (const Case& test : cases) {
    TempDir dir;
    test.make(dir.StoreFile());
    std::string reason;
    EXPECT_EQ(ClassifyStoreFile(dir.StoreFile(), reason), test.kind) << test.name;
  }
}

TEST(StoreFile, DamagedStoreMovesAsideWithItsLogUnderOneFreeName) {
  TempDir dir;
  const fs::path file = dir.StoreFile();
  std::vector<fs::path> asides;
  // The same path is filled again in the second round, with different contents, so a copy that
  // replaced the first would show.
  for (int round = 0; round < 2; ++round) {
    WriteBytes(file, "main " + std::to_string(round));
    WriteBytes(file.string() + "-wal", "log " + std::to_string(round));
    std::string reason;
    std::optional<fs::path> aside = MoveDamagedStoreAside(file, reason);
    ASSERT_TRUE(aside) << reason;
    asides.push_back(*aside);
    EXPECT_EQ(ReadBytes(*aside), "main " + std::to_string(round));
    // SQLite looks for a log under the database's own name plus -wal, so the log must follow the
    // new name to stay paired with its file.
    EXPECT_EQ(ReadBytes(aside->string() + "-wal"), "log " + std::to_string(round));
    EXPECT_FALSE(fs::exists(file));
    EXPECT_FALSE(fs::exists(file.string() + "-wal"));
  }
  // Both rounds ran within a second or so; the second must not have replaced the first.
  const std::string first = asides[0].filename().string();
  const std::string second = asides[1].filename().string();
  EXPECT_NE(first, second);
  // The prefix matches every name involved, so the exact list also rules out leftovers under the
  // old name.
  EXPECT_THAT(FilesStartingWith(dir.Path(), "settings.db"),
              UnorderedElementsAre(first, first + "-wal", second, second + "-wal"));
}

}  // namespace
}  // namespace ih
