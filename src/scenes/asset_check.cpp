/*
 * Stops at the first undeclared asset name and reports it with the place its object was written.
 */
#include "scenes/asset_check.h"

#include <cassert>

#include "platform/assets/asset_names.h"

namespace ih {

std::string CheckAssetNames(std::span<Object* const> objects, std::span<const std::string> places,
                            const AssetCatalogue& catalogue) {
  // The two lists run in parallel: places[i] is read for objects[i], so a shorter places would be
  // read past its end.
  assert(objects.size() == places.size() && "every built object needs the place it was written");
  for (std::size_t i = 0; i < objects.size(); ++i) {
    for (const auto& component : objects[i]->Components()) {
      const std::optional<UnknownAssetName> unknown = FindUnknownAssetName(*component, catalogue);
      if (unknown) return places[i] + " > " + unknown->field + ": " + unknown->Describe();
    }
  }
  return {};
}

}  // namespace ih
