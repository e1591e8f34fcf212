// Index: showing an amount; rising; fields.
#include "core/amount_popups.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "core/game_manager.h"
#include "platform/core/world.h"
#include "platform/render/text_mesh.h"

namespace ih {

Ref<AmountPopups> AmountPopups::Popups;

void AmountPopups::OnCreate() {
  if (!Popups) Popups = this;
  MakeCopies();
}

// ---- Showing an amount -----------------------------------------------------------------------

void AmountPopups::Rise(glm::vec3 at, int amount) {
  if (AmountPopups* popups = Popups.Get()) popups->Add(at, amount);
}

// Made with the scene, so the copies count among what the scene holds from its start.
void AmountPopups::MakeCopies() {
  if (!popup) return;
  for (int i = 0; i < kCopies; ++i) {
    Object& copy = GetWorld().Spawn(*popup, popup->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    copy.SetActive(false);
    copies_.push_back(Popup{&copy, 0.0f});
  }
}

// A hidden copy, or else the one longest in the air.
AmountPopups::Popup* AmountPopups::Free() {
  Popup* oldest = nullptr;
  for (Popup& each : copies_) {
    if (!each.object) continue;
    if (!each.object->ActiveSelf()) return &each;
    if (!oldest || each.age > oldest->age) oldest = &each;
  }
  return oldest;
}

void AmountPopups::Add(glm::vec3 at, int amount) {
  Popup* free = amount != 0 ? Free() : nullptr;
  if (!free) return;
  Object& copy = *free->object;
  copy.SetPosition(at + glm::vec3(0.0f, height, 0.0f));
  if (auto* text = copy.Get<TextMesh>()) {
    text->SetText(amount > 0 ? "+" + std::to_string(amount) : std::to_string(amount));
    text->color = amount > 0 ? gain : loss;
  }
  copy.SetActive(true);
  FaceCamera(copy);
  free->age = 0.0f;
}

// ---- Rising ----------------------------------------------------------------------------------

void AmountPopups::OnFrame() {
  const float dt = GetWorld().GetTime().DeltaTime();
  for (Popup& each : copies_) {
    Object* object = each.object.Get();
    if (!object || !object->ActiveSelf()) continue;
    each.age += dt;
    if (each.age >= seconds) {
      object->SetActive(false);
      continue;
    }
    object->SetPosition(object->Position() + glm::vec3(0.0f, riseSpeed * dt, 0.0f));
    FaceCamera(*object);
  }
}

void AmountPopups::FaceCamera(Object& object) const {
  const GameManager* gm = GameManager::GM.Get();
  if (!gm || !gm->FPSCamera) return;
  const glm::vec3 toward = gm->FPSCamera->Position() - object.Position();
  // Text in the world reads from the side its object faces: turn that side to the camera.
  const float yaw = std::atan2(toward.x, toward.z);
  object.transform.rotation = glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f));
}

// ---- Fields ----------------------------------------------------------------------------------

void AmountPopups::Fields(FieldVisitor& v) {
  v.Visit("popup", popup);
  v.Visit("seconds", seconds);
  v.Rule(rules::Above(0.0f));
  v.Visit("riseSpeed", riseSpeed);
  v.Visit("height", height);
  v.Visit("gain", gain);
  v.Visit("loss", loss);
}

}  // namespace ih
