// Screenshots are encoded a row at a time with our own deflate: what comes out must be a PNG any
// reader decodes to exactly the pixels given, whatever the size and however the data repeats.
// stb_image stands in for "any reader".

#include "desktop/picture/png_encoder.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "desktop/picture/deflate_writer.h"

namespace ih::desktop {
namespace {

// The generator's sequence is fixed by the C++ standard, so a seed gives the same bytes on every
// run and a failure can be repeated.
std::vector<std::uint8_t> Random(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::vector<std::uint8_t> bytes(size);
  for (std::uint8_t& byte : bytes) byte = std::uint8_t(random() & 0xFFu);
  return bytes;
}

// The last piece is whatever remains: 100000 bytes in pieces of 4093 make 24 full ones and one of
// 1768. Empty data makes no Write call at all, so Finish alone has to produce a valid stream.
std::string Deflated(const std::vector<std::uint8_t>& data, std::size_t chunk) {
  std::string out;
  DeflateWriter writer(out);
  for (std::size_t at = 0; at < data.size(); at += chunk)
    writer.Write(data.data() + at, std::min(chunk, data.size() - at));
  writer.Finish();
  return out;
}

// Expects the zlib wrapping around the deflate data. A stream that stb_image rejects comes back as
// an empty vector, so a case with data then fails on the comparison.
std::vector<std::uint8_t> Inflated(const std::string& stream) {
  int size = 0;
  char* bytes = stbi_zlib_decode_malloc(stream.data(), int(stream.size()), &size);
  std::vector<std::uint8_t> out;
  if (bytes) out.assign(bytes, bytes + size);
  std::free(bytes);
  return out;
}

struct StreamCase {
  const char* name;
  std::vector<std::uint8_t> data;
};

// Noise hardly matches itself, so the nearest long repeat lies exactly one block length back:
// three blocks of 32768 bytes can be matched at that distance, blocks of 32769 cannot.
std::vector<std::uint8_t> Repeated(const std::vector<std::uint8_t>& block, int times) {
  std::vector<std::uint8_t> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), block.begin(), block.end());
  return out;
}

TEST(DeflateWriter, InflatesToWhatWasWrittenHoweverItRepeats) {
  const StreamCase cases[] = {
      {"empty", {}},
      {"one byte", {42}},
      {"random, past two windows", Random(100000, 1)},
      {"one value, long runs", std::vector<std::uint8_t>(200000, 7)},
      // Matches exactly as far back as deflate allows, and one byte too far.
      {"repeating at the window's length", Repeated(Random(32768, 2), 3)},
      {"repeating just past the window", Repeated(Random(32769, 3), 3)},
      {"short repeats among noise",
       [] {
         std::vector<std::uint8_t> out = Random(70000, 4);
         // Copies 260 bytes over the noise at every 997th byte, two more than deflate's longest
         // match of 258, so one match cannot cover a whole copy. The bound of 300 keeps the last
         // copy inside the vector.
         for (std::size_t i = 0; i + 300 < out.size(); i += 997)
           std::copy_n(out.begin() + 13, 260, out.begin() + i);
         return out;
       }()},
  };
  for (const StreamCase& c : cases) {
    // Written in odd pieces, in one piece, and a byte at a time for the smaller ones.
    for (const std::size_t chunk : {std::size_t(4093), std::size_t(1) << 20, std::size_t(1)}) {
      // Only the empty and the one-byte case are small enough to pass here; the others hold 70000
      // bytes or more.
      if (chunk == 1 && c.data.size() > 5000) continue;
      SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(chunk));
      const std::string stream = Deflated(c.data, chunk);
      EXPECT_EQ(Inflated(stream), c.data);
    }
  }
}

