#include "desktop/render/textures/texture_cache.h"

#include <cstring>
#include <vector>

#include "desktop/render/textures/mip_chain.h"
#include "desktop/render/textures/sprite_images.h"
#include "desktop/render/textures/surface_textures.h"

namespace ih::desktop {

TextureCache::~TextureCache() {
  for (const auto& [name, texture] : byName_)
    if (texture.id != white_.id) glDeleteTextures(1, &texture.id);
  if (white_.id) glDeleteTextures(1, &white_.id);
}

void TextureCache::Init(const std::filesystem::path& paintedFolder) {
  store_ = PaintedStore(paintedFolder, std::string(PainterStamp()));
  if (white_.id) return;
  TextureImage white;
  white.Resize(1, 1);
  white.Set(0, 0, glm::vec4(1.0f));
  white_.id = Upload(white);
}

const GpuTexture& TextureCache::Get(std::string_view name) {
  if (name.empty()) return white_;
  if (const auto found = byName_.find(name); found != byName_.end()) return found->second;
  TextureImage image;
  GpuTexture texture = white_;
  if (Paint(name, image)) {
    texture.id = Upload(image);
    texture.repeatsPerMetre = image.repeatsPerMetre;
    texture.translucent = image.translucent;
  }
  return byName_.emplace(std::string(name), texture).first->second;
}

bool TextureCache::Paint(std::string_view name, TextureImage& image) const {
  if (store_.Load(name, image)) return true;
  if (PaintSurfaceTexture(name, image)) {
    store_.Save(name, image);
    return true;
  }
  return PaintSpriteImage(name, image);
}

GLuint TextureCache::Upload(const TextureImage& image) {
  // Painted rows run from the top; GL's first row is the bottom of the picture.
  const std::size_t row = std::size_t(image.width) * 4;
  std::vector<std::uint8_t> flipped(image.rgba.size());
  for (int y = 0; y < image.height; ++y)
    std::memcpy(flipped.data() + std::size_t(image.height - 1 - y) * row,
                image.rgba.data() + std::size_t(y) * row, row);

  GLuint id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  // Repeating surfaces are seen far off and at grazing angles, so they get mipmaps. Pictures
  // stretched once over a quad (logos, markers, the monitor) are seen near their own size and go
  // without: clamped and mipmapped together, they stalled each frame by about 2 ms on Mesa's
  // software renderer.
  const bool repeats = image.repeatsPerMetre > 0.0f;
  if (repeats) {
    UploadMipmapped(GL_RGBA8, GL_RGBA, 4, image.width, image.height, flipped.data());
  } else {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 flipped.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  }
  const GLint wrap = repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, repeats ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return id;
}

}  // namespace ih::desktop
