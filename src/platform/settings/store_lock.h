#pragma once
// The advisory locks that keep a second running copy of the game away from a store in use.
// Both are flock()s held for the store's whole lifetime; the system drops them when the process
// ends, however it ends, so a crash never leaves a stale lock behind.
//
//   - <store>.lock, beside the store: it covers the name, also before the file exists, so two
//     copies starting on a new store at once do not both create it;
//   - the store file itself (its device and inode): every name of the file, a hard link made in
//     another folder included, reaches the same lock.
//
// flock() locks are apart from the record locks SQLite takes on the store, so holding one on
// the file never disturbs SQLite's own.

#include <filesystem>
#include <optional>
#include <string>

namespace ih {

struct LockFailure {
  enum class Kind {
    Held,        // another open store holds the lock
    InTheWay,    // the lock's name is taken by a folder, a dangling link, ...: reason names it
    Unwritable,  // the lock file cannot be made or opened
  };
  Kind kind = Kind::Unwritable;
  std::string reason;
};

class StoreLock {
 public:
  // Takes the lock beside `storeFile`, and the lock on the file itself when it is there.
  static std::optional<StoreLock> Acquire(const std::filesystem::path& storeFile, LockFailure& failure);

  // Takes the lock on the file itself, once a new store has been created; true when it is held.
  bool HoldFile(const std::filesystem::path& storeFile, LockFailure& failure);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

 private:
  explicit StoreLock(int nameFd) : nameFd_(nameFd) {}
  void Release();

  int nameFd_ = -1;
  int fileFd_ = -1;
};

}  // namespace ih
