/*
 * Moves ImGui's font atlas into a GL texture as coverage read as alpha over white, then drops the
 * atlas's copies in memory. The upload must come before ClearTexData, which frees the pixels that
 * coverage points to.
 */
#include "desktop/ui/font_texture.h"

#include <cstdint>
#include <vector>

#include "desktop/render/gl/gl_api.h"

namespace ih::desktop {

void UploadFontCoverage(ImFontAtlas& atlas, unsigned texture) {
  unsigned char* coverage = nullptr;
  int width = 0, height = 0;
  atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
  if (coverage && texture && width > 0 && height > 0) {
    // The caller's binding is put back afterwards.
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glBindTexture(GL_TEXTURE_2D, GLuint(texture));
    // Rows are tightly packed bytes, so a width not divisible by four would otherwise be read
    // skewed.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
#ifdef __EMSCRIPTEN__
    std::vector<std::uint8_t> pairs(std::size_t(width) * std::size_t(height) * 2, 255);
    for (std::size_t i = 0; i < std::size_t(width) * std::size_t(height); ++i) pairs[i * 2 + 1] = coverage[i];
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE_ALPHA, width, height, 0, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                 pairs.data());
#else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    // Red, green and blue read as one; alpha reads the stored channel.
    const GLint white[] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, white);
#endif
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
  }
  atlas.SetTexID(reinterpret_cast<ImTextureID>(std::intptr_t(texture)));
  atlas.ClearTexData();
  // The font files' bytes, a copy for every size, are read again at a reload.
  atlas.ClearInputData();
}

}  // namespace ih::desktop
