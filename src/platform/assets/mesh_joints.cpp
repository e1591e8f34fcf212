/*
 * Lays out a mesh's joints as a flat table in which parents are referred to by index. PlaceJoints
 * adds the declared joints, then the mirrored twins, and links parents last. JointOfPart then
 * searches that table by name and twin flag.
 */
#include "platform/assets/mesh_joints.h"

#include <algorithm>

namespace ih {

namespace {

// Flips x only: a pivot at (0.3, 1, 0) gives a twin at (-0.3, 1, 0).
constexpr glm::vec3 kMirror{-1.0f, 1.0f, 1.0f};

bool UsedMirrored(const MeshKind& kind, const std::string& joint) {
  return std::any_of(kind.parts.begin(), kind.parts.end(),
                     [&](const MeshPart& p) { return p.mirrorX && p.joint == joint; });
}

int Find(const std::vector<PlacedJoint>& joints, const std::string& name, bool twin) {
  for (std::size_t i = 0; i < joints.size(); ++i)
    if (joints[i].name == name && joints[i].twin == twin) return int(i);
  return -1;
}

glm::vec3 UnitAxis(glm::vec3 axis) {
  // Dividing a zero axis by its length would give NaN, so x stands in.
  const float length = glm::length(axis);
  return length > 1e-6f ? axis / length : glm::vec3(1.0f, 0.0f, 0.0f);
}

}  // namespace

std::vector<PlacedJoint> PlaceJoints(const MeshKind& kind) {
  std::vector<PlacedJoint> joints;
  for (const auto& [name, joint] : kind.joints)
    joints.push_back({name, false, joint.pivot, UnitAxis(joint.axis), 1.0f, -1});
  for (const auto& [name, joint] : kind.joints)
    if (UsedMirrored(kind, name))
      joints.push_back({name, true, joint.pivot * kMirror, UnitAxis(joint.axis) * kMirror, -1.0f, -1});
  // A twin moves with its parent's twin where the parent has one, else with the parent itself.
  for (PlacedJoint& joint : joints) {
    // Parents wait until the table is complete, since a parent may come after its child in it. The
    // find cannot miss, as the names came from this map.
    const std::string& parent = kind.joints.find(joint.name)->second.parent;
    if (parent.empty()) continue;
    const int twin = joint.twin ? Find(joints, parent, true) : -1;
    joint.parent = twin >= 0 ? twin : Find(joints, parent, false);
  }
  return joints;
}

int JointOfPart(const std::vector<PlacedJoint>& joints, const MeshPart& part, bool mirroredCopy) {
  if (part.joint.empty()) return -1;
  return Find(joints, part.joint, mirroredCopy);
}

}  // namespace ih
