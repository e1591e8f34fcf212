/*
 * Holds the GLSL sources for a flat-coloured silhouette shell and for a glow measured inside each
 * face. The edge stages share the unscaled position and normal. Both fragment stages call Dimmed
 * without defining it, so it must be supplied before compiling.
 */
#pragma once
// The outline: a shell pushed out a few pixels along the smooth normals and drawn from behind,
// so it shows only around the silhouette, and a glow along a box's edges over its faces.

namespace ih::desktop::shaders {

inline constexpr const char* kOutlineShellVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 3) in vec3 aSmoothNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform vec3 uScale;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
  vec4 clip = uViewProjection * (uModel * vec4(aPosition, 1.0));
  vec3 normal = mat3(uModel) * (aSmoothNormal / (uScale * uScale));
  vec2 across = (uViewProjection * vec4(normal, 0.0)).xy * uViewport;
  float length2 = dot(across, across);
  vec2 direction = length2 > 1e-12 ? across * inversesqrt(length2) : vec2(0.0);
  clip.xy += direction * (uWidth * 2.0) / uViewport * clip.w;
  gl_Position = clip;
}
)";

inline constexpr const char* kOutlineEdgeVertex = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProjection;
out vec3 vLocal;
out vec3 vLocalNormal;
void main() {
  vLocal = aPosition;
  vLocalNormal = aNormal;
  gl_Position = uViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

inline constexpr const char* kOutlineFragment = R"(#version 300 es
precision highp float;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(Dimmed(uColor.rgb), uColor.a);
}
)";

// The axis along the normal is skipped because its distance is zero across the whole face. fwidth
// turns metres into pixels: with uWidth 4 the line is full up to 2 pixels and gone at 4, leaving
// uColor.a.
inline constexpr const char* kOutlineEdgeFragment = R"(#version 300 es
precision highp float;
in vec3 vLocal;
in vec3 vLocalNormal;
uniform vec3 uScale;
uniform vec4 uColor;
uniform float uWidth;
uniform float uBoxEdges;
out vec4 fragColor;
void main() {
  // Metres to the nearest edge of this face of a unit box, through the two axes across it.
  vec3 toEdge = (0.5 - abs(vLocal)) * uScale;
  vec3 facing = abs(vLocalNormal);
  float edge = 1e6;
  if (facing.x < 0.5) edge = min(edge, toEdge.x);
  if (facing.y < 0.5) edge = min(edge, toEdge.y);
  if (facing.z < 0.5) edge = min(edge, toEdge.z);
  float pixels = edge / max(fwidth(edge), 1e-6);
  float line = uBoxEdges * (1.0 - smoothstep(uWidth * 0.5, uWidth, pixels));
  fragColor = vec4(Dimmed(uColor.rgb), max(line, uColor.a));
}
)";

}  // namespace ih::desktop::shaders
