#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace ih::fuzz {

std::uint8_t ByteReader::Byte() {
  return Empty() ? 0 : bytes_[at_++];
}

std::uint32_t ByteReader::Word() {
  std::uint32_t word = 0;
  for (int i = 0; i < 4; ++i) word |= static_cast<std::uint32_t>(Byte()) << (8 * i);
  return word;
}

std::string ByteReader::Text() {
  const std::size_t length = Byte();
  std::string text;
  while (text.size() < length && !Empty()) text += static_cast<char>(Byte());
  return text;
}

std::string_view AsText(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::vector<std::string> SplitAtZeros(std::string_view text) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t zero = text.find('\0'); zero != std::string_view::npos; zero = text.find('\0', start)) {
    parts.emplace_back(text.substr(start, zero - start));
    start = zero + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

namespace {

// Files the targets write are read back at once and removed at exit; in memory (/dev/shm) they
// cost no disk writes or syncs, which on a disk took most of the settings store target's time.
// TMPDIR, when set, still chooses.
std::filesystem::path ScratchParent() {
  std::error_code ec;
  const char* chosen = std::getenv("TMPDIR");
  if ((!chosen || *chosen == '\0') && std::filesystem::is_directory("/dev/shm", ec) &&
      ::access("/dev/shm", W_OK | X_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::filesystem::path MakeScratch() {
  std::string pattern = (ScratchParent() / "ih-fuzz-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  return pattern;
}

}  // namespace

const std::filesystem::path& ScratchFolder() {
  // Never destroyed, so the removal at exit can still read it.
  static const std::filesystem::path* const folder = [] {
    const auto* made = new std::filesystem::path(MakeScratch());
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(ScratchFolder(), ec);
    });
    return made;
  }();
  return *folder;
}

void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::abort();  // the scratch folder is ours; failing to write it is no finding
}

}  // namespace ih::fuzz
