#include "desktop/render/textures/painted_store.h"

#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

#include "painter_stamp.h"
#include "platform/core/replace_file.h"

namespace ih::desktop {

namespace {

constexpr char kMagic[8] = {'I', 'H', 'P', 'A', 'I', 'N', 'T', '1'};
// Larger than any picture a painter makes; a header beyond it is damage, not a picture.
constexpr std::int32_t kMostSide = 4096;

struct Header {
  char magic[8];
  std::int32_t width;
  std::int32_t height;
  float repeatsPerMetre;
  std::uint32_t translucent;
  std::uint32_t stampLength;
};

// Only plain names: a painter's name never leaves the folder.
bool PlainName(std::string_view name) {
  if (name.empty() || name.size() > 64) return false;
  for (const char c : name)
    if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
  return true;
}

}  // namespace

std::string_view PainterStamp() {
  return kPainterStamp;
}

PaintedStore::PaintedStore(std::filesystem::path folder, std::string stamp)
    : folder_(std::move(folder)), stamp_(std::move(stamp)) {}

std::filesystem::path PaintedStore::FileOf(std::string_view name) const {
  return folder_ / (std::string(name) + ".ihpaint");
}

bool PaintedStore::Load(std::string_view name, TextureImage& image) const {
  if (folder_.empty() || !PlainName(name)) return false;
  std::ifstream in(FileOf(name), std::ios::binary);
  Header header{};
  if (!in.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  if (std::memcmp(header.magic, kMagic, sizeof kMagic) != 0 || header.stampLength != stamp_.size() ||
      header.width <= 0 || header.height <= 0 || header.width > kMostSide || header.height > kMostSide)
    return false;
  std::string stamp(stamp_.size(), '\0');
  if (!in.read(stamp.data(), std::streamsize(stamp.size())) || stamp != stamp_) return false;
  TextureImage read;
  read.Resize(header.width, header.height);
  if (!in.read(reinterpret_cast<char*>(read.rgba.data()), std::streamsize(read.rgba.size()))) return false;
  // Anything after the picture means the file is not what this program wrote.
  if (in.peek() != std::ifstream::traits_type::eof()) return false;
  read.repeatsPerMetre = header.repeatsPerMetre;
  read.translucent = header.translucent != 0;
  image = std::move(read);
  return true;
}

void PaintedStore::Save(std::string_view name, const TextureImage& image) const {
  if (folder_.empty() || !PlainName(name) || image.width <= 0 || image.height <= 0) return;
  Header header{};
  std::memcpy(header.magic, kMagic, sizeof kMagic);
  header.width = image.width;
  header.height = image.height;
  header.repeatsPerMetre = image.repeatsPerMetre;
  header.translucent = image.translucent ? 1 : 0;
  header.stampLength = std::uint32_t(stamp_.size());
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
  bytes += stamp_;
  bytes.append(reinterpret_cast<const char*>(image.rgba.data()), image.rgba.size());
  // A cache: a file that cannot be written is painted again at the next start.
  std::string ignored;
  ReplaceFile(FileOf(name), bytes, ignored);
}

}  // namespace ih::desktop
