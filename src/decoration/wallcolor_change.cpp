/*
 * Puts a colour from the shared PaintInventery on a wall, either the saved one after a short delay
 * or a newly bought one; both go through Wear, and only changMaterial saves.
 */
#include "decoration/wallcolor_change.h"

#include "decoration/decoration_keys.h"
#include "decoration/paint_inventory.h"
#include "platform/core/world.h"
#include "platform/render/material.h"
#include "platform/settings/settings_store.h"

namespace ih {

void WallcolorChange::OnStart() {
  changeMaterial = GetObject().Get<MeshRenderer>();
  Invoke("getvaluePrefab", kRestoreDelay, [this] { getvaluePrefab(); });
}

void WallcolorChange::getvaluePrefab() {
  auto* paint = PaintInventery::paintInventery.Get();
  if (!paint) return;
  const int stored = GetWorld().Settings()->GetInt(keys::IsColorchange(wallindex), 0);
  // A stored index outside the list shows entry 0, but the store keeps its old value.
  Wear(paint->ColourInRange(stored, keys::IsColorchange(wallindex)));
}

void WallcolorChange::changMaterial(int index) {
  auto* paint = PaintInventery::paintInventery.Get();
  // With 5 colours, only 0 to 4 pass; otherwise wall and store stay unchanged.
  if (!paint || index < 0 || index >= static_cast<int>(paint->colorMaterial.size())) return;
  Wear(index);
  GetWorld().Settings()->SetInt(keys::IsColorchange(wallindex), index);
}

// Needs a live inventory and an index inside colorMaterial, as neither is checked here.
void WallcolorChange::Wear(int index) {
  auto* renderer = changeMaterial.Get();
  if (!renderer) return;
  const std::string& name = PaintInventery::paintInventery->colorMaterial[static_cast<std::size_t>(index)];
  renderer->SetMaterial(GetWorld().Materials().Get(name));
}

}  // namespace ih
