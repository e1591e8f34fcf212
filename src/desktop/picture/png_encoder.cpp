#include "desktop/picture/png_encoder.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

#include "desktop/picture/deflate_writer.h"

namespace ih::desktop {

namespace {

constexpr int kChannels = 3;
constexpr int kFilters = 5;  // none, sub, up, average, Paeth
constexpr std::size_t kPieceBytes = 64 * 1024;

constexpr std::array<std::uint32_t, 256> MakeCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = MakeCrcTable();

std::uint32_t Crc(const char* data, std::size_t size) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) c = kCrcTable[(c ^ std::uint8_t(data[i])) & 0xFFu] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutU32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(char((value >> shift) & 0xFFu));
}

void PatchU32(std::string& out, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + std::size_t(i)] = char((value >> (24 - 8 * i)) & 0xFFu);
}

// A chunk's length and type go in first; its data follows, then `CloseChunk` fills the length
// and appends the check over type and data.
std::size_t OpenChunk(std::string& out, const char* type) {
  const std::size_t start = out.size();
  PutU32(out, 0);
  out.append(type, 4);
  return start;
}

void CloseChunk(std::string& out, std::size_t start) {
  const std::size_t data = out.size() - start - 8;
  PatchU32(out, start, std::uint32_t(data));
  PutU32(out, Crc(out.data() + start + 4, data + 4));
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  const int p = left + up - upLeft;
  const int pa = std::abs(p - left), pb = std::abs(p - up), pc = std::abs(p - upLeft);
  if (pa <= pb && pa <= pc) return std::uint8_t(left);
  return std::uint8_t(pb <= pc ? up : upLeft);
}

}  // namespace

PngEncoder::PngEncoder(int width, int height)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      above_(std::size_t(width_) * kChannels, 0),
      filtered_((std::size_t(width_) * kChannels + 1) * kFilters) {
  static constexpr char kSignature[] = {char(0x89), 'P', 'N', 'G', '\r', '\n', char(0x1A), '\n'};
  file_.append(kSignature, sizeof kSignature);
  const std::size_t header = OpenChunk(file_, "IHDR");
  PutU32(file_, std::uint32_t(width_));
  PutU32(file_, std::uint32_t(height_));
  // Eight bits a channel, RGB, deflate, filtered by row, not interlaced.
  file_.append({char(8), char(2), char(0), char(0), char(0)});
  CloseChunk(file_, header);
  dataStart_ = OpenChunk(file_, "IDAT");
  deflate_ = std::make_unique<DeflateWriter>(pending_);
}

PngEncoder::~PngEncoder() = default;

void PngEncoder::AddRow(const std::uint8_t* rgb) {
  if (rows_ >= height_) return;
  ++rows_;
  FilterRow(rgb);
  std::memcpy(above_.data(), rgb, above_.size());
  if (pending_.size() >= kPieceBytes) KeepPending();
}

void PngEncoder::KeepPending() {
  pieces_.push_back(std::move(pending_));
  pending_ = std::string();
}

void PngEncoder::FilterRow(const std::uint8_t* rgb) {
  // Every filter is tried and the one whose bytes are smallest as signed numbers is kept, the
  // usual guess at which compresses best.
  const std::size_t size = above_.size();
  const std::size_t stride = size + 1;
  const std::uint8_t* up = above_.data();
  std::array<long, kFilters> cost{};
  for (int filter = 0; filter < kFilters; ++filter) {
    std::uint8_t* out = filtered_.data() + stride * std::size_t(filter);
    out[0] = std::uint8_t(filter);
    for (std::size_t i = 0; i < size; ++i) {
      const int left = i >= kChannels ? rgb[i - kChannels] : 0;
      const int upLeft = i >= kChannels ? up[i - kChannels] : 0;
      int guess = 0;
      if (filter == 1) guess = left;
      if (filter == 2) guess = up[i];
      if (filter == 3) guess = (left + up[i]) / 2;
      if (filter == 4) guess = Paeth(left, up[i], upLeft);
      const std::uint8_t value = std::uint8_t(rgb[i] - guess);
      out[i + 1] = value;
      cost[std::size_t(filter)] += std::abs(int(std::int8_t(value)));
    }
  }
  const auto best = std::size_t(std::min_element(cost.begin(), cost.end()) - cost.begin());
  deflate_->Write(filtered_.data() + stride * best, stride);
}

std::string PngEncoder::Finish() {
  // Rows never given are black, so the file is whole whatever happened.
  std::vector<std::uint8_t> black(above_.size(), 0);
  while (rows_ < height_) AddRow(black.data());
  deflate_->Finish();
  KeepPending();
  // The compressed data is kept in pieces while it grows, so that a growing buffer never holds
  // its old and new copies at once; it is put together once, each piece let go as it goes in.
  std::size_t size = file_.size() + 4 + 12;  // the data's check, then the closing chunk
  for (const std::string& piece : pieces_) size += piece.size();
  file_.reserve(size);
  for (std::string& piece : pieces_) {
    file_.append(piece);
    std::string().swap(piece);
  }
  pieces_.clear();
  CloseChunk(file_, dataStart_);
  CloseChunk(file_, OpenChunk(file_, "IEND"));
  return std::move(file_);
}

}  // namespace ih::desktop
