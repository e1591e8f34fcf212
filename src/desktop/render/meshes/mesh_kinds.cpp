/*
 * Numbers the meshes and builds each declared one when it is first asked for. The constructor adds
 * the plain shapes first, in art::MeshShapes order, so a shape's id is its place in that list;
 * declared meshes follow, cached by detail, name and material. Use drops those when the catalogue
 * changes, after which their old ids no longer hold.
 */
#include "desktop/render/meshes/mesh_kinds.h"

#include <algorithm>

#include "desktop/render/meshes/mesh_builder.h"
#include "platform/assets/generated_art.h"

namespace ih::desktop {

namespace {

// A declaration of one shape as it is draws with that shape's own mesh, so plain boxes share
// one mesh (and its batches) whatever they are called.
bool IsPlainShape(const MeshKind& kind) {
  if (kind.parts.size() != 1) return false;
  const MeshPart& part = kind.parts.front();
  return part.position == glm::vec3(0.0f) && part.rotation == glm::vec3(0.0f) &&
         part.scale == glm::vec3(1.0f) && !part.mirrorX && part.rings == 0 && part.segments == 0 &&
         !part.color;
}

}  // namespace

MeshKinds::MeshKinds() {
  for (std::string_view shape : art::MeshShapes()) {
    MeshData data;
    // The mesh is added whatever BuildShape returns, so that ids keep matching the list.
    BuildShape(shape, 0, 0, data);
    Add(std::move(data));
  }
  shapes_ = meshes_.size();
}

int MeshKinds::Add(MeshData data) {
  data.ComputeBounds();
  meshes_.push_back(std::move(data));
  return int(meshes_.size() - 1);
}

int MeshKinds::ShapeId(std::string_view shape) const {
  const auto shapes = art::MeshShapes();
  const auto found = std::ranges::find(shapes, shape);
  return found == shapes.end() ? -1 : int(found - shapes.begin());
}

void MeshKinds::Use(const AssetCatalogue* catalogue) {
  // Catalogues are told apart by address alone.
  if (catalogue == catalogue_) return;
  catalogue_ = catalogue;
  meshes_.resize(shapes_);
  for (auto& byName : byName_) byName.clear();
  // The count cannot show a drop by itself, since new meshes may already have taken the same ids.
  ++generation_;
}

int MeshKinds::IdFor(std::string_view name, const Material* material, Detail detail) {
  const MeshKind* kind = catalogue_ ? catalogue_->FindMesh(name) : nullptr;
  if (!kind) {
    const int shape = ShapeId(name);
    return shape >= 0 ? shape : ShapeId("cube");
  }
  const bool ownCopy = material && WearsPartColors(*kind, material->partColors);
  // A plain shape that takes a part colour needs its own tinted copy, so ownCopy is tested first.
  if (!ownCopy && IsPlainShape(*kind)) return ShapeId(kind->parts.front().shape);
  auto& byName = byName_[int(detail)];
  auto mesh = byName.find(name);
  if (mesh == byName.end()) mesh = byName.emplace(std::string(name), Variants()).first;
  const std::string_view variant = ownCopy ? std::string_view(material->name) : std::string_view();
  if (const auto found = mesh->second.find(variant); found != mesh->second.end()) return found->second;
  const int id = Add(BuildMesh(*kind, ownCopy ? &material->partColors : nullptr, detail));
  mesh->second.emplace(std::string(variant), id);
  return id;
}

}  // namespace ih::desktop
