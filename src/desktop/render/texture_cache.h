#pragma once
// GPU textures by name, painted and uploaded the first time a name is asked for and kept for
// the renderer's life. A material's texture is looked up every frame by its current name, so a
// new floor shows the frame it is applied. A name no painter knows gets plain white.

#include <map>
#include <string>
#include <string_view>

#include "desktop/render/gl_api.h"
#include "desktop/render/texture_image.h"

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

  void Init();
  // The texture for this name: a surface texture, a sprite picture, or white for the empty name
  // and for names no painter knows.
  const GpuTexture& Get(std::string_view name);
  const GpuTexture& White() const { return white_; }

 private:
  GLuint Upload(const TextureImage& image);

  GpuTexture white_;
  std::map<std::string, GpuTexture, std::less<>> byName_;
};

}  // namespace ih::desktop
