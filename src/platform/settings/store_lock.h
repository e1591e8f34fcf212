#pragma once
// The advisory lock that keeps a second running copy of the game away from a store in use.
// It is an flock() on a file beside the store, held for the store's whole lifetime; the system
// drops it when the process ends, however it ends, so a crash never leaves a stale lock behind.

#include <filesystem>
#include <optional>
#include <string>

namespace ih {

struct LockFailure {
  // True when another open store holds the lock; false when the lock file itself cannot be opened.
  bool heldElsewhere = false;
  std::string reason;
};

class StoreLock {
 public:
  static std::optional<StoreLock> Acquire(const std::filesystem::path& lockFile, LockFailure& failure);

  StoreLock(StoreLock&& other) noexcept;
  StoreLock& operator=(StoreLock&& other) noexcept;
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;
  ~StoreLock();

 private:
  explicit StoreLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

}  // namespace ih
