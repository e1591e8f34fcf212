// A saved game offered for import is taken only when the game could play it, and the kind of
// refusal is told apart, so the player hears why in their own language.
#include "platform/settings/offered_store.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "settings_test_support.h"

namespace ih {
namespace {

using settings_test::RunSql;
using settings_test::TempDir;
using settings_test::WriteBytes;
namespace fs = std::filesystem;

// A store of the game's own with some progress in it, written and closed.
void WriteSavedGame(const fs::path& folder) {
  std::string error;
  auto store = SqliteSettingsStore::Open(folder, error);
  ASSERT_TRUE(store) << error;
  store->BeginBatch();
  store->SetInt("cash", 5000);
  store->SetString("GymName", "Força Gym");
  for (int item = 0; item < 1000; ++item) store->SetInt("GarbageIndex" + std::to_string(item), 1);
  store->EndBatch();
}

struct Offer {
  const char* what;
  std::function<void(const fs::path& folder)> make;
  SaveImport expected;
};

TEST(OfferedStore, TakesOnlyASavedGameTheGameCanPlayAndSaysWhyNot) {
  const fs::path file = SqliteSettingsStore::kFileName;
  const Offer offers[] = {
      {"a saved game of the game's own", WriteSavedGame, SaveImport::Imported},
      {"nothing at all", [](const fs::path&) {}, SaveImport::NotASave},
      // Opened as a store it would start a new, empty game in place of the current one.
      {"an empty file", [&](const fs::path& folder) { WriteBytes(folder / file, ""); }, SaveImport::NotASave},
      {"a text file", [&](const fs::path& folder) { WriteBytes(folder / file, "cash=5000\n"); },
       SaveImport::NotASave},
      {"another program's SQLite file",
       [&](const fs::path& folder) {
         RunSql(folder / file, "CREATE TABLE scores (name TEXT, score INTEGER)");
       },
       SaveImport::NotASave},
      {"a saved game with a page overwritten",
       [&](const fs::path& folder) {
         WriteSavedGame(folder);
         std::string bytes = settings_test::ReadBytes(folder / file);
         bytes.replace(4096, 4096, std::string(4096, '\x5a'));
         WriteBytes(folder / file, bytes);
       },
       SaveImport::Damaged},
      {"a saved game cut short",
       [&](const fs::path& folder) {
         WriteSavedGame(folder);
         std::string bytes = settings_test::ReadBytes(folder / file);
         bytes.resize(bytes.size() / 2);
         WriteBytes(folder / file, bytes);
       },
       SaveImport::Damaged},
      // Values the game cannot read would be dropped the moment it plays on.
      {"a saved game with a value the game cannot read",
       [&](const fs::path& folder) {
         WriteSavedGame(folder);
         RunSql(folder / file, "INSERT INTO settings VALUES ('Level', 0, 'five')");
       },
       SaveImport::Damaged},
  };
  for (const Offer& offer : offers) {
    SCOPED_TRACE(offer.what);
    TempDir dir;
    offer.make(dir.Path());
    std::string detail;
    EXPECT_EQ(CheckOfferedStore(dir.Path(), detail), offer.expected) << detail;
    EXPECT_EQ(detail.empty(), offer.expected == SaveImport::Imported) << detail;
  }
}

}  // namespace
}  // namespace ih
