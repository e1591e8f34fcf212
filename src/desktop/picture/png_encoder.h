#pragma once
// A PNG file (eight bits a channel, RGB, no alpha) made a row at a time, top row first: only the
// row before is kept beside the compressed bytes, so a picture of any size costs its file.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ih::desktop {

class DeflateWriter;

class PngEncoder {
 public:
  // `width` and `height` are at least 1.
  PngEncoder(int width, int height);
  ~PngEncoder();
  PngEncoder(const PngEncoder&) = delete;
  PngEncoder& operator=(const PngEncoder&) = delete;

  // Three bytes a pixel, `width` pixels.
  void AddRow(const std::uint8_t* rgb);
  // The whole file, once every row is in; the encoder is done with after.
  std::string Finish();

 private:
  void FilterRow(const std::uint8_t* rgb);
  void KeepPending();

  int width_;
  int height_;
  int rows_ = 0;
  std::string file_;     // up to the image data's chunk, then the whole file
  std::string pending_;  // compressed data not yet kept as a piece
  std::vector<std::string> pieces_;
  std::size_t dataStart_ = 0;  // where the image data's chunk begins in `file_`
  std::unique_ptr<DeflateWriter> deflate_;
  std::vector<std::uint8_t> above_;     // the last row added, zeros before the first
  std::vector<std::uint8_t> filtered_;  // one row in each of the five filters, each led by its type
};

}  // namespace ih::desktop
