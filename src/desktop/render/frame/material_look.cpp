/*
 * Copies a material's current fields into a SurfaceLook by position, following the struct's
 * declared order.
 */
#include "desktop/render/frame/material_look.h"

namespace ih::desktop {

SurfaceLook LookOf(const Material& material) {
  return SurfaceLook{material.color,  material.mainTexture, material.opacity,
                     material.tiling, material.emissive,    material.castsShadow};
}

}  // namespace ih::desktop
