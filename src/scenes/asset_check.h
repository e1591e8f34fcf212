#pragma once
// The scene loader's check of asset names, run once the scene's objects are built and bound:
// every mesh, material, sound, sprite, effect and input action a component names must be
// declared in assets/, or the scene does not load.

#include <span>
#include <string>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/object.h"

namespace ih {

// `places[i]` says where `objects[i]` was written, as "FILE: object 'NAME'" (and the template it
// was placed from). Empty when every name is declared, else that place followed by
// " > Type.field: no material \"x\" is declared in materials.json".
std::string CheckAssetNames(std::span<Object* const> objects, std::span<const std::string> places,
                            const AssetCatalogue& catalogue);

}  // namespace ih
