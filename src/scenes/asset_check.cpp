#include "scenes/asset_check.h"

#include <cassert>

#include "platform/assets/asset_names.h"

namespace ih {

std::string CheckAssetNames(std::span<Object* const> objects, std::span<const std::string> files,
                            const AssetCatalogue& catalogue) {
  assert(objects.size() == files.size() && "every built object needs the file that made it");
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const auto& component : objects[i]->Components()) {
      const std::optional<UnknownAssetName> unknown = FindUnknownAssetName(*component, catalogue);
      if (unknown)
        return files[i] + ": object '" + objects[i]->name + "' > " + unknown->field + ": " +
               unknown->Describe();
    }
  }
  return {};
}

}  // namespace ih
