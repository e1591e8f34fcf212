#include "platform/settings/store_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

namespace ih {
namespace {

namespace fs = std::filesystem;

// The lock belongs to this open file description, so even a second store opened by this same
// process is refused, exactly like another copy of the game.
bool LockExclusively(int fd, LockFailure& failure) {
  int rc = 0;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return true;
  const int error = errno;
  failure = {error == EWOULDBLOCK ? LockFailure::Kind::Held : LockFailure::Kind::Unwritable,
             std::strerror(error)};
  return false;
}

// A link named like the lock is followed only to a plain file that is there: opening a
// dangling one with O_CREAT would make a file wherever it points.
int OpenLinkedLock(const fs::path& lockFile, LockFailure& failure) {
  std::error_code ec;
  const fs::path target = fs::read_symlink(lockFile, ec);
  if (fs::is_regular_file(fs::status(lockFile, ec))) {
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) return fd;
    failure = {LockFailure::Kind::Unwritable, std::strerror(errno)};
    return -1;
  }
  failure = {LockFailure::Kind::InTheWay, lockFile.string() + ", the store's lock, is a link to " +
                                              target.string() +
                                              ", which is not a file that is there; no lock was made at the "
                                              "link's target. Remove the link"};
  return -1;
}

int OpenNameLock(const fs::path& lockFile, LockFailure& failure) {
  const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd >= 0) {
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) return fd;
    ::close(fd);
    failure = {LockFailure::Kind::InTheWay,
               lockFile.string() + ", the store's lock, is not a plain file; move it elsewhere"};
    return -1;
  }
  const int error = errno;
  if (error == ELOOP) return OpenLinkedLock(lockFile, failure);
  if (error == EISDIR) {
    failure = {LockFailure::Kind::InTheWay,
               lockFile.string() + ", the store's lock, is a folder; move it elsewhere"};
    return -1;
  }
  failure = {LockFailure::Kind::Unwritable, std::strerror(error)};
  return -1;
}

}  // namespace

std::optional<StoreLock> StoreLock::Acquire(const fs::path& storeFile, LockFailure& failure) {
  const int fd = OpenNameLock(storeFile.string() + ".lock", failure);
  if (fd < 0) return std::nullopt;
  if (!LockExclusively(fd, failure)) {
    ::close(fd);
    return std::nullopt;
  }
  StoreLock lock(fd);
  std::error_code ec;
  if (fs::is_regular_file(storeFile, ec) && !lock.HoldFile(storeFile, failure)) return std::nullopt;
  return lock;
}

bool StoreLock::HoldFile(const fs::path& storeFile, LockFailure& failure) {
  if (fileFd_ >= 0) return true;
  // Read-only is enough for flock, and opens a store whose folder refuses writes as well.
  const int fd = ::open(storeFile.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    failure = {LockFailure::Kind::Unwritable, std::strerror(errno)};
    return false;
  }
  if (!LockExclusively(fd, failure)) {
    ::close(fd);
    return false;
  }
  fileFd_ = fd;
  return true;
}

StoreLock::StoreLock(StoreLock&& other) noexcept
    : nameFd_(std::exchange(other.nameFd_, -1)), fileFd_(std::exchange(other.fileFd_, -1)) {}

StoreLock& StoreLock::operator=(StoreLock&& other) noexcept {
  if (this != &other) {
    Release();
    nameFd_ = std::exchange(other.nameFd_, -1);
    fileFd_ = std::exchange(other.fileFd_, -1);
  }
  return *this;
}

// The lock file itself stays: removing it would let a copy that opened it a moment earlier and
// a copy that creates a new one both believe they hold the lock.
void StoreLock::Release() {
  if (fileFd_ >= 0) ::close(fileFd_);
  if (nameFd_ >= 0) ::close(nameFd_);
  fileFd_ = nameFd_ = -1;
}

StoreLock::~StoreLock() {
  Release();
}

}  // namespace ih
