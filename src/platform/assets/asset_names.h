#pragma once
// Finds the names a component gives for assets (the text fields it marks with
// FieldVisitor::Names) that the catalogue does not declare.

#include <optional>
#include <string>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/component.h"

namespace ih {

struct UnknownAssetName {
  std::string field;  // "MeshRenderer.materialName", "GymName.Sprite[2]"
  AssetKind kind = AssetKind::Mesh;
  std::string name;

  // "no material \"benhc\" is declared in materials.json", and the like.
  std::string Describe() const;
};

// The first name of `component` that the catalogue lacks, if any. An empty name counts as
// unknown: a renderer or an image with nothing named would draw a default look.
std::optional<UnknownAssetName> FindUnknownAssetName(Component& component, const AssetCatalogue& catalogue);

}  // namespace ih
