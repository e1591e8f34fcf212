/*
 * Reads the joints and animations of a mesh, then checks that the names in them fit together.
 * ReadJoints and ReadAnimations check each entry by itself, through ForEachEntry, and store names
 * without looking them up. CheckMotions must come after both and after the parts are read, since
 * only then can a reference be told from a mistake. It borrows PlaceJoints to count the joints
 * with their twins.
 */
#include "platform/assets/mesh_motion_declarations.h"

#include <set>

#include "platform/assets/mesh_joints.h"

namespace ih::declarations {

namespace {

// Runs `read` on each entry of the record under `key` ({"key": {"name": {...}, ...}}).
template <class Read>
bool ForEachEntry(DeclarationFields& fields, const char* key, Read read) {
  const nlohmann::json* all = fields.Child(key);
  // The record is optional, so a mesh with no joints or animations reads without error.
  if (!all) return true;
  const std::string where = fields.Where() + " > " + key;
  if (!IsRecord(*all, where, fields.Errors())) return false;
  for (const auto& [name, node] : all->items()) {
    const std::string place = where + " > " + name;
    if (!IsRecord(node, place, fields.Errors())) return false;
    DeclarationFields entry(node, place, fields.Errors());
    // Done is called here for every entry, so the callbacks passed in need not do it.
    if (!read(name, entry) || !entry.Done()) return false;
  }
  return true;
}

bool NonZero(glm::vec3 v) {
  // The dot product is the squared length, so 1e-12 stands for a length of 1e-6. That is the
  // cut-off UnitAxis uses in mesh_joints.cpp; keep the two in step, or an axis accepted here could
  // be replaced by the x axis there.
  return glm::dot(v, v) > 1e-12f;
}

bool ReadJointMotion(DeclarationFields& fields, JointMotion& motion) {
  return fields.Number("angle", motion.angle) && fields.Number("swing", motion.swing) &&
         fields.Number("rate", motion.rate) && fields.Number("phase", motion.phase) &&
         fields.Flag("alternate", motion.alternate);
}

bool ReadWave(DeclarationFields& fields, bool& saw) {
  // Starting from "sine" makes it the wave of an animation that names none.
  std::string wave = "sine";
  if (!fields.Text("wave", wave)) return false;
  if (wave != "sine" && wave != "saw") return fields.Fail("\"wave\": expected \"sine\" or \"saw\"");
  saw = wave == "saw";
  return true;
}

bool ReadWhole(DeclarationFields& animation, std::optional<WholeMotion>& out) {
  const nlohmann::json* node = animation.Child("whole");
  if (!node) return true;
  const std::string where = animation.Where() + " > whole";
  if (!IsRecord(*node, where, animation.Errors())) return false;
  DeclarationFields fields(*node, where, animation.Errors());
  // Filled as a local and copied out only after the last check, so `out` stays unset when "whole"
  // is missing or wrong.
  WholeMotion motion;
  if (!fields.Vector("slide", motion.slide) || !fields.Number("turn", motion.turn) ||
      !fields.Number("spin", motion.spin) || !fields.Vector("axis", motion.axis) ||
      !fields.Vector("pivot", motion.pivot) || !fields.Number("rate", motion.rate) ||
      !fields.Number("phase", motion.phase) || !ReadWave(fields, motion.saw) || !fields.Done())
    return false;
  if (!NonZero(motion.axis)) return fields.Fail("\"axis\": expected a direction, not [0, 0, 0]");
  out = motion;
  return true;
}

bool ReadAnimation(DeclarationFields& fields, MeshAnimation& animation) {
  if (!fields.Number("period", animation.period) || !fields.Number("stride", animation.stride)) return false;
  // The period is checked even when a stride is given, so its default in MeshAnimation must be
  // above 0 for files that leave it out.
  if (animation.period <= 0.0f) return fields.Fail("\"period\": expected above 0 seconds");
  if (animation.stride < 0.0f) return fields.Fail("\"stride\": expected 0 (a cycle on time) or more metres");
  return ForEachEntry(fields, "joints",
                      [&](const std::string& joint, DeclarationFields& entry) {
                        return ReadJointMotion(entry, animation.joints[joint]);
                      }) &&
         ReadWhole(fields, animation.whole);
}

// Following parents from `joint` never comes back to it.
bool FreeOfLoops(const MeshKind& kind, const std::string& joint) {
  // The walk fails on any repeat, not just on a return to the start. With a -> b -> c -> b,
  // starting from a, b and c go into the set and the second b is refused. A joint that is its own
  // parent fails at the first step, and an undeclared parent simply ends the walk.
  std::set<std::string> seen{joint};
  for (auto at = kind.joints.find(joint); at != kind.joints.end() && !at->second.parent.empty();
       at = kind.joints.find(at->second.parent))
    if (!seen.insert(at->second.parent).second) return false;
  return true;
}

}  // namespace

bool ReadJoints(DeclarationFields& mesh, MeshKind& kind) {
  return ForEachEntry(mesh, "joints", [&](const std::string& name, DeclarationFields& fields) {
    // The parent is not looked up yet, because it may be a joint that comes later in the record.
    MeshJoint& joint = kind.joints[name];
    if (!fields.Vector("pivot", joint.pivot) || !fields.Vector("axis", joint.axis) ||
        !fields.Text("parent", joint.parent))
      return false;
    if (!NonZero(joint.axis)) return fields.Fail("\"axis\": expected a direction, not [0, 0, 0]");
    return true;
  });
}

bool ReadAnimations(DeclarationFields& mesh, MeshKind& kind) {
  return ForEachEntry(mesh, "animations", [&](const std::string& state, DeclarationFields& fields) {
    return ReadAnimation(fields, kind.animations[state]);
  });
}

bool CheckMotions(DeclarationFields& mesh, const MeshKind& kind) {
  for (std::size_t i = 0; i < kind.parts.size(); ++i) {
    const std::string& joint = kind.parts[i].joint;
    // The index counts from 0, and a mesh written as one inline part is reported as parts[0].
    if (!joint.empty() && !kind.joints.contains(joint))
      return mesh.Fail("parts[" + std::to_string(i) + "]: \"joint\": no joint \"" + joint +
                       "\" in \"joints\"");
  }
  for (const auto& [name, joint] : kind.joints) {
    // This comes before the loop check, which would pass over an undeclared parent in silence.
    if (!joint.parent.empty() && !kind.joints.contains(joint.parent))
      return mesh.Fail("joints > " + name + ": \"parent\": no joint \"" + joint.parent + "\"");
    if (!FreeOfLoops(kind, name)) return mesh.Fail("joints > " + name + ": its parents lead back to it");
  }
  for (const auto& [state, animation] : kind.animations)
    for (const auto& [joint, motion] : animation.joints)
      if (!kind.joints.contains(joint))
        return mesh.Fail("animations > " + state + " > joints: no joint \"" + joint + "\" in \"joints\"");
  // Counting the table PlaceJoints makes keeps this limit in line with what is really placed. With
  // 6 joints declared, 2 of them on mirrored parts, the table has 8 entries and fits; with 3
  // mirrored it has 9 and fails.
  if (PlaceJoints(kind).size() > kMostMeshJoints)
    return mesh.Fail("\"joints\": at most " + std::to_string(kMostMeshJoints) +
                     ", each joint of mirrored parts counted twice");
  return true;
}

}  // namespace ih::declarations
