#pragma once
// What lies at the store's path before SQLite is let near it, and how a damaged store is kept
// aside for recovery. A file that is not SQLite at all belongs to someone else and is never
// touched; one that starts like SQLite but is damaged is renamed, never deleted.

#include <filesystem>
#include <optional>
#include <string>

namespace ih {

enum class StoreFileKind {
  Missing,     // no file yet: a first run
  Empty,       // zero bytes: SQLite had created it but not yet written its first page
  Sqlite,      // starts with SQLite's header, whatever state the rest is in
  NotSqlite,   // something else: another program's file, a directory, ...
  Unreadable,  // exists but cannot be read
};

// Looks at the file's first bytes only; reason says what was found when it is not Missing or Sqlite.
StoreFileKind ClassifyStoreFile(const std::filesystem::path& file, std::string& reason);

// Renames file, and its write-ahead log and shared-memory index when present, to
// "<file>.damaged-<UTC time>" (plus "-wal" / "-shm"), so that the copy still opens with its
// committed writes. Returns the new name of file, or nothing with the reason it could not move.
std::optional<std::filesystem::path> MoveDamagedStoreAside(const std::filesystem::path& file,
                                                           std::string& reason);

}  // namespace ih
