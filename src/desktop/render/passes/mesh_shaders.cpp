/*
 * Assembles the GLSL for the surface and shadow programs from shared pieces. Both vertex stages
 * are the same inputs and the same joint posing followed by a main of their own, so one instance
 * layout serves both and a bent limb casts a shadow of the same shape. The surface vertex stage
 * works out the light per vertex and keeps the direct part apart from the fill, so that the
 * fragment stage can shadow the direct part alone.
 */
#include "desktop/render/passes/mesh_shaders.h"

namespace ih::desktop::shaders {

namespace {

// What both vertex stages read: the mesh's vertices, and per object (one set per instance) the
// model's columns, its scale and highlight strength, its colour and opacity, the light the
// highlight adds with how far the surface glows, and its joints' angles.
constexpr const char* kInputs = R"(#version 300 es
precision highp float;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 4) in vec4 aTint;
layout(location = 12) in float aJoint;
layout(location = 5) in vec4 iModel0;
layout(location = 6) in vec4 iModel1;
layout(location = 7) in vec4 iModel2;
layout(location = 8) in vec4 iModel3;
layout(location = 9) in vec4 iScaleGlow;
layout(location = 10) in vec4 iColor;
layout(location = 11) in vec4 iGlowAdd;
layout(location = 13) in vec4 iJoints0;
layout(location = 14) in vec4 iJoints1;
)";

// A vertex turns about its joint, then about that joint's parent and so on up, each about its
// resting pivot: a knee bends the shin, then the hip swings thigh and shin together. Angles turn
// as objects' rotations do (right-handed about the axis).
constexpr const char* kPose = R"(
uniform vec3 uJointPivot[8];
uniform vec3 uJointAxis[8];
uniform int uJointParent[8];
vec3 TurnAbout(vec3 v, vec3 axis, float angle) {
  float c = cos(angle);
  float s = sin(angle);
  return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1.0 - c));
}
float AngleOf(int joint) {
  return joint < 4 ? iJoints0[joint] : iJoints1[joint - 4];
}
void Pose(inout vec3 position, inout vec3 normal) {
  int joint = int(aJoint + 0.5) - 1;
  for (int depth = 0; depth < 4 && joint >= 0; ++depth) {
    vec3 pivot = uJointPivot[joint];
    float angle = AngleOf(joint);
    position = pivot + TurnAbout(position - pivot, uJointAxis[joint], angle);
    normal = TurnAbout(normal, uJointAxis[joint], angle);
    joint = uJointParent[joint];
  }
}
mat4 Model() {
  return mat4(iModel0, iModel1, iModel2, iModel3);
}
)";

// With scale (2, 1, 1), a normal along (1, 1, 0) is divided to (0.25, 1, 0) and the model's scale
// brings it to (0.5, 1, 0), before rotation and normalizing; no scale component may be 0. Box
// coordinates use the unposed position and normal, so a texture stays put on a limb as it bends. A
// top face 3 metres wide spans -1.5 to 1.5, so uRepeat 2 gives 6 repeats. vShadow is not divided
// by w, so uShadowFromWorld must keep w at 1, as an orthographic light does.
constexpr const char* kMeshMain = R"(
uniform mat4 uViewProjection;
uniform mat4 uShadowFromWorld;  // to the shadow map's texture coordinates and depth
uniform float uShadowOffset;    // metres along the normal, so flat faces do not shade themselves
uniform float uRepeat;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uSkyColor;
uniform vec3 uGroundColor;
out vec3 vFill;
out vec3 vDirect;
out vec3 vShadow;
out vec2 vUv;
flat out vec4 vGlowOpacity;
void main() {
  mat4 model = Model();
  vec3 scale = iScaleGlow.xyz;
  vec3 local = aPosition;
  vec3 localNormal = aNormal;
  Pose(local, localNormal);
  // The model is a rotation times a scale, so this is its inverse transpose applied to the normal.
  vec3 n = normalize(mat3(model) * (localNormal / (scale * scale)));
  vec3 tint = mix(iColor.rgb, aTint.rgb, aTint.a) * (1.0 - 0.5 * iScaleGlow.w);
  // A glowing surface (a lit screen, a lamp) shows its colour whatever the light.
  float glow = iGlowAdd.w;
  vec3 fill = mix(uGroundColor, uSkyColor, n.y * 0.5 + 0.5);
  vFill = tint * mix(fill, vec3(1.0), glow);
  vDirect = tint * uLightColor * (max(dot(n, uLightDirection), 0.0) * (1.0 - glow));
  vGlowOpacity = vec4(iGlowAdd.rgb, iColor.a);
  // Textures that repeat per metre are laid along the face's two widest axes in metres.
  vec3 metric = aPosition * scale;
  vec3 axis = abs(aNormal);
  vec2 boxUv = axis.y >= max(axis.x, axis.z) ? metric.xz : (axis.x >= axis.z ? metric.zy : metric.xy);
  vUv = uRepeat > 0.0 ? boxUv * uRepeat : aUv;
  vec4 world = model * vec4(local, 1.0);
  vShadow = (uShadowFromWorld * vec4(world.xyz + n * uShadowOffset, 1.0)).xyz;
  gl_Position = uViewProjection * world;
}
)";

