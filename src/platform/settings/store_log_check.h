#pragma once
// Whether the write-ahead log beside the store is the store's own, decided from the files' bytes
// before SQLite opens them (SQLite plays back any log whose checksums hold, whoever wrote it).
//
// The store marks its file's header: the application id holds a random number chosen when the
// store is made (which store it is), and the user version the number of the store's last commit.
// Every commit writes the next number, so every commit in the log carries a copy of the header
// page with both. A log is this file's own when
//   - its first commit carries the mark (a log of the store's own always does), and
//   - every mark in it names this store, and
//   - it continues the file as it stands: the file's commit number is the one just before the
//     log's first commit, or one of the log's own commits (a copy of the log into the file, a
//     checkpoint, had begun or ended when the game stopped).
// Any other log would replace the saved game: another store's, or this store's but written after
// the file was put back from an older backup. A file without a mark (made by an older version
// of the game, or before its first mark reached it) cannot tell, and trusts its log as before.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace ih {

// Where the mark lives in the database header (SQLite's application id and user version).
inline constexpr int kStoreMarkOffset = 68;
inline constexpr int kCommitMarkOffset = 60;

struct StoreMark {
  std::uint32_t store = 0;  // 0: the file carries no mark yet
  std::uint32_t commit = 0;
};

enum class LogOwner {
  NoLog,    // no log, or one SQLite would not play back (no complete commit)
  Ours,     // the store's own: it is played back
  Trusted,  // the file carries no mark, so the log cannot be checked: it is played back
  Foreign,  // it would replace the saved game: it is kept aside
};

struct LogVerdict {
  LogOwner owner = LogOwner::NoLog;
  std::string detail;  // why a Foreign log is not the file's
};

// Looks at file (the store, possibly missing) and file + "-wal".
LogVerdict CheckStoreLog(const std::filesystem::path& file);

// The mark in a header page, or nothing when the bytes are too few to hold one.
std::optional<StoreMark> ReadMark(const unsigned char* page, std::size_t size);

}  // namespace ih
