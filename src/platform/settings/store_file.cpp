#include "platform/settings/store_file.h"

#include <array>
#include <chrono>
#include <cstring>
#include <ctime>
#include <fstream>
#include <initializer_list>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace ih {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSqliteHeader{"SQLite format 3\0", 16};

// UTC, so that the names sort in the order the damage was found whatever the time zone.
std::string UtcTimestamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::array<char, 32> text{};
  std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &utc);
  return text.data();
}

bool AnyExists(const fs::path& base) {
  std::error_code ec;
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    if (fs::exists(fs::symlink_status(base.string() + suffix, ec))) return true;
  }
  return false;
}

// "<file>.<word>-<UTC time>": two files kept aside within one second must not overwrite each other.
fs::path FreeAsideName(const fs::path& file, std::string_view word) {
  const std::string base = file.string() + "." + std::string(word) + "-" + UtcTimestamp();
  fs::path candidate = base;
  for (int suffix = 2; AnyExists(candidate); ++suffix) candidate = base + "-" + std::to_string(suffix);
  return candidate;
}

// Renames each of file+suffix that is there to aside+suffix, in the order given; on a failure
// puts back what it had moved and says why.
bool MoveSetAside(const fs::path& file, const fs::path& aside, std::initializer_list<const char*> suffixes,
                  std::string& reason) {
  std::vector<std::pair<fs::path, fs::path>> moved;
  std::error_code ec;
  for (const char* suffix : suffixes) {
    const fs::path from = file.string() + suffix;
    if (!fs::exists(fs::symlink_status(from, ec))) continue;
    const fs::path to = aside.string() + suffix;
    fs::rename(from, to, ec);
    if (ec) {
      reason = "cannot rename " + from.string() + ": " + ec.message();
      for (const auto& [original, renamed] : moved) fs::rename(renamed, original, ec);
      return false;
    }
    moved.emplace_back(from, to);
  }
  return true;
}

}  // namespace

std::optional<fs::path> FollowStoreLinks(const fs::path& file, std::string& reason) {
  // The kernel's own limit on a chain of links.
  constexpr int kMaxLinks = 40;
  fs::path at = file;
  for (int followed = 0; followed <= kMaxLinks; ++followed) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(at, ec))) {
      if (followed == 0) return at;
      // A relative link names its target from its own folder; the folder's real name reads
      // better in messages than "data/../elsewhere", and is the same file.
      const fs::path folder = fs::weakly_canonical(at.parent_path(), ec);
      return ec ? at : folder / at.filename();
    }
    const fs::path target = fs::read_symlink(at, ec);
    if (ec) {
      reason = "cannot read the link " + at.string() + ": " + ec.message();
      return std::nullopt;
    }
    at = target.is_absolute() ? target : at.parent_path() / target;
  }
  reason = file.string() + " is a symbolic link that never reaches a file (a loop of links)";
  return std::nullopt;
}

std::string SidecarInTheWay(const fs::path& file) {
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path sidecar = file.string() + suffix;
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(sidecar, ec);
    if (status.type() == fs::file_type::not_found || status.type() == fs::file_type::regular) continue;
    return sidecar.string() + " is in the way: it is not a plain file";
  }
  return {};
}

StoreFileKind ClassifyStoreFile(const fs::path& file, std::string& reason) {
  reason.clear();
  std::error_code ec;
  const fs::file_status status = fs::status(file, ec);
  if (status.type() == fs::file_type::not_found) return StoreFileKind::Missing;
  if (ec) {
    reason = ec.message();
    return StoreFileKind::Unreadable;
  }
  if (status.type() != fs::file_type::regular) {
    reason = status.type() == fs::file_type::directory ? "it is a folder"
             : status.type() == fs::file_type::fifo    ? "it is a named pipe, not a file"
                                                       : "it is not a regular file";
    return StoreFileKind::NotSqlite;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    reason = std::strerror(errno);
    return StoreFileKind::Unreadable;
  }
  std::array<char, kSqliteHeader.size()> header{};
  in.read(header.data(), header.size());
  const auto got = static_cast<std::size_t>(in.gcount());
  if (got == 0) return StoreFileKind::Empty;
  if (got == header.size() && std::string_view(header.data(), header.size()) == kSqliteHeader) {
    return StoreFileKind::Sqlite;
  }
  reason = "it is not an SQLite database";
  return StoreFileKind::NotSqlite;
}

std::optional<fs::path> MoveDamagedStoreAside(const fs::path& file, std::string& reason) {
  const fs::path aside = FreeAsideName(file, "damaged");
  // The log holds writes not yet copied into the main file; left behind, it would be replayed
  // into the fresh store that the next run creates. It moves first, so that a failure leaves the
  // store exactly as it was found.
  if (!MoveSetAside(file, aside, {"-wal", "-shm", ""}, reason)) return std::nullopt;
  return aside;
}

std::optional<fs::path> MoveForeignSideFileAside(const fs::path& file, std::string_view sidecar,
                                                 std::string& reason) {
  const fs::path aside = FreeAsideName(file, "foreign");
  // A log goes with its index, which describes that log and no other.
  const bool log = sidecar == "-wal";
  if (!MoveSetAside(file, aside,
                    log ? std::initializer_list<const char*>{"-wal", "-shm"}
                        : std::initializer_list<const char*>{"-journal"},
                    reason))
    return std::nullopt;
  return fs::path(aside.string() + std::string(sidecar));
}

}  // namespace ih
