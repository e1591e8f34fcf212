#pragma once
// The joints a mesh's parts turn about, as the renderer moves them: each declared joint, and
// for every joint that mirrored parts use (mirrorX), a mirrored twin that the copies turn about,
// at the mirrored pivot. A twin turning by the same angle as its joint makes the mirror image of
// its pose, so a pair of arms raised together is declared once.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/assets/asset_catalogue.h"

namespace ih {

// A mesh's joints, twins counted, at most this many: the renderer moves them all in one draw.
inline constexpr std::size_t kMostMeshJoints = 8;

struct PlacedJoint {
  std::string name;  // the declared joint's
  bool twin = false;
  glm::vec3 pivot{0.0f};
  glm::vec3 axis{1.0f, 0.0f, 0.0f};  // unit length
  float sign = 1.0f;                 // a twin turns the other way about its mirrored axis
  int parent = -1;                   // into the same table
};

// The table, declared joints first in name order, then the twins. Unknown parent names are left
// without a parent; the declaration check reports them.
std::vector<PlacedJoint> PlaceJoints(const MeshKind& kind);
// Where a part (or its mirrored copy) finds its joint in that table; -1 for none.
int JointOfPart(const std::vector<PlacedJoint>& joints, const MeshPart& part, bool mirroredCopy);

}  // namespace ih
