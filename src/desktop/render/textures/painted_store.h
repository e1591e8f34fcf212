#pragma once
// Pictures the game paints itself (the surface textures' noise), kept on disk between runs, so
// a start reads them back instead of painting them again. Each file carries a stamp of the
// painters' sources: a changed painter never shows an old picture, it paints and writes anew.
// A missing, stale or damaged file only costs a repaint; the disk is never needed to play.

#include <filesystem>
#include <string>
#include <string_view>

#include "desktop/render/textures/texture_image.h"

namespace ih::desktop {

class PaintedStore {
 public:
  // An empty folder keeps nothing: every picture is painted each time.
  PaintedStore(std::filesystem::path folder, std::string stamp);

  // False, leaving `image` as it was, when there is no sound file of this stamp.
  bool Load(std::string_view name, TextureImage& image) const;
  // Best effort: written whole under a passing name, then moved into place.
  void Save(std::string_view name, const TextureImage& image) const;

 private:
  std::filesystem::path FileOf(std::string_view name) const;

  std::filesystem::path folder_;
  std::string stamp_;
};

// The stamp of the painters this program was built with.
std::string_view PainterStamp();

}  // namespace ih::desktop
