#include "platform/core/file_problem.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace ih {

std::string WhyUnreadable(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (status.type() == std::filesystem::file_type::not_found) return "it is missing";
  if (status.type() == std::filesystem::file_type::directory) return "it is a folder, not a file";
  if (ec) return ec.message();
  // Opened here only to learn the system's reason; nothing is read. A named pipe would block an
  // open for reading until a writer came, so it is named without being opened.
  if (status.type() == std::filesystem::file_type::fifo) return "it is a named pipe, not a file";
  // A device such as /dev/zero may never end.
  if (status.type() == std::filesystem::file_type::character ||
      status.type() == std::filesystem::file_type::block)
    return "it is a device, not a file";
  if (status.type() == std::filesystem::file_type::socket) return "it is a socket, not a file";
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  ::close(fd);
  return "it could not be read to its end";
}

}  // namespace ih
