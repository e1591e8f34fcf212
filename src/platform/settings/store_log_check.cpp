#include "platform/settings/store_log_check.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <system_error>
#include <vector>

namespace ih {
namespace {

namespace fs = std::filesystem;

// The log's layout: a 32-byte header, then frames of a 24-byte header and one page each.
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::size_t kFrameHeaderSize = 24;
constexpr std::uint32_t kLogMagic = 0x377f0682;
constexpr std::uint32_t kLogVersion = 3007000;
constexpr std::size_t kDatabaseHeaderSize = 100;

std::uint32_t BigEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         std::uint32_t{bytes[3]};
}

std::uint32_t LittleEndian(const unsigned char* bytes) {
  return (std::uint32_t{bytes[3]} << 24) | (std::uint32_t{bytes[2]} << 16) | (std::uint32_t{bytes[1]} << 8) |
         std::uint32_t{bytes[0]};
}

// The log's running checksum, over 32-bit words in the byte order its magic names.
struct Checksum {
  bool bigEndian = true;
  std::uint32_t first = 0;
  std::uint32_t second = 0;

  void Add(const unsigned char* bytes, std::size_t size) {
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
      const std::uint32_t a = bigEndian ? BigEndian(bytes + at) : LittleEndian(bytes + at);
      const std::uint32_t b = bigEndian ? BigEndian(bytes + at + 4) : LittleEndian(bytes + at + 4);
      first += a + second;
      second += b + first;
    }
  }
  bool Matches(const unsigned char* stored) const {
    return BigEndian(stored) == first && BigEndian(stored + 4) == second;
  }
};

// What SQLite would play back from the log: the marks of its header-page copies up to its last
// complete commit, and whether its first commit carries one.
struct LogContents {
  bool commits = false;
  bool firstCommitMarked = false;
  std::vector<StoreMark> marks;
};

bool ReadLogHeader(std::ifstream& in, std::array<unsigned char, kLogHeaderSize>& header, Checksum& sum,
                   std::size_t& pageSize) {
  if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return false;
  const std::uint32_t magic = BigEndian(header.data());
  if ((magic & ~1u) != kLogMagic || BigEndian(header.data() + 4) != kLogVersion) return false;
  pageSize = BigEndian(header.data() + 8);
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return false;
  sum.bigEndian = (magic & 1u) != 0;
  sum.Add(header.data(), 24);
  return sum.Matches(header.data() + 24);
}

LogContents ReadLog(const fs::path& log) {
  LogContents contents;
  std::ifstream in(log, std::ios::binary);
  std::array<unsigned char, kLogHeaderSize> header{};
  Checksum sum;
  std::size_t pageSize = 0;
  if (!in || !ReadLogHeader(in, header, sum, pageSize)) return contents;
  std::vector<unsigned char> frame(kFrameHeaderSize + pageSize);
  std::vector<StoreMark> pending;  // marks of the commit not yet complete
  bool markedBeforeCommit = false;
  while (in.read(reinterpret_cast<char*>(frame.data()), static_cast<std::streamsize>(frame.size()))) {
    // A frame of an earlier use of the log file, or one cut short, ends what SQLite plays back.
    if (!std::equal(frame.begin() + 8, frame.begin() + 16, header.begin() + 16)) break;
    const std::uint32_t page = BigEndian(frame.data());
    if (page == 0) break;
    sum.Add(frame.data(), 8);
    sum.Add(frame.data() + kFrameHeaderSize, pageSize);
    if (!sum.Matches(frame.data() + 16)) break;
    if (page == 1) {
      if (std::optional<StoreMark> mark = ReadMark(frame.data() + kFrameHeaderSize, pageSize))
        pending.push_back(*mark);
      markedBeforeCommit = true;
    }
    if (BigEndian(frame.data() + 4) != 0) {  // the frame that completes a commit
      if (!contents.commits) contents.firstCommitMarked = markedBeforeCommit;
      contents.commits = true;
      contents.marks.insert(contents.marks.end(), pending.begin(), pending.end());
      pending.clear();
    }
  }
  return contents;
}

std::optional<StoreMark> ReadFileMark(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::array<unsigned char, kDatabaseHeaderSize> header{};
  if (!in || !in.read(reinterpret_cast<char*>(header.data()), header.size())) return std::nullopt;
  return ReadMark(header.data(), header.size());
}

LogVerdict Judge(const StoreMark& file, const LogContents& log) {
  if (!log.firstCommitMarked) return {LogOwner::Foreign, "it was not written by this store"};
  for (const StoreMark& mark : log.marks)
    if (mark.store != file.store) return {LogOwner::Foreign, "it was written by another store"};
  const bool continues = file.commit + 1 == log.marks.front().commit ||
                         std::any_of(log.marks.begin(), log.marks.end(),
                                     [&](const StoreMark& m) { return m.commit == file.commit; });
  if (continues) return {LogOwner::Ours, {}};
  return {LogOwner::Foreign,
          "it continues another state of this store: the file was put back from an older or newer copy"};
}

}  // namespace

std::optional<StoreMark> ReadMark(const unsigned char* page, std::size_t size) {
  if (size < kDatabaseHeaderSize) return std::nullopt;
  return StoreMark{BigEndian(page + kStoreMarkOffset), BigEndian(page + kCommitMarkOffset)};
}

LogVerdict CheckStoreLog(const fs::path& file) {
  const fs::path log = file.string() + "-wal";
  std::error_code ec;
  if (!fs::is_regular_file(fs::symlink_status(log, ec))) return {};
  const LogContents contents = ReadLog(log);
  if (!contents.commits) return {};
  const std::optional<StoreMark> mark = ReadFileMark(file);
  // A log beside no store at all would make one out of another's pages.
  if (!mark) return {LogOwner::Foreign, "there is no saved game in the file for it to continue"};
  if (mark->store == 0) return {LogOwner::Trusted, {}};
  return Judge(*mark, contents);
}

}  // namespace ih
