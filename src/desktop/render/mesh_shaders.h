#pragma once
// The lit surface shader: hemisphere and sun light, the material's colour and texture, the
// highlight's tint and a little distance haze. Light is worked out per vertex: most of the gym
// is flat-faced boxes, where that is exact, and it keeps the per-pixel work small enough for a
// software renderer. GLSL ES 3.00; see shader_version.h.

namespace ih::desktop::shaders {

inline constexpr const char* kMeshVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aTint;
// Per object, one set per instance: the model's columns, its scale and highlight strength,
// its colour and opacity, and the light the highlight adds with how far the surface glows.
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iScaleGlow;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iGlowAdd;
uniform mat4 uViewProjection;
uniform float uRepeat;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec3 vShade;
out vec2 vUv;
flat out vec4 vGlowOpacity;
void main() {
  mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
  vec3 scale = iScaleGlow.xyz;
  // The model is a rotation times a scale, so this is its inverse transpose applied to the normal.
  vec3 n = normalize(mat3(model) * (aNormal / (scale * scale)));
  vec3 light = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5) + uLightColor * max(dot(n, uLightDirection), 0.0);
  // A glowing surface (a lit screen, a marker) shows its colour whatever the light.
  light = mix(light, vec3(1.0), iGlowAdd.w);
  vShade = mix(iColor.rgb, aTint.rgb, aTint.a) * light * (1.0 - 0.5 * iScaleGlow.w);
  vGlowOpacity = vec4(iGlowAdd.rgb, iColor.a);
  // Textures that repeat per metre are laid along the face's two widest axes in metres.
  vec3 metric = aPosition * scale;
  vec3 axis = abs(aNormal);
  vec2 boxUv = axis.y >= max(axis.x, axis.z) ? metric.xz : (axis.x >= axis.z ? metric.zy : metric.xy);
  vUv = uRepeat > 0.0 ? boxUv * uRepeat : aUv;
  gl_Position = uViewProjection * (model * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vShade;
in vec2 vUv;
flat in vec4 vGlowOpacity;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  vec3 color = texel.rgb * vShade + vGlowOpacity.rgb;
  // Haze by depth ahead of the camera, which is 1 / w of the fragment.
  float fog = clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, uFog.z);
  fragColor = vec4(mix(color, uFogColor, fog), vGlowOpacity.a * texel.a);
}
)";

}  // namespace ih::desktop::shaders
