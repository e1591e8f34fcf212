#include "desktop/picture/deflate_writer.h"

#include <algorithm>
#include <cstring>

namespace ih::desktop {

namespace {

constexpr int kWindow = 32768;  // the farthest a match may look back
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr int kHashBits = 15;
constexpr int kHashSize = 1 << kHashBits;
// How many earlier positions a match is looked for at, and a match long enough not to look for
// a longer one a byte later: the speed against the size of a picture.
constexpr int kChainLimit = 48;
constexpr int kGoodEnough = 64;
constexpr std::uint32_t kAdlerBase = 65521;
constexpr std::size_t kAdlerRun = 5552;  // bytes summed before the sums could overflow

constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                             31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {1,    2,    3,    4,    5,    7,    9,    13,    17,    25,
                                               33,   49,   65,   97,   129,  193,  257,  385,   513,   769,
                                               1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                                6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};

// Huffman codes go out from their first bit, the stream's bits from their last.
std::uint32_t Reversed(std::uint32_t code, int length) {
  std::uint32_t reversed = 0;
  for (int i = 0; i < length; ++i, code >>= 1) reversed = (reversed << 1) | (code & 1u);
  return reversed;
}

// The index of the last entry of `bases` not above `value`.
template <std::size_t N>
int CodeFor(const std::array<int, N>& bases, int value) {
  return int(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

}  // namespace

DeflateWriter::DeflateWriter(std::string& out)
    : out_(out), window_(std::size_t(kWindow) * 2), head_(kHashSize, -1), prev_(kWindow, -1) {
  // Deflate with a 32 KiB window; the second byte makes the pair a multiple of 31.
  out_.push_back(char(0x78));
  out_.push_back(char(0x5E));
  // One block to the end, with the fixed codes.
  PutBits(1, 1);
  PutBits(1, 2);
}

void DeflateWriter::Write(const std::uint8_t* data, std::size_t size) {
  for (std::size_t done = 0; done < size;) {
    const std::size_t run = std::min(size - done, kAdlerRun);
    for (std::size_t i = 0; i < run; ++i) {
      adlerA_ += data[done + i];
      adlerB_ += adlerA_;
    }
    adlerA_ %= kAdlerBase;
    adlerB_ %= kAdlerBase;
    done += run;
  }
  while (size > 0) {
    const std::size_t room = std::min(size, window_.size() - std::size_t(end_));
    std::memcpy(window_.data() + end_, data, room);
    end_ += int(room);
    data += room;
    size -= room;
    Encode(false);
    if (end_ == int(window_.size())) Slide();
  }
}

void DeflateWriter::Finish() {
  if (finished_) return;
  finished_ = true;
  Encode(true);
  PutCode(0, 7);  // the end of the block
  FlushBytes();
  if (bitCount_ > 0) PutBits(0, 8 - bitCount_);  // to the byte
  FlushBytes();
  for (int shift = 24; shift >= 0; shift -= 8)
    out_.push_back(char(((adlerB_ << 16 | adlerA_) >> shift) & 0xFF));
}

void DeflateWriter::Encode(bool final) {
  // Until the end, a byte is coded only with a longest match's worth after it (and one more,
  // for the look a byte later).
  const int stop = final ? end_ : end_ - kMaxMatch - 1;
  while (next_ < stop) {
    Match match = LongestMatch(next_, end_);
    Insert(next_);
    if (match.length >= kMinMatch && match.length < kGoodEnough && next_ + 1 < end_) {
      // A longer match one byte on is worth a literal first.
      if (LongestMatch(next_ + 1, end_).length > match.length) match = Match{};
    }
    if (match.length < kMinMatch) {
      PutLiteral(window_[std::size_t(next_)]);
      ++next_;
      continue;
    }
    PutMatch(match);
    for (int i = 1; i < match.length; ++i) Insert(next_ + i);
    next_ += match.length;
  }
}

void DeflateWriter::Slide() {
  // Keeps the last window's worth; positions move down with it, and those now before the
  // window's start are forgotten.
  std::memmove(window_.data(), window_.data() + kWindow, std::size_t(end_ - kWindow));
  end_ -= kWindow;
  next_ -= kWindow;
  const auto down = [](std::int32_t& at) { at = at >= kWindow ? at - kWindow : -1; };
  std::for_each(head_.begin(), head_.end(), down);
  std::for_each(prev_.begin(), prev_.end(), down);
}

unsigned DeflateWriter::HashAt(int at) const {
  const std::uint8_t* p = window_.data() + at;
  const std::uint32_t key = std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
  return (key * 2654435761u) >> (32 - kHashBits);
}

void DeflateWriter::Insert(int at) {
  if (at + kMinMatch > end_) return;
  const unsigned hash = HashAt(at);
  prev_[std::size_t(at & (kWindow - 1))] = head_[hash];
  head_[hash] = at;
}

DeflateWriter::Match DeflateWriter::LongestMatch(int at, int end) const {
  Match best;
  if (at + kMinMatch > end) return best;
  const int most = std::min(kMaxMatch, end - at);
  const std::uint8_t* here = window_.data() + at;
  int candidate = head_[HashAt(at)];
  for (int tries = 0; tries < kChainLimit && candidate >= 0 && candidate < at; ++tries) {
    const int distance = at - candidate;
    if (distance > kWindow) break;
    const std::uint8_t* there = window_.data() + candidate;
    if (there[best.length] == here[best.length]) {
      int length = 0;
      while (length < most && there[length] == here[length]) ++length;
      if (length > best.length) best = Match{length, distance};
      if (length == most) break;
    }
    const int earlier = prev_[std::size_t(candidate & (kWindow - 1))];
    // A slot written again by a later position no longer leads back.
    if (earlier >= candidate) break;
    candidate = earlier;
  }
  if (best.length < kMinMatch) best = Match{};
  return best;
}

void DeflateWriter::PutBits(std::uint32_t bits, int count) {
  bits_ |= std::uint64_t(bits) << bitCount_;
  bitCount_ += count;
  if (bitCount_ >= 32) FlushBytes();
}

void DeflateWriter::PutCode(std::uint32_t code, int length) {
  PutBits(Reversed(code, length), length);
}

void DeflateWriter::FlushBytes() {
  while (bitCount_ >= 8) {
    out_.push_back(char(bits_ & 0xFF));
    bits_ >>= 8;
    bitCount_ -= 8;
  }
}

void DeflateWriter::PutLiteral(int value) {
  // The fixed literal and length codes, in deflate's four ranges.
  if (value < 144) {
    PutCode(std::uint32_t(0x30 + value), 8);
  } else if (value < 256) {
    PutCode(std::uint32_t(0x190 + value - 144), 9);
  } else if (value < 280) {
    PutCode(std::uint32_t(value - 256), 7);
  } else {
    PutCode(std::uint32_t(0xC0 + value - 280), 8);
  }
}

void DeflateWriter::PutMatch(const Match& match) {
  const int length = CodeFor(kLengthBase, match.length);
  PutLiteral(257 + length);
  PutBits(std::uint32_t(match.length - kLengthBase[std::size_t(length)]), kLengthExtra[std::size_t(length)]);
  const int distance = CodeFor(kDistanceBase, match.distance);
  PutCode(std::uint32_t(distance), 5);
  PutBits(std::uint32_t(match.distance - kDistanceBase[std::size_t(distance)]),
          kDistanceExtra[std::size_t(distance)]);
}

}  // namespace ih::desktop
