/*
 * Marks each outlined object with two draws of its mesh: a solid-coloured shell of which only the
 * back faces are drawn, then a blended, pulsing layer over the object itself. All shells are drawn
 * before the first edge layer. Both steps change GL state and put back fixed values, so they
 * expect culling on, back faces culled, the GL_LESS depth test, depth writes on and blending off.
 */
#include "desktop/render/passes/outline_pass.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "desktop/render/passes/outline_shaders.h"

namespace ih::desktop {

namespace {

// Scene widths are given for a phone's screen; a desktop window shows them a little wider. The
// glow along the edges fades out over three times that, which reads as one outline with the band.
constexpr float kWidthScale = 1.5f;
// Width 4 gives a shell of 4 * 1.5 = 6 and an edge glow of 18.
constexpr float kEdgeWidthFactor = 3.0f;
// Applied before the scaling, so even a width of 0 gives a shell of 3 and a glow of 9.
constexpr float kMinWidth = 2.0f;

}  // namespace

bool OutlinePass::Init(bool glesContext, std::string& error) {
  if (!shell_.Build(shaders::kOutlineShellVertex, shaders::kOutlineFragment, glesContext, error))
    return false;
  if (!edges_.Build(shaders::kOutlineEdgeVertex, shaders::kOutlineEdgeFragment, glesContext, error))
    return false;
  // Filled by position, so each list must follow the member order of its struct.
  shellU_ = {shell_.Uniform("uModel"),    shell_.Uniform("uViewProjection"), shell_.Uniform("uScale"),
             shell_.Uniform("uViewport"), shell_.Uniform("uWidth"),          shell_.Uniform("uColor")};
  edgeU_ = {edges_.Uniform("uModel"), edges_.Uniform("uViewProjection"), edges_.Uniform("uScale"),
            edges_.Uniform("uWidth"), edges_.Uniform("uColor"),          edges_.Uniform("uBoxEdges")};
  return true;
}

void OutlinePass::Draw(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                       double seconds, RenderStats& stats) {
  if (list.outlines.empty()) return;
  DrawShells(list, view, meshes, stats);
  DrawEdges(list, view, meshes, seconds, stats);
}

void OutlinePass::DrawShells(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                             RenderStats& stats) {
  shell_.Use();
  glUniformMatrix4fv(shellU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glUniform2fv(shellU_.viewport, 1, glm::value_ptr(view.viewport));
  // Culling the front faces leaves only the far side of each shell, so its near side cannot cover
  // the object. This has an effect only while GL_CULL_FACE is enabled.
  glCullFace(GL_FRONT);
  for (const OutlineDraw& outline : list.outlines) {
    glUniformMatrix4fv(shellU_.model, 1, GL_FALSE, glm::value_ptr(outline.model));
    glUniform3fv(shellU_.scale, 1, glm::value_ptr(outline.scale));
    glUniform1f(shellU_.width, std::max(outline.width, kMinWidth) * kWidthScale);
    glUniform4f(shellU_.color, outline.color.x, outline.color.y, outline.color.z, 1.0f);
    meshes.Get(outline.mesh).Bind();
    meshes.Get(outline.mesh).Draw();
    stats.Add(meshes.Get(outline.mesh).Triangles());
  }
  glCullFace(GL_BACK);
}

void OutlinePass::DrawEdges(const DrawList& list, const CameraView& view, const MeshLibrary& meshes,
                            double seconds, RenderStats& stats) {
  // The glow's opacity swings between 0.10 and 0.34 once a second: 0.34 at 0.25 seconds, 0.10 at
  // 0.75. The sine is taken in double so that a large clock value keeps its fraction.
  const float fill = 0.22f + 0.12f * float(std::sin(seconds * glm::two_pi<double>()));
  edges_.Use();
  glUniformMatrix4fv(edgeU_.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDepthMask(GL_FALSE);
  // This layer lies on surfaces that may already be in the depth buffer. GL_LEQUAL lets equal
  // depths pass, and the negative offset below draws it slightly nearer, against flicker from
  // rounding.
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(-1.0f, -1.0f);
  for (const OutlineDraw& outline : list.outlines) {
    glUniformMatrix4fv(edgeU_.model, 1, GL_FALSE, glm::value_ptr(outline.model));
    glUniform3fv(edgeU_.scale, 1, glm::value_ptr(outline.scale));
    glUniform1f(edgeU_.width, std::max(outline.width, kMinWidth) * kWidthScale * kEdgeWidthFactor);
    glUniform4f(edgeU_.color, outline.color.x, outline.color.y, outline.color.z, fill);
    // A float serves as the flag: 1 for outlines marked as boxes, 0 for other meshes.
    glUniform1f(edgeU_.boxEdges, outline.box ? 1.0f : 0.0f);
    meshes.Get(outline.mesh).Bind();
    meshes.Get(outline.mesh).Draw();
    stats.Add(meshes.Get(outline.mesh).Triangles());
  }
  // The offset values stay set but do nothing while this is disabled.
  glDisable(GL_POLYGON_OFFSET_FILL);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
}

}  // namespace ih::desktop
