#pragma once
// The kinds of asset that scene data refers to by name. Each kind is declared in its own file
// in assets/ (see docs/assets.md); a component says which of its text fields name one, right
// after visiting the field:
//
//   v.Visit("mesh", mesh);
//   v.Names(AssetKind::Mesh);
//
// and the scene loader checks every such name against the declarations, so a typing mistake
// stops the load instead of drawing a white cube.

#include <string_view>

namespace ih {

enum class AssetKind {
  Mesh,      // assets/meshes.json
  Material,  // assets/materials.json
  Texture,   // a texture kind a material can wear (see generated_art.h)
  Sound,     // assets/sounds.json
  Sprite,    // assets/sprites.json
  Effect,    // assets/effects.json
  Action,    // assets/input.json
};

// "mesh", "material", ...: for messages.
constexpr std::string_view AssetKindName(AssetKind kind) {
  switch (kind) {
    case AssetKind::Mesh:
      return "mesh";
    case AssetKind::Material:
      return "material";
    case AssetKind::Texture:
      return "texture";
    case AssetKind::Sound:
      return "sound";
    case AssetKind::Sprite:
      return "sprite";
    case AssetKind::Effect:
      return "effect";
    case AssetKind::Action:
      return "input action";
  }
  return "asset";
}

}  // namespace ih
