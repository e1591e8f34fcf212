/*
 * Chooses how a material is drawn by weighing its own colour and texture against a built-in table
 * keyed by material name. An untouched material takes its table row whole. One that was changed
 * keeps its own colour and texture and borrows just the row's opacity, and a name without a row
 * relies on the material alone.
 */
#include "desktop/render/material_look.h"

#include <algorithm>
#include <array>

namespace ih::desktop {

namespace {

using glm::vec3;

// Names are matched exactly, case included. A row that gives no third value keeps the default
// opacity.
constexpr std::array<NamedLook, 41> kLooks{{
    {"floor", {vec3(0.86f, 0.86f, 0.84f), "tiles"}},
    {"wall", {vec3(0.95f, 0.92f, 0.84f), "plaster"}},
    {"window_frame", {vec3(0.32f, 0.34f, 0.38f), "metal"}},
    {"glass", {vec3(0.62f, 0.8f, 0.95f), "", 0.35f}},
    {"window_cover", {vec3(0.85f, 0.8f, 0.7f), "grime"}},
    {"gate", {vec3(0.62f, 0.66f, 0.72f), "shutter"}},
    {"buy_marker", {vec3(0.25f, 0.95f, 0.4f), "marker"}},
    {"shop_cover", {vec3(0.5f, 0.6f, 0.72f), "shutter"}},
    {"sign", {vec3(0.12f, 0.15f, 0.24f), ""}},
    {"sign_post", {vec3(0.35f, 0.36f, 0.4f), "metal"}},
    {"billboard", {vec3(0.95f, 0.94f, 0.9f), ""}},
    {"desk", {vec3(1.0f), "wood"}},
    {"monitor", {vec3(1.0f), "screen"}},
    {"shelf", {vec3(0.85f, 0.75f, 0.65f), "wood"}},
    {"spray_bottle", {vec3(0.2f, 0.55f, 0.95f), ""}},
    {"partition", {vec3(0.72f, 0.8f, 0.86f), ""}},
    {"locker", {vec3(0.4f, 0.55f, 0.78f), "metal"}},
    {"trash_container", {vec3(0.25f, 0.5f, 0.3f), "metal"}},
    {"dustbin", {vec3(0.45f, 0.48f, 0.52f), "metal"}},
    {"dustbin_cap", {vec3(0.25f, 0.26f, 0.3f), "metal"}},
    {"garbage_bottle", {vec3(0.3f, 0.72f, 0.42f), ""}},
    {"garbage_box", {vec3(1.0f), "cardboard"}},
    {"garbage_paper", {vec3(0.95f, 0.95f, 0.9f), ""}},
    {"garbage_can", {vec3(0.85f, 0.2f, 0.2f), "metal"}},
    {"footprint", {vec3(0.28f, 0.22f, 0.16f), ""}},
    {"shirt_red", {vec3(0.88f, 0.18f, 0.16f), "fabric"}},
    {"shirt_blue", {vec3(0.16f, 0.32f, 0.86f), "fabric"}},
    {"trash_bag", {vec3(0.1f, 0.1f, 0.12f), ""}},
    {"machine_frame", {vec3(0.3f, 0.32f, 0.36f), "metal"}},
    {"machine_pad", {vec3(0.12f, 0.13f, 0.16f), ""}},
    {"machine_belt", {vec3(0.08f, 0.08f, 0.09f), ""}},
    {"machine_accent", {vec3(0.9f, 0.45f, 0.12f), "metal"}},
    {"mat_teal", {vec3(0.1f, 0.62f, 0.6f), "fabric"}},
    {"damage_marker", {vec3(0.95f, 0.12f, 0.1f), ""}},
    {"staff", {vec3(0.95f, 0.78f, 0.15f), "fabric"}},
    {"customer0", {vec3(0.86f, 0.2f, 0.18f), "fabric"}},
    {"customer1", {vec3(0.18f, 0.4f, 0.88f), "fabric"}},
    {"customer2", {vec3(0.2f, 0.7f, 0.3f), "fabric"}},
    {"customer3", {vec3(0.6f, 0.3f, 0.75f), "fabric"}},
    {"customer4", {vec3(0.95f, 0.6f, 0.15f), "fabric"}},
    {"customer5", {vec3(0.2f, 0.75f, 0.8f), "fabric"}},
}};

// Scans the table from the top, so the first row with the name wins. The pointer refers to static
// storage and stays valid; null means the name has no row.
const NamedLook* Find(std::string_view name) {
  const auto found = std::ranges::find(kLooks, name, &NamedLook::material);
  return found == kLooks.end() ? nullptr : &*found;
}

}  // namespace

std::span<const NamedLook> DefaultLooks() {
  return kLooks;
}

SurfaceLook LookOf(const Material& material) {
  const NamedLook* named = Find(material.name);
  // White with no texture counts as untouched, so a material set to exactly that also shows its
  // row's look.
  const bool untouched = material.color == vec3(1.0f) && material.mainTexture.empty();
  if (untouched && named) return named->look;
  SurfaceLook look{material.color, material.mainTexture};
  // Repainting must not make a see-through surface solid: "glass" painted red turns red but keeps
  // its 0.35. Without a row, the opacity stays at the struct's default.
  if (named) look.opacity = named->look.opacity;
  return look;
}

}  // namespace ih::desktop
