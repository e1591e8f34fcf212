#include "platform/settings/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace ih {

std::optional<StoreLock> StoreLock::Acquire(const std::filesystem::path& lockFile, LockFailure& failure) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    failure = {false, std::strerror(errno)};
    return std::nullopt;
  }
  // The lock belongs to this open file description, so even a second store opened by this same
  // process is refused, exactly like another copy of the game.
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int error = errno;
    ::close(fd);
    failure = {error == EWOULDBLOCK, std::strerror(error)};
    return std::nullopt;
  }
  return StoreLock(fd);
}

StoreLock::StoreLock(StoreLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

// The lock file itself stays: removing it would let a copy that opened it a moment earlier and
// a copy that creates a new one both believe they hold the lock.
StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace ih
