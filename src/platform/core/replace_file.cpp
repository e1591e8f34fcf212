/*
 * Replaces a file by way of a temporary one beside it. The target's kind is checked before
 * anything is created, and until the final rename a failure leaves the old contents as they were.
 * Each failure fills the caller's error text and returns false.
 */
#include "platform/core/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ih {

namespace {

bool Fail(const std::filesystem::path& file, const std::string& why, std::string& error) {
  error = "cannot write " + file.string() + ": " + why;
  return false;
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t wrote = ::write(fd, bytes.data(), bytes.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    // A write may take only part: 4 of 10 bytes leaves 6 for the next pass.
    bytes.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// What stands at the name: nothing, a plain file, or something a rename must not replace.
bool CheckTarget(const std::filesystem::path& file, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(file, ec);
  // Tested before ec, since a missing name may set ec too and is no failure here.
  if (status.type() == std::filesystem::file_type::not_found) return true;
  if (ec) return Fail(file, ec.message(), error);
  if (status.type() == std::filesystem::file_type::regular) return true;
  if (status.type() == std::filesystem::file_type::directory) return Fail(file, "it is a folder", error);
  return Fail(file, "it is not a plain file (a device, a named pipe or a link)", error);
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
  if (!CheckTarget(file, error)) return false;
  // A bare name such as "a.png" has an empty parent, so the current folder stands in.
  const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return Fail(file, "cannot make its folder (" + ec.message() + ")", error);
  // The same folder keeps the rename within one file system; "out/a.png" gives
  // "out/.a.png.XXXXXX", whose X's mkstemp fills in.
  std::string temporary = (folder / ("." + file.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temporary.data());
  if (fd < 0) return Fail(file, std::strerror(errno), error);
  const auto abandon = [&](int savedErrno) {
    ::unlink(temporary.c_str());
    return Fail(file, std::strerror(savedErrno), error);
  };
  if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
    // Saved first, because close and unlink may overwrite errno.
    const int saved = errno;
    ::close(fd);
    return abandon(saved);
  }
  if (::close(fd) != 0) return abandon(errno);
  // mkstemp makes the file for its owner alone; a picture is read by others as any file is.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(temporary.c_str(), 0666 & ~mask);
  if (::rename(temporary.c_str(), file.c_str()) != 0) return abandon(errno);
  return true;
}

}  // namespace ih
