#pragma once
// What lies at the store's path before SQLite is let near it, and how a damaged store is kept
// aside for recovery. A file that is not SQLite at all belongs to someone else and is never
// touched; one that starts like SQLite but is damaged is renamed, never deleted.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace ih {

enum class StoreFileKind {
  Missing,     // no file yet: a first run
  Empty,       // zero bytes: SQLite had created it but not yet written its first page
  Sqlite,      // starts with SQLite's header, whatever state the rest is in
  NotSqlite,   // something else: another program's file, a directory, ...
  Unreadable,  // exists but cannot be read
};

// Where the store really lives when its name is a symbolic link (or a chain of them): a player
// may keep the saved game on another disk and link it into the data directory. The store, its
// log, its lock and a damaged copy kept aside all belong beside the real file, so two copies of
// the game reaching it through different names still exclude each other, and a damaged store is
// renamed on its own disk. The name itself when it is not a link. Nothing when the chain does not
// end (a loop), with the reason.
std::optional<std::filesystem::path> FollowStoreLinks(const std::filesystem::path& file, std::string& reason);

// The write-ahead log and the shared-memory index SQLite keeps beside the store, when either is
// there but is not a plain file (a named pipe, a folder, a device): SQLite would block on it,
// fail with a bare "disk I/O error" or remove it. Empty when both are plain files or absent.
std::string SidecarInTheWay(const std::filesystem::path& file);

// Looks at the file's first bytes only; reason says what was found when it is not Missing or Sqlite.
StoreFileKind ClassifyStoreFile(const std::filesystem::path& file, std::string& reason);

// Renames file, and its write-ahead log and shared-memory index when present, to
// "<file>.damaged-<UTC time>" (plus "-wal" / "-shm"), so that the copy still opens with its
// committed writes. Returns the new name of file, or nothing with the reason it could not move.
std::optional<std::filesystem::path> MoveDamagedStoreAside(const std::filesystem::path& file,
                                                           std::string& reason);

// Renames a side file that does not belong to the store, "-journal" or "-wal" (the log, with its
// index "-shm"), to "<file>.foreign-<UTC time>" plus the same ending, so that SQLite never plays
// it into the store and nothing is deleted. Returns the side file's new name, or nothing with
// the reason it could not move.
std::optional<std::filesystem::path> MoveForeignSideFileAside(const std::filesystem::path& file,
                                                              std::string_view sidecar, std::string& reason);

}  // namespace ih
