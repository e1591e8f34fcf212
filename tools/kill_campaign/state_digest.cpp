/*
 * Reduces a saved state to a 64-bit hash and a key count, and turns that pair into text and back.
 * DigestOf feeds the sorted entries through one running hash, so the order and form of each write
 * shape the result. Text and Parse must agree on the layout.
 */
#include "kill_campaign/state_digest.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <vector>

namespace ih::campaign {
namespace {

// FNV-1a, 64 bits: plenty to tell a few thousand states of one run apart.
class Fnv {
 public:
  void Bytes(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ ^= c;
      hash_ *= 0x100000001b3ULL;
    }
  }
  // Length first, so that ("ab", "c") and ("a", "bc") differ.
  void Field(std::string_view bytes) {
    Number(bytes.size());
    Bytes(bytes);
  }
  // Low byte first whatever the machine's byte order: 0x0102 goes in as 02 01 and six zeros.
  void Number(std::uint64_t value) {
    std::array<char, sizeof value> raw{};
    for (std::size_t i = 0; i < raw.size(); ++i) raw[i] = static_cast<char>(value >> (8 * i));
    Bytes(std::string_view(raw.data(), raw.size()));
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xcbf29ce484222325ULL;
};

// The type's index goes in first, because int 1065353216 and float 1.0 have the same 32 bits.
void AddValue(Fnv& fnv, const SettingValue& value) {
  fnv.Number(value.index());
  if (const int* integer = std::get_if<int>(&value)) {
    fnv.Number(static_cast<std::uint32_t>(*integer));
  } else if (const float* real = std::get_if<float>(&value)) {
    // The file keeps a NaN as NULL and gives back one NaN for every kind.
    fnv.Number(std::isnan(*real) ? 0x7fc00000u : std::bit_cast<std::uint32_t>(*real));
  } else {
    fnv.Field(std::get<std::string>(value));
  }
}

}  // namespace

std::string StateDigest::Text() const {
  // to_chars writes no terminator and no leading zeros: the 17th byte stays zero to end the
  // string, and 0x2a is padded with 14 zeros.
  std::array<char, 17> hex{};
  std::to_chars(hex.data(), hex.data() + 16, hash, 16);
  std::string digits(hex.data());
  return std::string(16 - digits.size(), '0') + digits + "/" + std::to_string(keys);
}

std::optional<StateDigest> StateDigest::Parse(std::string_view text) {
  const std::size_t slash = text.find('/');
  // This also turns away text with no slash, and guarantees the 16 characters read below.
  if (slash != 16) return std::nullopt;
  StateDigest digest;
  const char* end = text.data() + text.size();
  auto [hashEnd, hashError] = std::from_chars(text.data(), text.data() + 16, digest.hash, 16);
  auto [keysEnd, keysError] = std::from_chars(text.data() + 17, end, digest.keys);
  if (hashError != std::errc() || hashEnd != text.data() + 16 || keysError != std::errc() || keysEnd != end ||
      slash + 1 == text.size())
    return std::nullopt;
  return digest;
}

StateDigest DigestOf(const SettingMap& values) {
  // Sorting pointers avoids copying the values; they hold while the map is unchanged.
  std::vector<const SettingMap::value_type*> sorted;
  sorted.reserve(values.size());
  for (const auto& entry : values) sorted.push_back(&entry);
  std::sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
  Fnv fnv;
  for (const auto* entry : sorted) {
    fnv.Field(entry->first);
    AddValue(fnv, entry->second);
  }
  return {fnv.Value(), values.size()};
}

}  // namespace ih::campaign
