// materials.json: what each material looks like.
#include "platform/assets/declaration_files.h"
#include "platform/assets/generated_art.h"

namespace ih::declarations {

namespace {

// A missing "parts" is fine and leaves look.parts as it was. Each key of the record is itself a
// part name, so names are not checked against any list here.
bool ReadParts(DeclarationFields& fields, MaterialLook& look) {
  const nlohmann::json* parts = fields.Child("parts");
  if (!parts) return true;
  if (!parts->is_object()) return fields.Fail("\"parts\": expected a record of part names and colours");
  // The nested record gets its own reader, with a longer path for messages but the same error
  // collector. Its Done must therefore be called here too, at the end.
  DeclarationFields colours(*parts, fields.Where() + " > parts", fields.Errors());
  for (const auto& [part, value] : parts->items()) {
    glm::vec3 colour{1.0f};
    if (!colours.Color(part.c_str(), colour, true)) return false;
    look.parts[part] = colour;
  }
  return colours.Done();
}

bool ReadLook(DeclarationFields& fields, MaterialLook& look) {
  // Every material states its colour, so nothing draws white by being forgotten.
  if (!fields.Color("color", look.color, true) || !fields.Text("texture", look.texture) ||
      !fields.Number("tiling", look.tiling) || !fields.Number("opacity", look.opacity) ||
      !fields.Number("emissive", look.emissive) || !fields.Flag("castsShadow", look.castsShadow) ||
      !ReadParts(fields, look))
    return false;
  // An empty name means no texture was given and is let through.
  if (!look.texture.empty() && !art::IsSurfaceTexture(look.texture))
    return fields.Fail("\"texture\": no texture kind \"" + look.texture + "\"");
  // Checked only when the file gives the key, so the default in MaterialLook is not held to this
  // rule; a written -1 is refused.
  if (fields.Child("tiling") && look.tiling < 0.0f) return fields.Fail("\"tiling\": expected 0 or more");
  // Unlike emissive below, 0 is refused here: 0.25 and 1 pass, 0 and 1.5 fail.
  if (look.opacity <= 0.0f || look.opacity > 1.0f)
    return fields.Fail("\"opacity\": expected above 0, at most 1");
  if (look.emissive < 0.0f || look.emissive > 1.0f) return fields.Fail("\"emissive\": expected 0 to 1");
  return true;
}

}  // namespace

bool ReadMaterials(const nlohmann::json& root, DeclarationErrors& errors, AssetCatalogue& out) {
  return ForEachDeclaration(root, "materials", "material", errors,
                            [&](const std::string& name, DeclarationFields& fields) {
                              return ReadLook(fields, out.materials[name]);
                            });
}

}  // namespace ih::declarations
