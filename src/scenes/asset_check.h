#pragma once
// The scene loader's check of asset names, run once the scene's objects are built and bound:
// every mesh, material, sound, sprite, effect and input action a component names must be
// declared in assets/, or the scene does not load.

#include <span>
#include <string>

#include "platform/assets/asset_catalogue.h"
#include "platform/core/object.h"

namespace ih {

// `files[i]` is the data file that made `objects[i]`. Empty when every name is declared, else
// "FILE: object 'NAME' > Type.field: no material \"x\" is declared in materials.json".
std::string CheckAssetNames(std::span<Object* const> objects, std::span<const std::string> files,
                            const AssetCatalogue& catalogue);

}  // namespace ih
