/*
 * Holds the GLSL text of two vertex stages that feed one fragment stage through the same outputs,
 * vUv and vAlpha. Sprites are placed straight from uniforms, while particles work out position,
 * size and fade from the time and instance number, so no particle state is kept between frames.
 */
#pragma once
// Flat pictures in the world: sprites on a quad spanned by two axes, and particles, each a
// small camera-facing quad that an instance number sends on its own path.

namespace ih::desktop::shaders {

// With quad corners at 0.5, the factor 2 makes each axis a half extent: x = 0.5 lands at uCentre +
// uAxisX.
inline constexpr const char* kSpriteVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uAxisX;
uniform vec3 uAxisY;
out vec2 vUv;
out float vAlpha;
void main() {
  vUv = aUv;
  vAlpha = 1.0;
  vec3 world = uCentre + aPosition.x * 2.0 * uAxisX + aPosition.y * 2.0 * uAxisY;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// A life lasts 1 / 1.1, about 0.91 seconds, in which the particle climbs from 0.15 to 1.05 above
// the centre; at life 0.5 it is at 0.6 with fade 1. Fade is near 0 at both ends, which hides the
// jump back down when fract wraps.
inline constexpr const char* kParticleVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec2 aUv;
uniform mat4 uViewProjection;
uniform vec3 uCentre;
uniform vec3 uAxisX;
uniform vec3 uAxisY;
uniform float uTime;
uniform float uSize;
out vec2 vUv;
out float vAlpha;
float Hash(float n) {
  return fract(sin(n) * 43758.5453);
}
void main() {
  float id = float(gl_InstanceID);
  float life = fract(uTime * 1.1 + Hash(id * 3.17 + 0.5));
  float angle = Hash(id * 7.73 + 1.0) * 6.2832 + uTime * 2.0;
  float radius = 0.12 + 0.4 * Hash(id * 1.37 + 2.0);
  vec3 offset = vec3(cos(angle) * radius, 0.15 + life * 0.9, sin(angle) * radius);
  float fade = sin(life * 3.14159);
  float size = uSize * (0.6 + 0.8 * Hash(id * 5.31 + 3.0)) * (0.4 + 0.6 * fade);
  vUv = aUv;
  vAlpha = fade;
  vec3 world = uCentre + offset + (aPosition.x * uAxisX + aPosition.y * uAxisY) * size;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

inline constexpr const char* kBillboardFragment = R"(#version 300 es
precision highp float;
in vec2 vUv;
in float vAlpha;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv) * uColor;
  fragColor = vec4(Dimmed(texel.rgb), texel.a * vAlpha);
}
)";

}  // namespace ih::desktop::shaders
