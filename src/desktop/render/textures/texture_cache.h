#pragma once
// GPU textures by kind (a surface texture or a picture of generated_art.h), painted and
// uploaded the first time a kind is asked for and kept for the renderer's life. A material's
// texture is looked up every frame by its current kind, so a new floor shows the frame it is
// applied. A kind no painter knows gets plain white. The surface textures are read back from
// the painted store when it holds them, and written to it when they are painted.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "desktop/render/gl/gl_api.h"
#include "desktop/render/textures/painted_store.h"
#include "desktop/render/textures/texture_image.h"

namespace ih::desktop {

struct GpuTexture {
  GLuint id = 0;
  float repeatsPerMetre = 0.0f;
  bool translucent = false;
};

class TextureCache {
 public:
  TextureCache() = default;
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // `paintedFolder`: where painted surface textures are kept between runs; empty keeps none.
  void Init(const std::filesystem::path& paintedFolder = {});
  // The texture of this kind: a surface texture, a picture, or white for the empty name and for
  // kinds no painter knows.
  const GpuTexture& Get(std::string_view name);
  const GpuTexture& White() const { return white_; }

 private:
  GLuint Upload(const TextureImage& image);

  bool Paint(std::string_view name, TextureImage& image) const;

  PaintedStore store_{{}, {}};
  GpuTexture white_;
  std::map<std::string, GpuTexture, std::less<>> byName_;
};

}  // namespace ih::desktop