// Pose takes the normal as an inout argument, so one is passed although depth needs none. The pose
// and model steps must match those of the surface shader, or shadows would part from their
// objects.
constexpr const char* kShadowMain = R"(
uniform mat4 uLightViewProjection;
void main() {
  vec3 local = aPosition;
  vec3 localNormal = aNormal;
  Pose(local, localNormal);
  gl_Position = uLightViewProjection * (Model() * vec4(local, 1.0));
}
)";

constexpr const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vFill;
in vec3 vDirect;
in vec3 vShadow;
in vec2 vUv;
flat in vec4 vGlowOpacity;
uniform sampler2D uTexture;
uniform highp sampler2DShadow uShadowMap;
uniform vec3 uFogColor;
uniform vec3 uFog;
out vec4 fragColor;
void main() {
  vec4 texel = texture(uTexture, vUv);
  // Only a face the light reaches can be in shadow; the ceiling and the undersides of things
  // skip the read. Beyond the map's sides nothing is known to stand in the light's way; beyond
  // its far end (the floor, which casts nothing) every caster above still counts.
  float lit = 1.0;
  if (vDirect.r + vDirect.g + vDirect.b > 0.0) {
    vec2 inside = step(vec2(0.0), vShadow.xy) * step(vShadow.xy, vec2(1.0));
    vec3 at = vec3(vShadow.xy, clamp(vShadow.z, 0.0, 1.0));
    lit = mix(1.0, texture(uShadowMap, at), inside.x * inside.y);
  }
  vec3 color = texel.rgb * (vFill + vDirect * lit) + vGlowOpacity.rgb;
  // Haze by depth ahead of the camera, which is 1 / w of the fragment.
  float fog = clamp((1.0 / gl_FragCoord.w - uFog.x) * uFog.y, 0.0, uFog.z);
  fragColor = vec4(Dimmed(mix(color, uFogColor, fog)), vGlowOpacity.a * texel.a);
}
)";

// Depth only: the map has no colour to write.
constexpr const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {
}
)";

}  // namespace

// The order matters: kInputs opens with the #version line, which must come first, kPose reads the
// attributes declared there, and the main calls Pose and Model.
std::string MeshVertex() {
  return std::string(kInputs) + kPose + kMeshMain;
}

// Takes the full input list although it ignores colour and texture coordinates, so the attribute
// locations agree with the surface shader's.
std::string ShadowVertex() {
  return std::string(kInputs) + kPose + kShadowMain;
}

// Its inputs must match the outputs of kMeshMain in name and type, including flat on vGlowOpacity,
// or the program will not link.
std::string MeshFragment() {
  return kMeshFragment;
}

std::string ShadowFragment() {
  return kShadowFragment;
}

}  // namespace ih::desktop::shaders
