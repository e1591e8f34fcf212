/*
 * Loads a regular file into memory in pieces, under a size limit given by the caller. The limit is
 * tested on the reported size before the file is opened and again after each piece. `out` is
 * assigned only on success, and each failure sets `error`.
 */
#include "platform/core/bounded_file.h"

#include <array>
#include <fstream>
#include <system_error>

#include "platform/core/file_problem.h"

namespace ih {

namespace {

bool TooLarge(const std::filesystem::path& path, std::uintmax_t largest, std::string& error) {
  error = path.string() + ": cannot be read (it is larger than the " + std::to_string(largest) +
          " bytes such a file may be)";
  return false;
}

}  // namespace

bool ReadBoundedFile(const std::filesystem::path& path, std::uintmax_t largest, std::string& out,
                     std::string& error) {
  const auto unreadable = [&] {
    error = path.string() + ": cannot be read (" + WhyUnreadable(path) + ")";
    return false;
  };
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return unreadable();
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return unreadable();
  if (size > largest) return TooLarge(path, largest, error);
  std::ifstream in(path, std::ios::binary);
  if (!in) return unreadable();
  // Read in pieces to the end rather than trusting the size: a file may grow while it is read.
  std::string text;
  text.reserve(static_cast<std::size_t>(size));
  std::array<char, 64 * 1024> piece{};
  while (in) {
    in.read(piece.data(), piece.size());
    // The last read usually comes up short, so gcount says how much of the piece is real.
    text.append(piece.data(), static_cast<std::size_t>(in.gcount()));
    if (text.size() > largest) return TooLarge(path, largest, error);
  }
  // Reaching the end also sets the fail bit, so only bad() tells a real read error apart.
  if (in.bad()) return unreadable();
  out = std::move(text);
  return true;
}

}  // namespace ih
