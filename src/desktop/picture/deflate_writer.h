#pragma once
// A zlib stream written as its data arrives: LZ77 matches within the last 32 KiB, coded with
// deflate's fixed Huffman codes. What it holds is its window and hash chains, a few hundred
// kilobytes, however long the data; only the compressed bytes grow.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace ih::desktop {

class DeflateWriter {
 public:
  // Appends the stream to `out`, which must outlive the writer.
  explicit DeflateWriter(std::string& out);

  void Write(const std::uint8_t* data, std::size_t size);
  // Codes what is left and closes the stream; nothing may be written after.
  void Finish();

 private:
  struct Match {
    int length = 0;
    int distance = 0;
  };

  void Encode(bool final);
  void Slide();
  Match LongestMatch(int at, int end) const;
  void Insert(int at);
  unsigned HashAt(int at) const;
  void PutBits(std::uint32_t bits, int count);
  void PutCode(std::uint32_t code, int length);
  void PutLiteral(int value);
  void PutMatch(const Match& match);
  void FlushBytes();

  std::string& out_;
  std::vector<std::uint8_t> window_;  // the last 32 KiB already coded, then what is not
  std::vector<std::int32_t> head_;    // the latest position of each hash, or -1
  std::vector<std::int32_t> prev_;    // the position before it with the same hash
  int end_ = 0;                       // bytes held in the window
  int next_ = 0;                      // the first byte not yet coded
  std::uint32_t adlerA_ = 1;
  std::uint32_t adlerB_ = 0;
  std::uint64_t bits_ = 0;
  int bitCount_ = 0;
  bool finished_ = false;
};

}  // namespace ih::desktop
