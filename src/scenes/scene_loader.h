#pragma once
// Builds a scene's objects from its data file (and the files it includes) into the world.
//
// A file holds {"objects": [...], "include": ["other.json", ...]}; each object has a name and
// may have a tag, "active", "template", "survive", "position", "rotation" (degrees), "scale",
// "components" and "children". A component is {"type": "Name", field: value, ...}; a reference
// is the name of an object ("Parent/Child" where a name repeats), and a button may carry
// "onClick": [{"call": "Component.Operation", "target": "ObjectName", "index": 0}]. An object
// written as {"use": "templates/x.json", ...} is placed from a template file (scene_templates.h).

#include <filesystem>
#include <string>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/component_registry.h"
#include "platform/core/world.h"
#include "scenes/button_operations.h"

namespace ih {

class SceneLoader {
 public:
  // Templates ("use") are found under `assetsDir`; left empty, under the scene file's folder.
  // With `assets`, every asset name the scene gives is checked against its declarations.
  SceneLoader(const ComponentRegistry& components, const ButtonOperations& operations,
              std::filesystem::path assetsDir = {}, const AssetCatalogue* assets = nullptr)
      : components_(components), operations_(operations), assetsDir_(std::move(assetsDir)), assets_(assets) {}
  // Returns false with a message naming the file, the object, the field and what is wrong.
  bool Load(World& world, const std::filesystem::path& file, std::string& error) const;

 private:
  const ComponentRegistry& components_;
  const ButtonOperations& operations_;
  std::filesystem::path assetsDir_;
  const AssetCatalogue* assets_;
};

}  // namespace ih
