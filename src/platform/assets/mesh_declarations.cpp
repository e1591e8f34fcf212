// meshes.json: which generated shapes, placed how, make each mesh; the joints its parts turn
// about and the animations that turn them (mesh_motion_declarations.cpp).
#include "platform/assets/declaration_files.h"
#include "platform/assets/generated_art.h"
#include "platform/assets/mesh_motion_declarations.h"

namespace ih::declarations {

namespace {

// ReadPart's message spells this limit out as 64, so change both together.
constexpr int kMostDetail = 64;

// The joint is only taken as text here, because the joints have not been read yet; CheckMotions
// looks the name up later.
bool ReadPart(DeclarationFields& fields, MeshPart& part) {
  if (!fields.Text("shape", part.shape, true) || !fields.Vector("position", part.position) ||
      !fields.Vector("rotation", part.rotation) || !fields.Vector("scale", part.scale) ||
      !fields.Flag("mirrorX", part.mirrorX) || !fields.Integer("rings", part.rings) ||
      !fields.Integer("segments", part.segments) || !fields.Text("part", part.part) ||
      !fields.Color("color", part.color) || !fields.Text("joint", part.joint))
    return false;
  if (!art::IsMeshShape(part.shape)) return fields.Fail("\"shape\": no mesh shape \"" + part.shape + "\"");
  // Both ends are allowed: 0 and 64 pass, -1 and 65 fail.
  if (part.rings < 0 || part.rings > kMostDetail || part.segments < 0 || part.segments > kMostDetail)
    return fields.Fail("\"rings\" and \"segments\": expected 0 (the shape's own) to 64");
  return true;
}

// Either one part written inline or {"parts": [...]}.
bool ReadParts(DeclarationFields& fields, MeshKind& kind) {
  const nlohmann::json* parts = fields.Child("parts");
  // With no "parts" key the mesh's own record is read as its single part, so the part's keys sit
  // beside "joints" and "animations".
  if (!parts) return ReadPart(fields, kind.parts.emplace_back());
  // Refusing an empty list means that a mesh which reads successfully has at least one part.
  if (!parts->is_array() || parts->empty()) return fields.Fail("\"parts\": expected a list of parts");
  for (std::size_t i = 0; i < parts->size(); ++i) {
    const std::string where = fields.Where() + " > parts[" + std::to_string(i) + "]";
    if (!IsRecord((*parts)[i], where, fields.Errors())) return false;
    DeclarationFields part((*parts)[i], where, fields.Errors());
    // The reference from emplace_back is used up before the next round, which matters because
    // adding another part may move the earlier ones. Done runs for each part, since each has its
    // own reader.
    if (!ReadPart(part, kind.parts.emplace_back()) || !part.Done()) return false;
  }
  return true;
}

// The parts, and what moves them: {"parts": [...], "joints": {...}, "animations": {...}}.
bool ReadKind(DeclarationFields& fields, MeshKind& kind) {
  if (!ReadParts(fields, kind)) return false;
  // The order matters: CheckMotions compares names across parts, joints and animations, so it
  // needs all three filled. The && chain stops at the first failure, so it never sees a half-read
  // mesh.
  return ReadJoints(fields, kind) && ReadAnimations(fields, kind) && CheckMotions(fields, kind);
}

}  // namespace

bool ReadMeshes(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  return ForEachDeclaration(
      root, "meshes", "mesh", errors,
      [&](const std::string& name, DeclarationFields& fields) { return ReadKind(fields, out.meshes[name]); });
}

}  // namespace ih::declarations
