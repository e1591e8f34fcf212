#pragma once
// meshes.json, the moving side of a mesh: its "joints" and its "animations" by animator state.

#include "platform/assets/asset_catalogue.h"
#include "platform/assets/declaration_reader.h"

namespace ih::declarations {

bool ReadJoints(DeclarationFields& mesh, MeshKind& kind);
bool ReadAnimations(DeclarationFields& mesh, MeshKind& kind);
// Every joint a part or an animation names is declared, parents form no loop, and the joints
// with their mirrored twins fit what the renderer moves at once.
bool CheckMotions(DeclarationFields& mesh, const MeshKind& kind);

}  // namespace ih::declarations
