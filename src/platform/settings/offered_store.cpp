#include "platform/settings/offered_store.h"

#include <memory>

#include "platform/settings/sqlite_settings_store.h"
#include "platform/settings/store_file.h"

namespace ih {

SaveImport CheckOfferedStore(const std::filesystem::path& folder, std::string& detail) {
  detail.clear();
  switch (ClassifyStoreFile(folder / SqliteSettingsStore::kFileName, detail)) {
    case StoreFileKind::Sqlite:
      break;
    // An empty file would open as a new, empty store: taken, it would wipe the current game.
    case StoreFileKind::Missing:
    case StoreFileKind::Empty:
      if (detail.empty()) detail = "the file holds nothing";
      return SaveImport::NotASave;
    case StoreFileKind::NotSqlite:
      return SaveImport::NotASave;
    case StoreFileKind::Unreadable:
      return SaveImport::Unreadable;
  }
  SqliteSettingsStore::Refusal refusal = SqliteSettingsStore::Refusal::None;
  const std::unique_ptr<SqliteSettingsStore> offered =
      SqliteSettingsStore::Open(folder, detail, SqliteSettingsStore::Durability::Normal, &refusal);
  if (offered) {
    // Values the game cannot read would be lost silently once it plays on.
    if (offered->LoadWarnings().empty()) return SaveImport::Imported;
    detail = offered->LoadWarnings().front();
    return SaveImport::Damaged;
  }
  switch (refusal) {
    case SqliteSettingsStore::Refusal::NotAStore:
      return SaveImport::NotASave;
    case SqliteSettingsStore::Refusal::Damaged:
      return SaveImport::Damaged;
    default:
      return SaveImport::Unreadable;
  }
}

}  // namespace ih
