#pragma once
// What the fuzz targets share: reading an input as words, texts and parts, and a scratch folder
// of the process's own for targets that must hand the code a file.

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ih::fuzz {

// Takes values from the front of an input; past its end every value is zero, so any input is a
// complete sequence.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool Empty() const { return at_ >= bytes_.size(); }
  std::uint8_t Byte();
  std::uint32_t Word();
  // A length byte, then up to that many bytes (fewer when the input ends).
  std::string Text();

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

std::string_view AsText(std::span<const std::uint8_t> bytes);

// The input cut at every zero byte (a trailing empty part included).
std::vector<std::string> SplitAtZeros(std::string_view text);

// A folder made once per process and removed when it exits.
const std::filesystem::path& ScratchFolder();

void WriteFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace ih::fuzz
