/*
 * Loads a whole font file and checks its structure without parsing any glyphs: the version word,
 * then the table directory, then the presence of the needed tables. The answer is a phrase for the
 * first problem met, or an empty string if there is none. Each size check must stay ahead of the
 * reads it covers, since the byte readers do not check bounds.
 */
#include "desktop/ui/font_file_check.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

namespace ih::desktop {

namespace {

constexpr std::size_t kHeaderBytes = 12;
constexpr std::size_t kRecordBytes = 16;
// The tables ImGui's packer reads from a TrueType outline face.
constexpr std::array<const char*, 7> kNeeded = {"cmap", "head", "hhea", "hmtx", "maxp", "loca", "glyf"};

// TrueType stores numbers high byte first, so joining bytes by shifts gives the same value on any
// machine.
std::uint32_t Word(const std::vector<unsigned char>& bytes, std::size_t at) {
  return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
         std::uint32_t{bytes[at + 2]} << 8 | std::uint32_t{bytes[at + 3]};
}

std::uint16_t Half(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
}

}  // namespace

std::string FontFileProblem(const std::string& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return "it is missing";
  if (!std::filesystem::is_regular_file(path, ec)) return "it is not a file";
  std::ifstream in(path, std::ios::binary);
  const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                         std::istreambuf_iterator<char>());
  if (!in.eof() && in.fail()) return "it cannot be read";
  if (bytes.size() < kHeaderBytes) return "it is not a TrueType font";
  const std::uint32_t version = Word(bytes, 0);
  if (version != 0x00010000u && version != 0x74727565u /* "true" */) return "it is not a TrueType font";
  const std::size_t tables = Half(bytes, 4);
  if (bytes.size() < kHeaderBytes + tables * kRecordBytes) return "it is cut short";
  std::set<std::string> found;
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t at = kHeaderBytes + i * kRecordBytes;
    // Added in 64 bits: offset 0xFFFFFFF0 plus length 0x20 would wrap to 0x10 in 32 bits and pass
    // the check.
    const std::uint64_t end = std::uint64_t{Word(bytes, at + 8)} + Word(bytes, at + 12);
    if (end > bytes.size()) return "it is cut short";
    // A tag is four bytes with no terminator, so the length is given.
    found.emplace(reinterpret_cast<const char*>(&bytes[at]), 4);
  }
  for (const char* table : kNeeded)
    if (!found.contains(table)) return "it is not a TrueType font";
  return {};
}

}  // namespace ih::desktop