TEST(DeflateWriter, CompressesRepeatsAndEndsWithTheDataChecksum) {
  const std::vector<std::uint8_t> flat(100000, 200);
  const std::string stream = Deflated(flat, 65536);
  // At 258 bytes a match, 100000 equal bytes need at least 388 matches, so the limit leaves about
  // 20 bits for each.
  EXPECT_LT(stream.size(), 1000u);
  // Adler-32 of 100000 bytes of 200, worked out by hand: a = 1 + 200n, b = n + 200 n(n+1)/2.
  const std::uint64_t n = flat.size();
  // The sum for b passes 10^12, so n has to be 64 bits wide. Here a comes to 16096 and b to 30844.
  const std::uint32_t a = std::uint32_t((1 + 200 * n) % 65521),
                      b = std::uint32_t((n + 200 * n * (n + 1) / 2) % 65521);
  const std::uint32_t adler = b << 16 | a;
  // The checksum is stored high byte first in the last four bytes. The cast matters where char is
  // signed: a byte above 127 would otherwise spread its sign over the higher bits.
  const auto tail = [&](std::size_t i) { return std::uint8_t(stream[stream.size() - 4 + i]); };
  EXPECT_EQ(
      std::uint32_t(tail(0)) << 24 | std::uint32_t(tail(1)) << 16 | std::uint32_t(tail(2)) << 8 | tail(3),
      adler);
}

struct PictureCase {
  const char* name;
  int width;
  int height;
  // One colour all over when true, seeded noise when false.
  bool flat;
};

// The noise is seeded from the size, so a case gets the same picture on every run. A flat picture
// repeats the bytes 30, A0, F0 (hex): i % 3 picks the shift, 16 for red, 8 for green and 0 for
// blue.
std::vector<std::uint8_t> PictureFor(const PictureCase& c) {
  if (!c.flat)
    return Random(std::size_t(c.width) * std::size_t(c.height) * 3, unsigned(c.width * 7 + c.height));
  std::vector<std::uint8_t> pixels(std::size_t(c.width) * std::size_t(c.height) * 3);
  for (std::size_t i = 0; i < pixels.size(); ++i)
    pixels[i] = std::uint8_t((0x30A0F0u >> (8 * (2 - i % 3))) & 0xFFu);
  return pixels;
}

TEST(PngEncoder, DecodesToThePixelsGiven) {
  const PictureCase cases[] = {
      {"one pixel", 1, 1, false},
      {"one flat pixel", 1, 1, true},
      {"one row", 333, 1, false},
      {"one column", 1, 300, false},
      {"odd size", 97, 61, false},
      {"odd size, flat", 257, 129, true},
      {"a prime's width", 1021, 7, false},
      {"a phone's strip, flat", 2400, 40, true},
      // Noise compresses to more than one piece of the encoder's output.
      {"noise past a piece", 211, 150, false},
  };
  for (const PictureCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::uint8_t> pixels = PictureFor(c);
    PngEncoder encoder(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
      encoder.AddRow(pixels.data() + std::size_t(y) * std::size_t(c.width) * 3);
    const std::string file = encoder.Finish();
    int width = 0, height = 0, channels = 0;
    // Three channels are asked for, but the channels variable receives what the file itself holds,
    // so the check on it below proves that the PNG is plain RGB without alpha.
    stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()),
                                             &width, &height, &channels, 3);
    // Fatal, because the comparison below reads through the pointer.
    ASSERT_NE(decoded, nullptr) << stbi_failure_reason();
    EXPECT_EQ(width, c.width);
    EXPECT_EQ(height, c.height);
    EXPECT_EQ(channels, 3);
    EXPECT_EQ(std::vector<std::uint8_t>(decoded, decoded + pixels.size()), pixels);
    stbi_image_free(decoded);
  }
}

// Only the first of two rows is given, so Finish has to fill in the second: of the 18 bytes
// decoded, nine are white and nine are zero.
TEST(PngEncoder, RowsNeverGivenAreBlack) {
  PngEncoder encoder(3, 2);
  const std::uint8_t white[9] = {255, 255, 255, 255, 255, 255, 255, 255, 255};
  encoder.AddRow(white);
  const std::string file = encoder.Finish();
  int width = 0, height = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.data()), int(file.size()),
                                           &width, &height, &channels, 3);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(std::vector<int>(decoded, decoded + 18),
            std::vector<int>({255, 255, 255, 255, 255, 255, 255, 255, 255, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
  stbi_image_free(decoded);
}

}  // namespace
}  // namespace ih::desktop
